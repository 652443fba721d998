"""Piped cream: swirls, rosettes, kisses and shells."""
import math

import numpy as np

from studio.catalogue.decorations import category, decoration, numbered
from studio.confectionery.gloss import bead, chip, glossy, stalk
from studio.confectionery.nozzle import piped
from studio.drawing.colours import LILAC, SUGAR, deep
from studio.drawing.lighting import blush
from studio.drawing.outlines import oval, slab
from studio.drawing.paint import line
from studio.drawing.svg import at
from studio.props.trimmings import sprinkles

from .fruit import orange_slice

VANILLA, STRAWBERRY, CHOCOLATE = "#fff0da", "#ff9cbf", "#a2653f"
PEPPERMINT, LEMON, BLUEBERRY = "#8fe6c8", "#ffe273", "#86d2fa"


def eased(steps, *knots):
    """`steps` values along a smooth curve through evenly spread `knots`."""
    values = np.interp(np.linspace(0, 1, steps), np.linspace(0, 1, len(knots)), knots)
    reach = max(1, steps // (2 * len(knots)))
    padded = np.pad(values, reach, mode="reflect", reflect_type="odd")
    return np.convolve(padded, np.ones(2 * reach + 1) / (2 * reach + 1), mode="valid")


def coil(start, turns, distances, heights):
    """A course that winds round the upright axis; `start` is in turns from the right, towards the viewer."""
    angles = math.tau * (start + np.linspace(0, turns, len(distances)))
    return np.stack([distances * np.cos(angles), distances * np.sin(angles), heights], axis=1)


def kiss(colours, ridges, groove, twist):
    """One squeeze of the bag, drawn up to a curling tip."""
    steps = 44
    course = np.stack([eased(steps, 0, 0, 0, 0, 0, 0, .3, 2.6), np.zeros(steps), np.linspace(0, 23, steps)], axis=1)
    radii = eased(steps, 10.5, 13, 12.8, 11, 8, 5, 3, 1.7, .2)
    return at(0, -2.6, piped(course, radii, colours, ridges, groove, twist))


def swirl(colours):
    """A tall whip of cream: two twisted rings under a peak."""
    def ring(distance, radius, twist):
        steps = 56
        course = coil(.75, 1, np.full(steps, distance), np.zeros(steps))
        return piped(course, np.full(steps, radius), colours, ridges=6, groove=.24, twist=twist)

    shadow = deep(colours[0], 1)
    return (at(0, -6.8, ring(9.2, 5.2, 1.5)) + blush(.8, -9.4, 12.4, 6.6, shadow, .7)
            + at(0, -14.2, ring(6.2, 4.8, 7 / 6), turn=-4) + blush(.6, -17, 9.4, 4.6, shadow, .7)
            + at(0, -17.4, kiss(colours, ridges=6, groove=.26, twist=.5), .6, -3))


@decoration(32, 37, shadow=15)
def whipped_cream():
    return swirl([VANILLA])


@decoration(34, 27, shadow=15)
def strawberry_rosette():
    steps = 120
    course = coil(.6, 2.1, eased(steps, 8, 11, 11, 9, 6, 3.8, 2.4, .4), eased(steps, 2, 3.6, 4.2, 6, 8.4, 10.6, 15))
    radii = eased(steps, 3, 4.4, 4.6, 4.5, 4.3, 4.2, 4, 3.4, .3)
    return at(0, -7, piped(course, radii, [STRAWBERRY, "#ffe0ea"], ridges=6, groove=.28, twist=2.4, tilt=40))


@decoration(31, 38, shadow=14)
def mocha_with_wafer():
    stripes = line("".join(f"M-4 {-y}l8-4" for y in range(2, 28, 5)), CHOCOLATE, 1.7)
    wafer = glossy(slab(-2.6, -26, 5.2, 26, 1), "#f3c27a", 1.5, stripes) + chip(oval(0, -25.6, 2.3, 1.1), CHOCOLATE)
    return at(1, -8, wafer, turn=22) + kiss([CHOCOLATE, VANILLA], ridges=10, groove=.24, twist=-.3)


@decoration(32, 37, shadow=15)
def rainbow_swirl():
    return swirl([STRAWBERRY, "#ffc078", LEMON, "#97e8a4", "#82d4f7", "#bfa2f7"])


@decoration(29, 29, shadow=14)
def striped_meringue():
    return kiss(["#ff7f9f", SUGAR], ridges=12, groove=.1, twist=.3)


@decoration(32, 34, shadow=14)
def orange_cream():
    return at(5.6, -20, orange_slice(), .82) + kiss([LEMON], ridges=10, groove=.28, twist=.28)


@decoration(32, 37, shadow=15)
def sprinkled_swirl():
    places = [(-9, -8), (-3, -4.6), (4, -5), (10, -8.4), (-6, -15.6), (.6, -12.4), (6.6, -16), (-2.6, -22), (2.6, -25)]
    return swirl([BLUEBERRY]) + sprinkles(places, ["#ff5f95", "#ffe04a", SUGAR, LILAC])


@decoration(29, 37, shadow=14)
def cherry_topped():
    return (kiss([PEPPERMINT], ridges=10, groove=.26, twist=-.24) + blush(1, -15, 7, 3.4, "#1f8a78")
            + bead(.6, -20.4, 5.8, "#e81d45") + stalk("M1-24.6Q1.4-29.6 5-31.6", 1, "#7fb83e"))


@decoration(32, 37, shadow=15)
def cream_emblem():
    return swirl([BLUEBERRY, SUGAR])


def categories():
    creams = [whipped_cream, strawberry_rosette, mocha_with_wafer, rainbow_swirl, striped_meringue, orange_cream,
              sprinkled_swirl, cherry_topped]
    return [category("cream", 5, cream_emblem, numbered("cream", creams, flipped=[mocha_with_wafer]))]
