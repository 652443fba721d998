"""Fresh fruit."""
import math

from studio.catalogue.decorations import category, decoration, numbered
from studio.confectionery.gloss import BARK, LEAF, bead, chip, gleam, glint, glossy, leaf, stalk
from studio.drawing.colours import deep, edge
from studio.drawing.lighting import blush
from studio.drawing.outlines import around, blade, circle, oval, paddle, polar, rounded, star
from studio.drawing.paint import fill, line, linear, radial, washed
from studio.drawing.svg import at, clipped, points, squashed


def freckles(x, y, radius, count, colour):
    """Pores spread evenly over a round skin."""
    spots = (polar(radius * math.sqrt((n + .5) / count), n * 137.5, x, y) for n in range(count))
    return fill("".join(circle(*spot, .36) for spot in spots), colour, .5)


@decoration(31, 36, shadow=10)
def strawberry():
    red = "#f42a45"
    seed = fill(oval(0, 0, 1.05, 1.45), deep(red, .7), .6) + at(0, .9, fill(paddle(1.9, .5), "#ffe89a"))
    rows = [(-19, (-9.6, -3.4, 3.4, 9.6)), (-14.4, (-6.6, 0, 6.6)), (-10, (-8, -3, 3, 8)), (-6, (-4.6, 0, 4.6)),
            (-2.6, (-2, 2))]
    seeds = "".join(at(x, y - x * x * .014, seed, 1 - abs(x) * .015, x * 2) for y, row in rows for x in row)
    berry = glossy("M0-25C6-28 12.6-25.5 12.6-18C12.6-11 6 .4 0 .4S-12.6-11-12.6-18C-12.6-25.5-6-28 0-25Z", red, 4,
                   blush(0, -24, 11, 5, "#a80f35", .6) + seeds)
    calyx = "".join(leaf(0, -26.2, length, turn, plumpness=.24) for length, turn in
                    ((8, -62), (8, 62), (11, -100), (11, 100), (9, -140), (9, 140), (7, 180)))
    return at(0, 0, berry + glint(-7.4, -16.4, 2.7, -104) + glint(-5.6, -11.4, .8) + calyx
              + stalk("M0-26Q-.3-29.5 1.8-31.6", 1.8, LEAF), turn=-3)


def cherry(x, y):
    red = "#e01840"
    return at(x, y, glossy("M0-6.4C4-9 8.4-6 8.4-.8C8.4 4.5 4.5 7.6 0 7.6S-8.4 4.5-8.4-.8"
                           "C-8.4-6-4-9 0-6.4Z", red, 3.2, blush(2, 4, 5, 3, "#ff6a70"))
              + line("M-2-4.8Q0-3.4 2.2-4.8", edge(red), .7, .8) + glint(-4.4, -2.8, 2.1, -55)
              + fill(circle(-5.4, 1.3, .6), "#fff", .75))


@decoration(36, 42, shadow=15)
def cherries():
    return (cherry(8, -9) + stalk("M8-13.6Q7.5-25 2-33", 1.2, "#7fb83e") + cherry(-7.5, -7)
            + stalk("M-7.5-11.6Q-6-25 2-33", 1.2, "#7fb83e") + leaf(2, -32.5, 14, 98)
            + stalk("M.6-33.2L3.2-33.8", 1.7, BARK))


@decoration(42, 35, shadow=14)
def banana():
    yellow = "#ffdc3c"
    skin = ("M-18.5-11.5C-9-9.5 5-9 10.5-23L11-28L15-28.5L15.2-23.5C22-12 13 .4-1 .4"
            "C-9 .4-16-3.5-19-8.5Z")
    ridge = "M-19-10C-6-2 14-3 13.2-24"
    marks = (fill(ridge + "H30V9H-20Z", "#f7b318", .5) + line(ridge, deep(yellow, .6), .6, .7)
             + blush(13, -25, 6, 7, "#8fc63c", .95) + blush(-19, -10, 6, 5, "#a8c83c", .7)
             + fill(circle(5, -3, .4) + circle(7.5, -4.5, .3) + circle(-8, -3.4, .35), BARK, .6))
    return (glossy(skin, yellow, 2.6, marks) + gleam("M-9-8.2C-2-7.4 5-10 8.6-15.5", 1.2)
            + chip(rounded([(10.6, -29), (15.3, -29.6), (15.4, -27.2), (10.7, -26.8)], .9), BARK)
            + chip(oval(-18.7, -10, 1.1, 1.8), "#7a4a2c"))


def orange_slice():
    wedge = rounded([(0, -1), polar(8.2, -18), polar(8.7, 0), polar(8.2, 18)], 1.5)
    flesh = washed(wedge, linear("#ff8a14", "#ffc048")) + line("M-.8-6.8L-.4-4.8M1-7L.7-5.8", "#ffe6a8", .45)
    return (chip(circle(1.1, .2, 10.3), "#f58414") + chip(circle(0, 0, 10.3), "#ff9a22")
            + fill(circle(0, 0, 9.2), "#fff3d2") + "".join(at(0, 0, flesh, turn=angle) for angle in around(9))
            + gleam("M-6.4-2.6Q-5.4-5.4-2.6-6.5", .9, .7))


