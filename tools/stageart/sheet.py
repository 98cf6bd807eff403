#!/usr/bin/env python3
"""Contact sheets of the stage pictures, for looking at them as they show in the game.

  python3 tools/stageart/sheet.py sheet OUT.png FILE.svg...   a grid at half size, labelled
  python3 tools/stageart/sheet.py tiles OUT.png FILE.svg...   each tile laid 3 x 3 (seams show up)
  python3 tools/stageart/sheet.py scene OUT.png AREA KIND     a mock stage of one area (KIND 1, 2 or 3)

Each writes an SVG that places the pictures with <image> and renders it with rsvg-convert.
"""
import os
import re
import subprocess
import sys


def size(path):
    m = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', open(path).read())
    return float(m.group(1)), float(m.group(2))


def pivot(path):
    w, h = size(path)
    m = re.search(r'data-pivot="([-\d.]+) ([-\d.]+)"', open(path).read())
    return (float(m.group(1)), float(m.group(2))) if m else (w / 2, h / 2)


def render(svg_text, out, width=None):
    # librsvg loads only files at or below the sheet's own folder: write it at the repository root
    tmp = ".contact-sheet.svg"
    with open(tmp, "w") as f:
        f.write(svg_text)
    cmd = ["rsvg-convert", tmp, "-o", out]
    if width:
        cmd[1:1] = ["-w", str(width)]
    subprocess.run(cmd, check=True)
    os.remove(tmp)


def img(path, x, y, w=None, h=None, extra=""):
    pw, ph = size(path)
    w = w or pw
    h = h or ph
    return f'<image href="{os.path.relpath(path)}" x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" {extra}/>'


def sheet(out, files, scale=0.5, cols=8, cell=300):
    items = []
    x = y = 0
    rowh = 0
    col = 0
    for f in files:
        w, h = size(f)
        w, h = w * scale, h * scale
        cw = max(cell * scale * 2, w + 20)
        if col >= cols or x + cw > cols * cell:
            x, y, col = 0, y + rowh + 30, 0
            rowh = 0
        items.append(img(f, x + 10, y + 10, w, h))
        label = re.sub(r".*StageResources/|\.svg$", "", f)
        items.append(f'<text x="{x + 10:g}" y="{y + h + 24:g}" font-family="Quicksand" font-weight="700" font-size="11" fill="#4A2B1F">{label}</text>')
        rowh = max(rowh, h + 10)
        x += cw
        col += 1
    W, H = cols * cell, y + rowh + 40
    render(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}"><rect width="{W}" height="{H}" fill="#E9DCC8"/>{"".join(items)}</svg>', out)


def tiles(out, files):
    items = []
    x = 0
    for f in files:
        w, h = size(f)
        for r in range(3):
            for c in range(3):
                items.append(img(f, x + c * w, r * h))
        x += 3 * w + 40
    W, H = x, max(size(f)[1] for f in files) * 3
    render(f'<svg xmlns="http://www.w3.org/2000/svg" width="{W:g}" height="{H:g}"><rect width="{W:g}" height="{H:g}" fill="#FF00FF"/>{"".join(items)}</svg>', out, int(W / 2))


if __name__ == "__main__":
    mode, out = sys.argv[1], sys.argv[2]
    if mode == "sheet":
        sheet(out, sys.argv[3:])
    elif mode == "tiles":
        tiles(out, sys.argv[3:])
    elif mode == "scene":
        import scene
        scene.main(out, int(sys.argv[3]), int(sys.argv[4]))
