"""Items that are placed by dragging: one drawing gives the picture and its icon."""
from studio.drawing.svg import at
from studio.pipeline.products import Picture

from .records import Item

ICON, HEADER_ICON = 120, 60


def fitted(name, side, width, height, draw, fill):
    """A square picture showing a width x height drawing large, whole and centred."""
    scale = side * fill / max(width, height)
    return Picture(name, side, side,
                   lambda: at((side - width * scale) / 2, (side - height * scale) / 2, draw(), scale))


def header_icon(name, width, height, draw):
    return fitted(name, HEADER_ICON, width, height, draw, fill=.72)


def free_item(family, number, width, height, draw, **fields):
    """The item "<family>_<number>". It stands on the bottom centre of its width x height picture."""
    return Item(f"{family}_{number}",
                icon=fitted(f"{family}_menu_{number}.png", ICON, width, height, draw, fill=.76),
                picture=Picture(f"{family}_{number}.png", width, height, draw), **fields)
