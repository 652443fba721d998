"""The item catalogue's form. One table gives both the records and the pictures they name."""
import json
from dataclasses import dataclass
from typing import Optional, Sequence

from studio.pipeline.products import Picture


@dataclass(frozen=True)
class Item:
    """Something to put on the cake: fixed when it has a `centre`, otherwise placed by dragging."""
    name: str
    icon: Picture
    picture: Picture
    centre: Optional[tuple] = None
    shape: Optional[int] = None
    mask: Optional[Picture] = None
    alpha: Optional[float] = None
    eatable: bool = True
    flip: bool = False
    sound: Optional[str] = None  # a base name; the game adds the platform's ending
    candle_x_offset: Optional[float] = None


@dataclass(frozen=True)
class Category:
    """A header of the category bar with the items of its pop-up."""
    name: str
    step: int
    icon: Picture
    items: Sequence[Item]
    shape: Optional[int] = None

    def pictures(self):
        yield self.icon
        for item in self.items:
            yield from filter(None, (item.icon, item.picture, item.mask))


def _record(name, step, parent, icon, **fields):
    record = {"name": name, "step": step, "parent": parent, "image_file_name": icon.name,
              "image_width": icon.width, "image_height": icon.height, "stick_to_out_image_y": 0, **fields}
    return {key: value for key, value in record.items() if value is not None}


def _item_record(category, item, index):
    fixed = item.centre is not None
    x, y = item.centre or (0, 0)
    return _record(item.name, category.step, category.name, item.icon, index=index, selectable=True,
                   out_image=item.picture.name, out_image_width=item.picture.width,
                   out_image_height=item.picture.height, is_out_image_fixed=fixed, out_image_x=x, out_image_y=y,
                   shape=item.shape, mask=(item.mask and item.mask.name) if fixed else False,
                   reference_point=None if fixed else "bottom_center", candle_x_offset=item.candle_x_offset,
                   eatable=item.eatable, fx_sound=item.sound, flip=item.flip or None, alpha=item.alpha)


def catalogue_json(categories):
    records = []
    for index, category in enumerate(categories, start=1):
        records.append(_record(category.name, category.step, "", category.icon, index=index, selectable=False,
                               out_image="", out_image_width=0, out_image_height=0, shape=category.shape, mask=True))
        records += [_item_record(category, item, n) for n, item in enumerate(category.items, start=1)]
    return json.dumps(records, indent=1).encode()
