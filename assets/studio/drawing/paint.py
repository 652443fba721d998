"""Fills, lines and gradients. `shapes` are either path data or unpainted elements."""
from .svg import define, styled


def fill(shapes, colour, opacity=1):
    return styled(shapes, f'fill="{colour}" fill-opacity="{opacity:.3g}"')


def line(shapes, colour, width, opacity=1, dashes="none"):
    return styled(shapes, f'fill="none" stroke="{colour}" stroke-width="{width:.2f}" stroke-opacity="{opacity:.3g}" '
                          f'stroke-linecap="round" stroke-linejoin="round" stroke-dasharray="{dashes}"')


def soft_line(shapes, colour, width, opacity):
    """A line that fades towards its sides; far cheaper than a blur."""
    return "".join(line(shapes, colour, width * share, opacity / 4) for share in (1, .8, .6, .4, .2))


def swollen(shapes, colour, by):
    """The shapes' common silhouette, grown on every side."""
    return styled(shapes, f'fill="{colour}" stroke="{colour}" stroke-width="{2 * by:.2f}" stroke-linejoin="round"')


def washed(shapes, gradient):
    """Filled with one of the gradients below."""
    defs, url = gradient
    return defs + fill(shapes, url)


def _stops(colours):
    """Evenly spread stops; a colour may be a (colour, opacity) pair."""
    pairs = [colour if isinstance(colour, tuple) else (colour, 1) for colour in colours]
    return "".join(f'<stop offset="{i / (len(pairs) - 1):.3f}" stop-color="{colour}" stop-opacity="{opacity}"/>'
                   for i, (colour, opacity) in enumerate(pairs))


def radial(*colours, centre=(.38, .32), radius=.75):
    """A gradient over each shape's own box, from the side that the light falls on."""
    return define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(colours))


def linear(*colours, to=(0, 1)):
    """A gradient over each shape's own box, from its top left corner."""
    return define("linearGradient", f'x1="0" y1="0" x2="{to[0]}" y2="{to[1]}"', _stops(colours))


def fading(colour, opacity, halfway):
    """A gradient that dies away towards each shape's edge, with the share `halfway` of it left half way there."""
    return radial((colour, opacity), (colour, opacity * halfway), (colour, 0), centre=(.5, .5), radius=.5)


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
