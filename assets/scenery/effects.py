"""Flames, smoke, fireworks, confetti and the eating.

The fireworks are tinted and added to the scene by the game, so they are white.
"""
import itertools
import math
import random
from functools import partial

from studio import party
from studio.buttons import rimmed
from studio.motifs import (CHERRY, PARTY_COLOURS, WHITE, box, disc, faded, filled, flat, glow, heart, line, mirrored,
                           oval, path, polar, ramp, rounded_polygon, scalloped, sparkle, star, stroked, swollen)
from studio.paint import INK, PINK, SUN, at, blurred, clipped, light, linear, plump, radial, shade
from studio.products import Picture
from studio.words import spell

SMOKE = "#a99bb8"


def candle_glow():
    return glow(24.5, 24.5, 24, "#ffc24d", .75) + glow(24.5, 26, 12, "#fff3b8", .8)


def smoke_puff():
    puffs = disc(13, 19, 7) + disc(20, 13, 8) + disc(26, 20, 6.5) + disc(19, 23, 6.5) + disc(17, 32.5, 2.8)
    return blurred(swollen(puffs, SMOKE, .6) + filled(puffs, ramp((8, WHITE), (34, light(SMOKE, .5)))), .6)


def smoke_wisp():
    curl = "M18,35C12,29 25,25 21,18C18,13 10,15 11,9C12,4 20,4 20,9M26,15C31,12 25,8 28,5"
    return blurred(line(curl, SMOKE, 3.6, .8) + line(curl, WHITE, 2.2), .5)


def crumb(colour, corners):
    return plump(rounded_polygon(corners, .4), colour, .7) + flat(disc(4, 4, .9), WHITE, .5)


def mmm():
    """A face licking its lips, under the word."""
    bubble = scalloped(85.5, 64, 72, 52, 12, .62)
    eye = line("M-15,-3Q-10,-10 -5,-3", INK, 2.2)
    face = (plump(disc(0, 0, 26), SUN, 1.1) + flat(oval(-12, -17, 3, 6.5, 55), WHITE, .65)
            + flat(oval(-17, 5, 5, 3.4) + oval(17, 5, 5, 3.4), "#ff6f86", .6) + eye + mirrored(eye, 0)
            + plump(path("M1,13.5C2,23 14,21 10,9.5Z"), "#ff6f96", .8) + line("M5.5,13L6.7,16.5", CHERRY, .8)
            + line("M-11,8Q0,19 11,8", INK, 2.2))
    word = "".join(at(0, lift, at(0, 1.8, swollen(each.outline, shade(PINK, .45), 1.3))
                      + swollen(each.outline, shade(PINK, .45), 1.2)
                      + filled(each.outline, linear(light(PINK, .35), CHERRY)))
                   for each, lift in zip(spell("Mmm!", 86, 54, 38, 106), (2, -1, -1, 2)))
    hearts = "".join(at(x, y, plump(heart(0, 0, r), PINK, .6), turn=turn)
                     for x, y, r, turn in ((41, 82, 9, -18), (131, 80, 9, 18), (25, 66, 4.5, -25), (146, 64, 4.5, 25)))
    return (rimmed(bubble, 3, 2.4) + filled(bubble, radial("#fffdf4", "#fff4dc", "#ffdfe6", centre=(.5, .45), radius=.6))
            + word + hearts + at(86, 88, face, turn=-6))


def rocket():
    """A bright head, pointing up, with a trail of sparks."""
    chance = random.Random(2)
    trail = filled(path("M8,8C13,14 11,50 8,126C5,50 3,14 8,8Z"), ramp((10, WHITE), (55, WHITE, .7), (126, WHITE, 0)))
    sparks = "".join(flat(sparkle(8 + chance.uniform(-4.5, 4.5), y, 3.2 - y / 70), WHITE, 1.1 - y / 150)
                     for y in range(28, 122, 6))
    return trail + sparks + glow(8, 11, 7.8, WHITE, 1) + flat(star(8, 11, 7), WHITE)


def star_cloud():
    chance = random.Random(5)
    body = glow(128, 128, 120, WHITE, .14)
    for n in range(64):
        dx, dy = polar(114 * math.sqrt((n + 1) / 64), n * 137.5)
        x, y, size = 128 + dx, 128 + dy, chance.uniform(4, 9)
        shape = (star(x, y, size, n * 31), sparkle(x, y, size * 1.2), disc(x, y, size * .35))[n % 3]
        body += flat(shape, WHITE, chance.uniform(.7, 1))
    return body


def spark():
    streaks = "".join(at(64, 64, filled(path("M0,-14L2,-44Q0,-50 -2,-44Z"), ramp((-48, WHITE, .9), (-14, WHITE, 0)))
                         + flat(disc(0, -55, 2.2), WHITE, .9), turn=36 + 72 * n) for n in range(5))
    return glow(64, 64, 46, WHITE, .5) + streaks + flat(star(64, 64, 19), WHITE)


def streamer(curve, colour):
    return line(curve, shade(colour, .3), 4) + line(curve, colour, 3) + at(-.4, -.5, line(curve, WHITE, .8, .5))


def paper(shape, colour):
    return plump(shape, colour, .6) + clipped(flat(path("M-12,3L3,-12h4L-12,7Z"), WHITE, .4), shape)


CONFETTI = (partial(paper, star(0, 0, 7.5)), partial(paper, heart(0, 0, 6.2)), partial(paper, disc(0, 0, 4.6)),
            partial(paper, path("M-7,-4Q0,-1 6,-5L7.5,2Q1,6 -5.5,3Z")),
            partial(streamer, "M-10,4C-8,-6 -3,-6 -3,0S2,6 3,0S8,-6 10,-3"),
            partial(streamer, "M-3,-10C7,-9 6,-1 -1,-2C-6,-3 -3,-7 1,-3C6,3 4,8 -3,10"))


def confetti(number):
    """Every cut in three of the colours."""
    lap, cut = divmod(number - 1, len(CONFETTI))
    return at(16, 16, CONFETTI[cut](PARTY_COLOURS[(cut + 2 * lap + 1) % len(PARTY_COLOURS)]))


def products():
    return [Picture("candle-fire_1.png", 7, 18, lambda: at(3.5, 9.2, party.flame(), .96)),
            Picture("candle-glow_1.png", 49, 49, candle_glow),
            Picture("smoke_11.png", 37, 39, smoke_puff),
            Picture("smoke_12.png", 37, 39, smoke_wisp),
            Picture("mmm.png", 171, 134, mmm),
            Picture("eat_shape.png", 40, 33, lambda: flat(scalloped(20, 16.5, 16.2, 12.6, 10, .54), WHITE)),
            Picture("colored_dot_1.png", 10, 10, partial(crumb, "#eeb45c", [(.5, 3), (5, 0), (10, 3), (8.5, 9.5), (2, 9.5)])),
            Picture("colored_dot_2.png", 10, 10, partial(crumb, "#a8643c", [(0, 5), (3, .5), (9.5, 1), (9.5, 7), (4, 10)])),
            Picture("rocket.png", 16, 128, rocket),
            Picture("stars.png", 256, 256, star_cloud),
            Picture("explosion.png", 128, 128, spark),
            *(Picture(f"confetti{number}.png", 32, 32, partial(confetti, number)) for number in range(1, 19))]
