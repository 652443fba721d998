"""Flames, smoke, fireworks, confetti and the eating.

The fireworks are white, since the game tints them. It draws each twice: in its colour, and then smaller about the
picture's middle as a white light. So a spark has its head in the middle, and its tail on the way there.
"""
from functools import partial

from studio.drawing.colours import CHERRY, LILAC, PARTY_COLOURS, PINK, WHITE, deep, light, shade
from studio.drawing.lighting import glow, plump
from studio.drawing.outlines import polar
from studio.drawing.paint import fill, line, linear, radial, ramp, swollen, washed
from studio.drawing.shapes import box, disc, heart, path, polygon, scalloped, sparkle, star
from studio.drawing.svg import at, blurred, clipped, squashed
from studio.drawing.words import spell
from studio.pipeline.products import Picture
from studio.props import party
from studio.props.buttons import rimmed
from studio.props.trimmings import FLAME, flame, sprinkles

SMOKE = "#a99bb8"
EMBER = "#e4e4e4"  # tints a shade deeper than white


def candle_glow():
    """The game shows the flame half clear, with its foot at y = 37. This gives it body, a corona and a twinkle."""
    rays = "".join(at(0, 0, squashed(fill(sparkle(0, 0, reach), "#fff2bc", .5), .16), turn=turn)
                   for reach, turn in ((17, 0), (12, 45), (12, -45)))
    corona = blurred(at(0, -1, swollen(FLAME, "#ffd84a", 1.5), 1.2), 1.5)
    return (glow(24.5, 25, 23.5, "#ffa65c", .6) + glow(24.5, 28, 14, "#ffe58a", .6)
            + at(24.5, 28.5, rays) + at(24.5, 37, corona + blurred(flame(), .3)))


def smoke_puff():
    puffs = disc(13, 19, 7) + disc(20, 13, 8) + disc(26, 20, 6.5) + disc(19, 23, 6.5) + disc(17, 32.5, 2.8)
    return blurred(swollen(puffs, SMOKE, .6) + washed(puffs, ramp((8, WHITE), (34, light(SMOKE, .5)))), .6)


def smoke_wisp():
    curl = "M18.5,35C12,29 24,25 19,19S14,9 19,4M27,24C23,20 31,16 27,10M10,23C7,20 13,16 9.5,12"
    return blurred(line(curl, SMOKE, 3.6, .8) + line(curl, WHITE, 2.2), .5)


def crumb(colour, turn):
    morsel = polygon([(-4.4, -2), (0, -4.6), (4.6, -1.6), (2.4, 1), (3, 4), (-3, 3.8)], 1.2)
    return at(5, 5, plump(morsel, colour, .6) + fill(disc(-1, -1, .8), WHITE, .5), .95, turn)


def chef():
    """A little bear in a baker's hat, licking his lips."""
    hat = disc(-10, -29, 7.5) + disc(0, -33, 8.5) + disc(10, -29, 7.5) + box(-11, -28, 22, 12, 2.5)
    tongue = plump(path("M.5,9.5C0,18 10,17 6.3,8.8Q3,12 .5,9.5Z"), "#ff6f96", .7)
    return (party.bear_head("#dc9f5e", content=True) + tongue + swollen(hat, shade(LILAC, .1), .8)
            + washed(hat, ramp((-32, WHITE), (-16, light(LILAC, .7)))) + fill(box(-11, -22, 22, 3), PINK)
            + sprinkles(((-7, 14), (-11, 11.5), (11, 13)), PARTY_COLOURS, .8))


def mmm():
    bubble = scalloped(85.5, 65.5, 71, 51, 12, .62)
    word = "".join(at(0, lift, at(0, 1.8, swollen(each.outline, deep(CHERRY, .6), 1.1))
                      + swollen(each.outline, deep(CHERRY, .6), 1)
                      + washed(each.outline, linear(light(PINK, .35), CHERRY)))
                   for each, lift in zip(spell("Mmm!", 86, 106, 38, 90), (-2, 1, 1, -2)))
    hearts = "".join(at(x, y, plump(heart(0, 0, r), PINK, .6), turn=turn)
                     for x, y, r, turn in ((40, 52, 10, -18), (132, 50, 10, 18), (27, 72, 5, -25), (145, 70, 5, 25)))
    ground = radial("#fffdf4", "#fff4dc", "#ffdfe6", centre=(.5, .45), radius=.6)
    return rimmed(bubble, 3, 2.4) + washed(bubble, ground) + hearts + at(87, 58, chef(), 1.05, -7) + word


