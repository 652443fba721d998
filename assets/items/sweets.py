"""Sweets and biscuits."""
from studio.catalogue.decorations import category, decoration, numbered
from studio.confectionery.gloss import bead, chip, gleam, glint, glossy, rope, stalk
from studio.drawing.colours import GO_GREEN, SKY, SUGAR, SUN, deep, edge, light
from studio.drawing.lighting import blush
from studio.drawing.outlines import around, circle, heart, oval, polar, rounded, slab, wavy
from studio.drawing.paint import fill, line, linear, washed
from studio.drawing.svg import at, mirrored, points
from studio.props.trimmings import sprinkles

RED, ROSE, COCOA, DOUGH = "#f5384f", "#ff6fa5", "#7d452c", "#eeb466"


@decoration(29, 44, shadow=5)
def lollipop():
    def arm(start):
        return [polar(step * .36, start + step * 8, 0, -28.6) for step in range(39)]

    colours = [RED, "#ffd93a", GO_GREEN, SKY, SUGAR, ROSE]
    swirl = "".join(fill(f"M{points(arm(angle) + arm(angle + 64)[::-1])}Z", colour)
                    for colour, angle in zip(colours, around(6)))
    return (stalk("M0-1V-18", 2.3, SUGAR) + glossy(circle(0, -28.6, 12.5), ROSE, 2.4, swirl)
            + gleam("M-9.6-31A10 10 0 0 1-4.5-37.4M-2-38.3h.1", 1.5, .9))


@decoration(44, 25, shadow=14)
def wrapped_sweet():
    colour = "#3db8f0"
    twist = (chip("M8-1.8C12-3 14-8 17.5-8.2Q20.4-6 18.8-3Q21.4 0 18.8 3Q20.4 6 17.5 8.2C14 8 12 3 8 1.8Z",
                  light(colour, .3)) + line("M11-1L17-3.4M11 1L17 3.4", deep(colour, .4), .6, .8)
             + gleam("M13.4-3.6L16.6-6.2", .7) + chip(slab(9.4, -2.9, 2.4, 5.8, 1.2), SUN))
    stripes = line("".join(f"M{x + 2} -10q-5 9-3 20" for x in (-6, 0, 6, 12)), SUGAR, 2.3)
    return at(0, -9, twist + mirrored(twist) + glossy(oval(0, 0, 10.4, 8.6), colour, 3, stripes)
              + glint(-4, -4.4, 2.8, -22), turn=-7)


@decoration(26, 37, shadow=11)
def gummy_bear():
    jelly = "#46d05a"

    def limb(outline):
        return line(outline, deep(jelly, .5), .7, .8) + washed(outline, linear(light(jelly, .45), deep(jelly, .1)))

    body = (circle(-6.2, -28.6, 3.2) + circle(6.2, -28.6, 3.2) + oval(0, -23, 8.4, 7.2) + oval(0, -10, 8.4, 9.6)
            + "".join(oval(side * 7.4, -14, 3.3, 3) + oval(side * 6, -3.4, 4.3, 3.8) for side in (-1, 1)))
    glow = blush(1, -8.6, 6.5, 7, "#eaff8a", .9) + blush(1, -22, 6.5, 5, "#eaff8a", .55)
    paws = "".join(limb(oval(side * 7.2, -14, 3.1, 2.7)) + limb(oval(side * 6, -3.4, 4, 3.5))
                   + glint(side * 7.2 - .8, -15, 1) + glint(side * 6 - 1.2, -4.8, 1.3)
                   + fill(circle(side * 6.4, -28.8, 1.4), deep(jelly, .5), .7)
                   + bead(side * 3.4, -24.4, 1.05, "#1d6a3c") for side in (-1, 1))
    return (glossy(body, jelly, 2.4, glow) + line("M-5-17Q0-14.6 5-17", deep(jelly, .5), .7, .7) + paws
            + limb(oval(0, -20.6, 3.4, 2.7)) + fill(oval(0, -21.7, 1.2, .85), edge(jelly))
            + line("M-1.5-19.9Q0-18.7 1.5-19.9", edge(jelly), .55) + glint(-3, -27.6, 1.7, -20)
            + glint(-2, -12, 1.4))


@decoration(36, 33, shadow=14)
def doughnut():
    def hole(rx, ry):
        """Wound against the outline around it, which cuts it out."""
        return f"M{-rx} -15.4A{rx} {ry} 0 0 0 {rx} -15.4A{rx} {ry} 0 0 0 {-rx} -15.4Z"

    places = [polar(8.4 + n % 2 * 2.9, angle) for n, angle in enumerate(around(15))]
    icing = glossy(wavy(0, -15.6, 14, 10.4, 9, .05) + hole(6, 4.8), ROSE, 2)
    return (glossy(oval(0, -12.6, 16, 13) + hole(4.6, 3.4), DOUGH, 2.8) + icing
            + sprinkles([(x, y * .72 - 15.6) for x, y in places], [SUGAR, "#ffe04a", SKY, "#8ce87a"], .95)
            + gleam("M-10.6-19.4Q-8.6-22.8-4.4-23.8", 1.2))


