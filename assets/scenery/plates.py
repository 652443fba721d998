"""The plate under the cake, and the small one under the cakes of the item pop-up."""
from studio.bakery import PLATE_FACE, cake_plate
from studio.bakery.china import plate
from studio.drawing.svg import at
from studio.pipeline.products import Picture

PLATE_PICTURE_TOP = 370 - 134 / 2


def products():
    return [Picture("cake-plate.png", 319, 134, lambda: at(159.5, PLATE_FACE[1] - PLATE_PICTURE_TOP, cake_plate())),
            Picture("cake-plate-menu.png", 120, 51, lambda: at(60, 24, plate(54, scallops=20)))]
