"""Sugar flowers."""
import math

from studio.decorations import category, decoration, numbered
from studio.modelling import (LEAF, SUGAR, bead, blush, chip, deep, edge, fill, gleam, glint, leaf, line, mirrored,
                              solid, squashed, stalk, washed)
from studio.outlines import around, blade, circle, oval, paddle, polar
from studio.paint import PLUM, SUN, at, light, linear, points


def petal(outline, colour, throat=None, marks=""):
    """A petal that grows upwards, pale at its tip and `throat` at its base, shading whatever lies under it."""
    wash = linear(light(colour, .4), colour, throat or deep(colour, .55))
    return line(outline, PLUM, 2, .1) + line(outline, edge(colour), .8) + washed(outline, wash) + marks


def whorl(one_petal, count, start=0):
    return "".join(at(0, 0, one_petal, turn=angle) for angle in around(count, start))


def facing_up(x, y, head, turn=0):
    """A flower's head leaning back on the cake."""
    return at(x, y, squashed(head, .86), turn=turn)


def foliage(y, length):
    return leaf(-2, y, length, -104) + leaf(2, y, length, 100)


def seed_head(radius, colour, seed_colour, count):
    seeds = "".join(circle(*polar(radius * .88 * math.sqrt((n + .5) / count), n * 137.5), .5) for n in range(count))
    return (blush(.5, .8, radius * 1.5, radius * 1.5, PLUM, .4)
            + solid(circle(0, 0, radius), colour, radius * .35, fill(seeds, seed_colour, .75))
            + glint(-radius * .38, -radius * .42, radius * .26))


@decoration(38, 32, shadow=14)
def daisy():
    ray = petal(paddle(14, 2.9), "#fffafc", "#e6cfe6", line("M0-5V-10.5", "#d9c0dc", .5))
    return foliage(-6.5, 15.5) + facing_up(0, -13.4, whorl(ray, 8, 22.5) + whorl(ray, 8)
                                           + seed_head(4.8, "#ffc928", "#e8901c", 22), -8)


@decoration(38, 33, shadow=14)
def rose():
    red = "#f5436c"

    def cupped(size, colour):
        outline = "M0 1C-5 0-9.4-4-8.4-8.6C-7.6-12.4-3.4-13.4 0-14C3.4-13.4 7.6-12.4 8.4-8.6C9.4-4 5 0 0 1Z"
        return at(0, 0, petal(outline, colour, deep(colour, 1),
                              line("M-6.6-9.6Q-5-12 0-12.8Q5-12 6.6-9.6", light(colour, .6), .7, .7)), size)

    rings = [(1, 5, 0, red), (.78, 5, 36, red), (.57, 4, 10, deep(red, .08)), (.4, 3, 50, deep(red, .15))]
    head = "".join(at(0, (size - 1) * 2.4, whorl(cupped(size, colour), count, start))
                   for size, count, start, colour in rings)
    curl = f"M{points(polar(.3 + step * .075, step * 20, 0, -1.7) for step in range(30))}"
    return foliage(-6.5, 15.5) + facing_up(0, -13, head + chip(circle(0, -1.7, 2.8), red) + line(curl, edge(red), .65))


@decoration(40, 37, shadow=14)
def sunflower():
    def ray(colour):
        return petal(blade(17, 3.3), colour, "#f07f14", line("M0-8V-13.5", deep(colour, .5), .45, .7))

    return foliage(-6.5, 16.5) + facing_up(0, -15.6, whorl(ray("#ffb31f"), 12, 15) + whorl(ray("#ffd52e"), 12)
                                           + seed_head(7.2, "#82492a", "#e0a050", 42), 8)


@decoration(29, 43, shadow=8)
def tulip():
    colour = "#ff5a55"
    flame = blush(0, -19, 9, 8, "#ffd24a", .85)
    return (stalk("M0-1Q-1-10 0-20", 2.2, LEAF) + leaf(-.4, 0, 21, -33, plumpness=.19)
            + leaf(.2, 0, 19, 37, plumpness=.2) + at(0, -20, chip(blade(19, 6.4), deep(colour, .35)))
            + solid("M-1-18.5C8-17.5 11-26 8.6-37C1-35-4-27-1-18.5Z", colour, 2, flame)
            + solid("M2-18.6C-8-17-11-26-8.6-37C-1-35 6-27 2-18.6Z", colour, 2.2, flame)
            + gleam("M-6.8-32.5Q-7.6-28-6.2-24.5", 1.1))


