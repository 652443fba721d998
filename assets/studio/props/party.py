"""Party things for the room, the menu and the small pictures. Each is drawn about the origin unless it says so."""
from studio.drawing.colours import (CHERRY, INK, LILAC, MINT, ORANGE, PARTY_COLOURS, PINK, PLUM, SKY, SUN, WARM_WHITE,
                                    WHITE, deep, light, mix, shade)
from studio.drawing.lighting import contact_shadow, glow, plump
from studio.drawing.outlines import polar
from studio.drawing.paint import fill, line, linear, radial, ramp, washed
from studio.drawing.shapes import box, disc, oval, path, polygon, rays, scalloped, star
from studio.drawing.svg import at, clipped, mirrored, points

from .trimmings import bow, smile, sprinkles

STRING = "#a8749e"


def balloon(colour, pattern=""):
    """40 wide; its knot ends at (0, 29). `pattern` is printed on it in white."""
    skin = path("M0,-24C12,-24 20,-15 20,-3C20,11 9,23 0,25C-9,23 -20,11 -20,-3C-20,-15 -12,-24 0,-24Z")
    return (plump(path("M0,23L3.6,29Q0,30.5 -3.6,29Z"), shade(colour, .08), .5)
            + washed(skin, radial(light(colour, .55), colour, deep(colour, .4)))
            + clipped(fill(pattern, WHITE, .55), skin) + line(skin, deep(colour, .5), .6)
            + line("M15.5,3Q13,14 5,20", light(colour, .6), 1.6, .6)
            + fill(oval(-9.5, -12.5, 3.4, 6.4, 35) + disc(-14, -3, 1.4), WHITE, .8))


DOTS = "".join(disc(x * 11 + y % 2 * 5.5, y * 9.5, 2.3) for x in range(-2, 3) for y in range(-2, 3))
STARS = "".join(star(x, y, 4, x * 3) for x, y in ((3, -13), (-8, 3), (7, 3), (17, -7), (-1, 16), (-19, -8)))


def balloon_bunch(anchor, balloons):
    """Balloons (x, y, scale, turn, colour, pattern) on strings that meet at `anchor`."""
    strings, skins = "", ""
    for x, y, scale, turn, colour, pattern in balloons:
        dx, dy = polar(-29 * scale, turn)
        middle = (y + dy + anchor[1]) / 2
        curve = [(x + dx * 2, middle), (anchor[0], middle), anchor]
        strings += line(f"M{points([(x + dx, y + dy)])}C{points(curve)}", STRING, .7, .8)
        skins += at(x, y, balloon(colour, pattern), scale, turn)
    return strings + skins


def _along_swag(start, end, sag, count):
    """The cord's path and `count` evenly spread (x, y, slope in degrees) on it."""
    (x0, y0), (x1, y1) = start, end
    places = [(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t + 4 * sag * t * (1 - t),
               50 * (y1 - y0 + 4 * sag * (1 - 2 * t)) / (x1 - x0)) for t in ((n + .5) / count for n in range(count))]
    return f"M{points([start])}Q{points([((x0 + x1) / 2, (y0 + y1) / 2 + 2 * sag), end])}", places


def bunting(start, end, sag, count, first=0):
    flag = polygon([(-11, 0), (11, 0), (0, 28)], 2)
    prints = ("".join(disc(x, y, 1.6) for x, y in ((-6, 5), (0, 5), (6, 5), (-3, 11), (3, 11), (0, 17))),
              box(-12, 5, 24, 2.6) + box(-12, 11, 24, 2.6) + box(-12, 17, 24, 2.6), star(0, 9.5, 4.8))
    cord, places = _along_swag(start, end, sag, count)
    flags = ""
    for n, (x, y, slope) in enumerate(places, start=first):
        colour = light(PARTY_COLOURS[n % 5], .12)
        flags += at(x + 1.5, y + 3, fill(flag, PLUM, .11), turn=slope)
        flags += at(x, y, washed(flag, linear(light(colour, .25), shade(colour, .08), to=(1, 1)))
                    + clipped(fill(prints[n % 3], WHITE, .75), flag) + line(flag, shade(colour, .2), .5), turn=slope)
    return flags + line(cord, shade(WARM_WHITE, .25), 2.2) + line(cord, WARM_WHITE, 1.4)


def fairy_lights(start, end, sag, count):
    cord, places = _along_swag(start, end, sag, count)
    bulbs = (glow(x, y + 5.5, 11, "#fff3c4", .7) + fill(box(x - 1.4, y - .4, 2.8, 3, .8), STRING)
             + washed(oval(x, y + 5.6, 2.7, 3.6), radial(WHITE, light(PARTY_COLOURS[n % 2], .55),
                                                         light(PARTY_COLOURS[n % 2], .2)))
             for n, (x, y, _) in enumerate(places))
    return line(cord, STRING, .8) + "".join(bulbs)


def paper_fan(radius, colour):
    pleats = rays(0, 0, radius * 1.2, 18)
    rim = scalloped(0, 0, radius, radius, 18)
    return (at(1.5, 3, fill(rim, PLUM, .11)) + plump(rim, colour, .4)
            + line(disc(0, 0, radius * .74), WHITE, radius * .13, .75) + clipped(fill(pleats, PLUM, .1), rim)
            + plump(disc(0, 0, radius * .24), WARM_WHITE, .4))


