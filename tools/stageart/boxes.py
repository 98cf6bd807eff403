"""Box/: the unlock box shared by all areas (closed, four opening frames), its shadow, spark and arrow.
DayLight/: the window light of each area."""
import math
from common import O, svg, g, hl, ground, paw

W, H = 300, 340
PIVOT = (150, 328)


def _frame(inner):
    """The box is drawn at (0, 0)-(240, 280); every frame shares one larger canvas so they line up."""
    return f'<g transform="translate(30 60)">{inner}</g>'
WOOD, WOOD_L, WOOD_D, GRAIN = "#C8864A", "#E2A86A", "#9A5B2E", "#B5763F"
RIBBON, RIBBON_D, RIBBON_L = "#F2554B", "#C23A35", "#FF8A7E"


def _spark(cx, cy, r, fill="#FFF6C9", sw=3):
    k = r * 0.28
    d = (f"M{cx:g} {cy - r:g} Q{cx + k:g} {cy - k:g} {cx + r:g} {cy:g} Q{cx + k:g} {cy + k:g} {cx:g} {cy + r:g} "
         f"Q{cx - k:g} {cy + k:g} {cx - r:g} {cy:g} Q{cx - k:g} {cy - k:g} {cx:g} {cy - r:g} Z")
    return f'<path d="{d}" fill="{fill}" stroke="{O}" stroke-width="{sw}" stroke-linejoin="round"/>'


def _body(open_):
    inside = ""
    if open_:
        inside = g('<rect x="36" y="136" width="168" height="40" rx="12" fill="#6B4A3A"/>'
                   '<rect x="48" y="144" width="144" height="20" rx="8" fill="#FFF6C9" stroke="none" opacity="0.55"/>')
    return (g(f'<rect x="36" y="150" width="168" height="118" rx="16" fill="{WOOD_D}"/>'
              f'<rect x="36" y="146" width="168" height="112" rx="16" fill="{WOOD}"/>') +
            f'<path d="M46 184 H194 M46 220 H194" stroke="{GRAIN}" stroke-width="5" stroke-linecap="round"/>' +
            g(f'<rect x="108" y="146" width="24" height="112" fill="{RIBBON}"/>') +
            f'<path d="M114 158 V246" stroke="{RIBBON_L}" stroke-width="4" stroke-linecap="round"/>' +
            hl("M46 160 V200", WOOD_L) + inside)


def _lid():
    bow = (g(f'<path d="M120 96 C96 70 72 76 78 96 C82 110 104 108 120 100 Z" fill="{RIBBON}"/>'
             f'<path d="M120 96 C144 70 168 76 162 96 C158 110 136 108 120 100 Z" fill="{RIBBON}"/>'
             f'<path d="M112 104 L98 130 L108 128 L112 138 L118 106 Z M128 104 L142 130 L132 128 L128 138 L122 106 Z" fill="{RIBBON_D}"/>'
             f'<circle cx="120" cy="100" r="14" fill="{RIBBON}"/>') +
           paw(120, 100, 0.42, "#FFF4E0"))
    return (g(f'<rect x="26" y="108" width="188" height="60" rx="16" fill="{WOOD}"/>'
              f'<rect x="26" y="100" width="188" height="50" rx="16" fill="{WOOD_L}"/>'
              f'<path d="M108 100 H132 V168 H108 Z" fill="{RIBBON}"/>'
              f'<path d="M26 120 H214 V132 H26 Z" fill="{RIBBON}" stroke="none"/>') +
            f'<path d="M26 120 H214 M26 132 H214" stroke="{O}" stroke-width="4"/>' +
            g(f'<rect x="26" y="100" width="188" height="50" rx="16" fill="none"/>'
              f'<path d="M108 100 V168 M132 100 V168" fill="none"/>') +
            hl("M40 110 H90", "#F6D2A4") + bow)


def _rays(cx, cy, r0, r1, n, op, rot=0):
    d = ""
    for i in range(n):
        a0 = math.radians(rot + i * 360 / n - 7)
        a1 = math.radians(rot + i * 360 / n + 7)
        d += (f"M{cx + r0 * math.cos(a0):.1f} {cy + r0 * math.sin(a0):.1f} L{cx + r1 * math.cos(a0):.1f} {cy + r1 * math.sin(a0):.1f} "
              f"L{cx + r1 * math.cos(a1):.1f} {cy + r1 * math.sin(a1):.1f} L{cx + r0 * math.cos(a1):.1f} {cy + r0 * math.sin(a1):.1f} Z ")
    return f'<path d="{d}" fill="#FFE98A" opacity="{op}"/>'


