"""Decorations are drawn around their foot: the origin is where they touch the cake, and up is negative."""
from dataclasses import dataclass
from typing import Callable

from studio.drawing.lighting import contact_shadow
from studio.drawing.svg import at

from .free_items import free_item, header_icon
from .records import Category


@dataclass(frozen=True)
class Decoration:
    """Calling it draws it into the box (0, 0) to (width, height), standing on its shadow."""
    width: int
    height: int
    shadow: float  # half the width of the contact shadow; 0 when the body draws its own
    body: Callable[[], str]

    @property
    def foot(self):
        """The origin's distance from the top of the box, which leaves room for the shadow below."""
        return self.height - max(1.5, self.shadow * .22)

    def placed(self, x, y, scale=1):
        """The drawing with its foot at (x, y)."""
        shadow = contact_shadow(0, -self.shadow * .08, self.shadow, .54) if self.shadow else ""
        return at(x, y, shadow + self.body(), scale)

    def __call__(self):
        return self.placed(self.width / 2, self.foot)

    def item(self, family, number, **fields):
        return free_item(family, number, self.width, self.height, self, sound="floop", **fields)


def decoration(width, height, shadow):
    """Makes a Decoration of the function that draws its body."""
    return lambda body: Decoration(width, height, shadow, body)


def numbered(family, decorations, flipped=()):
    return [each.item(family, number, flip=each in flipped) for number, each in enumerate(decorations, start=1)]


def category(name, icon_number, emblem, items):
    """A header of the decorating step; the decoration `emblem` is its icon."""
    icon = header_icon(f"objects_navigator_{icon_number}.png", emblem.width, emblem.height, emblem)
    return Category(name, 5, icon, items)
