"""Room/: floors, walls, windows, doors, the drive-through lane and hatch, the kitchen divider."""
from common import O, svg, g, hl, ground, thick


# ---- floor tiles, 200 x 200, seamless: every line that meets an edge is half on each side ----

def floor(a, P):
    if a == 1:  # honey checker of 100 px squares with grout
        body = (f'<rect width="200" height="200" fill="{P["floor"]}"/>'
                f'<rect x="100" width="100" height="100" fill="{P["floor2"]}"/>'
                f'<rect y="100" width="100" height="100" fill="{P["floor2"]}"/>'
                f'<path d="M14 10 H50 M114 110 H150" stroke="#FBE8C8" stroke-width="4" stroke-linecap="round"/>'
                f'<path d="M0 0 H200 M0 100 H200 M0 200 H200 M0 0 V200 M100 0 V200 M200 0 V200" '
                f'stroke="{P["grout"]}" stroke-width="4"/>')
        return svg(200, 200, body, note="Dining floor: honey checker, 2 x 2 units, tiles both ways.")
    if a == 2:  # sandy boards, 40 px tall, joints staggered inside the tile
        rows = ""
        joints = [60, 150, 20, 110, 180]
        for i in range(5):
            y = i * 40
            fill = P["floor"] if i % 2 == 0 else P["floor2"]
            rows += f'<rect y="{y}" width="200" height="40" fill="{fill}"/>'
            x = joints[i]
            rows += f'<path d="M{x} {y} V{y + 40}" stroke="{P["grout"]}" stroke-width="3"/>'
            rows += f'<circle cx="{x - 8}" cy="{y + 20}" r="2.5" fill="{P["grout"]}"/><circle cx="{x + 8}" cy="{y + 20}" r="2.5" fill="{P["grout"]}"/>'
        rows += f'<path d="M0 0 H200 M0 40 H200 M0 80 H200 M0 120 H200 M0 160 H200 M0 200 H200" stroke="{P["grout"]}" stroke-width="3"/>'
        rows += f'<path d="M80 20 H120 M30 100 H70 M130 140 H160" stroke="#FAEBCB" stroke-width="4" stroke-linecap="round"/>'
        return svg(200, 200, rows, note="Dining floor: sun-bleached sandy boards, tiles both ways.")
    # a == 3: wide warm planks with knots
    rows = ""
    joints = [[70], [150], [30, 190], [110]]
    for i in range(4):
        y = i * 50
        fill = P["floor"] if i % 2 == 0 else P["floor2"]
        rows += f'<rect y="{y}" width="200" height="50" fill="{fill}"/>'
        for x in joints[i]:
            rows += f'<path d="M{x} {y} V{y + 50}" stroke="{P["grout"]}" stroke-width="3"/>'
    rows += (f'<g fill="none" stroke="#C98E58" stroke-width="3" stroke-linecap="round">'
             f'<ellipse cx="120" cy="25" rx="10" ry="5"/><path d="M100 25 C108 16 132 16 140 25"/>'
             f'<ellipse cx="60" cy="125" rx="8" ry="4"/><path d="M160 78 H186 M10 175 H40 M120 170 H150"/></g>')
    rows += f'<path d="M0 0 H200 M0 50 H200 M0 100 H200 M0 150 H200 M0 200 H200" stroke="{P["grout"]}" stroke-width="4"/>'
    return svg(200, 200, rows, note="Dining floor: wide warm pine planks with knots, tiles both ways.")


def kitchen_floor(a, P):
    sq = ""
    for r in range(4):
        for c in range(4):
            if (r + c) % 2:
                sq += f'<rect x="{c * 50}" y="{r * 50}" width="50" height="50"/>'
    lines = "M0 0 H200 M0 50 H200 M0 100 H200 M0 150 H200 M0 200 H200 M0 0 V200 M50 0 V200 M100 0 V200 M150 0 V200 M200 0 V200"
    extra = ""
    if a == 3:  # gingham: a paler stripe through the light squares
        extra = (f'<g fill="{P["kfloor2"]}" opacity="0.45">' +
                 "".join(f'<rect x="{c * 50 + 18}" y="{r * 50}" width="14" height="50"/>'
                         for r in range(4) for c in range(4) if (r + c) % 2 == 0) + "</g>")
    notes = {1: "Kitchen floor: mint and cream checker", 2: "Kitchen floor: white and sea-foam checker",
             3: "Kitchen floor: red-check tiles"}
    body = (f'<rect width="200" height="200" fill="{P["kfloor"]}"/><g fill="{P["kfloor2"]}">{sq}</g>{extra}'
            f'<path d="{lines}" stroke="{P["kgrout"]}" stroke-width="3"/>')
    return svg(200, 200, body, note=notes[a] + ", 2 x 2 units, tiles both ways.")