@decoration(40, 38, shadow=16)
def orange():
    peel = "#ff9420"
    return (glossy(circle(-5, -14.5, 13), peel, 4.5, freckles(-5, -14.5, 13, 70, deep(peel, .5))
                   + blush(6, -9, 12, 13, deep(peel, .9)))
            + glint(-11, -20.5, 2.8) + leaf(-4, -26, 13, 68) + chip(star(-4, -25.8, 1.9), "#6aa83a")
            + at(7.4, -9.6, orange_slice()))


def blueberry(x, y, radius, turn):
    blue = "#5568d6"
    crown = squashed(line(star(0, 0, 2.5), "#a9b8f7", 1.1) + fill(star(0, 0, 2.5), "#2a2a78"), .72)
    return (glossy(oval(x, y, radius, radius * .92), blue, 3, blush(x - 2, y - 3, 6, 5, "#c4d2ff", .55))
            + at(*polar(radius * .46, turn, x, y), crown, turn=turn) + glint(x - radius * .55, y - 1.6, 1.4, -65))


@decoration(35, 30, shadow=14)
def blueberries():
    return (leaf(4, -13, 15, 48) + blueberry(-1.5, -17, 7.2, 12) + blueberry(7.6, -7.2, 7.2, 42)
            + blueberry(-7, -6.2, 7.6, 20))


@decoration(27, 32, shadow=9)
def raspberry():
    pink = "#f0356e"
    rows = [(-2.6, (-2.4, 2.4)), (-5.8, (-5.2, 5.2, 0)), (-9.6, (-7.4, 7.4, -2.6, 2.6)),
            (-13.6, (-8.6, 8.6, -5, 5, 0)), (-17.6, (-7.4, 7.4, -2.6, 2.6))]
    beads = "".join(bead(x, y - x * x * .022, 3.15 - abs(x) * .04, pink if x < 4 else deep(pink, .2))
                    for y, row in rows for x in row)
    calyx = "".join(leaf(0, -21.4, length, turn, plumpness=.24)
                    for length, turn in ((7, -52), (7, 52), (9, -93), (9, 93), (5.5, -145), (5.5, 145)))
    return (fill(oval(0, -12.5, 7.5, 9.5), edge(pink)) + beads + calyx + stalk("M0-21.5Q0-25 1.6-27", 1.4, LEAF))


@decoration(42, 32, shadow=14)
def watermelon():
    def half(radius):
        return f"M{-radius} 0A{radius} {radius} 0 0 0 {radius} 0Z"

    red = "#ff4560"
    seed = fill(paddle(3.4, 1.05), "#4a2230") + fill(oval(-.3, -2.2, .28, .55), "#fff", .8)
    seeds = "".join(at(*polar(radius, angle), seed, turn=angle) for radius, angles in
                    ((9, (112, 146, 180, 214, 248)), (4, (135, 180, 225))) for angle in angles)
    cut = rounded([(-19, 0), (-17.4, -3.2), (18.6, -3.2), (19, 0)], .8)
    top = clipped(fill(cut, "#4dbb58") + fill("M-16.8 0l1.6-4H16.4L16.8 0Z", "#effbd0")
                  + fill("M-14.8 0l1.6-4H14.4L14.8 0Z", "#ff8b94"), cut)
    face = (fill(half(16.8), "#e4f7b8")
            + washed(half(14.9), radial(deep(red, .15), red, "#ff7f88", centre=(.5, 0), radius=1))
            + freckles(0, 0, 14, 60, "#ffc0c0") + seeds)
    return at(0, -18.6, line(cut, edge("#3aa850"), 1.3) + glossy(half(19), "#3aa850", 1.2, face) + top
              + gleam("M-13 0H-1M2 0H4", .7), turn=-14)


@decoration(32, 31, shadow=12)
def kiwi():
    green = "#8fd132"
    rays = "".join(f"M{points([polar(3, angle), polar(10.6, angle)])}" for angle in around(22))
    seeds = "".join(at(*polar(4.9 + n % 2 * 1.3, angle), fill(paddle(2, .55), "#33261e"), turn=angle)
                    for n, angle in enumerate(around(18, 8)))
    flesh = (washed(circle(0, 0, 12), radial("#f4fbc0", "#c4e85a", green, "#62b52c", centre=(.5, .5), radius=.5))
             + line(rays, "#efffc0", .55, .6) + seeds + blush(0, 0, 5.4, 5.8, "#fffde0", 1)
             + fill(oval(0, 0, 2.7, 3.2), "#fffde0"))
    return (glossy(circle(1.6, -13.2, 13), "#a5733f", 2, freckles(1.6, -13.2, 13, 150, "#5e3c20"))
            + at(-1.4, -12.8, chip(circle(0, 0, 12.8), "#b98850") + flesh
                 + gleam("M-9.6-2.5A10 10 0 0 1-4.5-8.9M-2.2-9.7h.1", 1.3, .75)))


