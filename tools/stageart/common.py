"""Shared pieces of the stage picture generator: the outline, shadows, the three area palettes."""

O = "#4A2B1F"        # the outline brown, the only "black"
SHADOW = "#7A4A2A"   # ground shadows, flat, at about 20 %

OUT = "assets/pictures/StageResources"


def svg(w, h, body, pivot=None, note=""):
    attrs = f'xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}"'
    if pivot is not None:
        attrs += f' data-pivot="{pivot[0]:g} {pivot[1]:g}"'
    head = f"<svg {attrs}>\n"
    if note:
        head += f"  <!-- {note} -->\n"
    return head + body.strip("\n") + "\n</svg>\n"


def g(inner, sw=4, extra=""):
    """A group with the brown outline, round joins and caps."""
    return (f'<g stroke="{O}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"{extra}>\n'
            f"{inner}\n</g>")


def ground(cx, cy, rx, ry=None, op=0.2):
    ry = ry if ry is not None else rx / 3
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{SHADOW}" opacity="{op}"/>'


def hl(d, color="#FFFFFF", w=4, op=None):
    o = f' opacity="{op}"' if op is not None else ""
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{w}" stroke-linecap="round"{o}/>'


def thick(d, color, w):
    """A thick stroke drawn twice: brown w + 10, then the colour on top."""
    return (f'<path d="{d}" fill="none" stroke="{O}" stroke-width="{w + 10}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>')


def paw(cx, cy, s, color):
    """A small cat-paw print: one pad and four toes, scaled by s (1 = 40 px wide)."""
    return (f'<g fill="{color}"><ellipse cx="{cx:g}" cy="{cy + 6 * s:g}" rx="{11 * s:g}" ry="{9 * s:g}"/>'
            f'<circle cx="{cx - 13 * s:g}" cy="{cy - 5 * s:g}" r="{5 * s:g}"/>'
            f'<circle cx="{cx - 5 * s:g}" cy="{cy - 12 * s:g}" r="{5 * s:g}"/>'
            f'<circle cx="{cx + 5 * s:g}" cy="{cy - 12 * s:g}" r="{5 * s:g}"/>'
            f'<circle cx="{cx + 13 * s:g}" cy="{cy - 5 * s:g}" r="{5 * s:g}"/></g>')


# Five World swatches per area plus the derived tones each picture needs. The core, wood, currency
# and feedback colours stay the same in every area.
AREAS = {
    1: dict(  # Harbour Lane: a warm corner café
        name="corner café",
        wall="#FBD3B4", wall2="#F9C7A3",
        rail="#C8864A", rail_l="#E2A86A", rail_d="#9A5B2E",
        brick="#FFFBF3", brick2="#E5F3EE",
        floor="#F7DDB4", floor2="#EFCB98", grout="#E3B985",
        kfloor="#FFF7EA", kfloor2="#DDF0E8", kgrout="#CBE3D9",
        cloth="#FFFDF7", cloth2="#F3E3C8", hem="#FF9C8F", hem_d="#E97F73",
        wood="#C8864A", wood_l="#E2A86A", wood_d="#9A5B2E", grain="#B5763F",
        seat="#C8864A", seat_l="#E2A86A", seat_d="#9A5B2E", cushion="#FF9C8F", cushion_d="#E97F73",
        top="#FFF9EE", top2="#F3E3C8",
        station="#EE7A55", station_l="#F8A07F", station_d="#C95A3B",
        mat="#FF9CB0", mat_l="#FFC9D5", mat_d="#E57A93",
        accent="#F2554B", accent_l="#FF8A7E", accent_d="#C23A35",
        green="#6ACB4A", green_l="#A6E67F", green_d="#3E9A33",
        sky="#BDE6F6", road="#BCA693", road2="#AF9883", kerb="#F3E3C8", kerb_d="#EAD6B8",
        light="#FFF6C9", light_op=0.34,
    ),
    2: dict(  # the seaside diner
        name="seaside diner",
        wall="#A6DBEE", wall2="#92CFE6",
        rail="#E8C891", rail_l="#F6E2B8", rail_d="#C9A46E",
        brick="#FFFDF8", brick2="#DCEAF0",
        floor="#F4DEB3", floor2="#EBCF9C", grout="#D9BC87",
        kfloor="#FFFDF8", kfloor2="#D6EEF7", kgrout="#C2E0EC",
        cloth="#FFFDF7", cloth2="#E3EEF2", hem="#5EC8F2", hem_d="#4FA8E0",
        wood="#E8C891", wood_l="#F6E2B8", wood_d="#C9A46E", grain="#D8B57A",
        seat="#FFFDF8", seat_l="#FFFFFF", seat_d="#C9DCE6", cushion="#4FA8E0", cushion_d="#2F7FBF",
        top="#FFFDF8", top2="#DCEAF0",
        station="#4FA8E0", station_l="#8FD0F2", station_d="#2F7FBF",
        mat="#E8C891", mat_l="#F6E2B8", mat_d="#C9A46E",
        accent="#FF8A5B", accent_l="#FFB08E", accent_d="#E06A3E",
        green="#6ACB4A", green_l="#A6E67F", green_d="#3E9A33",
        sky="#BDE6F6", road="#C4B4A2", road2="#B6A48F", kerb="#F4DEB3", kerb_d="#E3C794",
        light="#EAF8FF", light_op=0.36,
    ),
    3: dict(  # the snowy mountain lodge
        name="snowy lodge",
        wall="#A8683A", wall2="#B97A4E",
        rail="#7E4A28", rail_l="#9A5B2E", rail_d="#623820",
        brick="#D9CFC4", brick2="#BFB2A5",
        floor="#DDA86F", floor2="#D69F66", grout="#B98050",
        kfloor="#FBF3EA", kfloor2="#F2C9C0", kgrout="#E4B3A9",
        cloth="#FFFDF7", cloth2="#F3E3C8", hem="#D9534A", hem_d="#B23E36",
        wood="#9A5B2E", wood_l="#B97A4E", wood_d="#7E4A28", grain="#8A5129",
        seat="#8A5530", seat_l="#A8683A", seat_d="#6B3E22", cushion="#D9534A", cushion_d="#B23E36",
        top="#E2B07A", top2="#C98752",
        station="#D9534A", station_l="#EE7E72", station_d="#B23E36",
        mat="#4E8F6A", mat_l="#7DB893", mat_d="#3A6F51",
        accent="#D9534A", accent_l="#EE7E72", accent_d="#B23E36",
        green="#4E8F6A", green_l="#7DB893", green_d="#3A6F51",
        sky="#D6EEF7", road="#B3A79C", road2="#A4978B", kerb="#F4F8FC", kerb_d="#D6E3EA",
        light="#FFD98A", light_op=0.30,
    ),
}
