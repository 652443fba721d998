"""Buttons as glossy sweets with a white rim, and the white signs that they bear (centred on the origin)."""
from functools import partial

from studio.drawing.colours import PLUM, WHITE, deep, light, mix, shade
from studio.drawing.paint import fill, line, radial, ramp, swollen, washed
from studio.drawing.shapes import box, disc, oval, path, polygon, sparkle
from studio.drawing.svg import at, blurred, clipped, faded, mirrored
from studio.pipeline.products import Picture

RIM_SIDE, RIM_EDGE = "#e6cfe0", "#b98cae"


def rimmed(shape, rim, depth, drop=0):
    """The white rim around `shape`, standing `depth` high on its shadow, pushed down by `drop`."""
    shadow = faded(blurred(at(0, depth + .7, swollen(shape, PLUM, rim)), .7), .35)
    side = at(0, depth, swollen(shape, RIM_EDGE, rim + .45) + swollen(shape, RIM_SIDE, rim))
    return shadow + side + at(0, drop, swollen(shape, mix(RIM_EDGE, RIM_SIDE, .45), rim + .45)
                              + swollen(shape, WHITE, rim))


def embossed(sign, colour):
    """A white sign raised from a ground of `colour`."""
    edge = deep(colour, .7)
    return at(0, .9, swollen(sign, edge, .6)) + swollen(sign, edge, .55) + fill(sign, WHITE)


def sweet(width, height, colour, face, pressed=False, corner=None):
    """A button that fills a width x height picture. `face(colour)` draws what it bears, about the origin."""
    rim = min(3.6, max(1.5, min(width, height) * .052))
    depth = rim * .75
    w, h = width - 2 * rim - 4, height - 2 * rim - depth - 4.2
    if width == height and corner is None:
        w = h
    corner = min(w, h) / 2 if corner is None else corner
    shape = box(-w / 2, -h / 2, w, h, corner)
    drop = depth * .85 if pressed else 0
    colour = shade(deep(colour, .3), .12) if pressed else colour

    inset = rim * .7
    gloss = washed(box(inset - w / 2, inset - h / 2, w - 2 * inset, h * .5, min(corner - inset / 2, h * .25))
                   if w != h else oval(-w * .03, -h * .24, w * .34, h * .22),
                   ramp((-h / 2, WHITE, .3 if pressed else .62), (0, WHITE, .03)))
    bounce = washed(oval(0, h * .46, w * .44, h * .24),
                    radial((light(colour, .6), .8), (colour, 0), centre=(.5, .5), radius=.5))
    body = (washed(shape, radial(light(colour, .22), colour, deep(colour, .45), radius=.8))
            + clipped(bounce + gloss, shape) + line(shape, deep(colour, .65), .8))
    return at(width / 2, h / 2 + rim + 1.4, rimmed(shape, rim, depth, drop) + at(0, drop, body + face(colour)))


def bearing(sign, scale=1):
    """A face for `sweet` that is just one white sign."""
    return lambda colour: at(0, -.3 * scale, embossed(sign, colour), scale)


def button(name, width, height, colour, face, **options):
    return Picture(name, width, height, partial(sweet, width, height, colour, face, **options))


def button_pair(stem, width, height, colour, face, corner=None):
    """A button at rest and pressed."""
    return [button(f"{stem}_{state}.png", width, height, colour, face, pressed=pressed, corner=corner)
            for state, pressed in ((11, False), (12, True))]


ARROW_RIGHT = polygon([(-11.5, -5), (-1, -5), (-1, -13), (14, 0), (-1, 13), (-1, 5), (-11.5, 5)], 2.6)
ARROW_LEFT = mirrored(ARROW_RIGHT)
POINT_RIGHT = polygon([(-7, -13), (11, 0), (-7, 13)], 5)
POINT_LEFT = mirrored(POINT_RIGHT)
CROSS = at(0, 0, box(-12, -3.2, 24, 6.4, 3.2) + box(-3.2, -12, 6.4, 24, 3.2), turn=45)
HOUSE = (path("M-1.6,-13.2q1.6,-1.4 3.2,0L14.5,-1.5q1.4,2.3 -1.3,2.5H10.5V10q0,2 -2,2H3.3V6"
              "a3.3,3.3 0 0 0 -6.6,0v6H-8.5q-2,0 -2,-2V1H-13.2q-2.7,-.2 -1.3,-2.5Z")
         + box(6, -12, 4, 8, 1))
JIGSAW = path("M-9,-7h4.5c2,0 -1.5,-7.5 3.5,-7.5s1.5,7.5 3.5,7.5h4.5q1.5,0 1.5,1.5v4.5"
              "c0,2 7.5,-1.5 7.5,3.5s-7.5,1.5 -7.5,3.5v4.5q0,1.5 -1.5,1.5h-4.5"
              "c-2,0 1.2,-6.5 -3.5,-6.5s-1.5,6.5 -3.5,6.5h-4.5q-1.5,0 -1.5,-1.5v-4.5"
              "c0,-2 6.5,1.2 6.5,-3.5s-6.5,-1.5 -6.5,-3.5v-4.5q0,-1.5 1.5,-1.5Z")
ROCKET = (path("M0,-17C6,-12 7.5,-3 5,7H-5C-7.5,-3 -6,-12 0,-17ZM0,-8.5a2.9,2.9 0 0 0 0,5.8"
               "a2.9,2.9 0 0 0 0,-5.8Z")
          + path("M-5,-1Q-11,3 -10,11L-4,6ZM5,-1Q11,3 10,11L4,6Z")
          + path("M-3.2,9.2h6.4Q3.5,14 0,18Q-3.5,14 -3.2,9.2Z"))
FIREWORK = at(0, 2, ROCKET, 1.02, 18) + sparkle(-10.5, -13, 5.2) + sparkle(12, 15, 4) + disc(-4.5, -19.5, 1.2)
NOTES = (oval(-7.5, 8, 5, 4, -20) + oval(6.5, 5.5, 5, 4, -20)
         + path("M-5.8,7V-9q0,-1.5 1.5,-1.8L9.5,-13.4q1.8,-.2 1.8,1.5V5H8.2V-6.5L-2.7,-4.5V7Z"))