@decoration(32, 27, shadow=13)
def macaron():
    colour = "#b388f2"

    def ruffle(y):
        return "".join(chip(oval(x, y + 2.6 * (1 - (x / 13) ** 2), 1.6, 1.3), light(colour, .15))
                       for x in (-12, 12, -10, 10, -7.7, 7.7, -5.2, 5.2, -2.6, 2.6, 0))

    lid = "M-13.4-14.4C-13.4-20-6-21.8 0-21.8S13.4-20 13.4-14.4C13.4-9.6-13.4-9.6-13.4-14.4Z"
    return (glossy("M-13.4-7H13.4C14.4-1 7 .8 0 .8S-14.4-1-13.4-7Z", colour, 2) + ruffle(-6.8)
            + rope("M-10.6-9.8Q0-5.4 10.6-9.8", 3.8, "#fff0d8") + ruffle(-12.6) + glossy(lid, colour, 2.4)
            + glint(-6.4, -18, 2.6, -18) + chip(heart(3, -16.8, 2.6), ROSE))


@decoration(27, 44, shadow=6)
def candy_cane():
    course = "M0-3V-31A6.4 6.4 0 0 0-12.8-31V-28.5"
    bands = ("".join(f"M-5 {y}l10-5" for y in (-1, -8.5, -16, -23.5))
             + "M-5-31.5L5-34M-6-33L-2-43M-7.5-32L-14-41M-8-28.5L-18-31.5")
    return at(0, 0, rope(course, 5.8, "#ffdfe2", line(bands, RED, 3.2))
              + gleam("M-1.2-6V-27M-13.6-33Q-12.4-37.4-8.4-38.4", .9), turn=7)


@decoration(33, 32, shadow=12)
def cookie():
    chunks = [(-6.5, -19, 2.5), (2, -21.5, 2.1), (-.6, -13.4, 2.7), (8, -11.6, 2.4), (-8.4, -10, 2.1), (1.6, -5, 2.1),
              (7.6, -18, 1.5), (-4.4, -4.8, 1.2)]
    chips = "".join(blush(x + .3, y + .4, size * 1.7, size * 1.7, deep(DOUGH, .7))
                    + chip(rounded([polar(size * 1.15, angle, x, y) for angle in around(5, x * 20)], 1), "#6a3824")
                    + glint(x - size * .3, y - size * .35, size * .25) for x, y, size in chunks)
    cracks = line("M-3-23.5l1.4 3l-1 2.4M3.6-16.4l2 1.4M-11-14.6l3.4 .4l2 1.6M4.6-8l2.6 1.6", deep(DOUGH, .5), .55, .7)
    return (glossy(wavy(1, -13.2, 13.6, 13.4, 9, .011), deep(DOUGH, .3), 2)
            + glossy(wavy(-.4, -13.8, 13.4, 13.2, 9, .011), DOUGH, 2.8, cracks) + chips)


@decoration(31, 40, shadow=11)
def chocolate_bar():
    def square(x, y):
        return (fill(slab(x, y, 7.6, 6.8, .8), deep(COCOA, .6)) + fill(f"M{x} {y + 6.8}v-6.8h7.6Z", light(COCOA, .3))
                + washed(slab(x + 1.1, y + 1.1, 5.4, 4.6, .6), linear(light(COCOA, .14), COCOA, to=(1, 1)))
                + gleam(f"M{x + 1.8} {y + 3.2}v-1.4h1.8", .5, .5))

    foil = "M-10.4-14.5L-11-19.5L-6.5-17.6L-3.4-20L.4-17.4L4-19.4L7-17L11-19L10.4-13Z"
    label = fill("M-11-4H11v1.4H-11Z", SUN) + chip(heart(0, -8.6, 3.4), SUGAR)
    return at(0, -.6, glossy(slab(-9, -33.5, 18, 24, 1.6), COCOA, 1)
              + "".join(square(x, y) for x in (-8, .4) for y in (-32.5, -25)) + chip(foil, "#ffe08a")
              + glossy(slab(-10, -14.8, 20, 14.8, 1.4), RED, 1.8, label) + gleam("M-7.8-12.6V-6.4", .9, .6), turn=7)


@decoration(42, 40, shadow=0)
def sweets_emblem():
    return at(2, 0, mirrored(candy_cane.body()), .86, 16) + at(-3, 0, lollipop.body(), .94, -10)


def categories():
    sweets = [lollipop, wrapped_sweet, gummy_bear, doughnut, macaron, candy_cane, cookie, chocolate_bar]
    return [category("sweets", 4, sweets_emblem, numbered("sweets", sweets, flipped=[candy_cane]))]
