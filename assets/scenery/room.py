"""The party room: its wall, its table and the dusk that falls when the candles burn.

The wall stays centred while the table follows the screen's bottom. A short screen shows the wall from y = 112 to 406
and a tall one from 0 to 518, so the window is the heart of both, the ceiling and the panelling are extras, and
whatever stands on the ledge may also peep from behind the table.
"""
import random

from studio.drawing.colours import LILAC, MINT, ORANGE, PINK, PLUM, SKY, SUN, WARM_WHITE, WHITE, light, shade
from studio.drawing.lighting import glow, plump
from studio.drawing.paint import fill, halo, line, linear, ramp, washed
from studio.drawing.shapes import box, disc, frill, heart, path, polygon, sparkle, star
from studio.drawing.svg import at, blurred, clipped, faded, mirrored, squashed
from studio.pipeline.products import Picture
from studio.props import party
from studio.props.trimmings import bow

WIDTH, HEIGHT, TABLE_HEIGHT = 360, 704, 186
LEDGE = 428
WOODWORK, CURTAIN = "#fff4ec", "#ffb0c8"


def wallpaper():
    """Deep enough at the top for fireworks, which only add light, to show against it."""
    sheet = box(0, 0, WIDTH, HEIGHT)
    stripes = "".join(box(x - 9, 0, 18, LEDGE) for x in range(0, WIDTH + 1, 36))
    motifs = "".join((star if (row + column) % 2 else heart)(18 + 36 * column, 32 * row + column % 2 * 16, 2.8)
                     for row in range(14) for column in range(10))
    return (washed(sheet, ramp((0, "#9994e4"), (200, "#b1a5ec"), (330, "#d9bbee"), (LEDGE, "#fbd3e6")))
            + fill(stripes, WHITE, .11) + fill(motifs, WHITE, .3))


def panelling():
    panels = "".join(box(x + 6, LEDGE + 22, 48, 110, 5) for x in range(0, WIDTH, 60))
    carvings = "".join(heart(x, LEDGE + 43, 7.5) + disc(x, LEDGE + 57, 2) + disc(x, LEDGE + 64, 1.4)
                       for x in range(30, WIDTH, 60))
    return (washed(box(0, LEDGE, WIDTH, HEIGHT - LEDGE), ramp((LEDGE, "#fff0e6"), (540, "#f8dcdc")))
            + at(.8, 1, line(panels, WHITE, 1.6)) + fill(panels, "#f3cfd3", .4) + line(panels, "#e6bcc6", 1)
            + at(.6, .9, fill(carvings, "#e6bcc6")) + fill(carvings, "#fffaf6")
            + washed(box(0, LEDGE + 8, WIDTH, 9), ramp((LEDGE + 8, PLUM, .2), (LEDGE + 17, PLUM, 0)))
            + washed(box(0, LEDGE - 3, WIDTH, 12), ramp((LEDGE - 3, "#f6dfe0"), (LEDGE + 2, WHITE),
                                                        (LEDGE + 9, "#f0d2d4"))))


def garden():
    """What the window looks out on."""
    trees = "".join(fill(box(x - 1, y, 2, 13), "#c99f8c") + fill(disc(x, y - 2, r) + disc(x - 5, y + 2, r * .7)
                                                                 + disc(x + 5, y + 2, r * .7), "#8fd6ae")
                    for x, y, r in ((146, 346, 7), (217, 349, 6)))
    return (washed(box(100, 190, 160, 210), ramp((200, "#78c0f0"), (290, "#a8dcf7"), (360, "#e6f6f6")))
            + faded(at(186, 352, party.rainbow(72, 5, .3)), .6)
            + glow(158, 256, 34, "#fff6c8", .9) + washed(disc(158, 256, 11), linear("#fff3b0", "#ffdc78"))
            + at(207, 262, party.cloud(), .55) + at(143, 304, party.cloud(), .45)
            + fill(path("M100,366Q140,342 186,364T260,352V400H100Z"), "#c2ebc4") + trees
            + fill(path("M100,384Q150,376 190,370T260,372V400H100Z"), "#a8e2b8"))


