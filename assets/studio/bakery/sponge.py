"""The baked cake: layers of crumbly sponge with filling between them, under a gently domed crust."""
import random
from dataclasses import dataclass
from typing import Optional

import numpy as np

from studio.drawing.colours import LILAC, MINT, PINK, PLUM, SKY, SUN, brighten, mix, toast
from studio.drawing.lighting import plump
from studio.drawing.paint import fill, line, radial, soft_line, washed
from studio.drawing.svg import blurred, clipped, stamps

from .curves import dashes, loop, tapered, trace

WHIPPED = "#fff6e4"
STRAWBERRY = (plump("M0-5C3-5 6 1 5.2 3.4 4 5.6-4 5.6-5.2 3.4-6 1-3-5 0-5Z", "#f2385a", .5)
              + '<path d="M0-2.6C1.4-2 3 2 2 3.6H-2C-3 2-1.4-2 0-2.6Z" fill="#ffb9b9"/>'
              + line("M0-.6v4", "#fff0e8", 1))
BLUEBERRY = plump('<circle r="4.2"/>', "#5560c4", .5) + line("M-2.2-.8q.3-1.4 1.6-1.6", "#dfe4ff", 1)
RASPBERRY = plump("".join(f'<circle cx="{x}" cy="{y}" r="1.9"/>' for x, y in (
    (-1.4, -2.6), (1.4, -2.6), (-2.8, 0), (2.8, 0), (-2.6, 2.6), (2.6, 2.6), (0, -.2), (0, 2.8))), "#ee4472", .4)
DARK_CHERRY = plump('<circle r="4.4"/>', "#c81e46", .5) + line("M-2.4-.8q.3-1.4 1.6-1.7", "#ffe3e8", 1.1)


@dataclass(frozen=True)
class Flavour:
    layers: tuple  # the sponge's colours, from the top
    fillings: tuple  # one fewer
    crust: str
    fruit: Optional[str] = None  # a drawing, set into the first filling
    specks: tuple = ()  # the colours of what is baked into the sponge


FLAVOURS = {
    "vanilla": Flavour(("#fbd67f",) * 3, (WHIPPED, "#f2456b"), "#eda445"),
    "chocolate": Flavour(("#8d5536",) * 3, (WHIPPED, "#d9a06b"), "#7a452b", DARK_CHERRY, ("#4d2720",)),
    "strawberry": Flavour(("#ffadc0",) * 3, (WHIPPED, "#f2456b"), "#f989a5", STRAWBERRY),
    "rainbow": Flavour(("#ff8794", "#ffb65e", "#ffe470", "#8fdf8e", "#7ccbf5"), (WHIPPED,) * 4, "#f9788c",
                       specks=(WHIPPED, SUN, SKY, MINT, LILAC, PINK)),
    "lemon": Flavour(("#fff08e",) * 3, ("#ffc226", WHIPPED), "#fbd348", specks=("#f5a623",)),
    "red velvet": Flavour(("#d43a50",) * 4, (WHIPPED,) * 3, "#c22f48"),
    "pistachio": Flavour(("#c1e387",) * 3, (WHIPPED, "#ff9dbb"), "#a2cf63", RASPBERRY, ("#6ba345",)),
    "blueberry": Flavour(("#c4a9f4",) * 3, (WHIPPED, "#7d5bd0"), "#a988e8", BLUEBERRY, ("#6b54b8",)),
}


def _ripple(wall, chance, size):
    """A gentle unevenness along the wall."""
    return size * sum(np.sin(wall.u / length + chance.uniform(0, 7)) * share
                      for length, share in ((7.3, .6), (3.4, .4), (1.9, .2)))


def _crumb(wall, chance, colour, top, bottom):
    """The pores and pale crumbs of one layer."""
    svg = ""
    for area_each, width, tint, opacity in ((26, 1, brighten(colour, .6), .5), (30, .8, toast(colour, .6), .42),
                                            (150, 1.6, toast(colour, .6), .5)):
        count = int(wall.length * (bottom - top) / area_each) + 1
        spots = wall.wrap([(chance.uniform(1, wall.length - 1), chance.uniform(top + 1, bottom - 1))
                           for _ in range(count)], out=-1)
        pores = dashes(spots, [(chance.uniform(-1, 1), chance.uniform(-.4, .4)) for _ in spots])
        if width > 1:  # a large pore's lower lip catches the light
            svg += f'<g transform="translate(.2 .7)">{line(pores, brighten(colour, .5), width, .5)}</g>'
        svg += line(pores, tint, width, opacity)
    return svg