# ---- the back wall, 400 x 300, tiles sideways ----

def wall(a, P):
    if a == 1:
        stripes = "".join(f'<rect x="{x + 10}" y="16" width="20" height="156"/>' for x in range(0, 400, 40))
        bricks = ""
        for r in range(4):
            y = 190 + r * 23
            off = 0 if r % 2 == 0 else 25
            for x in range(-25 + off, 400, 50):
                bricks += f"M{x} {y} V{y + 23} "
            bricks += f"M0 {y} H400 "
        body = (f'<rect width="400" height="300" fill="{P["wall"]}"/>'
                f'<g fill="{P["wall2"]}">{stripes}</g>'
                f'<rect y="190" width="400" height="92" fill="{P["brick"]}"/>'
                f'<path d="{bricks}" stroke="{P["brick2"]}" stroke-width="4"/>'
                f'<rect y="0" width="400" height="16" fill="{P["rail"]}"/>'
                f'<path d="M0 5 H400" stroke="{P["rail_l"]}" stroke-width="4"/>'
                f'<rect y="170" width="400" height="20" fill="{P["rail"]}"/>'
                f'<path d="M0 176 H400" stroke="{P["rail_l"]}" stroke-width="4"/>'
                f'<rect y="282" width="400" height="18" fill="{P["rail_d"]}"/>'
                f'<path d="M0 16 H400 M0 170 H400 M0 190 H400 M0 282 H400 M0 298 H400" stroke="{O}" stroke-width="4"/>')
        return svg(400, 300, body, note="Back wall: peach striped wallpaper, wood rails, white brick backsplash; tiles sideways.")
    if a == 2:
        seams = "".join(f"M{x} 40 V190 " for x in range(25, 400, 50))
        wain = "".join(f"M{x} 204 V282 " for x in range(20, 400, 40))
        rope = "".join(f"M{x} 192 L{x + 8} 204 " for x in range(0, 400, 10))
        arcs = "".join(f"A20 20 0 0 0 {x + 40} 34 " for x in range(0, 400, 40))
        scal = "M0 34 " + arcs
        stripes = "".join(f'<rect x="{x}" y="0" width="40" height="60"/>' for x in range(0, 400, 80))
        body = (f'<defs><clipPath id="valance"><path d="M0 0 V34 {arcs} V0 Z"/></clipPath></defs>'
                f'<rect width="400" height="300" fill="{P["wall"]}"/>'
                f'<path d="{seams}" stroke="{P["wall2"]}" stroke-width="4"/>'
                f'<rect y="204" width="400" height="80" fill="{P["brick"]}"/>'
                f'<path d="{wain}" stroke="{P["brick2"]}" stroke-width="4"/>'
                f'<g clip-path="url(#valance)"><rect width="400" height="60" fill="#FFFDF8"/>'
                f'<g fill="#4FA8E0">{stripes}</g></g>'
                f'<path d="{scal}" fill="none" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>'
                f'<path d="M0 8 H400" stroke="#FFFFFF" stroke-width="4" opacity="0.6"/>'
                f'<rect y="190" width="400" height="14" fill="{P["rail"]}"/>'
                f'<path d="{rope}" stroke="{P["rail_d"]}" stroke-width="3"/>'
                f'<rect y="284" width="400" height="16" fill="#4FA8E0"/>'
                f'<path d="M0 190 H400 M0 204 H400 M0 284 H400 M0 298 H400" stroke="{O}" stroke-width="4"/>')
        return svg(400, 300, body, note="Back wall: sky-blue boards under a striped valance, a rope rail, white wainscot; tiles sideways.")
    # a == 3: stacked logs
    logs = ""
    for i in range(6):
        y = i * 46
        logs += f'<rect y="{y}" width="400" height="46" fill="{P["wall"]}"/>'
        logs += f'<path d="M0 {y + 9} H400" stroke="{P["wall2"]}" stroke-width="6"/>'
        logs += f'<path d="M0 {y + 38} H400" stroke="#96592F" stroke-width="5"/>'
    grain = ("M40 20 H90 M150 66 H210 M300 20 H340 M60 112 H120 M250 112 H300 M20 158 H70 M180 158 H240 "
             "M330 204 H380 M100 204 H150 M240 250 H290")
    joints = "".join(f"M{x} 0 V276 " for x in [])
    body = (f"{logs}"
            f'<path d="{grain}" stroke="#96592F" stroke-width="4" stroke-linecap="round"/>'
            f'<path d="M0 0 H400 M0 46 H400 M0 92 H400 M0 138 H400 M0 184 H400 M0 230 H400" stroke="{P["rail_d"]}" stroke-width="5"/>'
            f'<rect y="276" width="400" height="24" fill="{P["brick"]}"/>'
            f'<path d="M0 288 H400 M50 276 V288 M150 276 V288 M250 276 V288 M350 276 V288 M0 288 M100 288 V300 M200 288 V300 M300 288 V300 M400 288 V300" stroke="{P["brick2"]}" stroke-width="3"/>'
            f'<path d="M0 276 H400 M0 298 H400" stroke="{O}" stroke-width="4"/>{joints}')
    return svg(400, 300, body, note="Back wall: dark stacked logs on a stone footing; tiles sideways.")


