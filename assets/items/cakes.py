"""Steps 1 to 4: the base cake, its icing, the top tier and its icing, in five shapes."""
import functools
from dataclasses import dataclass
from typing import Callable

from studio import bakery
from studio.bakery.body import Body
from studio.bakery.cream import CREAMS, creamed
from studio.bakery.fondant import FONDANTS, fondant_mask, fondant_sheet
from studio.bakery.footprints import SHAPES
from studio.bakery.glaze import GLAZES, glazed
from studio.bakery.ribbon import ribboned
from studio.bakery.sponge import FLAVOURS
from studio.catalogue.free_items import HEADER_ICON, ICON
from studio.catalogue.records import Category, Item
from studio.drawing.svg import at
from studio.pipeline.products import Picture

PLAIN = "vanilla"  # the sponge under an icing in an icon
HEADER_FLAVOURS = dict(zip(SHAPES, ("rainbow", "chocolate", "strawberry", "blueberry", "lemon")))
HEADER_ICINGS = {"glaze": "chocolate", "cream": "rose", "fondant": "stars"}
HEADER_SCALE = .29
MODEL_RADIUS = 72  # icons show a small model of the cake, on which drips and piping are large enough to tell


@dataclass(frozen=True)
class Storey:
    """The base cake or the top tier: a step for its sponge, and the next for its icing."""
    step: int
    noun: str  # in the records' names
    stem: str  # in the files' names
    body: Callable[[str], Body]
    top: tuple
    centre: tuple
    sponge_size: tuple
    icing_size: tuple  # larger, because piping stands proud of the cake
    icon_foot: float  # where the centre of the cake's underside is in an icon
    icon_scale: float

    def picture(self, name, size, shape, paint):
        x, y = (side / 2 + top - centre for side, top, centre in zip(size, self.top, self.centre))
        return Picture(name, *size, lambda: at(x, y, paint(self.body(shape))))

    def model(self, shape, height, **view):
        footprint = self.body(shape).footprint
        return Body(footprint * MODEL_RADIUS / abs(footprint[:, 0]).max(), height, **view)

    def icon(self, name, shape, flavour, iced=None):
        def draw():
            model = self.model(shape, 56)
            return at(ICON / 2, self.icon_foot - model.height * self.icon_scale, bakery.layer(model, flavour, iced),
                      self.icon_scale)
        return Picture(name, ICON, ICON, draw)

    def header_icon(self, name, shape, flavour, iced=None):
        """A bare sponge is seen from higher up, to show its shape; an iced one from the side, to show its icing."""
        def draw():
            model = self.model(shape, 62) if iced else self.model(shape, 46, tilt=.62)
            middle = (model.rim[:, 1].min() + model.rim[:, 1].max() + model.height) / 2
            return at(HEADER_ICON / 2, HEADER_ICON / 2 - middle * HEADER_SCALE, bakery.layer(model, flavour, iced),
                      HEADER_SCALE)
        return Picture(name, HEADER_ICON, HEADER_ICON, draw)


# The base's icons stand on the plate that the pop-up draws under them.
BASE = Storey(1, "cake", "dough", bakery.base_body, bakery.BASE_TOP, (160, 323), (260, 182), (280, 220), 71.5, .57)
TIER = Storey(3, "tier", "tier", bakery.tier_body, bakery.TIER_TOP, (160, 256), (170, 130), (180, 152), 79, .64)


def _sponges(storey, number, shape):
    items = [Item(f"{storey.noun}_shape{number}_{n}", storey.icon(f"{storey.stem}_{shape}_menu_{n}.png", shape, name),
                  storey.picture(f"{storey.stem}_{number}_{shape}_{n}.png", storey.sponge_size, shape,
                                 functools.partial(bakery.layer, flavour=name)),
                  centre=storey.centre, shape=number)
             for n, name in enumerate(FLAVOURS, start=1)]
    icon = storey.header_icon(f"{storey.stem}_{number}_navigator_1.png", shape, HEADER_FLAVOURS[shape])
    return Category(f"{storey.noun}s_shape{number}", storey.step, icon, items, shape=number)


def _icings(storey, number, shape):
    """The three headers of icings for one shape."""
    mask = storey.picture(f"{storey.stem}_{shape}_mask.png", storey.icing_size, shape, fondant_mask)
    # Each choice: the icing as the bakery names it, what paints its picture, and its record's further fields.
    choices = {
        "glaze": [(("glaze", name), functools.partial(glazed, glaze=glaze), {"alpha": glaze.alpha})
                  for name, glaze in GLAZES.items()],
        "cream": [(("cream", name), functools.partial(creamed, cream=cream), {}) for name, cream in CREAMS.items()]
        + [(("ribbon", None), ribboned, {"eatable": False})],
        "fondant": [(("fondant", name), functools.partial(fondant_sheet, fondant=fondant), {"mask": mask})
                    for name, fondant in FONDANTS.items()],
    }
    for kind, icings in choices.items():
        header, stem = f"{storey.noun}_{kind}_shape{number}", f"{storey.stem}_{kind}_{shape}"
        items = [Item(f"{header}_{n}", storey.icon(f"{stem}_menu_{n}.png", shape, PLAIN, iced),
                      storey.picture(f"{stem}_{n}.png", storey.icing_size, shape, paint),
                      centre=storey.centre, shape=number, **fields)
                 for n, (iced, paint, fields) in enumerate(icings, start=1)]
        icon = storey.header_icon(f"{stem}_navigator.png", shape, PLAIN, (kind, HEADER_ICINGS[kind]))
        yield Category(header, storey.step + 1, icon, items, shape=number)


def categories():
    for storey in (BASE, TIER):
        for number, shape in enumerate(SHAPES, start=1):
            yield _sponges(storey, number, shape)
        for number, shape in enumerate(SHAPES, start=1):
            yield from _icings(storey, number, shape)
