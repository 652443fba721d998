"""The two font files. Fredoka One comes from npm, pinned by checksum; without it the bold text font stands in."""
import functools
import hashlib
import sys
import tarfile
import tempfile
from pathlib import Path

from studio.pipeline.products import run

OPEN_SANS_BOLD = Path("/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf")
FREDOKA_PACKAGE = "@expo-google-fonts/fredoka-one@0.2.3"
FREDOKA_MEMBER = "package/FredokaOne_400Regular.ttf"
FREDOKA_SHA256 = "b8872191d5632ad3d98e72dc75d3621d14dfc230d41ba6ed540cffbabc0548c0"
DOWNLOADS = Path(__file__).resolve().parents[3] / "build" / "downloads"


def _download_fredoka():
    with tempfile.TemporaryDirectory() as folder:
        run("npm", "pack", "--silent", "--fetch-retries=0", "--fetch-timeout=30000",
            "--pack-destination", folder, FREDOKA_PACKAGE)
        with tarfile.open(next(Path(folder).glob("*.tgz"))) as package:
            font = package.extractfile(FREDOKA_MEMBER).read()
    if hashlib.sha256(font).hexdigest() != FREDOKA_SHA256:
        raise RuntimeError("its checksum is not the pinned one")
    return font


@functools.cache
def rounded_font():
    """The path of the rounded display font."""
    path = DOWNLOADS / "FredokaOne-Regular.ttf"
    if not path.exists():
        try:
            font = _download_fredoka()
        except (OSError, RuntimeError) as error:
            print(f"Fredoka One is not to be had ({error}); Open Sans Bold stands in", file=sys.stderr)
            return OPEN_SANS_BOLD
        DOWNLOADS.mkdir(parents=True, exist_ok=True)
        path.write_bytes(font)
    return path