# ---- windows, 260 x 220 ----

def window(a, P):
    if a == 1:
        body = (
            g(f'<rect x="44" y="30" width="172" height="150" rx="14" fill="{P["wood"]}"/>'
              f'<rect x="58" y="44" width="144" height="122" rx="8" fill="{P["sky"]}"/>') +
            '<defs><clipPath id="glass"><rect x="58" y="44" width="144" height="122" rx="8"/></clipPath></defs>'
            '<g clip-path="url(#glass)">'
            f'<path d="M50 150 C90 118 130 118 170 140 C190 128 206 128 214 132 V170 H50 Z" fill="#A6E67F" stroke="{O}" stroke-width="4"/>'
            f'<path d="M50 160 C100 140 150 146 214 158 V170 H50 Z" fill="#6ACB4A"/>'
            '<g fill="#FFFFFF"><ellipse cx="100" cy="78" rx="22" ry="10"/><ellipse cx="116" cy="70" rx="14" ry="10"/>'
            '<ellipse cx="168" cy="96" rx="16" ry="7"/></g></g>' +
            thick("M130 44 V166 M58 105 H202", P["wood"], 8) +
            g(f'<path d="M30 22 C30 90 40 150 70 186 L84 186 C70 140 64 80 78 22 Z" fill="#FFB5C2"/>'
              f'<path d="M230 22 C230 90 220 150 190 186 L176 186 C190 140 196 80 182 22 Z" fill="#FFB5C2"/>'
              f'<rect x="20" y="10" width="220" height="22" rx="11" fill="#FFF9EE"/>'
              f'<rect x="36" y="178" width="188" height="22" rx="8" fill="{P["wood_l"]}"/>') +
            f'<path d="M46 56 C44 100 50 140 66 176" fill="none" stroke="#FF9CB0" stroke-width="5" stroke-linecap="round"/>'
            f'<path d="M214 56 C216 100 210 140 194 176" fill="none" stroke="#FF9CB0" stroke-width="5" stroke-linecap="round"/>' +
            hl("M34 21 H110") + hl("M44 186 H120", "#F6D2A4") +
            hl("M66 54 L66 80", "#FFFFFF", 4))
        return svg(260, 220, body, note="Window: cream-framed sash with pink curtains, hills and clouds outside.")
    if a == 2:
        body = (
            '<defs><clipPath id="glass"><rect x="62" y="36" width="136" height="132" rx="10"/></clipPath></defs>' +
            g(f'<rect x="50" y="24" width="160" height="156" rx="14" fill="#FFFDF8"/>'
              f'<rect x="62" y="36" width="136" height="132" rx="10" fill="{P["sky"]}"/>') +
            '<g clip-path="url(#glass)">'
            f'<path d="M56 110 C80 104 100 116 124 110 C148 104 170 116 204 108 V172 H56 Z" fill="#5EC8F2" stroke="{O}" stroke-width="4"/>'
            f'<path d="M70 132 C80 127 88 127 98 132 M130 146 C140 141 148 141 158 146 M160 124 C168 120 174 120 182 124" fill="none" stroke="#4FA8E0" stroke-width="4" stroke-linecap="round"/>'
            f'<circle cx="166" cy="66" r="14" fill="#FFC93A" stroke="{O}" stroke-width="4"/>'
            f'<path d="M86 68 Q94 58 102 68 Q110 58 118 68" fill="none" stroke="{O}" stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>'
            "</g>" +
            thick("M130 36 V168", "#FFFDF8", 8) +
            g(f'<rect x="8" y="22" width="44" height="160" rx="10" fill="#4FA8E0"/>'
              f'<rect x="208" y="22" width="44" height="160" rx="10" fill="#4FA8E0"/>'
              f'<rect x="40" y="176" width="180" height="22" rx="8" fill="#FFFDF8"/>') +
            f'<path d="M18 50 H42 M18 72 H42 M18 94 H42 M18 116 H42 M18 138 H42 M18 160 H42 M218 50 H242 M218 72 H242 M218 94 H242 M218 116 H242 M218 138 H242 M218 160 H242" stroke="#2F7FBF" stroke-width="4" stroke-linecap="round"/>' +
            hl("M70 46 V70") + hl("M50 182 H110", "#FFFFFF"))
        return svg(260, 220, body, note="Window: white frame and blue shutters, the sea with a gull and the sun.")
    # a == 3
    body = (
        '<defs><clipPath id="glass"><rect x="54" y="40" width="152" height="124" rx="8"/></clipPath></defs>' +
        g(f'<rect x="40" y="26" width="180" height="152" rx="12" fill="{P["rail"]}"/>'
          f'<rect x="54" y="40" width="152" height="124" rx="8" fill="{P["sky"]}"/>') +
        '<g clip-path="url(#glass)">'
        f'<path d="M50 150 C90 132 150 132 210 146 V170 H50 Z" fill="#F4F8FC" stroke="{O}" stroke-width="4"/>'
        + "".join(
            f'<g stroke="{O}" stroke-width="4" stroke-linejoin="round"><path d="M{x} {y} L{x + 22 * s} {y + 44 * s} H{x - 22 * s} Z" fill="#4E8F6A"/>'
            f'<path d="M{x} {y} L{x + 10 * s} {y + 20 * s} C{x + 4 * s} {y + 24 * s} {x - 4 * s} {y + 24 * s} {x - 10 * s} {y + 20 * s} Z" fill="#F4F8FC"/></g>'
            for x, y, s in [(88, 92, 1.0), (128, 78, 1.3), (172, 98, 0.9)]) +
        '<g fill="#FFFFFF"><circle cx="70" cy="60" r="3"/><circle cx="110" cy="52" r="3"/><circle cx="190" cy="62" r="3"/>'
        '<circle cx="160" cy="54" r="2.5"/><circle cx="80" cy="88" r="2.5"/><circle cx="196" cy="94" r="2.5"/></g>'
        "</g>" +
        thick("M130 40 V164 M54 102 H206", P["rail"], 8) +
        g(f'<path d="M54 164 C60 150 72 148 80 156 C86 146 98 150 100 164 Z" fill="#FFFFFF" stroke-width="3"/>'
          f'<path d="M170 164 C176 152 190 150 196 158 C200 154 206 156 206 164 Z" fill="#FFFFFF" stroke-width="3"/>') +
        g(f'<path d="M28 20 C28 80 36 140 62 184 L76 184 C64 136 58 80 70 20 Z" fill="{P["accent"]}"/>'
          f'<path d="M232 20 C232 80 224 140 198 184 L184 184 C196 136 202 80 190 20 Z" fill="{P["accent"]}"/>'
          f'<rect x="18" y="8" width="224" height="22" rx="11" fill="{P["wood_d"]}"/>'
          f'<path d="M30 180 C40 168 60 168 70 176 C90 166 120 170 130 178 C150 166 190 166 230 180 V200 H30 Z" fill="#FFFFFF"/>') +
        f'<path d="M44 40 V170 M56 44 V120 M216 40 V170 M204 44 V120" stroke="#FFFFFF" stroke-width="3" opacity="0.55" stroke-linecap="round"/>' +
        hl("M62 50 V74") + hl("M30 19 H100", "#B97A4E"))
    return svg(260, 220, body, note="Window: log frame with red curtains, snowy pines outside and snow on the sill.")


