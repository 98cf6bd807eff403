"""The drive-through cars' passengers: each guest kind's head (and ears) from its own rig pictures,
seen through the car's side window as it drives right and through its rear window from behind.

Each picture has the frame and pivot of its car view, so that it lies exactly over the car drawn at
the same place: only what falls inside the window shows, under a faint glass tint."""
import json
import os
import re

from common import O

RIGS = "assets/pictures/rigs/guest"
SKELETON = "assets/skeletons/guest.json"
KINDS = ["dog", "rabbit", "bear", "duck", "sheep"]

# The car views: frame size, pivot, the window the passenger shows in, and where the head's chin
# sits and how large it is drawn.
VIEWS = {
    "right": {"size": (340, 200), "pivot": (170, 192),
              "window": "M 190 44 L 212 44 Q 236 46 248 88 L 190 88 Z",
              "chin": (217, 97), "scale": 0.5, "head": "head", "ear": "ear", "slots": ("ear_L", "ear_R")},
    "back": {"size": (220, 200), "pivot": (110, 192),
             "window": "M 60 84 Q 64 48 94 46 L 126 46 Q 156 48 160 84 Z",
             "chin": (110, 92), "scale": 0.52, "head": "head_back", "ear": "ear_back",
             "slots": ("back_ear_L", "back_ear_R")},
}
# Where the ears' bones sit on the head bone, y up, and how they are turned.
EAR_BONES = {"L": (30, 72, -10), "R": (-30, 72, 10)}


def inner(path):
    """The drawing inside a picture file, without its svg element and comments."""
    text = open(path).read()
    text = re.sub(r"<!--.*?-->", "", text, flags=re.S)
    return re.sub(r"</?svg[^>]*>", "", text).strip()


def ears(kind, view, skin):
    out = []
    picture = os.path.join(RIGS, kind, view["ear"] + ".svg")
    if not os.path.exists(picture):
        return ""
    drawing = inner(picture)
    for slot in view["slots"]:
        entry = skin.get(slot)
        if not entry:
            continue
        attachment = next(iter(entry.values()))
        bx, by, rot = EAR_BONES[slot[-1]]
        ax, ay = attachment.get("x", 0), attachment.get("y", 0)
        sx = attachment.get("scaleX", 1)
        out.append(f'<g transform="translate({bx} {-by}) rotate({-rot}) translate({ax} {-ay}) scale({sx} 1)">'
                   f"{drawing}</g>")
    return "\n".join(out)


def passenger(kind, view, skin):
    w, h = view["size"]
    cx, cy = view["chin"]
    head = inner(os.path.join(RIGS, kind, view["head"] + ".svg"))
    body = (f'<defs><clipPath id="window"><path d="{view["window"]}"/></clipPath></defs>\n'
            f'<g clip-path="url(#window)">\n'
            f'<g transform="translate({cx} {cy}) scale({view["scale"]})">\n{ears(kind, view, skin)}\n{head}\n</g>\n'
            f'<path d="{view["window"]}" fill="#BDE6F6" opacity="0.22"/>\n</g>\n'
            f'<path d="{view["window"]}" fill="none" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>')
    px, py = view["pivot"]
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}" width="{w}" height="{h}" '
            f'data-pivot="{px} {py}">\n  <!-- A {kind} guest in the car, {view["head"]} through its window. -->\n'
            f"{body}\n</svg>\n")


def drivers():
    skins = json.load(open(SKELETON))["skins"]
    return {f"{kind}_{name}": passenger(kind, view, skins[kind])
            for kind in KINDS for name, view in VIEWS.items()}


PICTURES = {"Car/driver_": drivers}
