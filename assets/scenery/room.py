"""The party room: its wall, its table and the dusk that falls when the candles burn.

The wall stays centred while the table follows the screen's bottom. A short screen shows the wall from y = 112 to 406
and a tall one from 0 to 518, so the ceiling and the panelling are extras. Toppers and flames stand somewhere between
x = 100 and 260 and y = 260 and 460, depending on the screen: nothing but the window's hazy sky may be there.
"""
import random

from studio.drawing.colours import LILAC, MINT, ORANGE, PINK, PLUM, SKY, SUN, WARM_WHITE, WHITE, light, shade
from studio.drawing.lighting import glow, plump
from studio.drawing.paint import fill, halo, line, linear, ramp, washed
from studio.drawing.shapes import box, disc, frill, heart, polygon, sparkle, star
from studio.drawing.svg import at, blurred, clipped, faded, mirrored, squashed
from studio.pipeline.products import Picture
from studio.props import party
from studio.props.trimmings import bow, smile

WIDTH, HEIGHT, TABLE_HEIGHT = 360, 704, 186
LEDGE = 428
# The table may end a fraction of a unit short of the screen's bottom, so from here down the wall wears its skirt.
SHORTEST_BOTTOM = 592
WOODWORK, CURTAIN, SKIRT = "#fff4ec", "#ffb0c8", light(PINK, .25)


def wallpaper():
    """Deep enough at the top for fireworks to shine against it."""
    sheet = box(0, 0, WIDTH, HEIGHT)
    stripes = "".join(box(x - 9, 0, 18, LEDGE) for x in range(0, WIDTH + 1, 36))
    motifs = "".join((star if (row + column) % 2 else heart)(18 + 36 * column, 32 * row + column % 2 * 16, 2.8)
                     for row in range(14) for column in range(10))
    return (washed(sheet, ramp((0, "#9994e4"), (200, "#b1a5ec"), (330, "#d9bbee"), (LEDGE, "#fbd3e6")))
            + fill(stripes, WHITE, .11) + fill(motifs, WHITE, .3))


def panelling():
    panels = "".join(box(x + 6, LEDGE + 22, 48, 110, 5) for x in (8, 292))
    carvings = "".join(heart(x, LEDGE + 43, 7.5) + disc(x, LEDGE + 57, 2) + disc(x, LEDGE + 64, 1.4) for x in (38, 322))
    return (washed(box(0, LEDGE, WIDTH, HEIGHT - LEDGE), ramp((LEDGE, "#fff0e6"), (540, "#f8dcdc")))
            + at(.8, 1, line(panels, WHITE, 1.6)) + fill(panels, "#f3cfd3", .4) + line(panels, "#e6bcc6", 1)
            + at(.6, .9, fill(carvings, "#e6bcc6")) + fill(carvings, "#fffaf6")
            + washed(box(0, LEDGE + 8, WIDTH, 9), ramp((LEDGE + 8, PLUM, .2), (LEDGE + 17, PLUM, 0)))
            + washed(box(0, LEDGE - 3, WIDTH, 12), ramp((LEDGE - 3, "#f6dfe0"), (LEDGE + 2, WHITE),
                                                        (LEDGE + 9, "#f0d2d4"))))


def garden():
    """What the window looks out on: only haze in the middle, and whatever has an outline round the edge."""
    trees = "".join(fill(box(x - 1.2, y, 2.4, 17, 1), "#b9917f")
                    + washed(disc(x - 6, y + 2, r * .72) + disc(x + 6, y + 2, r * .72) + disc(x, y - 3, r),
                             ramp((y - 12, "#9be0b4"), (y + 9, "#6cc79c")))
                    for x, y, r in ((103, 436, 8.5), (258, 441, 7.5)))
    sun = glow(0, 0, 36, "#fff6c8", .8) + washed(disc(0, 0, 14), linear("#fff3a0", "#ffd45e")) + smile(0, 0, 1.05)
    return (washed(box(70, 190, 220, 340), ramp((205, "#70bbf0"), (330, "#96d3f6"), (410, "#ace0f8"), (460, "#cdeef6")))
            + faded(blurred(at(180, 462, party.rainbow(138, 5.5, .5)), 1.2), .45)
            + faded(at(94, 388, party.cloud(), .75) + at(268, 380, party.cloud(), .8), .6)
            + at(134, 240, sun, turn=-8) + at(119, 255, party.cloud(), .46) + at(226, 238, party.cloud(), .56)
            + fill("M70,446Q110,440 170,464T290,444V530H70Z", "#b4e7bf") + trees
            + fill("M70,480Q130,462 190,480T290,470V530H70Z", "#98dbae"))


