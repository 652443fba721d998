"""The china plate that the cake stands on."""
import numpy as np

from studio.drawing.colours import PLUM
from studio.drawing.paint import fill, line, linear, radial, washed
from studio.drawing.svg import blurred

from .body import TILT
from .curves import dashes, loop, tapered

GOLD, CHINA_SHADE, CHINA_EDGE = "#f5b942", "#c5cdec", "#a3a8d6"


def _ring(radius, angles):
    return np.column_stack([np.cos(angles), np.sin(angles) * TILT]) * np.reshape(radius, (-1, 1))


def plate(radius, scallops):
    """A plate with a scalloped, gilded rim; the middle of its face is at the origin."""
    angles = np.linspace(0, 2 * np.pi, scallops * 12, endpoint=False)
    unit = (radius / 154) ** .6
    wavy = radius - 4.5 * unit * (1 - np.abs(np.sin(angles * scallops / 2)) ** .8)
    rim, well = _ring(wavy, angles), _ring(radius * .85, angles)
    underside = loop(rim + (0, 3.6 * unit))
    beads = _ring(radius * .905, angles[6::12])
    return (blurred(fill(loop(_ring(radius * .96, angles) + (unit, 8 * unit)), PLUM, .3), 2 * unit)
            + line(underside, CHINA_EDGE, 1.6 * unit) + fill(underside, CHINA_SHADE)
            + line(loop(rim), CHINA_EDGE, 1.4 * unit)
            + washed(loop(rim), linear("#ffffff", "#fdfcff", "#eceefb", to=(1, .6)))
            + line(loop(_ring(wavy - 3.6 * unit, angles)), GOLD, 1.3 * unit)
            + line(dashes(beads, np.tile((.8 * unit, 0), (scallops, 1))), "#ff9dbd", 2.8 * unit)
            + fill(loop(well), "#d5daf3")
            + washed(loop(well * .99 + (unit, .8 * unit)), radial("#f9faff", "#f4f5fe", "#e3e7f9", centre=(.5, .6)))
            + fill(tapered(_ring(radius * .85, np.linspace(.3, 1.3, 20)), 2 * unit), "#fff"))
