"""Cream from a star nozzle: a ridged tube swept along a course in space, lit facet by facet.

In space x runs to the right, y towards the viewer and z upwards from the cake.
"""
import math

import numpy as np

from studio.drawing.colours import deep, edge, light, mix, paleness, shade
from studio.drawing.paint import fill, line
from studio.drawing.svg import points

LIGHT = np.array([-.52, .5, .69])
FACETS_PER_RIDGE = 8


def _unit(vectors):
    return vectors / (np.linalg.norm(vectors, axis=-1, keepdims=True) + 1e-9)


def _cross_axes(course):
    """Two axes across the course at each of its points, carried along without spinning."""
    ahead = _unit(np.gradient(course, axis=0))
    side, sides = np.array([.3, .9, .1]), []
    for direction in ahead:
        side = _unit(side - direction * (side @ direction))
        sides.append(side)
    return np.array(sides), np.cross(ahead, sides)


def _surface(course, radii, ridges, groove, twist):
    """A ring of points for every point of the course, and how high up a ridge each column of points lies."""
    angles = np.linspace(0, math.tau, ridges * FACETS_PER_RIDGE + 1)
    crest = np.abs(np.sin(angles * ridges / 2))
    turned = (angles + np.linspace(0, twist * math.tau, len(course))[:, None])[..., None]
    first, second = _cross_axes(course)
    outwards = first[:, None] * np.cos(turned) + second[:, None] * np.sin(turned)
    return course[:, None] + outwards * (radii[:, None] * (1 - groove + groove * crest))[..., None], crest


def _enclosure(centres, normals, course, radii):
    """How much of each facet's sky the other coils hide, from 0 to 1."""
    offsets = course - centres[..., None, :]
    facing = np.clip((_unit(offsets) * normals[..., None, :]).sum(-1) - .1, 0, 1)
    lengths = np.linalg.norm(np.gradient(course, axis=0), axis=-1)
    return np.clip((facing * radii * lengths / ((offsets ** 2).sum(-1) + 1)).sum(-1) * .5, 0, 1)


def _tone(colour, brightness):
    if brightness > .62:
        return light(colour, min(.85, (brightness - .62) * 1.4))
    return mix(colour, shade(deep(colour, .75), .2 * paleness(colour)), min(1, (.62 - brightness) * 1.1))


def piped(course, radii, colours, ridges=8, groove=.24, twist=0, tilt=22):
    """The tube of `radii` along `course`, twisted `twist` turns and seen from `tilt` degrees above.

    Its ridges take `colours` in turn."""
    grid, crest = _surface(course, radii, ridges, groove, twist)
    quads = np.stack([grid[:-1, :-1], grid[:-1, 1:], grid[1:, 1:], grid[1:, :-1]], axis=2)
    centres = quads.mean(axis=2)
    normals = _unit(np.cross(quads[:, :, 2] - quads[:, :, 0], quads[:, :, 3] - quads[:, :, 1]))
    sine, cosine = math.sin(math.radians(tilt)), math.cos(math.radians(tilt))
    eye = np.array([0, cosine, sine])
    brightness = (.4 + .5 * (normals @ LIGHT) + .3 * np.clip(normals @ _unit(LIGHT + eye), 0, 1) ** 18
                  + .3 * ((crest[:-1] + crest[1:]) / 2 - .6) - .6 * _enclosure(centres, normals, course, radii))
    flat = quads @ np.array([[1, 0], [0, sine], [0, -cosine]])

    seen = sorted(zip(*np.nonzero(normals @ eye > 0)), key=lambda facet: centres[facet] @ eye)
    outlines = [f"M{points(flat[facet])}Z" for facet in seen]
    tones = [_tone(colours[facet[1] // FACETS_PER_RIDGE % len(colours)], brightness[facet]) for facet in seen]
    facets = "".join(f'<path d="{outline}" fill="{tone}" stroke="{tone}"/>' for outline, tone in zip(outlines, tones))
    whole = "".join(outlines)
    return (line(whole, shade(edge(colours[0]), .15), 1.45 + .35 * paleness(colours[0])) + fill(whole, colours[0])
            + f'<g stroke-width=".25" stroke-linejoin="round">{facets}</g>')
