#!/usr/bin/env python3
"""Writes the stage pictures (assets/pictures/StageResources/...) from the area palettes.

Run from the repository root: python3 tools/stageart/draw.py. The output is committed; the build
only bakes the SVGs and needs no Python.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import AREAS, OUT  # noqa: E402
import room, furniture  # noqa: E402

MODULES = [room, furniture]
for extra in ("kitchen", "props", "boxes", "icons", "backgrounds", "food", "cars"):
    try:
        MODULES.append(__import__(extra))
    except ModuleNotFoundError:
        pass


def main():
    written = 0
    for mod in MODULES:
        for pattern, fn in mod.PICTURES.items():
            areas = AREAS.items() if "{a}" in pattern else [(0, None)]
            for a, P in areas:
                pics = fn(a, P) if P is not None else fn()
                # a function may return one picture or a dict of name suffix -> picture
                items = pics.items() if isinstance(pics, dict) else [("", pics)]
                for suffix, text in items:
                    name = suffix if "/" in suffix else pattern.format(a=a) + suffix
                    path = os.path.join(getattr(mod, "ROOT", OUT), name + ".svg")
                    os.makedirs(os.path.dirname(path), exist_ok=True)
                    with open(path, "w") as f:
                        f.write(text)
                    written += 1
    print(f"{written} pictures written")


if __name__ == "__main__":
    main()
