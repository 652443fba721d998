"""The five outlines of a cake seen from straight above: x to the right, y towards the viewer, clockwise."""
import functools

import numpy as np

SHAPES = ("round", "square", "heart", "flower", "star")
SPACING = 1.5


def resampled(outline):
    """The same closed outline through evenly spaced points."""
    closed = np.vstack([outline, outline[:1]])
    along = np.concatenate([[0], np.cumsum(np.hypot(*np.diff(closed, axis=0).T))])
    even = np.linspace(0, along[-1], round(along[-1] / SPACING), endpoint=False)
    return np.column_stack([np.interp(even, along, axis) for axis in closed.T])


def smoothed(values, reach):
    """Values that run round an evenly spaced outline, averaged over about `reach` units."""
    half = int(3 * reach / SPACING)
    weights = np.exp(-(np.arange(-half, half + 1) * SPACING / reach) ** 2 / 2)
    return np.convolve(np.pad(values, half, mode="wrap"), weights / weights.sum(), mode="valid")


def _rounded(outline, reach):
    return resampled(np.column_stack([smoothed(axis, reach) for axis in resampled(outline).T]))


def _polar(radii, start=-np.pi / 2):
    angles = start + np.linspace(0, 2 * np.pi, len(radii), endpoint=False)
    return np.column_stack([np.cos(angles), np.sin(angles)]) * np.reshape(radii, (-1, 1))


def cleft_heart(radius, cleft):
    """Two lobes and a tip towards the viewer; the cleft ends `cleft` radii behind the centre."""
    t = np.linspace(0, 1, 40)[:, None]
    curves = np.array([[(0, -cleft), (.2, -1.12), (1, -1.14), (1, -.36)],
                       [(1, -.36), (1, .25), (.5, .68), (0, 1.08)]])
    right = np.vstack([(1 - t) ** 3 * a + 3 * t * (1 - t) ** 2 * b + 3 * t * t * (1 - t) * c + t ** 3 * d
                       for a, b, c, d in curves])
    return np.vstack([right, right[::-1] * (-1, 1)]) * radius


def _flower(radius, petals, petal_radius):
    """The outline of a ring of round petals, one of them pointing to the right."""
    sector = 2 * np.pi / petals
    off_axis = (np.linspace(0, 2 * np.pi, 360, endpoint=False) + sector / 2) % sector - sector / 2
    ring = radius - petal_radius
    return _polar(ring * np.cos(off_axis) + np.sqrt(petal_radius ** 2 - (ring * np.sin(off_axis)) ** 2), 0)


# For each shape, the base's outline and the tier's, each with the reach over which its corners are rounded.
# Any tier must stand on any base: a base's notches stay over 80 from its centre, and a tier's corners within that.
_OUTLINES = {
    "round": ((_polar([122] * 180), 2), (_polar([71] * 180), 2)),
    "square": ((_polar([141] * 4, -.42), 15), (_polar([83] * 4, -.42), 11)),
    "heart": ((cleft_heart(121, .62) - (0, 2), 8), (cleft_heart(68, .42) + (0, 6), 6)),
    "flower": ((_flower(124, 6, 44), 6), (_flower(75, 6, 27), 4.5)),
    "star": ((_polar([139, 78] * 5), 15), (_polar([85, 42] * 5), 10)),
}


@functools.cache
def base_footprint(shape):
    return _rounded(*_OUTLINES[shape][0])


@functools.cache
def tier_footprint(shape):
    return _rounded(*_OUTLINES[shape][1])
