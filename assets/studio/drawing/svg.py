"""Moving, cutting and repeating drawings.

Wherever a function takes `shapes`, they are either path data (see outlines.py) or unpainted elements (see shapes.py).
"""
import hashlib


def points(pairs):
    return " ".join(f"{x:.2f},{y:.2f}" for x, y in pairs)


def _are_elements(shapes):
    return shapes.startswith("<")


def styled(shapes, attributes=""):
    """The element that draws `shapes` with these attributes."""
    return f"<g {attributes}>{shapes}</g>" if _are_elements(shapes) else f'<path d="{shapes}" {attributes}/>'


def at(x, y, body, scale=1, turn=0):
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({scale:.4f})">{body}</g>'


def mirrored(body, about=0):
    return f'<g transform="matrix(-1 0 0 1 {2 * about} 0)">{body}</g>'


def squashed(body, share):
    return f'<g transform="scale(1 {share})">{body}</g>'


def faded(body, opacity):
    return f'<g opacity="{opacity:.2f}">{body}</g>'


def define(tag, attributes, content):
    """A definition named after its own content, so drawings combine without clashing ids.

    Answers (the element to put into the drawing, the url that refers to it)."""
    name = "d" + hashlib.sha1(f"{tag}{attributes}{content}".encode()).hexdigest()[:10]
    return f'<defs><{tag} id="{name}" {attributes}>{content}</{tag}></defs>', f"url(#{name})"


def blurred(body, radius):
    defs, url = define("filter", 'x="-100%" y="-150%" width="300%" height="400%" color-interpolation-filters="sRGB"',
                       f'<feGaussianBlur stdDeviation="{radius}"/>')
    return f'{defs}<g filter="{url}">{body}</g>'


def clipped(body, shapes):
    defs, url = define("clipPath", "", shapes if _are_elements(shapes) else styled(shapes))
    return f'{defs}<g clip-path="{url}">{body}</g>'


def stamps(placed):
    """Many copies of a few drawings, each given as (drawing, SVG transform) and defined only once."""
    definitions, copies = {}, ""
    for drawing, transform in placed:
        if drawing not in definitions:
            definitions[drawing] = define("g", "", drawing)
        reference = definitions[drawing][1].removeprefix("url(").removesuffix(")")
        copies += f'<use xlink:href="{reference}" transform="{transform}"/>'
    return "".join(defs for defs, _ in definitions.values()) + copies


def without(drawing, paths):
    """The drawing with everything inside the paths cut away."""
    for path in paths:
        drawing = clipped(drawing, f'<path clip-rule="evenodd" d="M-999-999H999V999H-999Z{path}"/>')
    return drawing
