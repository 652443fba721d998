"""Path data for the curves that the cakes are computed as: arrays of (x, y) rows."""
import numpy as np


def trace(curve):
    """Path data through the rows of an array."""
    return "M" + "%.2f %.2f " * len(curve) % tuple(np.ravel(curve))


def loop(curve):
    return trace(curve) + "Z"


def dashes(starts, offsets):
    """Path data of many short strokes: crumbs, sprinkles, seeds."""
    return "M%.1f %.1fl%.1f %.1f" * len(starts) % tuple(np.hstack([starts, offsets]).ravel())


def rounded_off(corners):
    """An open line with its corners cut until it is a smooth curve."""
    curve = np.array(corners, dtype=float)
    for _ in range(3):
        cuts = np.stack([.75 * curve[:-1] + .25 * curve[1:], .25 * curve[:-1] + .75 * curve[1:]], axis=1)
        curve = np.vstack([curve[:1], cuts.reshape(-1, 2), curve[-1:]])
    return curve


def tapered(curve, width):
    """Path data of a brush stroke along the curve, pointed at both ends."""
    direction = np.gradient(curve, axis=0)
    across = direction[:, ::-1] * (1, -1) / np.maximum(np.hypot(*direction.T), 1e-6)[:, None]
    swell = np.abs(np.sin(np.linspace(0, np.pi, len(curve))))[:, None] ** .6 * width / 2
    return loop(np.vstack([curve + across * swell, (curve - across * swell)[::-1]]))
