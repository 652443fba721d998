"""The main menu: a land of sweets behind a party table, whose front is the bottom strip."""
import random

from studio.drawing.colours import CHERRY, LILAC, MINT, ORANGE, PINK, PLUM, SKY, SUN, WHITE, light, shade
from studio.drawing.lighting import glow
from studio.drawing.paint import fill, line, linear, ramp, washed
from studio.drawing.shapes import box, disc, heart, oval, path, rays, sparkle
from studio.drawing.svg import at, clipped, faded, mirrored
from studio.drawing.words import words
from studio.pipeline.products import Picture
from studio.props import buttons, party
from studio.props.buttons import bearing, button
from studio.props.trimmings import bow, smile

from .room import lace, skirt

CLOTH = "#f56f9f"
# ridge, colour, trees as (x, y, scale, colour); the farthest first
HILLS = (("M-5,416Q50,372 130,420T365,392", LILAC, ((32, 368, .8, PINK), (334, 366, .8, ORANGE))),
         ("M-5,462Q70,432 170,472T365,450", PINK, ((66, 420, .7, SUN), (300, 436, .8, SKY))),
         ("M-5,520Q90,492 190,522T365,504", SUN, ((36, 474, 1, MINT), (328, 472, .9, LILAC))))


def hills():
    """Iced hills with lollipop trees. Only a tall screen sees the nearer ones."""
    body = ""
    for ridge, colour, trees in HILLS:
        hill = path(ridge + "V704H-5Z")
        for x, y, scale, sweet in trees:
            body += at(x, y, party.lollipop(light(sweet, .15), 70), scale, x % 14 - 7)
        body += (fill(hill, light(colour, .4)) + clipped(line(ridge, "#fffafc", 15, dashes="0 12"), hill)
                 + line(ridge, "#fffafc", 5))
    return body


def sky():
    chance = random.Random(11)
    glints = "".join(fill(sparkle(chance.uniform(5, 355), 6 + 9 * n, chance.uniform(1.5, 4.5)), WHITE,
                          chance.uniform(.4, .9)) for n in range(44))
    clouds = "".join(faded(at(x, y, party.cloud(), scale), opacity) for x, y, scale, opacity in (
        (40, 22, 1.1, .55), (318, 150, 1.1, .6), (30, 168, .9, .6), (8, 396, 1.7, 1), (352, 392, 1.7, 1)))
    left = ((30, 276, .85, -12, LILAC, ""), (66, 262, .9, 5, SUN, party.STARS), (48, 308, .95, -4, PINK, party.DOTS))
    right = ((334, 272, .85, 12, ORANGE, ""), (297, 258, .9, -6, PINK, party.STARS),
             (316, 304, .95, 4, MINT, party.DOTS))
    return (washed(box(0, 0, 360, 704), ramp((0, "#4fb4f0"), (250, "#86d5f7"), (450, "#e2f8f8")))
            + washed(rays(180, 440, 520, 18), ramp((0, WHITE, .06), (440, WHITE, .3))) + glints
            + at(180, 430, party.rainbow(170, 10, .26)) + glow(180, 430, 130, "#fffbe0", .9) + clouds
            + at(180, 230, party.cloud() + smile(0, -4, 1.6), 1.15)
            + at(0, 16, party.balloon_bunch((50, 424), left) + party.balloon_bunch((312, 424), right)) + hills())


def strip():
    """Clear at the top, where it lies over the privacy button; deep at the bottom, under the white version label."""
    swags = ""
    for x in (-90, 30, 150, 270):
        swag = path(f"M{x - 30},16Q{x + 30},74 {x + 90},16Z")
        swags += at(0, 3, fill(swag, PLUM, .14)) + washed(swag, linear(CLOTH, light(CLOTH, .5)))
        swags += line(f"M{x - 30},16Q{x + 30},74 {x + 90},16", WHITE, 3.4, dashes="0 5")
    dots = "".join(disc(10 + 20 * column + row % 2 * 10, 44 + 15 * row, 1.7)
                   for row in range(5) for column in range(-1, 18))
    return (skirt(14, 118, CLOTH) + fill(dots, WHITE, .3)
            + washed(box(0, 60, 360, 58), ramp((60, PLUM, 0), (118, PLUM, .3))) + swags + lace(14, 18)
            + "".join(bow(x, 26, SUN, 1.35) for x in (120, 240)))


def embroidery():
    """A motif stitched on the tablecloth: flat, so that nobody takes it for a button."""
    sprig = (line("M39,20C30,27 22,13 12,19C6,23 4,15 9,14.5", WHITE, 1.3)
             + fill(oval(29, 15.5, 4.2, 1.8, 40) + oval(22, 24, 4.2, 1.8, -35) + oval(19, 12.5, 3.6, 1.6, 50), WHITE))
    return faded(sprig + mirrored(sprig, 53.5) + fill(heart(53.5, 19, 7.5), WHITE)
                 + line(heart(53.5, 19.3, 12), WHITE, 1.1, dashes="1.5 2.6"), .85)


def privacy():
    """For parents, so it is quiet and has words."""
    pill = box(2, 3.5, 89, 19, 9.5)
    shield = path("M13.5,7.5q2.5,1.7 5,1.7c0,5 -1.5,7.7 -5,9.5c-3.5,-1.8 -5,-4.5 -5,-9.5q2.5,0 5,-1.7Z")
    return (at(0, 1.4, fill(pill, PLUM, .22)) + fill(pill, WHITE) + line(pill, buttons.RIM_EDGE, .7)
            + fill(shield, shade(LILAC, .15)) + line("M11.3,12.8l1.7,1.8l2.8,-3.4", WHITE, 1.2)
            + fill(words("Privacy Policy", 53.5, 16.4, 10, 64), shade(LILAC, .6)))


def muted_face(colour):
    slash = "M-13,-13L13,13"
    return bearing(buttons.NOTES)(colour) + line(slash, WHITE, 6.4) + line(slash, CHERRY, 3.8)


def products():
    return [Picture("menu/bg.png", 360, 704, sky),
            Picture("menu/crosspromotion_bg.png", 360, 118, strip),
            Picture("menu/crosspromotion_bg_2.png", 107, 37, embroidery),
            Picture("menu/privacy.png", 93, 27, privacy),
            button("menu/button_start.png", 97, 97, "#45c968", bearing(at(1, 0, buttons.POINT_RIGHT), 2.25)),
            button("menu/button_sound_11.png", 55, 55, ORANGE, bearing(buttons.NOTES)),
            button("menu/button_sound_12.png", 55, 55, "#b3a6c6", muted_face)]
