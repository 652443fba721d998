"""What is meant for parents: the gate with its keypad and animation, and the privacy notice's close mark."""
import math
from functools import partial

from studio.drawing.colours import CHERRY, LILAC, PINK, PLUM, SKY, SUN, WHITE, light, shade
from studio.drawing.lighting import plump
from studio.drawing.paint import fill, line, linear, radial, swollen, washed
from studio.drawing.shapes import box, disc, frill, heart, oval, polygon
from studio.drawing.svg import at, clipped
from studio.drawing.words import words
from studio.pipeline.products import Picture
from studio.props import buttons, party
from studio.props.buttons import bearing, button, embossed

FOLDER = "images/parental_gate/"
HEADER, KEY_INK = "#8463d6", "#5a3f94"
FRAMES = 85


def dialog():
    """A header for the white label, a white field for the grey sum, and a ground for the keys."""
    card, field = box(2.5, 2.5, 178, 259, 12), box(8, 67, 167, 33, 8)
    header = frill(2.5, 0, 178, 58, 16)
    inside = (fill(card, light(LILAC, .72)) + at(0, 1.2, fill(header, PLUM, .15))
              + washed(header, linear(light(HEADER, .2), HEADER)))
    return (at(0, .6, swollen(card, buttons.RIM_EDGE, 2)) + swollen(card, WHITE, 1.6) + clipped(inside, card)
            + fill(field, WHITE) + line(field, light(LILAC, .2), 1))


def key(colour, pressed=False):
    cap = box(3, 2, 52, 24.5, 7)
    return (at(0, 1.8, swollen(cap, shade(colour, .3), .5))
            + at(0, 1.3 if pressed else 0, swollen(cap, shade(colour, .22), .5)
                 + washed(cap, linear(light(colour, .55), colour))))


def digit(number):
    return fill(words(str(number), 29, 21, 18, 40), KEY_INK)


def rub_out():
    tag = polygon([(15, 14.3), (23.5, 6.8), (41, 6.8), (41, 21.8), (23.5, 21.8)], 2.2)
    return fill(tag, KEY_INK) + line("M28,11.3l6,6M34,11.3l-6,6", WHITE, 1.9)


def caption(text, colour):
    return embossed(words(text, 0, 4.4, 13, 64), colour)


def frame_origin(index):
    """Five to a row, except at the sheet's end, where the three before the last run down the first column."""
    row, column = {81: (17, 0), 82: (18, 0), 83: (19, 0), 84: (16, 1)}.get(index, divmod(index, 5))
    return 2 + 49 * column, 2 + 49 * row


def family(time):
    """A parent bear and a cub lean together and shut their eyes while a heart swells. `time` runs from 0 to 1."""
    hug = math.sin(math.pi * time) ** 4
    hop = abs(math.sin(4 * math.pi * time)) * (1 - hug)
    fur, cub_fur, window = "#c98a52", "#efbb78", disc(22.5, 22.5, 20.5)
    content = hug > .55
    parent = (plump(oval(16, 42, 14, 13), fur, .5)
              + at(15.5 + hug, 30, at(0, -9, party.bear_head(fur, content), .46), turn=12 * hug - 3))
    cub = (plump(oval(32, 44, 8, 9), cub_fur, .5)
           + at(33 - 1.5 * hug, 37 - 1.4 * hop, at(0, -5.5, party.bear_head(cub_fur, content), .31), turn=5 - 18 * hug))
    love = at(34, 16 - 2 * hug, plump(heart(0, 0, 4.2), CHERRY, .4), .55 + .55 * hug, 14)
    return (swollen(window, WHITE, 1.5) + washed(window, radial(light(SKY, .85), light(SKY, .45)))
            + clipped(parent + cub, window) + love)


def animation():
    return "".join(at(*frame_origin(index), family(index / FRAMES)) for index in range(FRAMES))


def notice_close():
    return (fill(disc(12.5, 12.5, 9), WHITE, .2) + line(disc(12.5, 12.5, 9), WHITE, 1.3)
            + line("M9,9l7,7M16,9l-7,7", WHITE, 2))


def products():
    keys = {"button_inactive": partial(key, "#fdf8ff"), "button_back": partial(key, light(PINK, .5)),
            "button_active": partial(key, SUN, pressed=True), "back": rub_out,
            **{str(number): partial(digit, number) for number in range(10)}}
    return [Picture(FOLDER + "bg.png", 183, 265, dialog),
            Picture(FOLDER + "age_gate.png", 243, 978, animation),
            *(Picture(f"{FOLDER}{name}.png", 58, 30, draw) for name, draw in keys.items()),
            button(FOLDER + "cancel.png", 85, 30, "#f0668a", partial(caption, "Cancel"), corner=9),
            button(FOLDER + "continue.png", 85, 30, "#3fb863", partial(caption, "Continue"), corner=9),
            button(FOLDER + "cancel_big.png", 41, 41, CHERRY, bearing(buttons.CROSS, .85)),
            Picture("images/gdpr_notice/cancel.png", 25, 25, notice_close)]
