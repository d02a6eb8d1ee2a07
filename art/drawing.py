"""Turns a source into one self-contained SVG, and an SVG into pixels.

A drawing can place another inside itself:

    <use href="noto:dog" x="8" y="8" width="64" height="64"/>        a packaged drawing
    <use href="art:controls/button.svg" data-face="#e44" .../>       one of ours; data-* fills its ${face}

Other attributes (transform, opacity, clip-path) apply to the placed drawing as a whole, and
data-recolor="#old:#new #old:#new" swaps colours in it.
"""

import functools
import itertools
import json
import re
import subprocess
from string import Template

from manifest import ART

NOTO = ART / "node_modules/@iconify-json/noto/icons.json"
PLACEMENT = re.compile(r'<use\s[^>]*?href="(?:noto|art):[^>]*?/>', re.S)
ATTRIBUTE = re.compile(r'([\w:-]+)="([^"]*)"')
NAMESPACES = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'


@functools.cache
def packaged_set() -> dict:
    return json.loads(NOTO.read_text())


def packaged(name: str) -> tuple[str, str]:
    pack = packaged_set()
    icon = pack["icons"].get(pack["aliases"].get(name, {}).get("parent", name))
    if icon is None:
        raise ValueError(f"there is no packaged drawing called {name}")
    box = {"left": 0, "top": 0} | pack | icon
    return f"{box['left']} {box['top']} {box['width']} {box['height']}", icon["body"]


def own(path: str, values: dict[str, str]) -> tuple[str, str]:
    try:
        text = Template((ART / path).read_text()).substitute(values)
    except KeyError as missing:
        raise ValueError(f"{path} needs a value for {missing}") from None
    root = re.search(r"<svg\b([^>]*)>(.*)</svg>", text, re.S)
    attributes = dict(ATTRIBUTE.findall(root[1]))
    inherited = {key: value for key, value in attributes.items() if not re.match("xmlns|viewBox|width|height", key)}
    return attributes["viewBox"], f"<g {join(inherited)}>{root[2]}</g>"


def join(attributes: dict[str, str]) -> str:
    return " ".join(f'{key}="{value}"' for key, value in attributes.items())


def load(source: str, values: dict[str, str], serials) -> tuple[str, str]:
    """The view box and the body of a source, with every drawing that it places written into it."""
    scheme, _, name = source.rpartition(":")
    view_box, body = packaged(name) if scheme == "noto" else own(name, values)
    # Two drawings in one document must not answer to each other's ids.
    serial = next(serials)
    body = re.sub(r'(\bid="|url\(#|href="#)', rf"\1d{serial}-", body)
    body = PLACEMENT.sub(lambda use: place(dict(ATTRIBUTE.findall(use[0])), serials), body)
    for swap in values.get("recolor", "").split():
        old, new = swap.split(":")
        body = re.sub(rf"{old}\b", new, body, flags=re.I)
    return view_box, body


def place(attributes: dict[str, str], serials) -> str:
    values = {key[5:]: attributes.pop(key) for key in list(attributes) if key.startswith("data-")}
    view_box, body = load(attributes.pop("href"), values, serials)
    width, height = view_box.split()[2:]
    frame = {"x": "0", "y": "0", "width": width, "height": height, "preserveAspectRatio": "xMidYMid"}
    frame = {key: attributes.pop(key, default) for key, default in frame.items()}
    return f'<g {join(attributes)}><svg {join(frame)} viewBox="{view_box}">{body}</svg></g>'


def document(source: str, values: dict[str, str]) -> str:
    view_box, body = load(source, values, itertools.count())
    return f'<svg {NAMESPACES} viewBox="{view_box}">{body}</svg>'


def pipe(command: list[str], data: bytes = b"") -> bytes:
    done = subprocess.run(command, input=data, capture_output=True, check=False)
    if done.returncode != 0:
        raise ValueError(f"{command[0]} failed: {done.stderr.decode().strip()}")
    return done.stdout


def rasterise(svg: str, width: int, height: int) -> bytes:
    return pipe(["rsvg-convert", "--width", str(width), "--height", str(height)], svg.encode())
