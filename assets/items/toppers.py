"""Tall ornaments on picks."""
from studio.catalogue.decorations import category, decoration, numbered
from studio.confectionery.gloss import bead, chip, gleam, glint, glossy, rope, stalk
from studio.drawing.colours import GO_GREEN, INK, LILAC, MINT, ORANGE, PINK, PLUM, SKY, SUGAR, WHITE, deep, edge, light
from studio.drawing.lighting import blush, contact_shadow
from studio.drawing.outlines import around, circle, heart, oval, polar, rounded, slab, sparkle, star
from studio.drawing.paint import fill, line, linear, washed
from studio.drawing.svg import at
from studio.props.trimmings import bow, smile

GOLD, RED, WOOD = "#ffcb32", "#ff5468", "#efc48a"


def pick(height):
    return stalk(f"M0 -1V{-height}", 2.2, WOOD)


def straw(height, colour, x=0):
    """A striped paper pick."""
    stripes = line("".join(f"M{x - 3} {-y}l6-4" for y in range(0, height, 7)), SUGAR, 2.4)
    return glossy(slab(x - 1.7, -height, 3.4, height + .3, 1.2), colour, 1, stripes)


def smiling_cloud(x, y, scale=1):
    puffs = oval(0, 3.4, 8, 4) + "".join(
        circle(*puff) for puff in ((-7.5, 1.5, 5), (-2.6, -3, 6), (4.2, -1.6, 5.2), (8, 2.2, 4.4)))
    return at(x, y, glossy(puffs, "#e4f1ff", 2.2, blush(-2, -2, 12, 8, "#ffffff", 1)) + smile(0, 1, .62), scale)


def small_star(x, y, radius, colour, turn=0):
    return chip(star(x, y, radius, turn), colour) + glint(x - radius * .2, y - radius * .25, radius * .2)


@decoration(74, 68, shadow=5)
def rainbow():
    colours = [RED, ORANGE, "#ffe04a", GO_GREEN, SKY, LILAC]
    arcs = "".join(rope(f"M{-radius} -34A{radius} {radius} 0 0 1 {radius} -34", 3.5, colour)
                   for radius, colour in zip((29.5, 25.9, 22.3, 18.7, 15.1, 11.5), colours))
    return (pick(46) + arcs + gleam("M-26.4-48A30 30 0 0 1-13-61", 1) + smiling_cloud(-21.5, -32, 1.08)
            + smiling_cloud(21.5, -32, 1.08) + fill(sparkle(17, -55, 3.4), WHITE))


@decoration(56, 72, shadow=5)
def crown():
    tips = [(-22.5, -57), (-12, -62), (0, -65), (12, -62), (22.5, -57)]
    front = "M-17.5-32L-22.5-56Q-17-46.5-11.5-47Q-4-48 0-64Q4-48 11.5-47Q17-46.5 22.5-56L17.5-32Z"
    behind = "M-17-44Q-13-52-12-61Q-8-52 0-51Q8-52 12-61Q13-52 17-44Z"
    jewel = glossy(heart(0, -43.5, 5.2), "#ff3d78", 1.6) + glint(-2.4, -45.8, 1.2)
    return (pick(30) + glossy(behind, deep(GOLD, .45), 1.5) + glossy(front, GOLD, 2.6, blush(-9, -43, 7, 12, "#fff6b0"))
            + "".join(bead(x, y, 3, PINK if n % 2 else "#fff0f4") for n, (x, y) in enumerate(tips))
            + jewel + bead(-12.4, -41.4, 2.7, SKY) + bead(12.4, -41.4, 2.7, MINT)
            + rope("M-16.6-32.6Q0-27.6 16.6-32.6", 6, "#ffb824")
            + "".join(bead(x, -30.2 - x * x * .009, 1.5, SUGAR) for x in (-14, -7, 0, 7, 14))
            + gleam("M-4.2-51.5Q-2.2-54-1-57.5", .9) + fill(sparkle(-18, -47, 3.2), WHITE))


@decoration(52, 86, shadow=5)
def star_wand():
    ribbons = (stalk("M-1-37C-14-35-6-27-12-24S-15-17-12-14", 1.9, PINK)
               + stalk("M1-37C13-35 6-29 12-26S16-21 14-17", 1.9, SKY))
    return (straw(50, LILAC) + ribbons + glossy(star(0, -58.5, 23.5, -6), GOLD, 4.2, blush(-3, -62, 14, 14, "#fff6a8"))
            + smile(0, -58, 1.2) + gleam("M-6-67.5L-3-75", 1.6) + gleam("M-17-62.4L-12-63.8", 1.4)
            + small_star(17, -76, 4.4, PINK, 14) + small_star(-18, -75, 3.2, MINT, -14) + bow(0, -37, PINK, .8))


@decoration(54, 76, shadow=5)
def sweetheart():
    red = "#ff3f70"
    outline = heart(0, -51, 21.5)
    scallops = (("#d9779c", 7.2), (SUGAR, 6.1), ("#f7b5cb", 1.5))
    lace = "".join(line(outline, colour, width, dashes="0 5.33") for colour, width in scallops)
    return (straw(34, PINK) + lace + glossy(heart(0, -51, 20), red, 5) + smile(0, -52, 1.25) + glint(-12, -62, 3.8)
            + fill(circle(-16.2, -56, 1), "#fff", .8) + bow(0, -25, MINT, .9))


