"""Step 6: the toys, each with its own sound."""
from studio.catalogue.free_items import free_item, header_icon
from studio.catalogue.records import Category

from .toybox.playthings import ball, drum, duck, robot, spinning_top, trumpet, xylophone
from .toybox.vehicles import boat, car, plane, rocket, train

TOYS = {"duck": duck, "train": train, "robot": robot, "drum": drum, "car": car, "rocket": rocket, "ball": ball,
        "trumpet": trumpet, "plane": plane, "boat": boat, "xylophone": xylophone, "spinning_top": spinning_top}
FLIPPED = (car,)  # so that not all the traffic goes the same way


def categories():
    items = [free_item("toy", number, toy.width, toy.height, toy, sound=sound, flip=toy in FLIPPED)
             for number, (sound, toy) in enumerate(TOYS.items(), start=1)]
    return [Category("toy", 6, header_icon("toy_navigator_1.png", duck.width, duck.height, duck), items)]
