"""GuestTable/ and Seat/: dining tables, chairs, order mats, counters, car slots."""
from common import O, svg, g, hl, ground, paw


def _hem(a, P, cx, y, rx):
    """The scalloped hem band round the foot of a tablecloth skirt."""
    n = 7
    w = 2 * rx / n
    x0 = cx - rx
    d = f"M{x0:g} {y - 14:g} "
    d += f"C{x0 + rx * 0.5:g} {y - 4:g} {cx + rx * 0.5:g} {y - 4:g} {cx + rx:g} {y - 14:g} V{y:g} "
    for i in range(n):
        xa = cx + rx - i * w
        d += f"Q{xa - w / 2:g} {y + 14:g} {xa - w:g} {y:g} "
    d += "Z"
    fill = P["hem"]
    out = g(f'<path d="{d}" fill="{fill}"/>', sw=4)
    if a == 3:  # red check: a row of pale squares on the band
        out += "".join(f'<rect x="{x0 + 8 + i * w:g}" y="{y - 10:g}" width="8" height="8" rx="2" fill="#FFFDF7" opacity="0.85"/>'
                       for i in range(n))
    if a == 2:  # a white wave on the blue hem
        out += f'<path d="M{x0 + 10:g} {y - 6:g} ' + "".join(
            f'q{w / 4:g} -5 {w / 2:g} 0 q{w / 4:g} 5 {w / 2:g} 0 ' for _ in range(n - 1)) + '" fill="none" stroke="#FFFFFF" stroke-width="3" stroke-linecap="round"/>'
    return out


