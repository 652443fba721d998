"""Figures built up like marzipan: soft solids, one over another, each shading those behind it.

A figure is drawn about 100 units large, around x = 0, and `standing` fits it into its picture. Its parts are
listed from back to front: solids, plain SVG for what is painted on, and lists of either.
"""
from dataclasses import dataclass
from typing import Callable

from studio.drawing.colours import PLUM, WARM_WHITE, mix, shade
from studio.drawing.lighting import contact_shadow, crescent
from studio.drawing.paint import fading, fill, line, swollen, washed
from studio.drawing.svg import at, blurred, clipped, define, mirrored, points

from .polygons import bounds, moved, oval, reflected

RED, BLUE, CREAM, CHALK, ROSE = "#f9506a", "#4a9ff0", "#fff0d6", "#fffdfa", "#ffa9c0"
EDGE = 1.05  # the outline's thickness
MARGIN, FOOT_ROOM = 1.3, 3.2  # in the picture's units: beside and above the figure, and below it for its shadow


@dataclass(frozen=True)
class Solid:
    shape: tuple
    svg: str
    lift: float = 0  # how far it stands out from what is behind it


def _polygons(shape):
    return "".join(f'<polygon points="{points(zip(polygon.real, polygon.imag))}"/>' for polygon in shape)


def patch(shape, colour, opacity=1):
    """Flat paint."""
    return fill(_polygons(shape), colour, opacity)


def shine(data, width=2.4):
    """A streak of light on something hard and glossy."""
    return line(data, "#ffffff", width, .7)


def airbrushed(shape, colour, opacity=1):
    """Paint that fades away towards the shape's edge."""
    return washed(_polygons(shape), fading(colour, opacity, .8))


def with_mirror_image(svg):
    return svg + mirrored(svg)


def _roundness(shape, colour, depth):
    """A filter that darkens a shape's lower right, following its outline, and lights its upper left rim."""
    left, top, right, bottom = bounds(shape)
    pad = depth * 3
    return define("filter", f'filterUnits="userSpaceOnUse" x="{left - pad:.1f}" y="{top - pad:.1f}" '
                            f'width="{right - left + 2 * pad:.1f}" height="{bottom - top + 2 * pad:.1f}" '
                            'color-interpolation-filters="sRGB"',
                  crescent(depth * .7, -depth * .6, -depth * .9, mix(colour, "#b0689c", .62), .7, "dark")
                  + crescent(depth * .3, depth * .3, depth * .45, WARM_WHITE, .5, "lit")
                  + '<feBlend in="dark" in2="SourceGraphic" mode="multiply" result="shaded"/>'
                    '<feComposite in="lit" in2="shaded"/><feComposite in2="SourceAlpha" operator="in"/>')


def solid(shape, colour, marks="", gloss=.3, lift=1, edge=EDGE, depth=None):
    """A rounded body. `marks` are painted on it before it is shaded; `depth` is how far in the shading reaches."""
    left, top, right, bottom = bounds(shape)
    width, height = right - left, bottom - top
    defs, url = _roundness(shape, colour, depth or .7 + min(width, height) * .1)
    sheen = airbrushed(oval(left + width * .36, top + height * .28, width * .4, height * .34), WARM_WHITE, .2)
    sheen += airbrushed(oval(left + width * .3, top + height * .2, width * .17, height * .1, -25), "#ffffff", gloss)
    rim = shade(mix(colour, "#c0506a", .16), .57)
    outline = swollen(_polygons(shape), rim, edge)
    surface = patch(shape, colour) + clipped(marks + sheen, _polygons(shape))
    return Solid(shape, f'{outline if edge else ""}{defs}<g filter="{url}">{surface}</g>', lift)


def twins(shape, colour, marks="", **finish):
    """A solid on the right and its mirror image on the left, under the same light."""
    return [solid(side, colour, with_mirror_image(marks), **finish) for side in (reflected(shape), shape)]


def _flattened(parts):
    for part in parts:
        if isinstance(part, list):
            yield from _flattened(part)
        else:
            yield part if isinstance(part, Solid) else Solid((), part)


def placed(x, y, *parts, scale=1, turn=0):
    """Parts drawn about the origin, moved to (x, y)."""
    return [Solid(moved(part.shape, x, y, scale, turn), at(x, y, part.svg, scale, turn), part.lift)
            for part in _flattened(parts)]


def _assembled(solids):
    svg, behind = "", ()
    for part in solids:
        if part.lift and behind:
            shadow = patch(moved(part.shape, part.lift * .9, part.lift * 2.2), PLUM, .27)
            svg += clipped(blurred(shadow, part.lift * 1.3), _polygons(behind))
        svg += part.svg
        behind += part.shape
    return svg


@dataclass(frozen=True)
class Figure:
    """Called, it answers SVG for the box (0, 0) to (width, height), standing on the bottom centre."""
    width: int
    height: int
    footprint: float
    parts: Callable[[], list]

    def __call__(self):
        solids = list(_flattened(self.parts()))
        left, top, right, bottom = bounds(sum((part.shape for part in solids), ()))
        floor = self.height - FOOT_ROOM - 1
        scale = min((self.width - 2 * MARGIN - 1) / (right - left), (floor - MARGIN - .5) / (bottom - top))
        x = self.width / 2 - (left + right) / 2 * scale
        reach = min(self.footprint * scale, x - 1, self.width - x - 1)
        shadow = contact_shadow(0, 0, reach, .42)
        return (f'<g transform="translate({x:.2f} {floor - 1:.2f}) scale(1 {(FOOT_ROOM + 1) / (reach * .3):.3f})">'
                f'{shadow}</g>' + at(x, floor - bottom * scale, _assembled(solids), scale))


def standing(width, height, footprint=40):
    """Turns a function that lists parts into a `Figure`. `footprint` is half the width of its shadow."""
    return lambda parts: Figure(width, height, footprint, parts)
