#!/usr/bin/env python3
"""Renders contact sheets of the images in manifest.txt, to be looked over."""

import argparse
import base64
import fnmatch
import os
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import drawing
import manifest
from manifest import Asset

WIDTH = 1600
CAPTION = 40
MARGIN = 10


def cell(asset: Asset, caption: list[str], width: int, height: int) -> str:
    scale = min((width - 2 * MARGIN) / asset.size[0], (height - 2 * MARGIN) / asset.size[1], 2)
    w, h = (max(1, round(side * scale)) for side in asset.size)
    png = drawing.rasterise(drawing.document(asset.source, asset.values), w, h)
    paper = "#fff6e0" if asset.word else "#a9c4cf"
    return (
        f'<rect x="2" y="2" width="{width - 4}" height="{height + CAPTION - 4}" rx="12" fill="{paper}"/>'
        f'<image x="{(width - w) // 2}" y="{(height - h) // 2}" width="{w}" height="{h}" '
        f'href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
    ) + "".join(
        f'<text x="{width / 2}" y="{height + 12 + 18 * row}" text-anchor="middle">{line}</text>'
        for row, line in enumerate(caption)
    )


def sheet(assets: list[Asset], columns: int, height: int, blind: bool) -> bytes:
    width = WIDTH // columns

    def placed(index: int) -> str:
        asset = assets[index]
        caption = [str(index + 1)] if blind else [asset.word or "{} x {}".format(*asset.size), asset.name]
        x, y = index % columns * width, index // columns * (height + CAPTION)
        return f'<g transform="translate({x} {y})">{cell(asset, caption, width, height)}</g>'

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        cells = "".join(pool.map(placed, range(len(assets))))
    total = -(-len(assets) // columns) * (height + CAPTION)
    svg = (
        f'<svg {drawing.NAMESPACES} viewBox="0 0 {WIDTH} {total}" font-family="Comic Neue" font-weight="bold" '
        f'font-size="16"><rect width="100%" height="100%" fill="#567"/>{cells}</svg>'
    )
    return drawing.rasterise(svg, WIDTH, total)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", type=Path, help="where the sheets go")
    parser.add_argument("patterns", nargs="*", default=["*"], help="asset names, words or sources; wildcards allowed")
    parser.add_argument("--blind", action="store_true", help="number the pictures instead of naming them")
    options = parser.parse_intermixed_args()

    def wanted(asset: Asset) -> bool:
        return any(fnmatch.filter([asset.name, asset.word or "", asset.source], each) for each in options.patterns)

    images = [asset for asset in manifest.read() if asset.size and wanted(asset)]
    first_uses = {}
    for asset in images:
        first_uses.setdefault((asset.source, *asset.values.values()), asset)
    distinct = first_uses.values()
    groups = {  # assets, columns, rows, height of a picture
        "words": ([a for a in distinct if a.word], 8, 5, 200),
        "scenery": ([a for a in distinct if not a.word and a.size[1] > 400], 3, 3, 400),
        "controls": ([a for a in distinct if not a.word and a.size[1] <= 400], 7, 5, 200),
    }
    options.folder.mkdir(parents=True, exist_ok=True)
    for title, (assets, columns, rows, height) in groups.items():
        for page, first in enumerate(range(0, len(assets), columns * rows), 1):
            path = options.folder / f"{title}-{page}.png"
            path.write_bytes(sheet(assets[first : first + columns * rows], columns, height, options.blind))
            print(path)


if __name__ == "__main__":
    main()