def curtain():
    """The left one, drawn well aside and gathered by a bow."""
    hem = "M108,203C106,250 92,300 76,326C86,380 90,460 89,530"
    cloth = hem + "H54C54,450 58,380 63,326C57,290 56,246 58,203Z"
    folds = "M70,203C69,260 66,300 67,326L63,530M84,203C82,262 75,302 70,326L76,530M97,203C94,258 83,302 73,326"
    return (at(3, 2, fill(cloth, PLUM, .08)) + line(hem, WHITE, 6, dashes="0 5.5")
            + washed(cloth, linear(shade(CURTAIN, .06), light(CURTAIN, .3), to=(1, 0)))
            + clipped(blurred(line(folds, shade(CURTAIN, .3), 3, .4) + at(5, 0, line(folds, WHITE, 3, .45)), 1.5),
                      cloth)
            + line(cloth, shade(CURTAIN, .2), .6) + bow(69.5, 326, light(SUN, .3), .9))


def window():
    """One pane without bars, down to behind the table."""
    opening = "M78,530V252a48,48 0 0 1 48,-48H234a48,48 0 0 1 48,48V530Z"
    valance = frill(54, 193, 252, 10, 11)
    return (clipped(garden() + at(1.5, 3, line(opening, PLUM, 11, .1)), opening)
            + line(opening, shade(WOODWORK, .2), 10) + line(opening, WOODWORK, 8.6)
            + curtain() + mirrored(curtain(), 180)
            + at(1, 4, fill(valance, PLUM, .13)) + at(0, 2.4, fill(valance, WHITE))
            + washed(valance, linear(light(CURTAIN, .25), shade(CURTAIN, .05)))
            + fill("".join(heart(54 + 252 * (n + .5) / 11, 204, 3) for n in range(11)), WHITE, .85)
            + plump(box(47, 190, 266, 4.5, 2) + disc(46, 192.2, 4.6) + disc(314, 192.2, 4.6), light(SUN, .3), .4))


def ceiling():
    """An awning, paper fans, hanging stars and strings of lights."""
    awning = "".join(washed(frill(30 * n, -2, 30, 16, 1), linear(shade(colour, .08), colour))
                     for n, colour in enumerate((CURTAIN, WARM_WHITE) * 6))
    danglers = "".join(line(f"M{x},20V{y}", WHITE, .6, .7)
                       + at(x, y, party.shiny_star(r, light(colour, .25)), turn=x % 24 - 12)
                       for x, y, r, colour in ((118, 92, 8, SUN), (150, 106, 6, PINK), (180, 90, 9.5, SUN),
                                               (210, 106, 6, MINT), (242, 92, 8, SUN)))
    fans = "".join(at(x, y, party.paper_fan(r, light(colour, .25)))
                   for x, y, r, colour in ((22, 66, 34, MINT), (68, 80, 22, SUN), (40, 102, 15, PINK),
                                           (338, 68, 34, PINK), (293, 78, 21, SKY), (320, 103, 15, SUN)))
    lights = "".join(party.fairy_lights((x, 24), (x + 120, 24), 26, 6) for x in (0, 120, 240))
    return danglers + fans + lights + at(1, 4, fill(frill(0, -2, WIDTH, 16, 12), PLUM, .14)) + awning


def balloons():
    left = ((12, 262, .8, -10, light(LILAC, .1), ""), (48, 244, .84, 5, light(SUN, .15), party.STARS),
            (37, 284, .86, -3, light(SKY, .15), party.DOTS))
    right = ((348, 260, .8, 9, light(ORANGE, .25), ""), (312, 246, .84, -6, light(MINT, .1), party.DOTS),
             (323, 287, .86, 4, light(PINK, .1), party.STARS))
    shadows = "".join(glow(x + 5, y + 8, 28, PLUM, .24) for x, y, *_ in left + right)
    return shadows + party.balloon_bunch((34, 378), left) + party.balloon_bunch((327, 384), right)


def presents():
    stack = ((31, LEDGE, 40, 34, MINT, PINK, party.DOTS), (34, LEDGE - 35, 26, 20, SUN, SKY, party.STARS),
             (328, LEDGE, 36, 46, SKY, SUN, party.STARS))
    return "".join(at(x, y, party.gift(w, h, light(paper, .25), light(ribbon, .15), pattern))
                   for x, y, w, h, paper, ribbon, pattern in stack)


