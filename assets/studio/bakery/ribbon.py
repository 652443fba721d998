"""A satin ribbon tied round the cake: the one thing on it that is not for eating."""
from studio.drawing.colours import PLUM, light, toast
from studio.drawing.lighting import plump
from studio.drawing.paint import fill, line
from studio.drawing.svg import at, mirrored, without

from .curves import trace

SATIN, TRIM = "#35aee6", "#fff3c4"


def _satin_bow():
    half = (plump("M-2 2Q-8 12-19 21l7.5.5 2.5 7Q-1 17 2 3Z", toast(SATIN, .15))
            + plump("M-2-3C-10-14-24-21-28-13-31-6-30 6-26 10-20 14-9 8-2 3Z", SATIN)
            + fill("M-4-1C-11-5-20-5-22-1-20 3-11 3-4 1Z", toast(SATIN, .7), .75)
            + line("M-12-8.5Q-20-15-24.5-12", "#fff", 1.8, .7))
    return (half + mirrored(half)
            + plump('<rect x="-5.5" y="-6.5" width="11" height="13" rx="4.5"/>', SATIN)
            + line("M-2.4-3.4q-1 2-.6 4", "#fff", 1.5, .7))


def ribboned(body):
    tied = body.coated(1.8)
    top, bottom = tied.height * .4, tied.height * .66
    svg = ""
    for wall in tied.walls:
        band = wall.band(top, bottom)
        turn = (fill(wall.band(top, bottom + 2.2, out=-1.8), PLUM, .22) + wall.lit(band, SATIN)
                + fill(wall.band(top + 4, (top + bottom) / 2), light(SATIN, .6), .22)
                + line(trace(wall.level(top + 2.2, -.5)) + trace(wall.level(bottom - 2.2, -.5)), TRIM, 1.1)
                + line(band, toast(SATIN, .8), .9))
        svg += without(turn, body.hiding(wall))
    front = tied.walls[-1]
    x, y = front.rim[abs(front.rim[:, 0]).argmin()]
    return svg + at(x, y + (top + bottom) / 2, _satin_bow(), (tied.height / 68) ** .8)
