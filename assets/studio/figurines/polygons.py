"""Shapes that can be measured, mirrored and turned.

A shape is a tuple of polygons, so `+` unites shapes. A polygon is an array of complex numbers, x + yj.
"""
import numpy as np
from fontTools.pens.basePen import BasePen
from fontTools.svgLib.path import parse_path

from studio.drawing import outlines


def _arc(start, end, steps):
    return np.exp(1j * np.radians(np.linspace(start, end, steps)))


def _bezier(a, b, c, d):
    t = np.linspace(0, 1, 15)[1:]
    return (1 - t) ** 3 * a + 3 * t * (1 - t) ** 2 * b + 3 * t * t * (1 - t) * c + t ** 3 * d


class _PolygonPen(BasePen):
    def __init__(self):
        super().__init__(None)
        self.polygons = []

    def _moveTo(self, point):
        self.polygons.append([complex(*point)])

    def _lineTo(self, point):
        self.polygons[-1].append(complex(*point))

    def _curveToOne(self, *controls):
        self.polygons[-1].extend(_bezier(self.polygons[-1][-1], *(complex(*point) for point in controls)))


def shaped(data):
    """The shape of SVG path data."""
    pen = _PolygonPen()
    parse_path(data, pen)
    return tuple(np.array(polygon) for polygon in pen.polygons)


def moved(shape, x, y, scale=1, turn=0):
    return tuple(polygon * scale * np.exp(1j * np.radians(turn)) + complex(x, y) for polygon in shape)


def reflected(shape):
    return tuple(-polygon.conj() for polygon in shape)


def both(shape):
    """A shape together with its mirror image across x = 0."""
    return reflected(shape) + shape


def symmetric(half):
    """One outline from the path data of its right half, which starts and ends on x = 0."""
    polygon, = shaped(half)
    return (np.concatenate([polygon, -polygon.conj()[::-1]]),)


def oval(x, y, rx, ry=None, turn=0):
    circle = _arc(0, 360, 49)
    return moved((circle.real * rx + 1j * circle.imag * (ry or rx),), x, y, turn=turn)


def block(x, y, width, height, radius):
    """A rounded rectangle, by its centre."""
    dx, dy = width / 2 - radius, height / 2 - radius
    corners = (complex(dx, dy), complex(-dx, dy), complex(-dx, -dy), complex(dx, -dy))
    polygon = np.concatenate([corner + radius * _arc(90 * n, 90 * n + 90, 9) for n, corner in enumerate(corners)])
    return moved((polygon,), x, y)


def limb(*joints):
    """A rolled sausage with round ends that runs smoothly through (x, y, radius) joints."""
    knots = np.array(joints, dtype=float)
    pulls = np.gradient(knots, axis=0) / 3
    x, y, radius = (np.concatenate([k[:1]] + [_bezier(k[n], k[n] + p[n], k[n + 1] - p[n + 1], k[n + 1])
                                              for n in range(len(k) - 1)]) for k, p in zip(knots.T, pulls.T))
    spine = x + 1j * y
    side = radius * np.exp(1j * np.angle(np.gradient(spine))) * -1j
    cap = _arc(0, 180, 13)
    return (np.concatenate([spine + side, spine[-1] + side[-1] * cap, (spine - side)[::-1], spine[0] - side[0] * cap]),)


def ring_of(shape, count, x, y, turn=0):
    """Copies of a shape drawn about the origin, spread evenly round (x, y)."""
    return sum((moved(shape, x, y, turn=turn + 360 * n / count) for n in range(count)), ())


def star(x, y, radius, turn=0):
    return shaped(outlines.star(x, y, radius, turn))


def heart(x, y, half_width):
    return shaped(outlines.heart(x, y, half_width))


def bounds(shape):
    """Left, top, right and bottom."""
    corners = np.concatenate(shape)
    return corners.real.min(), corners.imag.min(), corners.real.max(), corners.imag.max()
