#!/usr/bin/python3
"""Makes the resource folder from the families of pictures and sounds in items/, scenery/ and sounds/."""
import argparse
import sys
from pathlib import Path

from studio.catalogue.records import catalogue_json
from studio.drawing import fonts
from studio.pipeline.contact_sheets import write_sheets
from studio.pipeline.families import SourceError, claim, find_families, load_family
from studio.pipeline.making import make_all, remove_strays
from studio.pipeline.products import Data, Picture

HERE = Path(__file__).resolve().parent
# Within a step the category bar follows this order.
ITEM_FAMILIES = ["cakes", "toppers", "candles", "marzipan", "fruit", "sweets", "cream", "flowers", "toys"]


def common_files(categories):
    """What belongs to no one family. `categories` holds each family's, by its name."""
    for family in categories:
        if categories[family] and family not in ITEM_FAMILIES:
            raise SourceError(f"items/{family}.py has no place in ITEM_FAMILIES of build.py")
    in_order = sorted((each for family in ITEM_FAMILIES for each in categories[family]), key=lambda each: each.step)
    return [Data("catalogue.json", lambda: catalogue_json(in_order)),
            Data("OpenSans-Bold.ttf", fonts.OPEN_SANS_BOLD.read_bytes),
            Data("FredokaOne-Regular.ttf", fonts.rounded_font().read_bytes)]


def build(options):
    modules = find_families(HERE)
    for family in options.families:
        if family not in modules:
            raise SourceError(f"there is no family {family}, only {', '.join(sorted(modules))}")
    fonts.rounded_font()  # fetched once, before the workers start

    claimed, categories = {}, {}
    for family in dict.fromkeys(options.families or modules):
        products, categories[family] = load_family(modules[family])
        claim(claimed, modules[family], products)
    if not options.families:
        claim(claimed, "build", common_files(categories))

    jobs, out = list(claimed.values()), options.out.resolve()
    made = make_all(jobs, out, options.jobs)
    if not options.families:
        remove_strays(jobs, out)
    print(f"pictures and sounds: {made} made, {len(jobs) - made} up to date")

    if options.sheets:
        for family, module in modules.items():
            pictures = [product for owner, product in jobs if owner == module and isinstance(product, Picture)]
            write_sheets(family, pictures, out, options.sheets)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=HERE.parent / "build" / "resources",
                        help="the resource folder; a whole build deletes any other file in it")
    parser.add_argument("--sheets", type=Path, help="also write contact sheets into this folder")
    parser.add_argument("--jobs", type=int, help="how many products to make at once (default: one for each core)")
    parser.add_argument("families", nargs="*", help="make only these, such as fruit or room")
    try:
        build(parser.parse_args())
    except SourceError as error:
        sys.exit(str(error))


if __name__ == "__main__":
    main()