# ---- doors, 200 x 300, the pivot on the floor under the middle ----

def door(a, P):
    if a == 1:
        body = (ground(100, 292, 94, 8) +
                g(f'<path d="M26 286 V80 A74 74 0 0 1 174 80 V286 Z" fill="{P["rail_d"]}"/>'
                  f'<path d="M40 286 V86 A60 60 0 0 1 160 86 V286 Z" fill="{P["wood"]}"/>'
                  f'<path d="M62 118 V92 A38 38 0 0 1 138 92 V118 Z" fill="{P["sky"]}"/>'
                  f'<rect x="60" y="150" width="80" height="50" rx="8" fill="{P["grain"]}" stroke-width="3"/>'
                  f'<rect x="60" y="214" width="80" height="56" rx="8" fill="{P["grain"]}" stroke-width="3"/>'
                  f'<circle cx="144" cy="190" r="8" fill="#FFC93A" stroke-width="3"/>'
                  f'<rect x="14" y="280" width="172" height="16" rx="8" fill="#EAD6B8"/>') +
                f'<path d="M100 54 V118" stroke="{P["wood"]}" stroke-width="5"/>' +
                hl("M72 108 V96 A28 28 0 0 1 86 74", "#FFFFFF") + hl("M48 150 V270", P["wood_l"]))
        return svg(200, 300, body, pivot=(100, 292), note="Door: arched honey-wood door with a fan light and a brass knob.")
    if a == 2:
        body = (ground(100, 292, 94, 8) +
                g(f'<rect x="24" y="30" width="152" height="256" rx="16" fill="#FFFDF8"/>'
                  f'<rect x="38" y="44" width="124" height="242" rx="10" fill="#4FA8E0"/>'
                  f'<circle cx="100" cy="104" r="34" fill="#E8C891"/>'
                  f'<circle cx="100" cy="104" r="24" fill="{P["sky"]}"/>'
                  f'<circle cx="140" cy="190" r="8" fill="#FFC93A" stroke-width="3"/>'
                  f'<rect x="14" y="280" width="172" height="16" rx="8" fill="#E3C794"/>') +
                f'<path d="M54 160 V270 M78 160 V270 M102 160 V270 M126 160 V270" stroke="#2F7FBF" stroke-width="4" stroke-linecap="round"/>'
                '<g fill="#C9A46E">' + "".join(f'<circle cx="{100 + 29 * c:.1f}" cy="{104 + 29 * s:.1f}" r="3"/>' for c, s in
                                               [(1, 0), (0.7071, 0.7071), (0, 1), (-0.7071, 0.7071), (-1, 0), (-0.7071, -0.7071), (0, -1), (0.7071, -0.7071)]) + "</g>" +
                hl("M88 92 A16 16 0 0 1 100 84") + hl("M34 44 V120", "#FFFFFF"))
        return svg(200, 300, body, pivot=(100, 292), note="Door: sky-blue plank door with a porthole in a rope-brass ring.")
    body = (ground(100, 292, 94, 8) +
            g(f'<path d="M22 286 V70 A78 70 0 0 1 178 70 V286 Z" fill="#7E4A28"/>'
              f'<path d="M36 286 V76 A64 58 0 0 1 164 76 V286 Z" fill="{P["wall"]}"/>') +
            f'<path d="M68 40 V284 M100 20 V284 M132 40 V284" stroke="#8A5129" stroke-width="5"/>' +
            g(f'<rect x="36" y="108" width="128" height="16" fill="#6B4A3A" stroke-width="3"/>'
              f'<rect x="36" y="226" width="128" height="16" fill="#6B4A3A" stroke-width="3"/>'
              f'<circle cx="100" cy="170" r="36" fill="none" stroke="{O}" stroke-width="22"/>'
              f'<circle cx="100" cy="170" r="36" fill="none" stroke="#4E8F6A" stroke-width="14"/>'
              f'<path d="M86 196 L100 206 L114 196 L118 214 L100 208 L82 214 Z" fill="{P["accent"]}" stroke-width="3"/>'
              f'<circle cx="148" cy="184" r="8" fill="#E8962A" stroke-width="3"/>'
              f'<rect x="10" y="278" width="180" height="18" rx="9" fill="#F4F8FC"/>') +
            '<g fill="#D9534A" stroke="#4A2B1F" stroke-width="2.5"><circle cx="76" cy="160" r="5"/><circle cx="124" cy="150" r="5"/><circle cx="116" cy="138" r="4"/></g>'
            + hl("M44 130 V220", "#B97A4E") + hl("M20 284 C40 276 70 278 90 283", "#FFFFFF"))
    return svg(200, 300, body, pivot=(100, 292), note="Door: heavy plank door with iron bands and a holly wreath, snow on the step.")