def blossom(x, y, scale, turn):
    pink = "#ffb3cf"
    notched = petal("M0 0C-6-3-7-9.5-2.2-11.6L0-10L2.2-11.6C7-9.5 6-3 0 0Z", pink, "#f5508c")
    stamen = line("M0 0V-4.6", SUGAR, .45) + fill(circle(0, -4.8, .75), "#ffd23f")
    return at(x, y, whorl(notched, 5) + whorl(stamen, 8, 10) + bead(0, 0, 1.6, SUN), scale, turn)


@decoration(43, 34, shadow=15)
def cherry_blossom():
    return (stalk("M-18-3Q0-8 15-24M7-16Q13-13 17-14", 1.6, "#96603a") + leaf(-8, -12, 14, -32) + leaf(4, -8, 14, 104)
            + bead(16, -25, 2.5, "#ff86b0") + bead(17.6, -14, 2, "#ff86b0") + blossom(6, -19.4, .72, 24)
            + blossom(-5, -10.8, 1, -10))


@decoration(38, 32, shadow=14)
def forget_me_nots():
    def floret(x, y, scale, turn, colour):
        eye = whorl(fill(blade(3.8, .8), SUGAR), 5, 36) + bead(0, 0, 1.8, "#ffd23f")
        return at(x, y, whorl(petal(paddle(7.8, 3.2), colour), 5) + eye, scale, turn)

    return (foliage(-7, 15.5) + leaf(2, -14, 15, 42) + floret(-1.6, -19, .95, 10, "#7fa4ff")
            + floret(7, -9.4, 1, -16, "#58b4fa") + floret(-6.4, -7.8, 1.05, 22, "#66c2ff"))


@decoration(36, 33, shadow=13)
def pansy():
    purple, whiskers = "#9558e0", line("M0-2V-7M-.6-2L-2.6-6.2M.6-2L2.6-6.2", "#45206e", .6)
    blotch = blush(0, -3.6, 5.4, 5, "#5a2596", .95) + whiskers
    petals = [(-30, 14.5, 7, purple, ""), (30, 14.5, 7, deep(purple, .12), ""), (-84, 13, 6, "#dcc2ff", blotch),
              (84, 13, 6, "#dcc2ff", blotch), (180, 12.6, 7.2, "#ffd93a", blotch)]
    head = "".join(at(0, 0, petal(paddle(length, half), colour, marks=marks), turn=turn)
                   for turn, length, half, colour, marks in petals)
    return foliage(-6, 14.5) + at(0, -12.6, head + bead(0, 0, 1.8, "#ffb52e"), turn=-6)


@decoration(42, 32, shadow=17)
def water_lily():
    def fan(colour, petals):
        return "".join(at(0, -5, petal(blade(length, 4.2), colour, "#fff2f0",
                                       line(f"M0-4V{3 - length}", deep(colour, .3), .45, .6)), turn=side * turn)
                       for length, turn in petals for side in ((-1, 1) if turn else (1,)))

    pad = "M0-5L7 1.6C14 .8 19-1.8 19-5C19-9 10-12 0-12S-19-9-19-5S-9 2.2 1.5 2Z"
    stamens = "".join(stalk(f"M0-8L{points([polar(10, angle, 0, -7)])}", 1.1, SUN) for angle in (-26, 26, -13, 13, 0))
    return (solid(pad, "#4fbf6a", 1.6) + fan("#f764a8", [(18, 62), (20, 32), (20.5, 0)]) + fan("#ff82ba", [(18, 17)])
            + stamens + fan("#ff9cc8", [(17, 82), (15, 46), (9.5, 0)]))


@decoration(32, 29, shadow=10)
def flowers_emblem():
    return foliage(-6, 13) + blossom(0, -12.4, 1.08, 0)


def categories():
    flowers = [daisy, rose, sunflower, tulip, cherry_blossom, forget_me_nots, pansy, water_lily]
    return [category("flowers", 7, flowers_emblem, numbered("flowers", flowers, flipped=[cherry_blossom]))]
