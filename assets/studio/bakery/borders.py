"""What a piping bag makes, each about the origin, and borders of them."""
import functools

import numpy as np

from studio.drawing.colours import light, paleness, shade, toast
from studio.drawing.lighting import contact_shadow
from studio.drawing.paint import fill, line, linear, radial, washed
from studio.drawing.svg import stamps

from .curves import loop, tapered, trace


def _creamy(path, colour, edge=.55, depth=.46):
    return (washed(path, radial(light(colour, .6), colour, toast(colour, depth), centre=(.34, .26), radius=.85))
            + line(path, shade(toast(colour, .78), .2 * paleness(colour)), edge))


@functools.cache
def peak(colour):
    """A twisted peak from a star nozzle, 22 wide, standing on the origin."""
    rise = np.linspace(0, 1, 22)
    radius = np.interp(rise, [0, .08, .2, .34, .5, .66, .82, 1], [8, 10.2, 11, 10.2, 7.8, 4.6, 2, .2])

    def groove(start):
        angle = np.clip(start + 2.3 * rise, -np.pi / 2, np.pi / 2)
        return np.column_stack([radius * np.sin(angle) + 2 * rise ** 4, radius * np.cos(angle) * .4 - 19 * rise])

    outline = loop(np.vstack([groove(-9), groove(9)[::-1]]))
    svg = contact_shadow(1.5, 2, 14) + line(outline, toast(colour, .75), 1.2) + fill(outline, colour)
    for start in np.arange(-3.7, 1.5, .72):
        left, middle, right = groove(start), groove(start + .3), groove(start + .72)
        rib = loop(np.vstack([left, right[::-1], middle[:1] + (0, 1.3 * (abs(start + .3) < 1.3))]))
        svg += (washed(rib, linear(light(colour, .5), colour, toast(colour, .26), to=(1, .5)))
                + fill(loop(np.vstack([groove(start + .5), right[::-1]])), toast(colour, .6), .3)
                + line(trace(right), toast(colour, .62), .5))
        if -2.4 < start < -.6:
            svg += fill(tapered(groove(start + .2)[3:15], 1.1), "#fff", .7)
    return svg


@functools.cache
def rosette(colour):
    """A rose wound from its rim to its heart, seen from the front, about 24 across."""
    svg = fill("M1-10a12 12 0 1 0 .1 0Z", toast(colour, 1), .22)
    sweep = np.linspace(0, 2 * np.pi, 28)
    for n in range(9):
        turn, size = n * 1.95, 1 - n / 11.5
        along, across = np.array([np.cos(turn), np.sin(turn)]), np.array([-np.sin(turn), np.cos(turn)])
        petal = (np.outer(4.9 + 7 * np.cos(sweep), along) + np.outer(8.8 * np.sin(sweep), across)) * size
        svg += _creamy(loop(petal), light(colour, .12), .45, depth=.14)
        ridge = np.roll(petal[:-1], 7, axis=0)[:15] * .8
        svg += fill(tapered(ridge, .9), light(colour, .75), .75)
    return svg + line("M-.9.5q.2-1.6 1.7-1", toast(colour, .7), .7)


@functools.cache
def shell(colour):
    """One ridged shell of a border, 14 long, with its tail to the right."""
    return (_creamy("M-7 0C-7-6.6 0-6.6 3.5-3.6Q6-1.4 9 0 6 1.8 3.5 3.8C0 6.6-7 6.4-7 0Z", colour)
            + fill("M-6.4-1.4Q-1-3.6 7-.2-1-2.2-6.4-1.4M-6 2.2Q0 3.8 7 .4 0 2.4-6 2.2", toast(colour, .6), .75)
            + line("M-4.2-3.6q2-1 4-.6", "#fff", 1.1, .7))


@functools.cache
def star_drop(colour):
    """A single press of the star nozzle, seen from the front, about 13 across."""
    ray = _creamy("M0 0C-3.4-2.4-2.4-5.6.6-6.8 2.4-4.8 2.8-2.2 0 0Z", colour, .45)
    return (fill("M.8-5a6.2 6.2 0 1 0 .1 0Z", toast(colour, 1), .25)
            + "".join(f'<g transform="rotate({n * 360 / 7:.0f})">{ray}</g>' for n in range(7))
            + line("M-.3-.4h.1", light(colour, .7), 2))


@functools.cache
def pearl(colour):
    """A sugar pearl, 8 across."""
    return _creamy("M0-4a4 4 0 1 0 .01 0Z", colour) + line("M-1.6-1.4l.5-.4", "#fff", 1.5, .9)


def chain(curve, gap):
    """Evenly spaced (x, y, turn in degrees) along a curve on screen."""
    along = np.concatenate([[0], np.cumsum(np.hypot(*np.diff(curve, axis=0).T))])
    marks = np.linspace(0, along[-1], max(1, round(along[-1] / gap)) + 1)
    ends = np.column_stack([np.interp(marks, along, axis) for axis in curve.T])
    dx, dy = np.diff(ends, axis=0).T
    return np.column_stack([(ends[1:] + ends[:-1]) / 2, np.degrees(np.arctan2(dy, dx))])


def border(drawing, links, scale):
    """The drawing at each link of a chain."""
    return stamps((drawing, f"translate({x:.2f} {y:.2f}) rotate({turn:.0f}) scale({scale:.2f})")
                  for x, y, turn in links)