# ---- the drive-through lane ----

def road(a, P):
    flecks = "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in
                     [(24, 30, 3), (70, 88, 2.5), (150, 40, 3), (120, 150, 2.5), (40, 170, 2.5), (180, 120, 3), (96, 20, 2)])
    body = f'<rect width="200" height="200" fill="{P["road"]}"/><g fill="{P["road2"]}">{flecks}</g>'
    return svg(200, 200, body, note="Drive-through lane: plain road, 2 x 2 units, tiles both ways.")


def road_dash(a, P):
    body = f'<rect x="50" y="6" width="100" height="12" rx="6" fill="#FFF4E0"/>'
    return svg(200, 24, body, note="Lane dash: one cream dash per 2 units, laid over the road; tiles sideways.")


def road_arrow(a, P):
    body = f'<path d="M10 30 H110 M86 10 L116 30 L86 50" fill="none" stroke="#FFF4E0" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>'
    return svg(130, 60, body, note="Painted lane arrow, pointing right (mirror it for the exit lane).")


def kerb(a, P):
    body = (f'<rect width="200" height="40" fill="{P["kerb"]}"/>'
            f'<rect y="28" width="200" height="12" fill="{P["kerb_d"]}"/>'
            f'<path d="M50 0 V28 M150 0 V28" stroke="{P["kerb_d"]}" stroke-width="4"/>'
            f'<path d="M0 2 H200 M0 28 H200 M0 38 H200" stroke="{O}" stroke-width="4"/>')
    if a == 3:
        body += (f'<path d="M0 4 C20 -4 40 14 60 6 C80 -2 100 12 120 6 C140 0 170 14 200 4 V0 H0 Z" fill="#FFFFFF"/>')
    return svg(200, 40, body, note="Kerb between the café front and the lane; tiles sideways.")