def comet(head, length):
    """A tail that tapers away below the origin, from a round end of radius `head`."""
    tail = path(f"M{-head},0A{head},{head} 0 0 1 {head},0Q{head * .45},{length * .35} 0,{length}"
                f"Q{-head * .45},{length * .35} {-head},0Z")
    return washed(tail, ramp((0, WHITE), (length * .45, EMBER, .9), (length, EMBER, 0)))


def rocket():
    """Points up, with its head where the game lets it burst, and sheds sparks."""
    sparks = "".join(fill(sparkle(8 + (-1) ** n * (3 + n % 3 * .5), 60 + 8 * n, 3.8 - n * .2), WHITE, 1 - n * .05)
                     for n in range(9))
    head = squashed(glow(0, 0, 8, WHITE, .7) + swollen(star(0, 0, 7), WHITE, .6), 1.45)  # the game draws it wider
    return at(8, 32, comet(3.6, 94) + head) + sparks


def star_cloud():
    """Glitter in a haze. Three lie over each other, so it is sparse."""
    body = glow(128, 128, 124, WHITE, .14)
    for count, reach, size in ((5, 40, 5), (9, 76, 6.5), (14, 112, 7.5)):
        for n in range(count):
            x, y = (128 + each for each in polar(reach, 360 * n / count + reach))
            body += fill(disc(x, y, size * .3) if n % 2 else sparkle(x, y, size), WHITE)
    return body


def spark():
    """A shooting star, flying up, between two small ones that fan out from the same burst."""
    head = swollen(star(0, 0, 9.5), EMBER, 1.6) + fill(star(0, 0, 9.5), WHITE)
    escorts = "".join(at(side * 18, 9, comet(2.8, 24), turn=side * 10) for side in (-1, 1))
    return at(64, 64, glow(0, 0, 19, WHITE, .35) + escorts + comet(4.4, 54) + head)


def streamer(curve, colour):
    return line(curve, shade(colour, .3), 4) + line(curve, colour, 3) + at(-.4, -.5, line(curve, WHITE, .8, .5))


def paper(shape, colour):
    return plump(shape, colour, .6) + clipped(fill(path("M-12,3L3,-12h4L-12,7Z"), WHITE, .4), shape)


CONFETTI = (partial(paper, star(0, 0, 7.5)), partial(paper, heart(0, 0, 6.2)), partial(paper, disc(0, 0, 4.6)),
            partial(paper, path("M-7,-4Q0,-1 6,-5L7.5,2Q1,6 -5.5,3Z")),
            partial(streamer, "M-10,4C-8,-6 -3,-6 -3,0S2,6 3,0S8,-6 10,-3"),
            partial(streamer, "M-3,-10C7,-9 6,-1 -1,-2C-6,-3 -3,-7 1,-3C6,3 4,8 -3,10"))


def confetti(number):
    """Every cut in three of the colours."""
    lap, cut = divmod(number - 1, len(CONFETTI))
    return at(16, 16, CONFETTI[cut](PARTY_COLOURS[(cut + 2 * lap + 1) % len(PARTY_COLOURS)]))


def products():
    return [Picture("candle-fire_1.png", 7, 18, lambda: at(3.5, 17.3, flame(), .97)),
            Picture("candle-glow_1.png", 49, 49, candle_glow),
            Picture("smoke_11.png", 37, 39, smoke_puff),
            Picture("smoke_12.png", 37, 39, smoke_wisp),
            Picture("mmm.png", 171, 134, mmm),
            Picture("eat_shape.png", 40, 33, lambda: fill(scalloped(20, 16.5, 15.4, 11.8, 9, .54), WHITE)),
            Picture("colored_dot_1.png", 10, 10, partial(crumb, "#eeb45c", 0)),
            Picture("colored_dot_2.png", 10, 10, partial(crumb, "#a8643c", 130)),
            Picture("rocket.png", 16, 128, rocket),
            Picture("stars.png", 256, 256, star_cloud),
            Picture("explosion.png", 128, 128, spark),
            *(Picture(f"confetti{number}.png", 32, 32, partial(confetti, number)) for number in range(1, 19))]