@decoration(88, 70, shadow=0)
def bunting():
    def garland(top, sag, colours):
        flags = ""
        for n, colour in enumerate(colours):
            share = (n + 1) / (len(colours) + 1) * 2.12 - 1.06
            flag = (chip(rounded([(-6.2, -.8), (6.2, -.8), (0, 16)], 1.5), colour)
                    + fill((star if n % 2 else heart)(0, 4.2, 2.5), SUGAR))
            flags += at(share * 37, top + sag * (1 - share * share), flag, turn=-share * sag * 2.9)
        return stalk(f"M-37 {top}Q0 {top + 2 * sag} 37 {top}", .7, SUGAR) + flags

    poles = "".join(contact_shadow(x, 0, 5) + straw(62, SKY, x) + bead(x, -63.5, 3.5, GOLD) for x in (-37.5, 37.5))
    return (garland(-58, 7, [RED, GOLD, MINT, LILAC, ORANGE]) + garland(-38, 8, [SKY, PINK, GO_GREEN, GOLD, PINK])
            + poles)


def sugar_balloon(x, y, turn, colour, pattern=""):
    skin = "M0-14.5C7.5-14.5 12-9 12-2.5C12 5 5.5 13 0 13S-12 5-12-2.5C-12-9-7.5-14.5 0-14.5Z"
    knot = chip(rounded([(0, 11), (2.8, 16), (-2.8, 16)], 1), colour)
    return at(x, y, knot + glossy(skin, colour, 4, pattern + blush(3, 6, 6, 5, light(colour, .5)))
              + glint(-5.8, -7.6, 3, -52) + fill(circle(-8.6, -2.4, .8), "#fff", .8), turn=turn)


@decoration(58, 88, shadow=5)
def balloons():
    spots = fill("".join(circle(*polar(9, angle), 1.7) for angle in around(6, 5)) + circle(0, 0, 1.9), SUGAR, .85)
    sticks = "".join(stalk(f"M0-1V-18Q0-26 {x} {y}", 1.2, SUGAR) for x, y in ((-10, -39), (10, -36), (0, -58)))
    return (sticks + sugar_balloon(0, -70.5, 0, GOLD, fill(star(1, -3, 5.4), SUGAR, .85))
            + sugar_balloon(-14.2, -53, -16, RED) + sugar_balloon(14.2, -50, 16, SKY, spots) + bow(0, -20, LILAC, .85))


@decoration(56, 84, shadow=5)
def pinwheel():
    def sail(colour):
        back, fold = "M0 0L-1-15.5Q3-23 11-23.5Q15-13 13.5-6Z", "M0 0C-8-7-8-21 11-23.5C4-19 4.5-8 0 0Z"
        dots = fill(circle(9.4, -16.5, 1.1) + circle(7, -11.5, 1.1) + circle(11.2, -11, 1.1), colour)
        return (line(back, edge(colour), 1.1) + washed(back, linear(light(colour, .7), light(colour, .5), colour))
                + dots + at(1, .4, fill(fold, PLUM, .16)) + chip(fold, colour)
                + gleam("M-2.6-10Q-2.6-16 2-19.6", .9))

    colours = [RED, ORANGE, "#ffd93a", GO_GREEN, SKY, "#a582f0"]
    sails = "".join(at(0, -55, sail(colour), turn=angle) for colour, angle in zip(colours, around(6, -10)))
    return straw(50, MINT) + sails + bead(0, -55, 3.8, GOLD)


@decoration(52, 82, shadow=5)
def moon():
    yellow = "#ffdf5e"
    crescent = ("M3-78C-12-78-23-68-23-55S-13-32 0-32C10-32 18-37.5 21.5-45Q22-47 20-46C12-41.5 2-43-2-50"
                "C1-51 1-54-3.4-56C-4.6-64-2-71 4-76Q5.4-77.8 3-78Z")
    craters = fill(circle(-12, -68, 2) + circle(-6.5, -72.6, 1.2) + circle(3, -37.6, 2) + circle(9.5, -38.6, 1.2),
                   deep(yellow, .5), .5)
    eye = line("M-15-57Q-11.5-53.4-8-57M-14.2-56L-15.6-54.6M-12.4-55.2L-13-53.4M-10.2-55.2L-10-53.4", INK, .9)
    face = eye + blush(-14, -48.6, 4.8, 3.8, "#ff6f94", .8) + line("M-8.6-47Q-5.5-43.4-1.6-45.4", "#a8432e", 1)
    return (straw(35, "#7f8cf0") + line("M3-76.5Q11-74 12-66", "#b58a55", .7) + glossy(crescent, yellow, 3, craters)
            + face + gleam("M-19.6-59Q-18.6-66-13.5-71", 1.3) + small_star(12, -60.5, 7.4, SKY, 8)
            + smiling_cloud(-3, -28.5, .95))


@decoration(46, 46, shadow=0)
def topper_emblem():
    return (straw(16, LILAC) + glossy(star(0, -26, 19.5, -6), GOLD, 3.6) + smile(0, -25.6)
            + gleam("M-5-33.5L-2.6-39.5", 1.4) + small_star(17, -40, 4.4, PINK, 14)
            + small_star(-18, -13, 4, SKY, -14))


def categories():
    toppers = [rainbow, crown, star_wand, sweetheart, bunting, balloons, pinwheel, moon]
    return [category("topper", 1, topper_emblem, numbered("topper", toppers, flipped=[moon]))]
