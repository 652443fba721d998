"""SVG for the curves that the cakes are computed as."""
import functools

import numpy as np

from ..paint import clipped, define, light, mix, shade

TOFFEE = "#f0a878"


def _channels(colour):
    return [int(colour[i:i + 2], 16) / 255 for i in (1, 3, 5)]


def _colour(channels):
    return "#%02x%02x%02x" % tuple(round(255 * value) for value in channels)


@functools.cache
def deepen(colour, t):
    """A darker colour that stays rich, where plum alone would turn food grey."""
    channels = _channels(colour)
    paleness = min(channels)  # whites have no hue to deepen, so they lean to toffee
    richer = _colour(value * (value / max(channels)) ** (.9 * t * max(channels)) for value in channels)
    return shade(mix(richer, TOFFEE, min(1, t * paleness ** 4 * .7)), .36 * t)


def brighten(colour, t):
    """A lighter colour that stays rich, where white alone would turn chocolate grey."""
    channels = _channels(colour)
    gain = 1 + (1 / max(channels) - 1) * t * .8
    return light(_colour(value * gain for value in channels), t * max(channels) ** 2)


@functools.cache
def toned(colour, tone):
    """The colour in the light (tone above 0) or in the shade (below 0)."""
    return brighten(colour, tone) if tone > 0 else deepen(colour, -tone)


def line(curve):
    """Path data through the rows of an array."""
    return "M" + "%.2f %.2f " * len(curve) % tuple(np.ravel(curve))


def loop(curve):
    return line(curve) + "Z"


def fill(path, colour, opacity=1):
    return f'<path d="{path}" fill="{colour}" fill-opacity="{opacity}"/>'


def stroke(path, colour, width, opacity=1):
    return (f'<path d="{path}" fill="none" stroke="{colour}" stroke-width="{width:.2f}" stroke-opacity="{opacity}" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')


def soft_stroke(path, colour, width, opacity):
    """A stroke that fades towards its sides; far cheaper than a blur."""
    return "".join(stroke(path, colour, width * share, round(opacity / 4, 3)) for share in (1, .8, .6, .4, .2))


def painted(path, gradient):
    defs, url = gradient
    return defs + fill(path, url)


def dashes(starts, offsets):
    """Path data of many short strokes: crumbs, sprinkles, seeds."""
    return "M%.1f %.1fl%.1f %.1f" * len(starts) % tuple(np.hstack([starts, offsets]).ravel())


def rounded_off(corners, passes=3):
    """An open line with its corners cut until it is a smooth curve."""
    curve = np.array(corners, dtype=float)
    for _ in range(passes):
        cuts = np.stack([.75 * curve[:-1] + .25 * curve[1:], .25 * curve[:-1] + .75 * curve[1:]], axis=1)
        curve = np.vstack([curve[:1], cuts.reshape(-1, 2), curve[-1:]])
    return curve


def tapered(curve, width):
    """Path data of a brush stroke along the curve, pointed at both ends."""
    direction = np.gradient(curve, axis=0)
    across = direction[:, ::-1] * (1, -1) / np.maximum(np.hypot(*direction.T), 1e-6)[:, None]
    swell = np.abs(np.sin(np.linspace(0, np.pi, len(curve))))[:, None] ** .6 * width / 2
    return loop(np.vstack([curve + across * swell, (curve - across * swell)[::-1]]))


def stamps(placed):
    """Many copies of a few drawings, each given as (drawing, SVG transform) and defined only once."""
    definitions, copies = {}, ""
    for drawing, transform in placed:
        if drawing not in definitions:
            definitions[drawing] = define("g", "", drawing)
        reference = definitions[drawing][1].removeprefix("url(").removesuffix(")")
        copies += f'<use xlink:href="{reference}" transform="{transform}"/>'
    return "".join(defs for defs, _ in definitions.values()) + copies


def without(drawing, paths):
    """The drawing with everything inside the paths cut away."""
    for path in paths:
        drawing = clipped(drawing, f'<path clip-rule="evenodd" d="M-999-999H999V999H-999Z{path}"/>')
    return drawing
