"""Shapes as unpainted elements. Joined by `+` they stay separate: each can be moved and gets a gradient of its own."""
import math

from . import outlines
from .outlines import polar
from .svg import at, points


def path(data):
    return f'<path d="{data}"/>'


def disc(x, y, radius):
    return f'<circle cx="{x:.2f}" cy="{y:.2f}" r="{radius:.2f}"/>'


def oval(x, y, rx, ry, turn=0):
    return (f'<ellipse cx="{x:.2f}" cy="{y:.2f}" rx="{rx:.2f}" ry="{ry:.2f}" '
            f'transform="rotate({turn:.1f} {x:.2f} {y:.2f})"/>')


def box(x, y, width, height, corner=0):
    return f'<rect x="{x:.2f}" y="{y:.2f}" width="{width:.2f}" height="{height:.2f}" rx="{corner:.2f}"/>'


def polygon(corners, rounding=0):
    return path(outlines.rounded(corners, rounding) if rounding else f"M{points(corners)}Z")


def star(x, y, radius, turn=0):
    return path(outlines.star(x, y, radius, turn))


def sparkle(x, y, radius):
    return path(outlines.sparkle(x, y, radius))


def heart(x, y, half_width):
    return path(outlines.heart(x, y, half_width))


def scalloped(x, y, rx, ry, lobes, bulge=.6):
    """An ellipse whose edge is a row of round lobes; the smaller `bulge` (from .5), the fuller they are."""
    notches = [(x + rx * dx, y + ry * dy) for dx, dy in (polar(1, 360 * (n + .5) / lobes) for n in range(lobes + 1))]
    arcs = (f"A{math.dist(a, b) * bulge:.2f},{math.dist(a, b) * bulge:.2f} 0 0 1 {points([b])}"
            for a, b in zip(notches, notches[1:]))
    return path(f"M{points(notches[:1])}{''.join(arcs)}Z")


def frill(left, top, width, height, lobes):
    """A band whose lower edge hangs in scallops, beyond `height`."""
    lobe = width / lobes
    return path(f"M{left + width},{top}v{height}" + f"a{lobe * .54:.2f},{lobe * .5:.2f} 0 0 1 {-lobe:.3f},0" * lobes
                + f"v{-height}Z")


def drips(left, top, level, step, lengths):
    """Icing poured from `top` down to `level`, with a drip every `step` that swells to a round, heavy end."""
    runs = ""
    for length in lengths:
        bulb, drop = step * (.2 + min(.07, .1 * length / step)), length + step * .2
        side = step / 2 - bulb
        runs += ("c" + points([(step * .5, 0), (side, drop - bulb * .7), (side, drop)])
                 + f"a{bulb:.2f},{bulb:.2f} 0 0 0 {2 * bulb:.2f},0"
                 + "c" + points([(0, -bulb * .7), (side - step * .5, -drop), (side, -drop)]))
    return path(f"M{left},{top}V{level}{runs}V{top}Z")


def rays(x, y, reach, count):
    """Every other wedge of a sunburst."""
    wedges = ([(0, 0), polar(reach, 360 * (n - .25) / count), polar(reach, 360 * (n + .25) / count)]
              for n in range(count))
    return at(x, y, "".join(map(polygon, wedges)))