def drive_window(a, P):
    # The opening is a hole so that the window cat behind the wall shows through it.
    stripe_a, stripe_b = {1: ("#F2554B", "#FFF9EE"), 2: ("#4FA8E0", "#FFFDF8"), 3: ("#D9534A", "#FFFDF8")}[a]
    frame = {1: P["wood"], 2: "#FFFDF8", 3: P["rail"]}[a]
    ledge = {1: P["wood_l"], 2: "#E8C891", 3: P["wall2"]}[a]
    arcs = "".join(f"A20 20 0 0 0 {x + 40} 92 " for x in range(30, 270, 40))
    stripes = "".join(f'<rect x="{x}" y="40" width="40" height="80" fill="{stripe_a}"/>' for x in range(30, 270, 80))
    body = (ground(150, 292, 140, 8) +
            f'<defs><clipPath id="aw"><path d="M30 40 V92 {arcs} V40 Z"/></clipPath></defs>' +
            g(f'<path d="M40 286 V110 H260 V286 Z M64 250 V136 H236 V250 Z" fill="{frame}" fill-rule="evenodd"/>'
              f'<path d="M64 136 H236 V148 H64 Z" fill="#6B4A3A" opacity="0.35" stroke="none"/>') +
            f'<g clip-path="url(#aw)"><rect x="30" y="40" width="240" height="80" fill="{stripe_b}"/>{stripes}</g>' +
            g(f'<path d="M30 40 V92 {arcs} V40 Z" fill="none"/>'
              f'<rect x="20" y="26" width="260" height="22" rx="11" fill="{frame}"/>'
              f'<rect x="40" y="244" width="220" height="26" rx="8" fill="{ledge}"/>'
              f'<path d="M60 270 L80 292 M240 270 L220 292" fill="none" stroke-width="8"/>') +
            hl("M32 36 H120", "#FFFFFF") + hl("M52 252 H140", "#FFFFFF", 4, 0.7))
    if a == 3:
        body += g('<path d="M20 30 C30 14 60 16 70 24 C90 10 130 14 140 22 C170 8 220 12 240 24 C260 16 280 22 280 34 Z" fill="#FFFFFF" stroke-width="3"/>')
    return svg(300, 300, body, pivot=(150, 292), note="Drive-through hatch in the wall: striped awning, open hatch, ledge for the bags.")


