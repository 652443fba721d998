"""The kinds of thing the asset build makes.

A family offers `products()`, an iterable of these. Listing them must be cheap: the work is in
the callables, which the build runs in parallel. Each kind gives a `recipe`, the bytes that decide its
files, so a product whose recipe has not changed is not made again.
"""
import subprocess
from dataclasses import dataclass
from typing import Callable


def run(*command, stdin=None):
    """Runs a tool and answers its output; its own complaint becomes the error."""
    done = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if done.returncode != 0:
        raise RuntimeError(f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def svg_document(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">{body}</svg>')


@dataclass(frozen=True)
class Picture:
    """A PNG, plain and "-hd". `draw` answers SVG elements for the box (0, 0) to (width, height)."""
    name: str
    width: int
    height: int
    draw: Callable[[], str]

    def files(self):
        return [self.name, self.name.removesuffix(".png") + "-hd.png"]

    def recipe(self):
        return svg_document(self.width, self.height, self.draw()).encode()

    def make(self, recipe, paths):
        for zoom, path in enumerate(paths, start=1):
            run("rsvg-convert", "--zoom", zoom, "--output", path, stdin=recipe)


@dataclass(frozen=True)
class Sound:
    """An ".ogg" and a ".caf" under one base name. `render` answers the bytes of a WAV file."""
    name: str
    render: Callable[[], bytes]

    def files(self):
        return [self.name + ".ogg", self.name + ".caf"]

    def recipe(self):
        return self.render()

    def make(self, recipe, paths):
        for path in paths:
            run("sox", "-R", "-t", "wav", "-", path, stdin=recipe)


@dataclass(frozen=True)
class Data:
    """Any other file, written as `content` answers it."""
    name: str
    content: Callable[[], bytes]

    def files(self):
        return [self.name]

    def recipe(self):
        return self.content()

    def make(self, recipe, paths):
        paths[0].write_bytes(recipe)
