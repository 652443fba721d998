"""Sugar flowers."""
import math

from studio.catalogue.decorations import category, decoration, numbered
from studio.confectionery.gloss import LEAF, bead, chip, gleam, glint, glossy, leaf, stalk
from studio.drawing.colours import PLUM, SUGAR, SUN, deep, edge, light
from studio.drawing.lighting import blush
from studio.drawing.outlines import around, blade, circle, oval, paddle, polar
from studio.drawing.paint import fill, line, linear, washed
from studio.drawing.svg import at, mirrored, points, squashed


def petal(outline, colour, throat=None, marks=""):
    """A petal that grows upwards, pale at its tip and `throat` at its base."""
    wash = linear(light(colour, .4), colour, throat or deep(colour, .55))
    return line(outline, edge(colour), .8, .85) + washed(outline, wash) + marks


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
            + glossy(circle(0, 0, radius), colour, radius * .35, fill(seeds, seed_colour, .75))
            + glint(-radius * .38, -radius * .42, radius * .26))


@decoration(38, 30, shadow=14)
def daisy():
    ray = petal(paddle(14, 2.9), "#fffafc", "#e6cfe6", line("M0-5V-10.5", "#d9c0dc", .5))
    rays = whorl(ray, 7, 26) + blush(0, 0, 12.5, 12.5, "#a8709f", .8) + whorl(ray, 7)
    return foliage(-6.5, 15.5) + facing_up(0, -12.6, rays + seed_head(4.8, "#ffc928", "#e8901c", 22), -8)


@decoration(42, 32, shadow=16)
def rose():
    red = "#f93f68"

    def wrapped(outline, lip):
        return glossy(outline, red, 1.9) + line(lip, light(red, .65), .8, .85)

    skirt = chip("M1-3C-4 2-11 1-12.5-4.5C-17-8-15.5-15-11-16L0-16Z", red)
    behind = "".join(at(0, 0, chip(paddle(13.6, 6.4), deep(red, .15)), turn=turn) for turn in (-22, -62))
    curl = f"M{points(polar(.4 + step * .115, step * 20 + 40) for step in range(42))}"
    heart = (chip(oval(0, -21.4, 7.6, 5), deep(red, .75)) + fill(oval(0, -21.4, 6.8, 4.2), deep(red, .9))
             + at(0, -21.6, squashed(line(curl, light(red, .3), 1.25), .66)))
    return (leaf(-6, -5, 13.6, -84) + leaf(6, -5, 13.6, 92) + at(0, -14, behind + mirrored(behind))
            + skirt + mirrored(skirt) + blush(0, -12, 14, 14, deep(red, 1), .9) + heart
            + wrapped("M-7-19.6C-2-16 4-17 7.6-21.6C10-14 6-8 0-8S-8-14-7-19.6Z", "M-5-17.6Q2-15.6 7-19.6")
            + wrapped("M10.4-19.4C13-10 9-2.4 0-2.4L-5-8C-2-15 5-14 10.4-19.4Z", "M9.8-17.6Q6-14.6 1-12.8")
            + wrapped("M-10.4-19.6C-13-10-9-2 0-2Q4-2 6-4.6C3-14-5-13-10.4-19.6Z", "M-9.8-17.6C-5-12.6 1-13 4.6-6")
            + glint(-7, -10.6, 2, 55))


@decoration(40, 35, shadow=14)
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
            + glossy("M-1-18.5C8-17.5 11-26 8.6-37C1-35-4-27-1-18.5Z", colour, 2, flame)
            + glossy("M2-18.6C-8-17-11-26-8.6-37C-1-35 6-27 2-18.6Z", colour, 2.2, flame)
            + gleam("M-6.8-32.5Q-7.6-28-6.2-24.5", 1.1))


def blossom(x, y, scale, turn):
    pink = "#ffb3cf"
    notched = petal("M0 0C-6-3-6.6-9-3-11.2Q-1.2-12 0-10.4Q1.2-12 3-11.2C6.6-9 6-3 0 0Z", pink, "#f5508c")
    stamen = line("M0 0V-4.6", SUGAR, .45) + fill(circle(0, -4.8, .75), "#ffd23f")
    throat = blush(0, 0, 7, 7, "#f5407f", .7) + whorl(stamen, 8, 10) + bead(0, 0, 1.6, SUN)
    return at(x, y, whorl(notched, 5) + throat, scale, turn)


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


@decoration(36, 31, shadow=13)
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
    return (glossy(pad, "#4fbf6a", 1.6) + fan("#f764a8", [(18, 62), (20, 32), (20.5, 0)]) + fan("#ff82ba", [(18, 17)])
            + stamens + fan("#ff9cc8", [(17, 82), (15, 46), (9.5, 0)]))


@decoration(32, 29, shadow=10)
def flowers_emblem():
    return foliage(-6, 13) + blossom(0, -12.4, 1.08, 0)


def categories():
    flowers = [daisy, rose, sunflower, tulip, cherry_blossom, forget_me_nots, pansy, water_lily]
    return [category("flowers", 7, flowers_emblem, numbered("flowers", flowers, flipped=[cherry_blossom]))]
