"""Glaze, poured over the top and running down the walls in heavy drips."""
import itertools
import random
from dataclasses import dataclass
from typing import Optional

import numpy as np

from studio.drawing.colours import LILAC, MINT, PINK, PLUM, SKY, SUN, WARM_WHITE, light, toast
from studio.drawing.paint import fill, line, soft_line
from studio.drawing.svg import blurred, clipped, without
from studio.props.trimmings import sprinkles

from .body import EDGE_WIDTH, cake_edge
from .curves import loop, rounded_off, tapered, trace

THICKNESS = 2.4


@dataclass(frozen=True)
class Glaze:
    colour: str
    sprinkles: tuple = ()
    alpha: Optional[float] = None  # a see-through glaze is drawn solid; the game makes it clear


GLAZES = {
    "strawberry": Glaze("#ff86b0", (WARM_WHITE, SUN, SKY, MINT)),
    "chocolate": Glaze("#6e3a26"),
    "vanilla": Glaze("#fff3df", (PINK, SUN, SKY, MINT, LILAC)),
    "bubblegum": Glaze("#62c9f2", (WARM_WHITE,)),
    "caramel": Glaze("#dd8c35"),
    "mint": Glaze("#7be0bf", ("#6e3a26",)),
    "grape": Glaze("#ae86ee", (WARM_WHITE, SUN)),
    "jelly": Glaze("#fa2a78", alpha=.7),
}


def _drips(wall, chance):
    """(centre, half width, length) of each drip; long and short ones take turns."""
    size = (wall.height / 80) ** .6
    places = wall.spread(32 * size)
    lengths = itertools.cycle((.44, .66, .38, .74, .47, .6, .36, .7))
    return [(u + chance.uniform(-2, 2), size * chance.uniform(8.2, 10),
             wall.height * (next(lengths) + chance.uniform(-.04, .04))) for u in (places[1:] + places[:-1]) / 2]


def _hem(wall, chance, drips):
    """The glaze's lower edge in wall spots: arches between necks that swell into drops."""
    corners = [(0, wall.height * .2)]
    for u, half, length in drips:
        arch = wall.height * chance.uniform(.13, .19)
        belly = max(length - half * 1.15, arch + 5)
        neck = half * (.66 if length > wall.height * .5 else .95)
        side = [(neck + 3, arch), (neck, arch + (belly - arch) * .45), (half * 1.08, belly), (half * .62, length)]
        corners += [(u - du, z) for du, z in side] + [(u + du, z) for du, z in reversed(side)]
    return rounded_off(corners + [(wall.length, wall.height * .2)])


def _drip_glints(wall, drips):
    path = ""
    for u, half, length in drips:
        bend = [(u - half * .34, max(length - half * 2.7, wall.height * .16)), (u - half * .66, length - half * 1.1),
                (u - half * .2, length - half * .42)]
        curve = wall.wrap(rounded_off(bend))
        path += tapered(curve, min(half * .3, np.ptp(wall.place([u - half, u + half], 0)[:, 0]) * .17))
    return fill(path, "#fff", .78)


def _curtain(wall, chance, colour):
    """The glaze on one wall, with its shadow on the sponge."""
    drips = _drips(wall, chance)
    spots = _hem(wall, chance, drips)
    hem = wall.wrap(spots)
    sheet = loop(np.vstack([hem, wall.level(-.3)[::-1]]))
    shadow = "".join(fill(loop(np.vstack([wall.wrap(spots + drop, -THICKNESS), wall.level(4, -THICKNESS)[::-1]])),
                          PLUM, .13) for drop in ((.8, 1.6), (1.6, 3.2)))
    roundness = (soft_line(trace(hem + (.9, .7)), toast(colour, .62), 8.5, .75)
                 + line(trace(hem + (-.2, .1)), light(colour, .3), 2.2, .3))
    outline = trace(np.vstack([wall.rim[:1], hem, wall.rim[-1:]]))
    return (shadow + wall.lit(sheet, colour) + clipped(roundness, sheet)
            + line(outline, cake_edge(colour), EDGE_WIDTH * .9) + _drip_glints(wall, drips))


def _reflection(body):
    """The window's light lying on the wet top."""
    angles = np.linspace(3.25, 4.35, 24)
    arc = body.flat(np.column_stack([np.cos(angles), np.sin(angles)]) * body.radii.min() * .84)
    pool = f'<ellipse cx="{-body.radius * .2:.1f}" cy="-6" rx="{body.radius * .42:.1f}" ry="{body.radius * .12:.1f}"/>'
    return (blurred(f'<g fill="#fff" opacity=".17">{pool}</g>', 4)
            + fill(tapered(arc[:17], body.radius * .04) + tapered(arc[18:], body.radius * .028), "#fff", .55))


def _sprinkles(body, chance, glaze):
    spots = []
    for spot in body.scatter(chance, int(body.radius * 1.1), nearest=.5, farthest=.92):
        if all(np.hypot(*(spot - other)) > 7.5 for other in spots):
            spots.append(spot)
    return sprinkles(spots, glaze.sprinkles, 1.95) if glaze.sprinkles else ""


def glazed(body, glaze):
    chance, coat = random.Random(glaze.colour), body.coated(THICKNESS)
    return ("".join(without(_curtain(wall, chance, glaze.colour), body.hiding(wall)) for wall in coat.walls)
            + coat.top(glaze.colour, _reflection(coat)) + coat.glints(3, .85) + _sprinkles(coat, chance, glaze))
