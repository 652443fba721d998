"""Makes products in parallel, and only those that are out of date.

The ledger beside the resource folder holds a fingerprint for each product: of its recipe, of the code that turns
recipes into files, and of the files themselves. So a lost ledger or an interrupted build costs nothing but time.
"""
import hashlib
import json
import multiprocessing
import tempfile
from pathlib import Path

from . import products
from .families import SourceError, blaming

MAKERS = Path(products.__file__).read_bytes()

_jobs = []  # the forked workers inherit it, so products need not be picklable


def _fingerprint(recipe, paths):
    parts = [MAKERS, recipe, *(path.read_bytes() for path in paths)]
    return hashlib.sha256(b"".join(hashlib.sha256(part).digest() for part in parts)).hexdigest()


def _read_ledger(path):
    try:
        ledger = json.loads(path.read_bytes())
    except (OSError, ValueError):
        return {}
    return ledger if isinstance(ledger, dict) else {}


def _refresh(product, out, known):
    """Makes the product unless it has the `known` fingerprint. Answers its fingerprint and whether it was made."""
    recipe, paths = product.recipe(), [out / name for name in product.files()]
    if all(path.is_file() for path in paths) and _fingerprint(recipe, paths) == known:
        return known, False
    with tempfile.TemporaryDirectory(dir=out.parent) as scratch:
        drafts = [Path(scratch) / path.name for path in paths]
        product.make(recipe, drafts)
        for draft, path in zip(drafts, paths):
            path.parent.mkdir(parents=True, exist_ok=True)
            draft.replace(path)
    return _fingerprint(recipe, paths), True


def _work(task):
    """Answers (name, fingerprint, whether it was made, error)."""
    index, out, known = task
    module, product = _jobs[index]
    try:
        with blaming(module, f"make {product.name}"):
            return product.name, *_refresh(product, out, known), None
    except SourceError as error:
        return product.name, None, False, str(error)


def make_all(jobs, out, workers=None):
    """Brings the files of every (module, product) up to date in the folder `out`. Answers how many were made."""
    out.mkdir(parents=True, exist_ok=True)
    ledger_path = out.with_name(out.name + "-recipes.json")
    ledger = _read_ledger(ledger_path)
    _jobs[:] = jobs
    tasks = [(index, out, ledger.get(product.name)) for index, (_, product) in enumerate(_jobs)]
    made, errors = 0, []
    with multiprocessing.get_context("fork").Pool(workers) as pool:
        for done, (name, fingerprint, was_made, error) in enumerate(pool.imap_unordered(_work, tasks), start=1):
            ledger[name] = fingerprint
            made += was_made
            errors += filter(None, [error])
            if done % 100 == 0:
                print(f"pictures and sounds: {done} of {len(tasks)}", flush=True)
    ledger_path.write_text(json.dumps(ledger, sort_keys=True))
    if errors:
        raise SourceError("\n".join([*sorted(errors)[:5], f"{len(errors)} of {len(tasks)} products failed"]))
    return made


def remove_strays(jobs, out):
    """Deletes every file in `out` that none of the jobs makes."""
    wanted = {out / name for _, product in jobs for name in product.files()}
    for path in out.rglob("*"):
        if path.is_file() and path not in wanted:
            path.unlink()
