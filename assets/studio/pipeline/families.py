"""Finds the families: the modules in items/, scenery/ and sounds/, each known by its bare name.

A family in items/ offers `categories()`, and one in scenery/ or sounds/ `products()`.
"""
import contextlib
import importlib
import pkgutil
import traceback

PACKAGES = ("sounds", "items", "scenery")  # the sounds take longest, so they start first


class SourceError(Exception):
    """Something is wrong in the sources; the message says in which."""


@contextlib.contextmanager
def blaming(module, task):
    """Turns whatever a family does wrong into a SourceError that names its file."""
    try:
        yield
    except Exception:
        raise SourceError(f"{module.replace('.', '/')}.py failed to {task}:\n{traceback.format_exc()}") from None


def find_families(root):
    """Each family's module name, by the family's name."""
    modules = {}
    for package in PACKAGES:
        for found in pkgutil.iter_modules([str(root / package)]):
            if found.ispkg:  # the drawings of a family that is too large for one file
                continue
            if found.name in modules:
                raise SourceError(f"{package}.{found.name} has the same name as {modules[found.name]}")
            modules[found.name] = f"{package}.{found.name}"
    return modules


def load_family(module):
    """The family's products and its categories."""
    with blaming(module, "load"):
        family = importlib.import_module(module)
        if not module.startswith("items."):
            return list(family.products()), []
        categories = list(family.categories())
        return [picture for category in categories for picture in category.pictures()], categories


def claim(jobs, module, products):
    """Enters products into `jobs`, a dictionary of (module, product) by name. One may be listed several times."""
    for product in products:
        owner, first = jobs.setdefault(product.name, (module, product))
        if first is not product:
            raise SourceError(f"{product.name} is made twice: by {owner} and by {module}")
