"""Small touches that the items and the scenery have in common: faces, bows, sprinkles and flames."""
import math

from studio.confectionery.gloss import bead, chip, gleam
from studio.drawing.colours import INK, WHITE, deep, edge
from studio.drawing.lighting import blush
from studio.drawing.outlines import circle, oval
from studio.drawing.paint import fill, line, linear, washed
from studio.drawing.svg import at, mirrored, points

# Its foot is at the origin.
FLAME = "M.3-17C1-13 3.3-9.6 3.3-5C3.3-1.8 1.8 0 0 0S-3.3-1.8-3.3-5C-3.3-9.8-.6-12.6 .3-17Z"


def smile(x, y, scale=1):
    """Shining eyes, cheeks and an open smile, 16 units wide."""
    eyes = "".join(blush(side * 6.4, 2.6, 3, 2.2, "#ff5f8f", .75) + fill(oval(side * 4, -.4, 1.45, 1.85), INK)
                   + fill(circle(side * 4 - .45, -1.1, .62) + circle(side * 4 + .5, .4, .28), "#fff")
                   for side in (-1, 1))
    mouth = "M-2 1.8Q0 2.2 2 1.8Q2.5 1.8 2.4 2.4C1.8 5.6-1.8 5.6-2.4 2.4Q-2.5 1.8-2 1.8Z"
    return at(x, y, eyes + fill(mouth, "#72213a") + fill(oval(0, 3.85, 1.2, .62), "#ff7f98"), scale)


def bow(x, y, colour, scale=1):
    """21 units wide, with its knot at (x, y)."""
    loop = "M0 0C-3-5-10-7-10.5-2C-11 4-4 3.5 0 0Z"
    half = (chip("M-1 0C-4 3-6.5 6-7.5 10L-4.4 9L-3 11.6C-2.4 7.5-1 4 1 1Z", deep(colour, .15))
            + chip(loop, colour) + line("M-2-.3Q-4.5-1.6-6.6-1", deep(colour, .6), .8)
            + gleam("M-8.8-2.4Q-8.4-4-6.4-3.6", .7))
    return at(x, y, half + mirrored(half) + bead(0, 0, 2.3, colour), scale)


def sprinkles(places, colours, size=1):
    """Sugar strands at `places`, each lying its own way."""
    strands = ""
    for n, (x, y) in enumerate(places):
        dx, dy = 1.1 * math.cos(n * 2.4), .8 * math.sin(n * 2.4)
        course, colour = f"M{points([(-dx, -dy), (dx, dy)])}", colours[n % len(colours)]
        strands += at(x, y, at(.15, .3, line(course, edge(colour), 1.25, .45)) + line(course, colour, 1.15), size)
    return strands


def flame():
    """7 units wide and 17 high, standing on the origin: an orange mantle round a yellow body with a white heart."""
    return (washed(FLAME, linear("#ff7418", "#ff9a14", "#ff8a1c"))
            + at(0, -.5, washed(FLAME, linear("#ffc41f", "#ffe23a", "#ffd52e")), .8)
            + at(0, -1.1, washed(FLAME, linear("#fff6a8", WHITE, WHITE)), .52))