def curtain():
    """The left one, gathered by a bow."""
    cloth = path("M92,203H152C150,262 132,312 110,334C118,356 121,382 120,404Q113,409 107,404Q100,409 95,404"
                 "Q90,407 86,403C87,378 92,354 96,334C90,290 90,246 92,203Z")
    folds = ("M104,203C103,260 100,300 100,334L96,404M121,203C119,262 110,306 103,334L107,404"
             "M138,203C134,262 120,310 106,334")
    hem = "M152,203C150,262 132,312 110,334C118,356 121,382 120,402"
    return (line(hem, WHITE, 6, dashes="0 5.5")
            + washed(cloth, linear(shade(CURTAIN, .06), light(CURTAIN, .3), to=(1, 0)))
            + clipped(blurred(line(folds, shade(CURTAIN, .3), 3.5, .55) + at(6, 0, line(folds, WHITE, 3, .55)), 1.5),
                      cloth)
            + line(cloth, shade(CURTAIN, .2), .6) + bow(103, 334, light(SUN, .2)))


def window():
    opening = path("M116,388V272a64,64 0 0 1 128,0V388Z")
    bars = "M180,208V388M116,280H244M116,336H244"
    valance = frill(88, 196, 184, 13, 8)
    return (at(2, 4, line(opening, PLUM, 11, .1)) + clipped(garden(), opening)
            + at(.8, 1.2, line(bars, PLUM, 3, .12)) + line(bars, WOODWORK, 3)
            + line(opening, shade(WOODWORK, .2), 10) + line(opening, WOODWORK, 8.6)
            + fill(box(106, 392, 152, 7, 3), PLUM, .1) + plump(box(104, 386, 152, 8, 3), WOODWORK, .4)
            + curtain() + mirrored(curtain(), 180)
            + at(1, 4, fill(valance, PLUM, .13)) + at(0, 2.4, fill(valance, WHITE))
            + washed(valance, linear(light(CURTAIN, .25), shade(CURTAIN, .05)))
            + fill("".join(heart(99.5 + 23 * n, 209, 3) for n in range(8)), WHITE, .85)
            + plump(box(80, 193, 200, 4.5, 2) + disc(79, 195.2, 4.6) + disc(281, 195.2, 4.6), light(SUN, .3), .4))


def ceiling():
    """An awning, paper fans, hanging stars and strings of lights."""
    awning = "".join(washed(frill(30 * n, -2, 30, 16, 1), linear(shade(colour, .08), colour))
                     for n, colour in enumerate((CURTAIN, WARM_WHITE) * 6))
    danglers = "".join(line(f"M{x},20V{y}", WHITE, .6, .7)
                       + at(x, y, party.shiny_star(r, light(colour, .25)), turn=x % 24 - 12)
                       for x, y, r, colour in ((118, 92, 8, SUN), (150, 106, 6, PINK), (180, 90, 9.5, SUN),
                                               (210, 106, 6, MINT), (242, 92, 8, SUN)))
    fans = "".join(at(x, y, party.paper_fan(r, light(colour, .25)))
                   for x, y, r, colour in ((22, 66, 34, MINT), (68, 80, 22, SUN), (40, 102, 15, PINK),
                                           (338, 68, 34, PINK), (293, 78, 21, SKY), (320, 103, 15, SUN)))
    lights = "".join(party.fairy_lights((x, 24), (x + 120, 24), 26, 6) for x in (0, 120, 240))
    return danglers + fans + lights + at(1, 4, fill(frill(0, -2, WIDTH, 16, 12), PLUM, .14)) + awning


def balloons():
    left = ((22, 268, .92, -10, light(LILAC, .1), ""), (62, 250, .95, 6, light(SUN, .15), party.STARS),
            (44, 296, 1, -3, light(SKY, .15), party.DOTS))
    right = ((339, 262, .92, 9, light(ORANGE, .25), ""), (299, 254, .95, -7, light(MINT, .1), party.DOTS),
             (319, 300, 1, 4, light(PINK, .1), party.STARS))
    shadows = "".join(glow(x + 5, y + 8, 32, PLUM, .26) for x, y, *_ in left + right)
    return shadows + party.balloon_bunch((42, 380), left) + party.balloon_bunch((320, 384), right)


def presents():
    stack = ((36, LEDGE, 44, 34, MINT, PINK, party.DOTS), (40, LEDGE - 35, 28, 20, SUN, SKY, party.STARS),
             (72, LEDGE + 1, 22, 19, PINK, WARM_WHITE, party.DOTS), (324, LEDGE, 38, 46, SKY, SUN, party.STARS),
             (291, LEDGE + 1, 27, 23, LILAC, PINK, party.DOTS))
    return "".join(at(x, y, party.gift(w, h, light(paper, .25), light(ribbon, .15), pattern))
                   for x, y, w, h, paper, ribbon, pattern in stack)