def kitchen_wall(a, P):
    if a == 1:
        front = (f'<rect y="38" width="200" height="72" fill="{P["wood"]}"/>'
                 f'<rect x="12" y="50" width="76" height="48" rx="8" fill="{P["grain"]}"/>'
                 f'<rect x="112" y="50" width="76" height="48" rx="8" fill="{P["grain"]}"/>'
                 f'<rect y="0" width="200" height="38" fill="{P["top"]}"/>'
                 f'<path d="M0 10 H200" stroke="#FFFFFF" stroke-width="4"/>')
    elif a == 2:
        front = (f'<rect y="38" width="200" height="72" fill="#FFFDF8"/>'
                 f'<path d="M25 38 V110 M75 38 V110 M125 38 V110 M175 38 V110" stroke="#DCEAF0" stroke-width="4"/>'
                 f'<rect y="84" width="200" height="26" fill="#5EC8F2"/>'
                 f'<rect y="0" width="200" height="38" fill="#E8C891"/>'
                 f'<path d="M0 10 H200" stroke="#F6E2B8" stroke-width="4"/>')
    else:
        front = (f'<rect y="38" width="200" height="72" fill="{P["wall"]}"/>'
                 f'<path d="M0 46 H200 M0 70 H200 M0 94 H200" stroke="#96592F" stroke-width="5"/>'
                 f'<path d="M0 58 H200 M0 82 H200" stroke="{P["rail_d"]}" stroke-width="4"/>'
                 f'<rect y="0" width="200" height="38" fill="{P["top"]}"/>'
                 f'<path d="M0 10 H200" stroke="#EDC593" stroke-width="4"/>')
    body = (front + f'<rect y="110" width="200" height="10" fill="{P["rail_d"]}"/>'
            f'<path d="M0 2 H200 M0 38 H200 M0 110 H200 M0 118 H200" stroke="{O}" stroke-width="4"/>')
    return svg(200, 120, body, note="Low divider between the kitchen and the floor; tiles sideways.")


def wall_top(a, P):
    """The wall above the first strip, where a wall is taller than 3 units: tiles both ways."""
    if a == 1:
        stripes = "".join(f'<rect x="{x + 10}" y="0" width="20" height="300"/>' for x in range(0, 400, 40))
        body = f'<rect width="400" height="300" fill="{P["wall"]}"/><g fill="{P["wall2"]}">{stripes}</g>'
    elif a == 2:
        seams = "".join(f"M{x} 0 V300 " for x in range(25, 400, 50))
        body = f'<rect width="400" height="300" fill="{P["wall"]}"/><path d="{seams}" stroke="{P["wall2"]}" stroke-width="4"/>'
    else:
        logs = ""
        for i in range(6):
            y = i * 50
            logs += (f'<rect y="{y}" width="400" height="50" fill="{P["wall"]}"/>'
                     f'<path d="M0 {y + 10} H400" stroke="{P["wall2"]}" stroke-width="6"/>'
                     f'<path d="M0 {y + 41} H400" stroke="#96592F" stroke-width="5"/>')
        body = (logs + '<path d="M60 24 H120 M230 74 H290 M20 124 H70 M300 174 H360 M140 224 H200 M260 274 H310" stroke="#96592F" stroke-width="4" stroke-linecap="round"/>'
                + f'<path d="M0 0 H400 M0 50 H400 M0 100 H400 M0 150 H400 M0 200 H400 M0 250 H400 M0 300 H400" stroke="{P["rail_d"]}" stroke-width="5"/>')
    return svg(400, 300, body, note="The upper wall, plain, for rows above the wall strip; tiles both ways.")


PICTURES = {
    "Room/wall_top_{a}": wall_top,
    "Room/floor_{a}": floor, "Room/kitchen_floor_{a}": kitchen_floor, "Room/wall_{a}": wall,
    "Room/window_{a}": window, "Room/door_{a}": door, "Room/road_{a}": road, "Room/road_dash_{a}": road_dash,
    "Room/road_arrow_{a}": road_arrow, "Room/kerb_{a}": kerb, "Room/drive_window_{a}": drive_window,
    "Room/kitchen_wall_{a}": kitchen_wall,
}
