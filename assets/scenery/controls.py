"""The workshop's buttons, its category bar and its item pop-up."""
import random
from functools import partial

from studio.drawing.colours import CHERRY, GO_GREEN, LILAC, MINT, ORANGE, PINK, PLUM, SKY, SUN, WHITE, light, mix, shade
from studio.drawing.lighting import plump
from studio.drawing.paint import fill, line, linear, radial, ramp, swollen, washed
from studio.drawing.shapes import box, disc, drips, heart, path, polygon
from studio.drawing.svg import at, clipped, mirrored
from studio.pipeline.products import Picture
from studio.props import buttons
from studio.props.buttons import bearing, button, button_pair, embossed, rimmed
from studio.props.trimmings import FLAME, flame, sprinkles

VIOLET, WAFER = "#9d7bea", "#f5c989"


def flip_face(colour):
    """A duck, which shows the way things will face, over a two-headed arrow."""
    duck = (disc(3.5, -12, 5.6) + path("M7.5,-13.6Q11,-12.8 13,-13.2Q12.5,-9 7.5,-9.2Z")
            + path("M-12,-8.5Q-7,-4 -1,-7L6,-8C12,-4 10,4 2,4H-3C-10,4 -12.5,-2 -12,-8.5Z"))
    arrow = polygon([(-12.5, 12.5), (-5, 6.5), (-5, 10.6), (5, 10.6), (5, 6.5), (12.5, 12.5), (5, 18.5), (5, 14.4),
                     (-5, 14.4), (-5, 18.5)], 1.1)
    return (embossed(duck + arrow, colour) + fill(disc(5, -13, 1.1), shade(colour, .6))
            + line("M-6,-2.5Q-2,2 2.5,-2.5", colour, 1.1))


def blow_face(colour):
    """A candle whose flame bends in a gust."""
    candle = box(1, 0, 9, 18, 2)
    gusts = "M-13,-10H-6a2.6,2.6 0 1 0 -2.4,-3.6M-13.5,-5.5H-1.5M-12.5,-1H-6.5a2.6,2.6 0 1 1 -2.4,3.6"
    return (embossed(candle + box(4.8, -3, 1.4, 4), colour)
            + clipped(line("M0,7l11,-4M0,13l11,-4M0,19l11,-4", PINK, 2.4), candle)
            + at(4.9, -2.4, swollen(FLAME, WHITE, 1.1) + flame(), .95, 24)
            + at(0, .8, line(gusts, shade(colour, .3), 2.8)) + line(gusts, WHITE, 2))


def bar():
    tray = box(5, 3.8, 294, 53.4, 25)
    dots = "".join(disc(14 + 12 * column + row % 2 * 6, 9 + 11 * row, 1.5) for row in range(5) for column in range(24))
    return (rimmed(tray, 2.4, 1.6) + washed(tray, linear(light(PINK, .25), PINK, shade(PINK, .08)))
            + clipped(fill(dots, WHITE, .22), tray) + line(tray, shade(PINK, .22), .8))


def end_cap():
    """The left one: sugar hearts, small enough for the arrow to hide."""
    return (at(19.5, 30.5, embossed(heart(0, 0, 5.4), light(PINK, .2)))
            + plump(disc(20.5, 18.5, 2.1) + disc(20.5, 43, 2.1), light(SUN, .35), .3))


def bar_arrow(sign, x, pressed):
    return at(x, 9, buttons.sweet(30, 46, SKY, bearing(sign, .72), pressed))


def tile(shape, ground, edge, pressed, stitches=""):
    """What an icon lies on. It is tinted so that white cream and white plates still show."""
    ground = light(SUN, .35) if pressed else ground
    wash = radial(mix(ground, WHITE, .7), mix(ground, WHITE, .4), ground, centre=(.45, .4), radius=.72)
    top = (swollen(shape, WHITE, 1.4) + washed(shape, wash)
           + line(stitches, WHITE, 1.1, .9, dashes="3 3.4"))
    return at(0, 1.6, swollen(shape, edge, 1.7)) + swollen(shape, edge, 1.8) + at(0, 1.2 if pressed else 0, top)


def popup():
    """A wafer under strawberry icing."""
    panel = box(7, 6, 291, 318, 26)
    lattice = "".join(f"M{x},0l335,335M{x + 335},0l-335,335" for x in range(-330, 310, 22))
    chance = random.Random(3)
    icing = drips(2.5, 0, 25, 25, [chance.choice((1, 4, 8, 13)) + (16 if n in (0, 11) else 0) for n in range(12)])
    toppings = [(26 + 15.5 * n, chance.uniform(12, 22)) for n in range(16)]
    inside = (washed(panel, linear(light(WAFER, .3), WAFER)) + at(.8, 1, line(lattice, WHITE, 1.6, .4))
              + line(lattice, "#dda25f", 1.8, .55) + at(0, 2.5, fill(icing, PLUM, .18))
              + washed(icing, ramp((6, light(PINK, .4)), (26, PINK), (55, shade(PINK, .08))))
              + line(icing, shade(PINK, .22), .7) + line("M13,27Q15,12 32,10.5H90", WHITE, 2, .6)
              + sprinkles(toppings, (WHITE, SUN, SKY, WHITE, MINT), 1.9))
    return rimmed(panel, 3.6, 3) + clipped(inside, panel) + line(panel, shade(WAFER, .3), .7, .6)


def products():
    pairs = (("button_back", 50, 50, ORANGE, bearing(buttons.ARROW_LEFT), None),
             ("button_next", 50, 50, GO_GREEN, bearing(buttons.ARROW_RIGHT), None),
             ("button_fireworks", 47, 61, VIOLET, bearing(buttons.FIREWORK), 15),
             ("button_blow", 42, 56, SKY, blow_face, 13),
             ("button_minigame", 55, 50, ORANGE, bearing(at(-2, 1, buttons.JIGSAW)), 14),
             ("button_home", 55, 50, PINK, bearing(buttons.HOUSE, 1.05), 14),
             ("menu_close", 44, 44, CHERRY, bearing(buttons.CROSS, .92), None),
             ("menu_back", 40, 57, SKY, bearing(buttons.POINT_LEFT, 1.05), None),
             ("menu_next", 40, 57, SKY, bearing(buttons.POINT_RIGHT, 1.05), None))
    for pair in pairs:
        yield from button_pair(*pair)
    yield button("button_flip_11.png", 40, 56, SKY, flip_face, corner=12)
    yield button("button_flip_12.png", 40, 56, LILAC, lambda colour: mirrored(flip_face(colour)), pressed=True,
                 corner=12)

    yield Picture("topmenu_bg.png", 304, 64, bar)
    yield Picture("topmenu_back_14.png", 32, 64, end_cap)
    yield Picture("topmenu_next_14.png", 32, 64, lambda: mirrored(end_cap(), 16))
    yield Picture("menu_bg.png", 305, 335, popup)
    for state, pressed in ((11, False), (12, True)):
        for side, sign, x in (("left", buttons.POINT_LEFT, 2), ("right", buttons.POINT_RIGHT, 0)):
            yield Picture(f"navigator_{side}_{state}.png", 32, 64, partial(bar_arrow, sign, x, pressed))
        yield Picture(f"topmenu_icobg_{state}.png", 60, 60,
                      partial(tile, box(4, 4.4, 52, 48, 13), "#ffe3c8", shade(PINK, .25), pressed))
        yield Picture(f"menu_icobg_{state}.png", 120, 120,
                      partial(tile, box(3, 3, 114, 112.5, 20), "#b4e3f7", "#cf9560", pressed,
                              stitches=box(7, 7, 106, 104.5, 16)))
