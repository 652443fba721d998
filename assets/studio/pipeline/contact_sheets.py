"""Contact sheets: a family's finished pictures side by side, for looking at."""
import base64

from .products import run, svg_document

WIDTH, PAGE_HEIGHT, GAP, LABEL = 760, 640, 8, 10


def _pages(pictures):
    """Rows of (picture, x, y, scale), a page at a time."""
    page, x, y, row_height = [], GAP, GAP, 0
    for picture in pictures:
        scale = min(1, (WIDTH - 2 * GAP) / picture.width)
        width, height = max(picture.width * scale, 3.3 * len(picture.name)), picture.height * scale + LABEL
        if x + width > WIDTH:
            x, y, row_height = GAP, y + row_height + GAP, 0
        if page and x == GAP and y + height > PAGE_HEIGHT:
            yield page
            page, y = [], GAP
        page.append((picture, x, y, scale))
        x, row_height = x + width + GAP, max(row_height, height)
    if page:
        yield page


def write_sheets(family, pictures, resources, folder):
    folder.mkdir(parents=True, exist_ok=True)
    for number, page in enumerate(_pages(pictures), start=1):
        height = max(y + picture.height * scale for picture, _, y, scale in page) + LABEL + GAP
        body = f'<rect width="{WIDTH}" height="{height}" fill="#d9cfd8"/>'
        for picture, x, y, scale in page:
            data = base64.b64encode((resources / picture.files()[1]).read_bytes()).decode()
            box = f'x="{x}" y="{y}" width="{picture.width * scale}" height="{picture.height * scale}"'
            body += (f'<rect {box} fill="#efe3ea"/><image {box} xlink:href="data:image/png;base64,{data}"/>'
                     f'<text x="{x}" y="{y + picture.height * scale + 7}" font-size="6" '
                     f'font-family="Open Sans">{picture.name}</text>')
        run("rsvg-convert", "--unlimited", "--zoom", 2, "--output", folder / f"{family}-{number}.png",
            stdin=svg_document(WIDTH, height, body).encode())
