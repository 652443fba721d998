"""The scenery's shapes, as unpainted elements that join by `+`, and the plain ways of painting a run of them."""
import math

from . import outlines
from .outlines import polar
from .paint import LILAC, MINT, ORANGE, PINK, SKY, SUN, at, define, points

WHITE, CHERRY = "#ffffff", "#f0476b"
PARTY_COLOURS = (PINK, SUN, MINT, SKY, LILAC, ORANGE)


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
    """A four-pointed glint."""
    steps = [polar(radius * (.2 if n % 2 else 1), 45 * n) for n in range(9)]
    steps = [(x + dx, y + dy) for dx, dy in steps]
    return path(f"M{points(steps[:1])}Q{points(steps[1:])}Z")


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


def flat(shapes, colour, opacity=1):
    return f'<g fill="{colour}" fill-opacity="{opacity:.2f}">{shapes}</g>'


def stroked(shapes, colour, width, opacity=1, dashes=None):
    dashing = f' stroke-dasharray="{dashes}"' if dashes else ""
    return (f'<g fill="none" stroke="{colour}" stroke-width="{width:.2f}" stroke-opacity="{opacity:.2f}" '
            f'stroke-linecap="round" stroke-linejoin="round"{dashing}>{shapes}</g>')


def line(data, colour, width, opacity=1):
    return stroked(path(data), colour, width, opacity)


def swollen(shapes, colour, by):
    """The shapes' common silhouette, grown on every side."""
    return (f'<g fill="{colour}" stroke="{colour}" stroke-width="{2 * by:.2f}" stroke-linejoin="round">'
            f'{shapes}</g>')


def faded(body, opacity):
    return f'<g opacity="{opacity:.2f}">{body}</g>'


def mirrored(body, about):
    return f'<g transform="matrix(-1 0 0 1 {2 * about} 0)">{body}</g>'


def filled(shapes, gradient):
    """`gradient` is what `linear`, `radial`, `ramp` or `halo` answers."""
    defs, url = gradient
    return f'{defs}<g fill="{url}">{shapes}</g>'


def _placed_stops(stops, start, end):
    return "".join(f'<stop offset="{(place - start) / (end - start):.4f}" stop-color="{colour}" '
                   f'stop-opacity="{opacity[0] if opacity else 1}"/>' for place, colour, *opacity in stops)


def ramp(*stops):
    """A gradient down the drawing itself, so it runs on across shapes. A stop is (y, colour[, opacity])."""
    top, bottom = stops[0][0], stops[-1][0]
    return define("linearGradient", f'gradientUnits="userSpaceOnUse" x1="0" x2="0" y1="{top}" y2="{bottom}"',
                  _placed_stops(stops, top, bottom))


def halo(x, y, *stops):
    """A gradient outward from a point of the drawing. A stop is (radius, colour[, opacity])."""
    reach = stops[-1][0]
    return define("radialGradient", f'gradientUnits="userSpaceOnUse" cx="{x:.2f}" cy="{y:.2f}" r="{reach:.2f}"',
                  _placed_stops(stops, 0, reach))


def glow(x, y, radius, colour, strength):
    """A round light that dies away to nothing at `radius`."""
    falloff = ((0, 1), (.25, .72), (.5, .33), (.75, .09), (1, 0))
    stops = ((radius * part, colour, round(strength * level, 3)) for part, level in falloff)
    return filled(disc(x, y, radius), halo(x, y, *stops))
