#!/usr/bin/env python3
"""Makes the game's assets from manifest.txt: in parallel, and only those whose sources changed."""

import argparse
import hashlib
import json
import os
import struct
import sys
import tempfile
import zlib
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import drawing
import manifest
from manifest import ART, Asset

SHARP = 2  # pixels to a design unit, for a window twice the design size
PICTURE = 0.8  # the same for word pictures, which show at a fifth of their size
LARGE = 200_000  # square units from which an image also gets a copy in small/, quicker to load
RECIPE = b"".join((ART / script).read_bytes() for script in ("build.py", "drawing.py"))


def with_density(png: bytes, density: float) -> bytes:
    """Records the pixels to a design unit in the PNG's pHYs chunk, taking a unit as 0.1 mm."""
    per_metre = round(density * 10_000)
    chunk = b"pHYs" + struct.pack(">IIB", per_metre, per_metre, 1)
    after_header = 33
    return png[:after_header] + struct.pack(">I", 9) + chunk + struct.pack(">I", zlib.crc32(chunk)) + png[after_header:]


def is_large(asset: Asset) -> bool:
    return not asset.word and asset.size[0] * asset.size[1] >= LARGE


def image(asset: Asset, svg: str, density: float) -> bytes:
    png = drawing.rasterise(svg, *(round(side * density) for side in asset.size))
    if not is_large(asset):  # a palette would show as bands in wide gradients
        png = drawing.pipe(["pngquant", "--strip", "--speed", "4", "-"], png)
    return with_density(png, density)


def sound(recipe: Path) -> bytes:
    with tempfile.TemporaryDirectory() as folder:
        wave, mp3 = Path(folder, "sound.wav"), Path(folder, "sound.mp3")
        drawing.pipe(["bash", str(recipe), str(wave)])
        drawing.pipe(["lame", "--quiet", "-b", "96", str(wave), str(mp3)])
        return mp3.read_bytes()


def plan(asset: Asset) -> tuple[bytes, dict]:
    """What an asset depends on, and how to make each of its files."""
    if asset.size:
        svg = drawing.document(asset.source, asset.values)
        files = {asset.name: lambda: image(asset, svg, PICTURE if asset.word else SHARP)}
        if is_large(asset):
            files[f"small/{asset.name}"] = lambda: image(asset, svg, 1)
        return f"{asset.size}{svg}".encode(), files
    if asset.source.startswith("font:"):
        path = Path(drawing.pipe(["fc-match", "--format=%{file}", asset.source[5:]]).decode())
        family = asset.source[5:].split(":")[0]
        if family not in drawing.pipe(["fc-query", "--format=%{family}", str(path)]).decode():
            raise ValueError(f"the font {family} is not installed")
    else:
        path = ART / asset.source
    if asset.name.endswith(".mp3"):
        recipes = b"".join(recipe.read_bytes() for recipe in sorted(path.parent.iterdir()))
        return asset.source.encode() + recipes, {asset.name: lambda: sound(path)}
    return path.read_bytes(), {asset.name: path.read_bytes}


def make(asset: Asset, folder: Path, made: dict[str, str]) -> dict[str, str] | None:
    """Brings an asset's files up to date; answers with their fingerprints, or None after an error."""
    try:
        inputs, files = plan(asset)
        fingerprint = hashlib.sha256(RECIPE + inputs).hexdigest()
        for name, produce in files.items():
            if made.get(name) != fingerprint or not (folder / name).exists():
                (folder / name).write_bytes(produce())
        return dict.fromkeys(files, fingerprint)
    except (OSError, ValueError) as error:
        print(f"{asset.name}: {error}", file=sys.stderr)
        return None


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the assets go")
    folder = parser.parse_args().folder
    (folder / "small").mkdir(parents=True, exist_ok=True)
    ledger = folder.with_suffix(".json")
    made = json.loads(ledger.read_text()) if ledger.exists() else {}

    drawing.packaged_set()
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        results = list(pool.map(lambda asset: make(asset, folder, made), manifest.read()))

    current = {name: fingerprint for files in results if files for name, fingerprint in files.items()}
    for stale in made.keys() - current.keys():
        (folder / stale).unlink(missing_ok=True)
    ledger.write_text(json.dumps(current, indent=0))
    return 1 if None in results else 0


if __name__ == "__main__":
    sys.exit(main())
