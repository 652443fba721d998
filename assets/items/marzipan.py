"""Step 5: the marzipan animals."""
from studio.catalogue.decorations import category
from studio.catalogue.free_items import free_item

from .animals.faraway import dinosaur, elephant, lion, penguin, unicorn
from .animals.homely import bear, bunny, cat, frog, owl, piglet, puppy

ANIMALS = (bear, bunny, cat, puppy, unicorn, dinosaur, elephant, lion, piglet, frog, penguin, owl)
FLIPPED = (dinosaur,)  # so that he meets the unicorn face to face


def categories():
    items = [free_item("marzipan", number, animal.width, animal.height, animal, sound="floop", flip=animal in FLIPPED)
             for number, animal in enumerate(ANIMALS, start=1)]
    return [category("marzipan", 2, bear, items)]
