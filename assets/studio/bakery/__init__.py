"""The cake painter: one solid for each shape and tier, and the sponges and icings that fit it.

`finished_cake` answers a whole cake; the modules beside this one paint its layers.
"""
import functools

from studio.drawing.svg import at, clipped, faded

from .body import Body
from .china import plate
from .cream import CREAMS, creamed
from .fondant import FONDANTS, fondant_outline, fondant_sheet
from .footprints import base_footprint, tier_footprint
from .glaze import GLAZES, glazed
from .ribbon import ribboned
from .sponge import FLAVOURS, baked

# The centres of the plate's face and of the two top faces, in the game's design units.
PLATE_FACE, BASE_TOP, TIER_TOP = (160, 364), (160, 284), (160, 229)


@functools.cache
def base_body(shape):
    return Body(base_footprint(shape), 78)


@functools.cache
def tier_body(shape):
    return Body(tier_footprint(shape), 54)


def cake_plate():
    return plate(154, scallops=32)


def icing(body, kind, name):
    """An icing as the game shows it: trimmed by its mask, and see-through if it is clear."""
    if kind == "glaze":
        return faded(glazed(body, GLAZES[name]), GLAZES[name].alpha or 1)
    if kind == "cream":
        return creamed(body, CREAMS[name])
    if kind == "fondant":
        return clipped(fondant_sheet(body, FONDANTS[name]), fondant_outline(body))
    if kind == "ribbon":
        return ribboned(body)
    raise ValueError(f"there is no icing of the kind {kind!r}")


def layer(body, flavour, iced=None):
    """A sponge with its icing, if it has one; the centre of its top is at the origin."""
    return baked(body, FLAVOURS[flavour]) + (icing(body, *iced) if iced else "")


def finished_cake(base, tier):
    """The SVG of a whole cake where the game shows it: within x 0 to 320 and y 175 to 437.

    `base` and `tier` are (shape, flavour, icing): a name of SHAPES, a key of FLAVOURS, and None or a pair of "glaze",
    "cream" or "fondant" with a key of GLAZES, CREAMS or FONDANTS. Decorations stand round BASE_TOP
    (radius 122) and TIER_TOP (radius 71), at 0.38 of their true depth."""
    return (at(*PLATE_FACE, cake_plate()) + at(*BASE_TOP, layer(base_body(base[0]), *base[1:]))
            + at(*TIER_TOP, layer(tier_body(tier[0]), *tier[1:])))