@decoration(33, 38, shadow=11)
def apple():
    red = "#ee3038"
    streaks = line("M-5-22Q-10-14-6-5M5-22Q10-15 7-7M1-20Q3-14 2-9", "#ffb070", .8, .25)
    return (glossy("M0-23C6-28 14-24.5 14-15C14-7 9 .4 4.5 .4C2.5 .4 1.5-.5 0-.5S-2.5 .4-4.5 .4"
                   "C-9 .4-14-7-14-15C-14-24.5-6-28 0-23Z", red, 4.5,
                   blush(0, -22, 9, 5, "#ffd45a", .8) + blush(-5, -11, 8, 9, "#ff8a4a", .5) + streaks)
            + line("M-3.5-21.4Q0-19 3.5-21.4", edge(red), .8, .8) + stalk("M0-21Q0-27-2.5-31", 1.7, BARK)
            + leaf(-.2, -26.5, 13, 62) + glint(-8.4, -18, 3, -58) + fill(circle(-10.2, -12.4, .8), "#fff", .7))


@decoration(33, 42, shadow=10)
def grapes():
    purple = "#9a4fd0"
    behind = [(-5, -26), (4, -26.5), (-8, -15), (8.4, -15.5), (-4, -8), (4.6, -8.5)]
    in_front = [(.4, -4), (-3.8, -10.5), (4.2, -11), (-9.4, -22.5), (9.4, -22.6), (-7, -16.6), (7.6, -17), (.2, -16.6),
                (-3.6, -23), (3.8, -23.2)]
    return (stalk("M0-27Q0-33 2.5-36.5", 1.9, BARK) + line("M1-32c5-3 10-2 9 1s-4 0-1-2.5s5-1 5.5 0", LEAF, .9)
            + "".join(bead(x, y, 4.2, deep(purple, .5)) for x, y in behind)
            + "".join(bead(x, y, 4.4, purple) for x, y in in_front) + leaf(0, -30, 14, -80, plumpness=.36))


@decoration(29, 42, shadow=11)
def pear():
    green = "#bfdc45"
    return (stalk("M0-30Q0-34.5 2.2-37", 1.6, BARK)
            + glossy("M0-31C5-31 6-26.5 6.8-23C7.8-19 12.4-17 12.4-10.5C12.4-3 6.5 .4 0 .4"
                     "S-12.4-3-12.4-10.5C-12.4-17-7.8-19-6.8-23C-6-26.5-5-31 0-31Z", green, 3.8,
                     blush(-3, -13, 9, 11, "#fff27a", .7) + blush(5.5, -9, 8, 8, "#ff9a55", .7)
                     + freckles(2, -9, 9, 16, "#8a8a2a"))
            + leaf(.2, -33, 12, -84) + glint(-7.2, -13.6, 2.5, -58) + gleam("M-3.8-24Q-3.4-27-2-28", 1.1))


@decoration(28, 46, shadow=10)
def pineapple():
    gold = "#ffbe2e"
    scale = (washed(rounded([(0, -3), (3.1, 0), (0, 3), (-3.1, 0)], 1), radial("#fff08a", gold, "#f59a1c"))
             + line("M-.8.6L0-.3L.8.6", "#b8681c", .55))
    cells = ((column * 6.4 + row % 2 * 3.2, -row * 3.2) for row in range(9) for column in range(-2, 3))
    scales = "".join(at(x, y - x * x * .014, scale) for x, y in cells)
    body = "M0-25C8-25 11-19 11-12C11-4 8 .4 0 .4S-11-4-11-12C-11-19-8-25 0-25Z"
    fronds = [(18.5, 0, .3), (17, -20, .2), (17, 20, .3), (14, -42, .1), (14, 42, .2), (11, -68, 0), (11, 68, .1),
              (12, -13, 0), (12, 15, 0), (7.5, -40, 0), (7.5, 42, 0), (7, 0, 0)]
    crown = "".join(at(0, -23, chip(blade(length, 2.3), deep(LEAF, dark)), turn=turn) for length, turn, dark in fronds)
    return glossy(body, gold, 3.6, fill(body, "#cf7a1c") + scales) + crown + glint(-6, -17.5, 1.8, -60)


@decoration(41, 36, shadow=17)
def fruit_emblem():
    return at(9, -1, blueberries.body(), .72) + at(-5, .5, strawberry.body(), 1.02, -4)


def categories():
    fruit = [strawberry, cherries, banana, orange, blueberries, raspberry, watermelon, kiwi, apple, grapes, pear,
             pineapple]
    return [category("fruit", 3, fruit_emblem, numbered("fruit", fruit, flipped=[banana]))]
