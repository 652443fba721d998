"""Birthday candles and number candles. Each picture ends at the tip of its wick, where the game lights the flame."""
from dataclasses import replace
from functools import partial

from studio.catalogue.decorations import Decoration, category, decoration
from studio.catalogue.free_items import ICON, fitted
from studio.confectionery.gloss import chip, gleam, glint, glossy, roll, rope
from studio.drawing.colours import GO_GREEN, LILAC, ORANGE, SKY, SUGAR, SUN, edge, light
from studio.drawing.lighting import blush
from studio.drawing.outlines import circle, heart, oval, slab, star
from studio.drawing.paint import fill, line, linear, washed
from studio.drawing.svg import at
from studio.props.trimmings import FLAME, flame, smile

RED, ROSE, BLUE, TEAL, VIOLET = "#ff5a62", "#ff6a9e", "#35aef0", "#35cdb0", "#a279f0"
WICK, FLAME_ROOM = 5.5, 14


def wick(tip, x=0, length=WICK):
    """A pale cord with a dark end, so it shows on any background."""
    return (line(f"M{x} {tip + .9}v{length}", "#7a5560", 1.7) + line(f"M{x} {tip + 2.6}v{length - 1.7}", SUGAR, .8))


def taper(tip, colour, pattern):
    """A straight candle with a melted top."""
    top, half = tip + WICK + .5, 3.35
    wax = f"M{-half} {top}a{half} 1.4 0 0 1 {2 * half} 0V-1.3a{half} 1.5 0 0 1 {-2 * half} 0Z"
    return (glossy(wax, colour, half * .55, pattern) + gleam(f"M{-half * .45:.2f} {top + 4}V-6", .9, .6)
            + fill(oval(0, top, half - .2, 1.3), light(colour, .62)) + wick(tip, length=WICK - 1))


def barber_stripes(colour):
    return line("".join(f"M-6 {y}C-2 {y - 1} 2 {y - 6} 6 {y - 7}" for y in range(4, -56, -9)), colour, 3.3)


def striped(tip):
    return taper(tip, BLUE, barber_stripes(SUGAR))


def dotted(tip):
    return taper(tip, ROSE, fill("".join(circle(1.7 if n % 2 else -1.7, -3 - n * 4, 1.5) for n in range(11)), SUGAR))


def banded(tip):
    colours = [VIOLET, BLUE, GO_GREEN, "#ffdc45", ORANGE, RED]
    step = (tip + WICK + 1.5) / len(colours)
    return taper(tip, "#ff8f8f", "".join(fill(f"M-5 {n * step - .2:.2f}q5 3 10 0v-12h-10Z", colour)
                                         for n, colour in enumerate(colours)))


def twisted(tip):
    turns = round((-tip - WICK - 4) / 4.4)
    step = (tip + WICK + 6.5) / (turns - 1)
    twist = "M-4 1.2C-4.8-2-1-3 1.6-5C3.6-6.2 4.6-4.4 4-2.8C3 0-.6 1-1.8 2C-2.8 2.7-3.7 2.2-4 1.2Z"
    return wick(tip, length=8) + chip(slab(-3.2, -5, 6.4, 5.5, 2), SUN) + "".join(
        at(0, n * step - 2.2, chip(twist, "#ffe58a" if n % 2 else "#ffb52e") + gleam("M-2.6-.5L-.6-2.2", .7))
        for n in range(turns))


def wiggly(tip):
    rise = (tip + WICK + 9) / 4
    course = f"M0-2.5C0-6 3.4-6 3.4 {-4 + rise * .6:.2f}" + "".join(
        f"c0 {rise * .45:.2f} {dx} {rise * .5:.2f} {dx} {rise * .95:.2f}" for dx in (-6.8, 6.8, -6.8))
    course += f"C-3.4 {tip + WICK + 5.5} 0 {tip + WICK + 6} 0 {tip + WICK + 2.5}"
    return wick(tip) + rope(course, 5.6, TEAL, at(-.9, -.5, gleam(course, .9, .65)))


def pillar(tip):
    top = tip + WICK + 1.5
    stars = "".join(fill(star(x, y, 2.3, x * 5), "#ffe27a") for x, y in ((-4.6, -6), (4, -4.6), (.4, -12.4), (8, -13)))
    drips = ("M-9.3 0a9.3 3 0 0 1 18.6 0V6a1.8 1.8 0 0 1-3.6 0c0-2-2.6-2-2.6 0V9.5a2.1 2.1 0 0 1-4.2 0"
             "V6.5c0-2-3.4-2-3.4 0V8a2.4 2.4 0 0 1-4.8 0Z")
    return (glossy(f"M-8.6 {top}H8.6V-2a8.6 3 0 0 1-17.2 0Z", VIOLET, 3.6, stars)
            + at(0, top, glossy(drips, "#dfc8ff", 1.4) + gleam("M-7.2 3.5V7.5", 1)
                 + washed(oval(0, .1, 7, 1.9), linear(LILAC, SUGAR))) + wick(tip, length=WICK + .4))


def shaped(tip, stem_colour, head):
    """A wax figure, drawn around a point 16 units below the wick's tip, on a striped stem."""
    return (glossy(slab(-2.3, tip + 20, 4.6, -tip - 20, 1.6), stem_colour, 1.3, barber_stripes(SUGAR))
            + wick(tip, length=12) + at(0, tip + 16, head))


def starry(tip):
    return shaped(tip, ORANGE, glossy(star(0, 1, 12.4), "#ffd23f", 2.6) + smile(0, .8, .68) + glint(-2, -5.4, 1.4, -60))


