#!/usr/bin/env python3
"""Prints the README's tables of the stage pictures from the pictures themselves (size, pivot and
the note each one carries), one row per picture name, A standing for the area 1..3.
With --write it puts them into assets/pictures/README.md in place of the old ones."""
import collections
import contextlib
import glob
import io
import re
import sys

R = "assets/pictures/StageResources"
SKIP = ("StageIcon", "AreaIcon")


def main():
    groups = collections.OrderedDict()
    for f in sorted(glob.glob(f"{R}/*/*.svg")):
        folder, name = f[len(R) + 1:-4].split("/")
        if folder in SKIP:
            continue
        t = open(f).read()
        w, h = re.search(r'viewBox="0 0 ([\d.]+) ([\d.]+)"', t).groups()
        m = re.search(r'data-pivot="([^"]+)"', t)
        pv = m.group(1) if m else "centre"
        note = re.search(r"<!-- (.*?) -->", t).group(1)
        m = re.match(r"(.*?)_([123])(_\d)?$", name)
        key, a = (m.group(1) + "_A" + (m.group(3) or ""), int(m.group(2))) if m and folder != "Box" else (name, 0)
        groups.setdefault(folder, collections.OrderedDict()).setdefault(key, []).append((a, f"{w} × {h}", pv, note))
    for folder, items in groups.items():
        print(f"\n### {folder}/\n")
        print("| picture | size | pivot | what it is |")
        print("| --- | --- | --- | --- |")
        for key, rows in items.items():
            notes = {r[3] for r in rows}
            areas = ", ".join(str(r[0]) for r in sorted(rows) if r[0])
            if len(notes) == 1:
                desc = rows[0][3] + (f" (areas {areas}, each in its own colours)" if len(rows) > 1 else
                                     f" (area {areas} only)" if areas else "")
            else:
                desc = " ".join(f"**{r[0]}**: {r[3]}" for r in sorted(rows))
            print(f'| `{key}` | {" / ".join(sorted({r[1] for r in rows}))} | {" / ".join(sorted({r[2] for r in rows}))} | {desc} |')


def write(readme="assets/pictures/README.md"):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        main()
    text = open(readme).read()
    start, end = text.index("\n### AreaBackground/"), text.index("## title/")
    with open(readme, "w") as f:
        f.write(text[:start] + out.getvalue() + "\n" + text[end:])


if __name__ == "__main__":
    write() if "--write" in sys.argv else main()
