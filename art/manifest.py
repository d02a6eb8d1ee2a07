"""Reads manifest.txt, the one list of everything that the game shows and plays."""

import re
import shlex
from dataclasses import dataclass
from pathlib import Path

ART = Path(__file__).resolve().parent

# Word pictures are laid out at 540 units and shown at a fifth of that.
PICTURE_SIZE = (540, 540)


@dataclass(frozen=True)
class Asset:
    name: str
    source: str
    word: str | None  # what a word picture shows
    size: tuple[int, int] | None  # of an image, in design units
    values: dict[str, str]  # fill the source's ${placeholders}


def read() -> list[Asset]:
    assets = []
    for line in (ART / "manifest.txt").read_text().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        name, kind, source, *values = shlex.split(line)
        word, size = None, None
        if match := re.fullmatch(r"(\d+)x(\d+)", kind):
            size = (int(match[1]), int(match[2]))
        elif kind != "-":
            word, size = kind, PICTURE_SIZE
        assets.append(Asset(name, source, word, size, dict(value.split("=", 1) for value in values)))
    return assets