def shiny_star(radius, colour=SUN):
    return (plump(star(0, 0, radius), colour, min(.9, radius * .07))
            + fill(oval(-radius * .25, -radius * .25, radius * .12, radius * .22, 40), WHITE, .8))


def gift(width, height, paper, ribbon, pattern=DOTS):
    """A wrapped present standing on the origin."""
    body, lid = box(-width / 2, -height, width, height, 2), box(-width / 2 - 2, -height - 1, width + 4, 8, 2)
    band = box(-3.2, -height - 1, 6.4, height + 1)
    printed = at(0, -height / 2, fill(pattern, WHITE, .6), max(width, height) / 50)
    return (contact_shadow(2, -.5, width * .72) + plump(body, paper, .5) + clipped(printed, body)
            + fill(box(-width / 2, -height + 7, width, 2.4), PLUM, .16) + plump(lid, light(paper, .12), .5)
            + plump(band, ribbon, .4) + bow(0, -height - 3, ribbon, min(1.2, width / 27)))


def cloud():
    """About 70 x 32, resting on y = 10."""
    puffs = box(-35, -7, 70, 17, 8.5) + disc(-16, -7, 11) + disc(2, -10, 14) + disc(19, -4, 10)
    return washed(puffs, ramp((-14, WHITE), (0, WHITE), (11, "#d9dcfa")))


def rainbow(radius, band, paleness=.2):
    """The upper half of a ring about the origin."""
    return "".join(f'<path d="M{-r},0A{r},{r} 0 0 1 {r},0" fill="none" stroke="{light(colour, paleness)}" '
                   f'stroke-width="{band + .4}"/>'
                   for r, colour in ((radius - band * n, colour)
                                     for n, colour in enumerate((PINK, ORANGE, "#ffe36e", MINT, SKY, LILAC))))


def cherry():
    """Radius 7, its stalk reaching up to y = -16."""
    return (plump(path("M0,-5C5,-9 9,-3 7,2C5,8 -5,8 -7,2C-9,-3 -5,-9 0,-5Z"), CHERRY, .7)
            + line("M0,-4.5Q0,-12 6,-15.5", "#4c9a4f", 1.5) + fill(oval(-3.6, -2, 1.3, 2.2, 30), WHITE, .85))


def cupcake():
    """60 wide, from the cherry's stalk at y = -52 to its foot at y = 34."""
    cup = path("M-26,2H26L20,30Q19,34 14,34H-14Q-19,34 -20,30Z")
    pleats = "".join(f"M{x * 1.3},2L{x},34" for x in range(-15, 16, 6))
    swirls = (path("M-24,-13C-34,-9 -33,6 -22,6Q-17,11 -10,7Q0,13 10,7Q17,11 22,6C33,6 34,-9 24,-13Z"),
              path("M-17,-25C-28,-22 -28,-8 -16,-7Q4,-4 19,-10C27,-14 25,-24 16,-26Z"),
              path("M-3,-37C-8,-32 -19,-32 -18,-23C-16,-16 8,-18 15,-23C20,-29 10,-38 -3,-37Z"))
    toppings = ((-21, -1), (-9, 1), (4, 3), (17, 0), (-16, -14), (-2, -12), (13, -15), (-8, -25), (6, -26), (26, -5))
    return (plump(cup, SKY) + line(pleats, WHITE, 1.6, .3) + clipped(fill(oval(0, 6, 30, 8), PLUM, .16), cup)
            + "".join(plump(swirl, light(PINK, .12 * n)) for n, swirl in enumerate(swirls))
            + sprinkles(toppings, (WHITE, SUN, MINT, SKY), 1.4) + at(0, -38, cherry(), .9)
            + smile(0, 20, 1.9))


def lollipop(colour, stick):
    """A swirl of radius 16 on a stick `stick` long."""
    turns = [polar(.6 + step * .2, step * 13) for step in range(70)]
    return (plump(box(-1.6, 0, 3.2, stick, 1.6), WARM_WHITE, .4) + plump(disc(0, 0, 16), colour, .5)
            + line(f"M{points(turns)}", WHITE, 2.6, .85) + fill(oval(-7, -9, 2, 4.5, 50), WHITE, .6))


def bear_head(fur, content=False):
    """48 wide. When `content`, its eyes are shut."""
    ear = plump(disc(-17, -16, 8), fur, 1) + fill(disc(-17, -16, 4.4), mix(fur, PINK, .6))
    eye = line("M-13,-1Q-9.5,-6 -6,-1", INK, 1.9) if content else fill(oval(-9.5, -2.5, 2.6, 3.1), INK)
    glints = "" if content else fill(disc(-10.3, -3.6, 1) + disc(8.7, -3.6, 1), WHITE)
    return (ear + mirrored(ear) + plump(oval(0, 0, 24, 20.5), fur, 1) + fill(oval(0, 7.5, 11, 9), light(fur, .78))
            + fill(oval(-16, 6, 4.4, 3) + oval(16, 6, 4.4, 3), "#ff6f86", .55) + eye + mirrored(eye) + glints
            + fill(path("M-4,1.5Q0,-.2 4,1.5Q3.5,5.5 0,6Q-3.5,5.5 -4,1.5Z"), INK)
            + fill(oval(-1, 2, 1.4, .7), WHITE, .7)
            + line("M0,5.5V8M-6.5,8.5Q-3,12.5 0,8Q3,12.5 6.5,8.5", INK, 1.4))