def wall():
    flags = party.bunting((-8, 130), (180, 138), 22, 7) + party.bunting((180, 138), (368, 130), 22, 7, first=7)
    return (wallpaper() + panelling() + window() + ceiling() + flags + bow(180, 138, light(PINK, .15), 1.25)
            + balloons() + presents() + skirt(SHORTEST_BOTTOM - 4, HEIGHT, SKIRT))


def gingham(depth, colour):
    """A checked cloth from y = 0 to `depth`, seen from above and in front."""
    spread = 1.55
    lengthwise = at(180, 0, "".join(polygon([(x, 0), (x + 14, 0), ((x + 14) * spread, depth), (x * spread, depth)])
                                    for x in range(-203, 190, 28)))
    rows = round(depth / 19)
    edges = [depth * t / (spread - (spread - 1) * t) for t in (n / (2 * rows) for n in range(2 * rows + 1))]
    across = "".join(box(0, top, WIDTH, bottom - top) for top, bottom in zip(edges[::2], edges[1::2]))
    return (fill(box(0, 0, WIDTH, depth), light(colour, .72)) + fill(lengthwise + across, colour, .36)
            + washed(box(0, 0, WIDTH, depth), ramp((0, shade(colour, .5), .3), (9, shade(colour, .3), .12),
                                                   (depth * .6, colour, 0), (depth, WHITE, .15))))


def lace(top, lobes):
    """A white border that hangs over the table's front edge at `top`."""
    pitch = WIDTH / lobes
    border = frill(0, top, WIDTH, 7, lobes)
    eyelets = "".join(disc(pitch * (n + .5) + dx, top + 7 + dy, r) for n in range(lobes)
                      for dx, dy, r in ((0, 2.4, 1.5), (-4.6, .4, .9), (4.6, .4, .9)))
    return (at(0, 2.2, fill(border, PLUM, .16)) + washed(border, linear(WHITE, WHITE, "#f3e6ee"))
            + fill(eyelets, "#e9a9c3") + washed(box(0, top - 1.5, WIDTH, 4), linear(light(SUN, .6), SUN)))


def skirt(top, bottom, colour):
    """Cloth hanging in soft pleats."""
    pleat = linear(shade(colour, .1), light(colour, .2), colour, shade(colour, .1), to=(1, 0))
    return (fill(box(0, top, WIDTH, bottom - top), colour)
            + washed("".join(box(x, top, 20, bottom - top) for x in range(0, WIDTH, 20)), pleat))


def table():
    front = 158
    strewn = ((12, 14), (33, 24), (9, 42), (52, 9), (348, 16), (327, 27), (351, 46), (306, 10), (10, 108), (27, 124),
              (350, 110), (334, 122), (96, 146), (122, 151), (240, 150), (266, 145), (12, 142), (347, 144))
    confetti = "".join(at(x, y, squashed(plump(star(0, 0, 6, 17 * n) if n % 3 == 0 else disc(0, 0, 3.4),
                                               light((PINK, SUN, LILAC, ORANGE)[n % 4], .15), .3), .6))
                       for n, (x, y) in enumerate(strewn))
    return gingham(front, MINT) + confetti + skirt(front, TABLE_HEIGHT, SKIRT) + lace(front, 18)


def candle_light():
    """Dark behind the flames, and warm only low down, round the cake.

    It is stretched to each screen's shape, so it holds nothing that must stay round."""
    dusk = halo(0, 0, (0, "#ffb45a", .66), (90, "#f08a58", .64), (150, "#8f3868", .72), (215, "#4a1f70", .76),
                (380, "#241656", .77))
    chance = random.Random(8)
    glints = "".join(fill(sparkle(chance.uniform(8, 352), chance.uniform(10, 330), chance.uniform(1.5, 4)), "#ffe9b0",
                          chance.uniform(.25, .7)) for _ in range(36))
    return at(180, 580, washed(box(-180, -580, WIDTH, HEIGHT), dusk)) + glints


def products():
    return [Picture("background.png", WIDTH, HEIGHT, wall),
            Picture("background-table.png", WIDTH, TABLE_HEIGHT, table),
            Picture("bg_candle-light.png", WIDTH, HEIGHT, candle_light)]
