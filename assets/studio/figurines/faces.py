"""The features that the figures and the toys share."""
from studio.drawing.colours import INK
from studio.drawing.paint import fill, line
from studio.drawing.svg import at, clipped

from .polygons import moved, oval, symmetric
from .solids import airbrushed, patch, solid


def eye(x, y, size=4.4, iris="#a5603c"):
    ball = (patch(oval(0, 0, 4.4, 5.3), INK) + airbrushed(oval(.3, 2.6, 3.5, 2.4), iris)
            + patch(oval(-1.3, -2, 1.85, 2) + oval(1.7, 1.9, .85), "#ffffff"))
    return at(x, y, ball, size / 4.4)


def eyes(x, y, apart, size=4.4, **colour):
    return eye(x - apart, y, size, **colour) + eye(x + apart, y, size, **colour)


def brows(x, y, apart, colour):
    return "".join(line(f"M{x + side * (apart - 2)} {y} q{side * 2.6} -1.4 {side * 5} .8", colour, 1.3)
                   for side in (-1, 1))


def cheek(x, y, size=6):
    return airbrushed(oval(x, y, size, size * .76), "#ff6690", .72)


def cheeks(x, y, apart, size=6):
    return cheek(x - apart, y, size) + cheek(x + apart, y, size)


def laugh(x, y, half_width, depth, turn=0):
    """An open mouth with its tongue."""
    data = (f"M{-half_width} 0 Q0 {depth * .25:.2f} {half_width} 0 "
            f"C{half_width * .8:.2f} {depth * 1.33:.2f} {-half_width * .8:.2f} {depth * 1.33:.2f} {-half_width} 0")
    inside = fill(data, "#8a2444")
    tongue = clipped(patch(oval(0, depth, half_width * .62, depth * .52), "#ff8099"), data)
    return at(x, y, inside + tongue + line(data, "#6b2140", 1), turn=turn)


def nose(x, y, size, colour=INK):
    shape = moved(symmetric("M0 -3 C3 -3 5 -2.4 5 -.8 C5 1.2 2 3.6 0 3.6"), x, y, size / 5)
    return solid(shape, colour, gloss=.9, lift=.3, edge=0)


def snout(x, y, size=4.5, colour=INK):
    """A nose above two lips and a small laugh."""
    lips = line(f"M{x} {y + 2} v2.4 q-3 3.6 -6.6 .2 M{x} {y + 4.4} q3 3.6 6.6 .2", INK, 1.3)
    return [laugh(x, y + 5.6, 3.7, 5.4), lips, nose(x, y, size, colour)]
