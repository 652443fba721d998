#!/usr/bin/python3
"""Makes the resource folder from the sources beside this file.

Every module in items/ may offer `categories()`, and every module in scenery/ and sounds/ `products()`.
"""
import argparse
import hashlib
import importlib
import json
import multiprocessing
import pkgutil
import sys
import tempfile
import traceback
from pathlib import Path

from studio import fonts
from studio.catalogue import catalogue_json
from studio.products import Data, Picture
from studio.sheets import write_sheets

HERE = Path(__file__).resolve().parent
# Within a step the category bar follows this order.
ITEM_FAMILIES = ["cakes", "toppers", "candles", "marzipan", "fruit", "sweets", "cream", "flowers", "toys"]

jobs = []  # (family, product); the forked workers inherit it, so products need not be picklable


def modules_in(package, wanted):
    names = [found.name for found in pkgutil.iter_modules([str(HERE / package)])]
    return {name: importlib.import_module(f"{package}.{name}") for name in names if not wanted or name in wanted}


def collect(wanted):
    """Every product of the wanted families (all, when none is named), each file once."""
    found, categories = {}, []
    items = modules_in("items", wanted)
    for family in filter(items.__contains__, ITEM_FAMILIES):
        for category in items[family].categories():
            categories.append(category)
            found.update({picture.name: (family, picture) for picture in category.pictures()})
    for package in ("sounds", "scenery"):
        for family, module in modules_in(package, wanted).items():
            found.update({product.name: (family, product) for product in getattr(module, "products", list)()})
    if not wanted:
        categories.sort(key=lambda category: category.step)
        for data in (Data("catalogue.json", lambda: catalogue_json(categories)),
                     Data("OpenSans-Bold.ttf", fonts.OPEN_SANS_BOLD.read_bytes),
                     Data("FredokaOne-Regular.ttf", fonts.rounded_font().read_bytes)):
            found[data.name] = ("build", data)
    return list(found.values())


def make(job):
    """Makes one product unless its files come from the same recipe. Answers (name, digest, made, error)."""
    index, out, known = job
    family, product = jobs[index]
    try:
        recipe = product.recipe()
        digest = hashlib.sha256(recipe).hexdigest()
        paths = [out / name for name in product.files()]
        if digest == known and all(path.exists() for path in paths):
            return product.name, digest, False, None
        with tempfile.TemporaryDirectory(dir=out.parent) as scratch:
            drafts = [Path(scratch) / path.name for path in paths]
            product.make(recipe, drafts)
            for draft, path in zip(drafts, paths):
                path.parent.mkdir(parents=True, exist_ok=True)
                draft.replace(path)
        return product.name, digest, True, None
    except Exception:  # whatever a source does wrong, say which one it was
        return product.name, None, False, f"{family}.py failed to make {product.name}:\n{traceback.format_exc()}"


def remove_strays(out):
    wanted = {out / name for _, product in jobs for name in product.files()}
    for path in out.rglob("*"):
        if path.is_file() and path not in wanted:
            path.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, default=HERE.parent / "build" / "resources")
    parser.add_argument("--sheets", type=Path, help="also write contact sheets into this folder")
    parser.add_argument("--jobs", type=int)
    parser.add_argument("families", nargs="*", help="make only these (module names)")
    options = parser.parse_args()

    out = options.out.resolve()
    out.mkdir(parents=True, exist_ok=True)
    ledger = out.with_name(out.name + "-recipes.json")
    digests = json.loads(ledger.read_text()) if ledger.exists() else {}
    fonts.rounded_font()  # fetched once, before the workers start
    jobs.extend(collect(options.families))

    made, errors = 0, []
    with multiprocessing.get_context("fork").Pool(options.jobs) as pool:
        work = [(index, out, digests.get(product.name)) for index, (_, product) in enumerate(jobs)]
        for done, (name, digest, was_made, error) in enumerate(pool.imap_unordered(make, work), start=1):
            digests[name] = digest
            made += was_made
            errors += filter(None, [error])
            if done % 100 == 0:
                print(f"pictures and sounds: {done} of {len(jobs)}", flush=True)
    ledger.write_text(json.dumps(digests))
    if errors:
        sys.exit("\n".join(errors[:5]))
    if not options.families:
        remove_strays(out)
    print(f"pictures and sounds: {made} made, {len(jobs) - made} up to date")

    if options.sheets:
        for family in dict.fromkeys(family for family, _ in jobs):
            pictures = [product for owner, product in jobs if owner == family and isinstance(product, Picture)]
            write_sheets(family, pictures, out, options.sheets)


if __name__ == "__main__":
    main()