def hearted(tip):
    return shaped(tip, ROSE, glossy(heart(0, -2, 11), "#ff4a6e", 3) + line(heart(0, -2.2, 7.2), SUGAR, .9, .85)
                  + glint(-6.8, -7.8, 1.9))


def candle(body, width, height, shadow):
    """The decoration whose `body` is told where its wick ends: at the very top of the picture."""
    box = Decoration(width, height, shadow, body)
    return replace(box, body=partial(body, -box.foot))


def lit(unlit, wick_x=0):
    """The candle with a flame of its own, for icons and the menu."""
    fire = at(wick_x, 3 - unlit.foot, blush(0, -6.5, 10, 11, "#ffd95a") + line(FLAME, "#f58a1f", .7) + flame())
    return Decoration(unlit.width, unlit.height + FLAME_ROOM, unlit.shadow, lambda: unlit.body() + fire)


# body, width, height, half its shadow, and the height of the stouter copy that fills an icon better
CANDLES = [(striped, 9, 51, 4.4, 36), (dotted, 9, 51, 4.4, 36), (twisted, 11, 53, 5, 38), (banded, 9, 51, 4.4, 36),
           (starry, 28, 54, 5, 42), (hearted, 26, 52, 5, 40), (wiggly, 16, 55, 5, 46), (pillar, 24, 40, 11.5, 37)]

# Each digit's colour, the middle line of its roll of wax, and the line of its highlight.
DIGITS = [
    (TEAL, "M0-43C8.5-43 12.6-35 12.6-24.5S8.5-6 0-6S-12.6-14-12.6-24.5S-8.5-43 0-43Z", "M-14-29Q-13-39-7-43"),
    (ROSE, "M-10-35L.5-43V-6.2M-10-6.2H11", "M-11.4-36.2L-2-43.4"),
    (BLUE, "M-12-34.5C-11-45.5 11.5-46.5 11.5-33C11.5-24-4-17-12-6.2H12.5", "M-13-37Q-11-42.5-4-44.4"),
    (ORANGE, "M-11-38.5C-6-45.5 11-45 11-34.5C11-28.5 5-25.4-1-25.4C6-25.4 12.5-23 12.5-16C12.5-4-7-3-12.2-11",
     "M-11.8-40Q-9-43.6-3.5-44.6"),
    (VIOLET, "M.8-6L6.4-43H1L-16.4-18H13.5", "M-13.4-25.4L-3.6-39.6"),
    (GO_GREEN, "M10.5-43H-8.4L-10-25.4C-1-31 12.5-28 12.5-17.5C12.5-4-6-3-12-10.5", "M-11-34L-10-44.4H-2"),
    (RED, "M9-41.6C-4-46.5-12.6-38-12.6-21C-12.6-10-7-6 0-6S12.6-10.5 12.6-17S7.5-28 .5-28S-12-24-12.6-18",
     "M-13.8-28Q-12.4-39-6-43"),
    ("#ffc229", "M-14-43H14.5C7-32 1-21-1.5-6", "M-15-44.6H-3"),
    ("#f276d6", "M0-25.6C-15-26.5-15-43.2 0-43.2S15-26.5 0-25.6C-17-24.6-17-5.8 0-5.8S17-24.6 0-25.6Z",
     "M-12.8-36Q-11.6-42.5-5-44.4"),
    (SKY, "M-9-7.4C4-2.5 12.6-11 12.6-28C12.6-39 7-43 0-43S-12.6-38.5-12.6-32S-7.5-21-.5-21S12-25 12.6-31",
     "M-14.2-34Q-13-42-5.5-44.2"),
]
# The seven's flame burns 3 units right of its anchor, mirrored or not; its wick meets it halfway.
WICK_X, FLAME_X = {7: 1.5}, {7: 3}


def digit(number, tip):
    """A fat wax digit: a white casting with a raised, spotted face."""
    colour, course, highlight = DIGITS[number]
    spots = fill("".join(circle(column * 6.4 + row % 2 * 3.2 - 19, -row * 5 - 2, 1.15)
                         for row in range(10) for column in range(7)), light(colour, .85), .95)
    casting = (at(1.1, .5, line(course, edge(colour), 13.6)) + line(course, edge(colour), 13.6)
               + at(1.1, .5, line(course, light(colour, .4), 12.5)) + line(course, SUGAR, 12.5))
    return wick(tip, WICK_X.get(number, 0), 9) + at(0, -.7, casting + roll(course, 9.6, colour, spots)
                                                    + gleam(highlight, 1.4, .85))


def number_candle(number):
    return candle(partial(digit, number), 52 if number == 7 else 48, 59, 12)


def candle_item(family, number, unlit, burning, flame_x=0):
    item = unlit.item(family, number, candle_x_offset=flame_x)
    return replace(item, icon=fitted(item.icon.name, ICON, burning.width, burning.height, burning, fill=.82))


@decoration(42, 48, shadow=0)
def candle_emblem():
    return "".join(lit(candle(body, 9, height, 4.4)).placed(x, -1)
                   for body, x, height in ((dotted, -13, 27), (twisted, 13, 27), (striped, 0, 34)))


def categories():
    items = [candle_item("candle", number, candle(body, width, height, shadow), lit(candle(body, width, stout, shadow)))
             for number, (body, width, height, shadow, stout) in enumerate(CANDLES, start=1)]
    items += [candle_item("number", number, number_candle(number), lit(number_candle(number), WICK_X.get(number, 0)),
                          FLAME_X.get(number, 0)) for number in range(10)]
    return [category("candle", 6, candle_emblem, items)]
