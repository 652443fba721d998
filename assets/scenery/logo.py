"""The lettered name, with a cherry on its Q, a candle for its l and a doughnut for its o."""
import random

from studio.drawing.colours import MINT, ORANGE, PARTY_COLOURS, PINK, PLUM, SKY, SUN, WHITE, deep, light, shade
from studio.drawing.lighting import plump
from studio.drawing.paint import fill, line, ramp, swollen, washed
from studio.drawing.shapes import box, disc, drips, path, scalloped, sparkle, star
from studio.drawing.svg import at, blurred, clipped, faded, squashed
from studio.drawing.words import letter
from studio.pipeline.products import Picture
from studio.props import party
from studio.props.trimmings import FLAME, flame, sprinkles

BACKING, CREAM, DOUGH = "#8a3578", "#fff8ec", "#f0b662"
WIDTH = 280  # of the letters; the backing adds about 12 on each side
TALLNESS = 1.14
# character, size, colour, lift, turn
LETTERS = (("Q", 80, "#ff6b9d", -4, -8), ("u", 76, ORANGE, 0, -7), ("e", 76, "#ffd23e", 9, -6),
           ("n", 76, "#52d1a8", 8, 3), ("d", 76, "#43bdf0", 11, 0), ("a", 76, "#ad88f5", 6, 6))


def raised(shape, colour):
    """The side and edge under a letter's face."""
    return at(0, 2.6, swollen(shape, deep(colour, .85), 1)) + swollen(shape, deep(colour, .5), .9)


def iced_letter(glyph, colour, seed):
    left, top, right, bottom = glyph.bounds
    chance = random.Random(seed)
    level = top + (bottom - top) * .22
    icing = drips(left - chance.uniform(1, 6), top - 2, level, 11, [chance.uniform(0, 3) + n % 2 * 5 for n in range(8)])
    toppings = [(x, chance.uniform(level - 7, level - 1)) for x in range(round(left) + 4, round(right), 7)]
    face = (washed(box(left, top, right - left, bottom - top),
                   ramp((top, light(colour, .35)), (-16, colour), (bottom, deep(colour, .15))))
            + at(-1.2, -1.4, line(glyph.outline, deep(colour, .5), 2.4, .45))
            + at(0, 1.5, fill(icing, shade(colour, .3), .55)) + fill(icing, CREAM)
            + sprinkles(toppings, PARTY_COLOURS, 1.15) + at(1.8, 2, line(glyph.outline, WHITE, 1.1, .5)))
    return raised(glyph.outline, colour) + clipped(face, glyph.outline)


def candle():
    """Answers the silhouette, the painting and the advance, as does `doughnut`."""
    wax = box(3, -50, 14, 50, 5)
    stripes = line("".join(f"M0,{y}l20,-9" for y in range(-38, 12, 13)), PINK, 5.5)
    fire = at(10, -53.7, path(FLAME), 1.5)
    painting = (raised(wax, PINK) + fill(wax, CREAM) + clipped(stripes + fill(box(13, -50, 5, 50), PLUM, .12), wax)
                + line("M6.5,-44V-8", WHITE, 1.6, .7) + line("M10,-50v-5", CREAM, 1.6)
                + at(10, -53.7, flame(), 1.5))
    return wax + fire, painting, 19


def doughnut():
    ring = path("M22,-40a20.5,20.5 0 0 1 0,41a20.5,20.5 0 0 1 0,-41ZM22,-25.5a6,6 0 0 0 0,12a6,6 0 0 0 0,-12Z")
    toppings = ((11, -25), (18, -32), (28, -31), (34, -22), (31, -12), (21, -8), (12, -14))
    icing = (plump(scalloped(22, -20.5, 16.3, 15.8, 9, .7), "#ff6b9d", .6) + fill(disc(22, -19.5, 8), DOUGH)
             + sprinkles(toppings, (WHITE, SUN, SKY, MINT), 1.4)
             + line("M8.5,-24Q10,-32 17,-35", WHITE, 1.3, .6))
    return disc(22, -19.5, 20.5), raised(ring, DOUGH) + plump(ring, DOUGH, 0) + clipped(icing, ring), 44


def wordmark():
    """Centred on x = 0 and standing on y = 0."""
    parts = []
    for seed, (character, size, colour, lift, turn) in enumerate(LETTERS):
        glyph = letter(character, size)
        shape, painting = glyph.outline, iced_letter(glyph, colour, seed)
        if character == "Q":
            perch = (glyph.advance * .46, glyph.bounds[1] - 4)
            shape += at(*perch, disc(0, 0, 7) + path("M-1,-4Q0,-12 6,-15.5L1,-4Z"), 1.25)
            painting += at(*perch, party.cherry(), 1.25)
        parts.append((shape, painting, glyph.advance - 1, lift, turn))
    parts += [(*candle(), 3, 6), (*doughnut(), -2, 6)]

    pen, shapes, paintings = 0, "", ""
    for shape, painting, advance, lift, turn in parts:
        shapes += at(pen + advance / 2, -lift, at(-advance / 2, 0, shape), turn=turn)
        paintings += at(pen + advance / 2, -lift, at(-advance / 2, 0, painting), turn=turn)
        pen += advance
    shapes += box(14, -38, pen - 36, 26)  # closes the gaps between the letters
    backing = (faded(blurred(at(0, 8, swollen(shapes, PLUM, 10)), 2.5), .3)
               + at(0, 5, swollen(shapes, "#e9cfe3", 10)) + at(0, 2, swollen(shapes, WHITE, 10))
               + at(0, 3.4, swollen(shapes, shade(BACKING, .6), 5.6)) + at(0, .8, swollen(shapes, BACKING, 5.6)))
    return at(-WIDTH / 2, 0, squashed(backing + paintings, TALLNESS), WIDTH / pen)


def title():
    """A short screen starts the cake at y = 143, and a notch may hide the top 40 units."""
    stars = "".join(at(x, y, swollen(star(0, 0, r), WHITE, 1.8) + party.shiny_star(r, colour), turn=x % 40 - 20)
                    for x, y, r, colour in ((122, 58, 9, SUN), (166, 50, 6.5, PINK), (321, 65, 7, SUN)))
    glints = fill(sparkle(100, 45, 5) + sparkle(199, 46, 6) + sparkle(36, 50, 5) + sparkle(306, 44, 4), WHITE)
    return stars + glints + at(180, 127, wordmark())


def products():
    return [Picture("menu/logo.png", 360, 185, title),
            Picture("logo_small.png", 196, 84, lambda: at(98, 64, wordmark(), .58))]