def _table(a, P, cx):
    """One round dining table in a cloth, 3/4 view: top ellipse 2.2 : 1, skirt, hem, ground shadow."""
    cy, rx, ry = 72, 104, 47
    foot = 156
    skirt = (f"M{cx - rx:g} {cy:g} C{cx - rx:g} {cy + 30:g} {cx - rx - 8:g} {foot - 30:g} {cx - rx - 6:g} {foot - 12:g} "
             f"H{cx + rx + 6:g} C{cx + rx + 8:g} {foot - 30:g} {cx + rx:g} {cy + 30:g} {cx + rx:g} {cy:g} Z")
    folds = "".join(f"M{cx + dx:g} {foot - 22:g} C{cx + dx * 0.98:g} {foot - 34:g} {cx + dx * 0.96:g} {foot - 40:g} {cx + dx * 0.95:g} {foot - 48:g} "
                    for dx in (-72, -36, 0, 36, 72))
    return (ground(cx, foot + 10, rx * 1.15, 16) +
            g(f'<path d="{skirt}" fill="{P["cloth"]}"/>') +
            f'<path d="{folds}" fill="none" stroke="{P["cloth2"]}" stroke-width="5" stroke-linecap="round"/>' +
            _hem(a, P, cx, foot, rx + 6) +
            g(f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{P["cloth"]}"/>') +
            f'<ellipse cx="{cx:g}" cy="{cy + 4:g}" rx="{rx - 22:g}" ry="{ry - 14:g}" fill="none" stroke="{P["cloth2"]}" stroke-width="4"/>' +
            hl(f"M{cx - 70:g} {cy - 22:g} C{cx - 56:g} {cy - 34:g} {cx - 30:g} {cy - 40:g} {cx - 6:g} {cy - 42:g}"))


def table(a, P):
    return svg(240, 190, _table(a, P, 120), pivot=(120, 150),
               note="Dining table for two in its cloth; the pivot is the floor under the middle of the top.")


def table_double(a, P, both):
    body = _table(a, P, 120) + (_table(a, P, 360) if both else "")
    what = "both tables" if both else "the first table alone"
    return svg(480, 190, body, pivot=(240, 150), note=f"A group of two dining tables side by side: {what}.")


def chair(a, P):
    back_d = "M20 124 V44 C20 18 40 8 60 8 C80 8 100 18 100 44 V124 Z"
    inner = "M34 120 V48 C34 30 46 22 60 22 C74 22 86 30 86 48 V120 Z"
    if a == 2:  # white ladder-back with a blue cushion
        detail = (f'<path d="M34 50 H86 M34 74 H86 M34 98 H86" stroke="{P["seat_d"]}" stroke-width="6" stroke-linecap="round"/>')
        back = g(f'<path d="{back_d}" fill="{P["seat"]}"/>') + detail
    elif a == 3:  # dark wood with a heart cut-out
        back = (g(f'<path d="{back_d}" fill="{P["seat"]}"/>') +
                g(f'<path d="M60 78 C48 68 40 58 48 50 C54 44 60 48 60 54 C60 48 66 44 72 50 C80 58 72 68 60 78 Z" fill="{P["seat_d"]}" stroke-width="3"/>'))
    else:
        back = g(f'<path d="{back_d}" fill="{P["seat"]}"/>') + f'<path d="{inner}" fill="{P["seat_l"]}" opacity="0.55"/>'
    body = (ground(60, 170, 54, 9) +
            g(f'<rect x="22" y="128" width="12" height="42" rx="6" fill="{P["seat_d"]}"/>'
              f'<rect x="86" y="128" width="12" height="42" rx="6" fill="{P["seat_d"]}"/>') +
            back +
            g(f'<path d="M8 124 C8 112 20 106 60 106 C100 106 112 112 112 124 V132 C112 140 100 144 60 144 C20 144 8 140 8 132 Z" fill="{P["seat_d"]}"/>'
              f'<path d="M10 120 C10 110 24 104 60 104 C96 104 110 110 110 120 C110 130 96 134 60 134 C24 134 10 130 10 120 Z" fill="{P["cushion"]}"/>') +
            hl("M30 40 C32 26 42 18 54 16", P["seat_l"] if a != 2 else "#FFFFFF") +
            hl("M26 114 C36 110 48 109 60 109", "#FFFFFF", 4, 0.6))
    return svg(120, 180, body, pivot=(60, 166), note="Chair a guest sits on, seen from the front; the guest sits in front of its back.")


def order_mat(a, P):
    if a == 1:
        body = (g(f'<rect x="8" y="14" width="184" height="64" rx="32" fill="{P["mat_d"]}"/>'
                  f'<rect x="8" y="8" width="184" height="64" rx="32" fill="{P["mat"]}"/>') +
                f'<rect x="22" y="18" width="156" height="44" rx="22" fill="none" stroke="{P["mat_l"]}" stroke-width="4" stroke-dasharray="10 8"/>' +
                paw(100, 40, 0.75, P["mat_l"]))
    elif a == 2:
        rings = "".join(f'<ellipse cx="100" cy="40" rx="{rx}" ry="{ry}" fill="none" stroke="{c}" stroke-width="7"/>'
                        for rx, ry, c in [(76, 24, P["mat_d"]), (56, 16, P["mat_l"]), (36, 9, P["mat_d"])])
        body = (g(f'<ellipse cx="100" cy="46" rx="92" ry="32" fill="{P["mat_d"]}"/>'
                  f'<ellipse cx="100" cy="40" rx="92" ry="32" fill="{P["mat"]}"/>') + rings +
                hl("M30 28 C44 16 64 12 84 11", "#FFFFFF", 4, 0.7))
    else:
        body = (g(f'<ellipse cx="100" cy="46" rx="92" ry="32" fill="#B23E36"/>'
                  f'<ellipse cx="100" cy="40" rx="92" ry="32" fill="#D9534A"/>') +
                f'<ellipse cx="100" cy="40" rx="72" ry="24" fill="{P["mat"]}"/>'
                f'<ellipse cx="100" cy="40" rx="52" ry="16" fill="#FFFDF7"/>'
                f'<ellipse cx="100" cy="40" rx="32" ry="9" fill="#D9534A"/>'
                f'<ellipse cx="100" cy="40" rx="72" ry="24" fill="none" stroke="{P["mat_d"]}" stroke-width="3" stroke-dasharray="6 6"/>')
    return svg(200, 90, body, note="Order mat: where a guest stands to order.")


def counter(a, P):
    front = {1: P["wood"], 2: "#FFFDF8", 3: P["wall"]}[a]
    lip = {1: P["wood_d"], 2: "#4FA8E0", 3: P["rail_d"]}[a]
    top = {1: P["top"], 2: "#E8C891", 3: P["top"]}[a]
    if a == 1:
        panel = f'<rect x="30" y="76" width="140" height="50" rx="10" fill="{P["grain"]}"/>'
    elif a == 2:
        panel = (f'<path d="M40 72 V138 M70 72 V138 M100 72 V138 M130 72 V138 M160 72 V138" stroke="#DCEAF0" stroke-width="4"/>'
                 f'<rect x="14" y="116" width="172" height="22" fill="#5EC8F2"/>')
    else:
        panel = (f'<path d="M14 84 H186 M14 108 H186 M14 132 H186" stroke="#96592F" stroke-width="5"/>')
    body = (ground(100, 154, 100, 12) +
            g(f'<rect x="12" y="56" width="176" height="92" rx="14" fill="{lip}"/>'
              f'<rect x="12" y="56" width="176" height="84" rx="14" fill="{front}"/>') +
            panel +
            g(f'<rect x="12" y="56" width="176" height="84" rx="14" fill="none"/>'
              f'<rect x="4" y="26" width="192" height="40" rx="14" fill="{top}"/>'
              # the till on the right end of the top
              f'<rect x="126" y="4" width="52" height="34" rx="8" fill="{P["accent"]}"/>'
              f'<rect x="134" y="10" width="36" height="12" rx="4" fill="#FFF9EE" stroke-width="3"/>') +
            hl("M16 36 H90", "#FFFFFF") +
            '<g fill="#FFF9EE"><circle cx="140" cy="30" r="3"/><circle cx="152" cy="30" r="3"/><circle cx="164" cy="30" r="3"/></g>')
    return svg(200, 160, body, pivot=(100, 150), note="Counter where a cat stands to serve or take orders, with a till on it.")


def car_slot(a, P):
    """A compact painted mark, so that slots read well however closely the lane spaces them."""
    col = {1: "#FFF4E0", 2: "#FFFDF8", 3: "#F4F8FC"}[a]
    body = (f'<g opacity="0.8"><rect x="8" y="8" width="164" height="74" rx="37" fill="none" stroke="{col}" stroke-width="7" '
            f'stroke-dasharray="22 14" stroke-linecap="round"/>' + paw(90, 46, 0.9, col) + "</g>")
    return svg(180, 90, body, note="A drive-through car's place on the lane: a painted dashed pill with a paw, under the car's middle.")


PICTURES = {
    "GuestTable/table_{a}": table,
    "GuestTable/table_double_{a}_1": lambda a, P: table_double(a, P, False),
    "GuestTable/table_double_{a}_2": lambda a, P: table_double(a, P, True),
    "Seat/chair_{a}": chair, "Seat/order_mat_{a}": order_mat, "Seat/counter_{a}": counter,
    "Seat/car_slot_{a}": car_slot,
}