def box():
    return svg(W, H, _frame(_body(False) + _lid()), pivot=PIVOT,
               note="Unlock box: a wooden crate wrapped in a red ribbon, the bow knotted with a paw.")


def box_open():
    frames = {}
    # 1: the lid lifts a little, the box squashes
    frames["_1"] = svg(W, H, _frame(f'<g transform="translate(0 6) scale(1 0.98)">{_body(True)}</g>'
                       f'<g transform="translate(0 -18) rotate(-4 120 130)">{_lid()}</g>'),
                       pivot=PIVOT, note="Opening, frame 1: the lid lifts.")
    # 2: the lid rises and tips, light spills out
    frames["_2"] = svg(W, H, _frame(_rays(120, 140, 30, 110, 8, 0.5) + _body(True) +
                       f'<g transform="translate(10 -56) rotate(12 120 130)">{_lid()}</g>'),
                       pivot=PIVOT, note="Opening, frame 2: the lid rises and tips; light spills out.")
    # 3: the lid flies off to the upper right, the burst
    frames["_3"] = svg(W, H, _frame(_rays(120, 140, 24, 140, 12, 0.7, 8) +
                       '<path d="M54 150 L36 -40 H204 L186 150 Z" fill="#FFF6C9" opacity="0.55"/>' + _body(True) +
                       f'<g transform="translate(148 4) rotate(28) scale(0.72) translate(-120 -130)">{_lid()}</g>' +
                       _spark(20, 40, 16) + _spark(214, 196, 12) + _spark(40, 200, 10) + _spark(120, 0, 9)),
                       pivot=PIVOT, note="Opening, frame 3: the lid flies off, rays and sparks burst.")
    # 4: the open box, the glow fading
    frames["_4"] = svg(W, H, _frame('<path d="M60 150 L50 40 H190 L180 150 Z" fill="#FFF6C9" opacity="0.3"/>' + _body(True) +
                       _spark(52, 90, 11) + _spark(190, 120, 9)),
                       pivot=PIVOT, note="Opening, frame 4: the open box, its glow fading.")
    return frames


def box_shadow():
    return svg(220, 60, f'<ellipse cx="110" cy="30" rx="104" ry="24" fill="#7A4A2A" opacity="0.2"/>'
               f'<ellipse cx="110" cy="30" rx="104" ry="24" fill="none" stroke="#B5763F" stroke-width="4" stroke-dasharray="14 10" stroke-linecap="round"/>',
               note="Under the box: its ground shadow on a dashed floor outline.")


def box_spark():
    return svg(48, 48, _spark(24, 24, 20, "#FFF6C9", 3.5), note="Box particle: a cream sparkle.")


def box_arrow():
    d = "M34 8 H66 V52 H88 L50 96 L12 52 H34 Z"
    body = (g(f'<path d="{d}" fill="#3E9A33" transform="translate(0 8)"/><path d="{d}" fill="#6ACB4A"/>', sw=6) +
            hl("M44 18 V52", "#B8F08E", 6))
    return svg(100, 112, body, note="The box's bouncing arrow: a chunky green arrow pointing down.")


def light(a, P):
    c, op = P["light"], P["light_op"]
    # a window's light falling on the floor: a slanted, rounded pool, the window's bars left as gaps
    body = (f'<defs><mask id="panes"><rect width="460" height="320" fill="#FFFFFF"/>'
            f'<path d="M172 20 H196 L300 300 H272 Z M40 150 H420 V170 H40 Z" fill="#000000"/></mask></defs>'
            f'<path d="M90 20 H270 C300 20 314 30 330 56 L430 260 C442 286 430 300 400 300 H90 C60 300 40 286 40 260 '
            f'L40 60 C40 34 60 20 90 20 Z" fill="{c}" opacity="{op}" mask="url(#panes)"/>')
    return svg(460, 320, body, note="Day light: the window's light on the floor, a flat pale pool drawn with alpha.")


PICTURES = {
    "Box/box": box, "Box/box_open": box_open, "Box/box_shadow": box_shadow, "Box/box_spark": box_spark,
    "Box/box_arrow": box_arrow, "DayLight/light_{a}": light,
}