def wall():
    flags = party.bunting((-8, 130), (180, 138), 22, 7) + party.bunting((180, 138), (368, 130), 22, 7, first=7)
    return (wallpaper() + panelling() + window() + ceiling() + flags + bow(180, 138, light(PINK, .15), 1.25)
            + balloons() + presents())


def gingham(depth, colour):
    """A checked cloth from y = 0 to `depth`, seen from above and in front."""
    spread = 1.55
    lengthwise = at(180, 0, "".join(polygon([(x, 0), (x + 14, 0), ((x + 14) * spread, depth), (x * spread, depth)])
                                    for x in range(-203, 190, 28)))
    rows = round(depth / 19)
    edges = [depth * t / (spread - (spread - 1) * t) for t in (n / (2 * rows) for n in range(2 * rows + 1))]
    across = "".join(box(0, top, WIDTH, bottom - top) for top, bottom in zip(edges[::2], edges[1::2]))
    return (fill(box(0, 0, WIDTH, depth), light(colour, .72)) + fill(lengthwise + across, colour, .36)
            + washed(box(0, 0, WIDTH, depth), ramp((0, shade(colour, .5), .3), (9, shade(colour, .3), .12),
                                                   (depth * .6, colour, 0), (depth, WHITE, .15))))


def lace(top, lobes):
    """A white border that hangs over the table's front edge at `top`."""
    pitch = WIDTH / lobes
    border = frill(0, top, WIDTH, 7, lobes)
    eyelets = "".join(disc(pitch * (n + .5) + dx, top + 7 + dy, r) for n in range(lobes)
                      for dx, dy, r in ((0, 2.4, 1.5), (-4.6, .4, .9), (4.6, .4, .9)))
    return (at(0, 2.2, fill(border, PLUM, .16)) + washed(border, linear(WHITE, WHITE, "#f3e6ee"))
            + fill(eyelets, "#e9a9c3") + washed(box(0, top - 1.5, WIDTH, 4), linear(light(SUN, .6), SUN)))


def skirt(top, bottom, colour):
    """Cloth hanging in soft pleats."""
    pleat = linear(shade(colour, .1), light(colour, .2), colour, shade(colour, .1), to=(1, 0))
    return (fill(box(0, top, WIDTH, bottom - top), colour)
            + washed("".join(box(x, top, 20, bottom - top) for x in range(0, WIDTH, 20)), pleat))


def table():
    front = 158
    strewn = ((12, 14), (33, 24), (9, 42), (52, 9), (348, 16), (327, 27), (351, 46), (306, 10), (10, 108), (27, 124),
              (350, 110), (334, 122), (96, 146), (122, 151), (240, 150), (266, 145), (12, 142), (347, 144))
    confetti = "".join(at(x, y, squashed(plump(star(0, 0, 6, 17 * n) if n % 3 == 0 else disc(0, 0, 3.4),
                                               light((PINK, SUN, LILAC, ORANGE)[n % 4], .15), .3), .6))
                       for n, (x, y) in enumerate(strewn))
    return gingham(front, MINT) + confetti + skirt(front, TABLE_HEIGHT, light(PINK, .25)) + lace(front, 18)


def candle_light():
    """Stretched to each screen's shape, so it holds nothing that must stay round."""
    dusk = halo(0, 0, (0, "#ffc46a", .66), (75, "#ff9d58", .62), (135, "#c4546a", .62), (205, "#54246a", .74),
                (350, "#1f1650", .84))
    chance = random.Random(8)
    glints = "".join(fill(sparkle(chance.uniform(8, 352), chance.uniform(10, 330), chance.uniform(1.5, 4)), "#ffe9b0",
                          chance.uniform(.25, .7)) for _ in range(36))
    return at(180, 440, squashed(washed(box(-180, -330, 360, 530), dusk), 1.35)) + glints


def products():
    return [Picture("background.png", WIDTH, HEIGHT, wall),
            Picture("background-table.png", WIDTH, TABLE_HEIGHT, table),
            Picture("bg_candle-light.png", WIDTH, HEIGHT, candle_light)]
