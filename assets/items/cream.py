"""Piped cream: swirls, rosettes, kisses and shells."""
import math

import numpy as np

from studio.decorations import category, decoration, numbered
from studio.modelling import SUGAR, bead, sprinkles, stalk
from studio.outlines import around, polar
from studio.paint import LILAC, SKY, SUN, at
from studio.piping import piped

VANILLA, STRAWBERRY, CHOCOLATE, PEPPERMINT, LEMON = "#fff1dc", "#ff9cbf", "#a2653f", "#8fe6c8", "#ffe273"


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


def swirl(colours):
    """A tall whip of cream that winds up to a peak."""
    steps = 130
    course = coil(.7, 3, eased(steps, 8.4, 8.8, 8.2, 6.8, 5.4, 3.8, 2.2, .8, 1.2),
                  eased(steps, 4.6, 5, 7, 10.4, 13.6, 16.6, 19.4, 23, 31))
    radii = eased(steps, 4, 5.4, 5.4, 5.3, 5.2, 5, 4.8, 4.6, 4.4, 4, 3.4, .2)
    return at(0, -2.6, piped(course, radii, colours, twist=.9))


def kiss(colours, ridges, groove, twist):
    """One squeeze of the bag, drawn up to a curling tip."""
    steps = 44
    course = np.stack([eased(steps, 0, 0, 0, 0, 0, 0, .3, 2.6), np.zeros(steps), np.linspace(0, 23, steps)], axis=1)
    radii = eased(steps, 9, 12.6, 12.8, 11, 8, 5, 3, 1.7, .2)
    return at(0, -2.4, piped(course, radii, colours, ridges, groove, twist))


@decoration(32, 39, shadow=15)
def whipped_cream():
    return swirl([VANILLA])


@decoration(34, 30, shadow=15)
def strawberry_rosette():
    steps = 120
    course = coil(.55, 2.3, eased(steps, 10, 10.6, 9.6, 7, 4.6, 2.6, .6), eased(steps, 2.6, 4, 4.6, 6, 7.6, 9, 11.4))
    radii = eased(steps, 2, 4.6, 4.8, 4.6, 4.4, 4.2, 4, 3.6, .6)
    return at(0, -7, piped(course, radii, [STRAWBERRY], twist=.8, tilt=42) + bead(0, -9.6, 2.3, SUGAR))


@decoration(29, 30, shadow=14)
def chocolate_star():
    return kiss([CHOCOLATE], ridges=9, groove=.36, twist=.06) + "".join(
        bead(x, y, 1.25, SUN) for x, y in ((-6, -9), (1, -5), (6.6, -9.6), (-.8, -13.4)))


@decoration(32, 39, shadow=15)
def rainbow_swirl():
    return swirl(["#ff9cbf", "#ffc078", "#ffe873", "#97e8a4", "#82d4f7", "#bfa2f7", "#ff9cbf", "#fff1dc"])


@decoration(29, 30, shadow=14)
def striped_meringue():
    return kiss(["#ff7f9f", SUGAR], ridges=12, groove=.1, twist=.3)


@decoration(38, 25, shadow=15)
def lemon_shell():
    steps = 70
    course = np.stack([eased(steps, -13, -12, -8, -2, 4, 10, 17), np.zeros(steps),
                       eased(steps, 1, 6, 9, 8.6, 5.6, 3, 2.4)], axis=1)
    return at(1, -1, piped(course, eased(steps, 1, 6.4, 8.4, 8.4, 7, 5, 3, .4), [LEMON], ridges=10, twist=.14, tilt=30))


@decoration(32, 39, shadow=15)
def sprinkled_swirl():
    places = [(-9, -8), (-3, -4.6), (4, -5), (10, -8.4), (-6, -14.6), (.6, -12.4), (6.6, -15.4), (-2.6, -20.6), (3, -22)]
    return swirl(["#93d8fa"]) + sprinkles(places, ["#ff5f95", "#ffe04a", SUGAR, LILAC])


@decoration(29, 38, shadow=14)
def cherry_topped():
    return (kiss([PEPPERMINT], ridges=10, groove=.26, twist=-.24) + bead(.6, -21, 5.6, "#e81d45")
            + stalk("M1-25Q1.4-30 5-32", 1, "#7fb83e"))


def categories():
    creams = [whipped_cream, strawberry_rosette, chocolate_star, rainbow_swirl, striped_meringue, lemon_shell,
              sprinkled_swirl, cherry_topped]
    return [category("cream", 5, whipped_cream, numbered("cream", creams, flipped=[lemon_shell]))]