def _specks(spots, chance, colours):
    return "".join(line(dashes(share, [(chance.uniform(-1.2, 1.2), chance.uniform(-.5, .5)) for _ in share]),
                        colour, 2, .85)
                   for n, colour in enumerate(colours) if len(share := spots[n::len(colours)]))


def _filling(wall, chance, colour, depth, thickness):
    """A layer of cream or jam, squeezed out a little between two sponges."""
    top = depth - thickness / 2 + _ripple(wall, chance, thickness * .07)
    bottom = depth + thickness / 2 + _ripple(wall, chance, thickness * .15)
    band, middle = wall.band(top, bottom, out=1.1), (top + bottom) / 2
    svg = (fill(wall.band(top - .7, bottom + 2), PLUM, .1) + fill(wall.band(top, bottom + 1), PLUM, .14)
           + line(band, toast(colour, .6), .9) + wall.lit(band, colour))
    svg += "".join(fill(wall.band(bottom - thickness * share, bottom, out=1.1), toast(colour, .7), .16)
                   for share in (.36, .18))
    shine = wall.level((top + middle) / 2, out=.5)
    starts = [n for n in range(2, len(shine) - 14, 19) if wall.tones[n + 6] > -.2]
    return svg + fill("".join(tapered(shine[n:n + chance.randint(7, 14)], thickness * .2) for n in starts), "#fff", .6)


def _wall(wall, chance, flavour):
    cuts = np.linspace(0, wall.height, len(flavour.layers) + 1)
    cuts[1:-1] += wall.height * .015
    svg = ""
    for colour, top, bottom in zip(flavour.layers, cuts, cuts[1:]):
        svg += wall.lit(wall.band(top, bottom), colour) + _crumb(wall, chance, colour, top, bottom)
    if len(flavour.specks) == 1:
        spots = [(u, chance.uniform(5, wall.height - 3)) for u in wall.spread(4)]
        svg += _specks(wall.wrap(spots, out=-2.5), chance, flavour.specks)
    svg += wall.lit(wall.band(0, 3.4 + _ripple(wall, chance, .8)), toast(flavour.crust, .14))
    foot = toast(flavour.layers[-1], .3)
    svg += wall.lit(wall.band(wall.height - 2.6 + _ripple(wall, chance, .6), wall.height), foot)
    svg += wall.foot_shade(foot) + wall.edge(mix(flavour.crust, foot, .5))
    thickness = wall.height * .42 / len(flavour.layers) ** 1.1
    for n, (colour, depth) in enumerate(zip(flavour.fillings, cuts[1:])):
        svg += _filling(wall, chance, colour, depth, thickness * (1.3 if flavour.fruit and n == 0 else 1))
    if flavour.fruit:
        size = thickness / 8
        svg += stamps((flavour.fruit, wall.stuck_on(u, cuts[1], size)) for u in wall.spread(17 * size)[1:-1])
    return svg


def _crust(body, chance, flavour):
    """The top: darker where it met the tin, paler where it rose."""
    crust, face = flavour.crust, loop(body.rim)
    risen = mix(crust, flavour.layers[0], .55)
    dome = loop(body.inset(5) * .95 - (1, 2.6))
    svg = blurred(washed(dome, radial(brighten(risen, .46), brighten(risen, .16), crust, radius=.72)), 2)
    svg += "".join(soft_line(trace(wall.level(-.6)), brighten(risen, .3), 3.4, .7) for wall in body.walls)
    for tint, width, opacity in ((toast(crust, .5), .9, .34), (brighten(risen, .7), .9, .5)):
        spots = body.scatter(chance, int(body.radius ** 2 / 55), farthest=.98)
        svg += line(dashes(spots, [(chance.uniform(-1.2, 1.2), 0) for _ in spots]), tint, width, opacity)
    svg += _specks(body.scatter(chance, int(body.radius ** 2 / 700) * (1 + len(flavour.specks))), chance,
                   flavour.specks)
    return fill(face, toast(crust, .1)) + clipped(svg, face) + body.far_edge(crust)


def baked(body, flavour):
    chance = random.Random(flavour.crust)
    return body.shadow() + "".join(_wall(wall, chance, flavour) for wall in body.walls) + _crust(body, chance, flavour)
