"""The slide puzzle's backdrop, frame, tile borders and level buttons.

A frame or a border is one profile: its edge piece is the profile drawn straight and its corner piece the same
profile drawn round, so they meet without a seam however far the edge is stretched.
"""
import random
from functools import partial

from studio.drawing.colours import GO_GREEN, PINK, PLUM, SUN, WHITE, light, shade
from studio.drawing.lighting import plump
from studio.drawing.paint import fill, halo, ramp, washed
from studio.drawing.shapes import box, disc, rays, scalloped, sparkle, star
from studio.drawing.svg import at
from studio.pipeline.products import Picture
from studio.props.buttons import RIM_EDGE, button, embossed

PANE = "#eaa94f"  # the hole has to stand out from tiles of the room, by day and by candle light
# (distance from the piece's outer side, colour[, opacity])
FRAME = ((3, PLUM, 0), (8, PLUM, .28), (8.3, RIM_EDGE), (9.2, WHITE), (13, WHITE), (13.4, shade(PINK, .25)),
         (15, PINK), (19, light(PINK, .5)), (24, PINK), (32.5, shade(PINK, .18)), (33, light(SUN, .6)), (36, SUN),
         (38.5, shade(SUN, .3)), (39, PANE), (40, PANE))
TILE_BORDER = ((0, PANE), (.5, PANE), (.8, WHITE), (2, WHITE), (2.4, WHITE, .3), (6, WHITE, 0))
LEVELS = ((2, 3), (3, 4), (4, 5))


def edge(side, profile):
    return washed(box(0, 0, side, side), ramp(*profile))


def corner(side, profile):
    """The top-left one."""
    bend = profile[-1][0]
    rings = halo(bend, bend, *((bend - depth, *paint) for depth, *paint in reversed(profile)))
    straight = washed(box(bend, 0, side - bend, side), ramp(*profile))
    return washed(box(0, 0, bend, bend), rings) + straight + f'<g transform="matrix(0 1 1 0 0 0)">{straight}</g>'


def frame_corner():
    flower = plump(scalloped(0, 0, 6.2, 6.2, 6, .52), "#fffaf0", .5) + plump(disc(0, 0, 3.2), SUN, .4)
    return corner(40, FRAME) + at(27.5, 27.5, flower, .85)


def backdrop():
    """Stretched to each screen's shape, which rays and glints bear well."""
    chance = random.Random(6)
    glints = "".join(fill(sparkle(chance.uniform(6, 354), 8 + n * 11.5, chance.uniform(2.5, 7)),
                          (WHITE, light(SUN, .4))[n % 2], chance.uniform(.4, .9)) for n in range(60))
    sky = halo(180, 352, (0, "#dcf8f0"), (190, "#94def0"), (400, "#62aeea"))
    return washed(box(0, 0, 360, 704), sky) + fill(rays(180, 352, 420, 16), WHITE, .17) + glints


def level_face(level, selected, colour):
    """The level's grid with its hole, and a star for each level."""
    columns, rows = LEVELS[level - 1]
    w, h = 23 / columns, 28 / rows
    cells = "".join(box(-27 + column * w + .6, -14.3 + row * h + .6, w - 1.2, h - 1.2, 1.1)
                    for row in range(rows) for column in range(columns) if (column, row) != (columns - 1, rows - 1))
    places = (((15, 0, 11),), ((8, 4, 7.6), (22, -4, 7.6)), ((15, -6.5, 6.8), (7.5, 6, 6.8), (22.5, 6, 6.8)))
    stars = "".join(star(*place) for place in places[level - 1])
    return (fill(box(-28, -15.3, 25, 30, 2.6), shade(colour, .38)) + fill(cells, WHITE) + embossed(stars, colour)
            + (fill(stars, "#ffe25e") if selected else ""))


def products():
    yield Picture("promotion_bg.png", 360, 704, backdrop)
    yield Picture("window_corner_1.png", 40, 40, frame_corner)
    yield Picture("window_edge_1.png", 40, 40, partial(edge, 40, FRAME))
    yield Picture("window_main_1.png", 40, 40, lambda: fill(box(0, 0, 40, 40), PANE))
    yield Picture("tile_corner_1.png", 20, 20, partial(corner, 20, TILE_BORDER))
    yield Picture("tile_edge_1.png", 20, 20, partial(edge, 20, TILE_BORDER))
    for level in (1, 2, 3):
        for state, colour, selected, pressed in ((1, "#a98bee", False, False), (3, GO_GREEN, True, True),
                                                 (4, GO_GREEN, True, False)):
            yield button(f"minigame_button_{level}{state}.png", 82, 46, colour, partial(level_face, level, selected),
                         pressed=pressed, corner=12)
