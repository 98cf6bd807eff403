"""Props/: one area-typical piece of decor of each kind, plus a few extras for areas 2 and 3."""
from common import O, svg, g, hl, ground, thick, paw


def _leaf(x0, y0, x1, y1, w, fill, vein):
    """A pointed leaf from (x0, y0) to its tip (x1, y1), w wide."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    n = (dx * dx + dy * dy) ** 0.5 or 1
    nx, ny = -dy / n * w, dx / n * w
    return (f'<path d="M{x0:g} {y0:g} Q{mx + nx:g} {my + ny:g} {x1:g} {y1:g} Q{mx - nx:g} {my - ny:g} {x0:g} {y0:g} Z" fill="{fill}"/>'
            f'<path d="M{x0:g} {y0:g} Q{mx + nx * 0.15:g} {my + ny * 0.15:g} {x1 - dx * 0.2:g} {y1 - dy * 0.2:g}" fill="none" stroke="{vein}" stroke-width="3"/>')


def plant(a, P):
    if a == 1:
        leaves = "".join(_leaf(80, 140, x, y, w, f, "#3E9A33") for x, y, w, f in
                         [(26, 40, 16, "#6ACB4A"), (134, 36, 16, "#6ACB4A"), (60, 12, 15, "#A6E67F"),
                          (108, 18, 15, "#6ACB4A"), (12, 96, 13, "#A6E67F"), (150, 92, 13, "#A6E67F")])
        body = (ground(80, 234, 62, 9) + g(leaves) +
                g('<path d="M30 150 H130 L120 226 C118 232 42 232 40 226 Z" fill="#E07B4F"/>'
                  '<rect x="22" y="136" width="116" height="26" rx="10" fill="#F0946A"/>') +
                '<path d="M46 176 H114" stroke="#C95A3B" stroke-width="4" stroke-linecap="round"/>' +
                hl("M36 146 H80", "#FFC2A6"))
        return svg(160, 244, body, pivot=(80, 234), note="Potted plant: long green leaves in a terracotta pot.")
    if a == 2:
        trunk = "".join(f'<path d="M{74 + i * 1.5:g} {180 - i * 24:g} L{70 + i * 2:g} {156 - i * 24:g} H{92 + i * 2:g} L{88 + i * 1.5:g} {180 - i * 24:g} Z" fill="#C8864A"/>'
                        for i in range(5))
        fronds = "".join(_leaf(82, 54, x, y, w, f, "#3E9A33") for x, y, w, f in
                         [(10, 70, 14, "#6ACB4A"), (150, 70, 14, "#6ACB4A"), (30, 20, 13, "#A6E67F"),
                          (134, 18, 13, "#A6E67F"), (84, 2, 12, "#6ACB4A"), (40, 104, 10, "#A6E67F"), (126, 106, 10, "#A6E67F")])
        body = (ground(80, 236, 62, 9) + g(trunk) + g(fronds) +
                '<g fill="#9A5B2E" stroke="#4A2B1F" stroke-width="3"><circle cx="74" cy="62" r="8"/><circle cx="90" cy="64" r="8"/></g>' +
                g('<path d="M32 176 H128 L118 230 C116 236 44 236 42 230 Z" fill="#FFFDF8"/>'
                  '<rect x="26" y="166" width="108" height="22" rx="9" fill="#4FA8E0"/>') +
                '<path d="M38 204 H122" stroke="#5EC8F2" stroke-width="8"/>' +
                g('<path d="M32 176 H128 L118 230 C116 236 44 236 42 230 Z" fill="none"/>') +
                hl("M34 174 H76", "#BDE6F6"))
        return svg(160, 244, body, pivot=(80, 236), note="Potted palm in a blue and white striped pot.")
    tiers = ""
    for i, (y, w) in enumerate([(160, 64), (116, 52), (76, 40), (40, 28)]):
        tiers += (f'<path d="M80 {y - 44} L{80 + w} {y} C{80 + w / 2} {y + 10} {80 - w / 2} {y + 10} {80 - w} {y} Z" fill="#4E8F6A"/>'
                  f'<path d="M80 {y - 44} L{80 + w * 0.45} {y - 24} C{80 + w * 0.2} {y - 18} {80 - w * 0.2} {y - 18} {80 - w * 0.45} {y - 24} Z" fill="#F4F8FC" stroke-width="3"/>')
    body = (ground(80, 236, 62, 9) +
            g('<rect x="72" y="160" width="16" height="24" fill="#7E4A28"/>') + g(tiers) +
            g('<path d="M80 0 L84 10 L94 10 L86 16 L89 26 L80 20 L71 26 L74 16 L66 10 L76 10 Z" fill="#FFC93A" stroke-width="3"/>') +
            '<g fill="#D9534A" stroke="#4A2B1F" stroke-width="3"><circle cx="60" cy="140" r="6"/><circle cx="100" cy="104" r="6"/><circle cx="70" cy="70" r="5"/><circle cx="112" cy="150" r="6"/></g>' +
            g('<path d="M36 182 H124 L116 230 C114 236 46 236 44 230 Z" fill="#A8683A"/>'
              '<path d="M38 196 H122 M42 216 H118" fill="none" stroke="#7E4A28" stroke-width="6"/>'
              '<rect x="30" y="174" width="100" height="18" rx="8" fill="#D9534A"/>') +
            hl("M38 181 H70", "#EE7E72"))
    return svg(160, 244, body, pivot=(80, 236), note="A little fir in a wooden bucket, dusted with snow, with red baubles and a star.")


def shelf(a, P):
    plank = {1: P["wood"], 2: "#FFFDF8", 3: P["rail"]}[a]
    plank_d = {1: P["wood_d"], 2: "#C9DCE6", 3: P["rail_d"]}[a]
    if a == 1:
        things = (g('<rect x="30" y="40" width="38" height="52" rx="10" fill="#F2554B"/><rect x="28" y="30" width="42" height="14" rx="6" fill="#FFF9EE"/>'
                    '<rect x="82" y="26" width="38" height="66" rx="10" fill="#5DB9A6"/><rect x="80" y="16" width="42" height="14" rx="6" fill="#FFF9EE"/>'
                    '<ellipse cx="160" cy="88" rx="28" ry="7" fill="#FFFDF8"/><ellipse cx="160" cy="78" rx="28" ry="7" fill="#FFFDF8"/><ellipse cx="160" cy="68" rx="28" ry="7" fill="#FFFDF8"/>'
                    '<path d="M204 92 L200 66 H232 L228 92 Z" fill="#E07B4F"/>') +
                  g(_leaf(216, 66, 206, 30, 8, "#6ACB4A", "#3E9A33") + _leaf(216, 66, 234, 34, 8, "#A6E67F", "#3E9A33"), sw=3) +
                  hl("M38 52 V70", "#FF8A7E") + hl("M90 40 V60", "#8FD6C6"))
    elif a == 2:
        things = (g('<path d="M30 92 C30 66 48 56 62 56 C76 56 94 66 94 92 Z" fill="#FFC9D5"/>'
                    '<path d="M130 92 L110 92 L116 40 H124 Z" fill="#BDE6F6"/><rect x="114" y="30" width="12" height="12" rx="3" fill="#C8864A"/>'
                    '<path d="M190 52 L196 70 L214 70 L200 80 L206 96 L190 86 L174 96 L180 80 L166 70 L184 70 Z" fill="#FF8A5B" stroke-width="3.5"/>') +
                  '<path d="M62 60 V88 M48 64 L52 88 M76 64 L72 88" stroke="#FF9CB0" stroke-width="3" stroke-linecap="round"/>' +
                  '<path d="M116 80 L124 70 L130 80" fill="none" stroke="#FFFDF8" stroke-width="4" stroke-linejoin="round"/>')
    else:
        things = (g('<rect x="28" y="50" width="44" height="42" rx="10" fill="#D9534A"/>'
                    '<rect x="86" y="50" width="44" height="42" rx="10" fill="#F4F8FC"/>'
                    '<rect x="156" y="40" width="22" height="52" rx="6" fill="#FFF4E0"/><rect x="196" y="56" width="22" height="36" rx="6" fill="#FFF4E0"/>'
                    '<path d="M167 40 C160 30 166 22 167 14 C172 22 176 30 167 40 Z M207 56 C200 46 206 38 207 30 C212 38 216 46 207 56 Z" fill="#FFC93A" stroke-width="3"/>') +
                  '<path d="M72 60 C84 60 84 80 72 80 M130 60 C142 60 142 80 130 80" fill="none" stroke="#4A2B1F" stroke-width="4" stroke-linecap="round"/>'
                  '<g fill="#FFFDF7"><rect x="34" y="58" width="8" height="8" rx="2"/><rect x="50" y="58" width="8" height="8" rx="2"/><rect x="42" y="72" width="8" height="8" rx="2"/></g>'
                  '<path d="M92 70 H124" stroke="#D9534A" stroke-width="6" stroke-linecap="round"/>')
    body = (things +
            g(f'<path d="M40 100 V128 L62 100 M220 100 V128 L198 100" fill="none" stroke-width="10"/>') +
            f'<path d="M40 100 V128 L62 100 M220 100 V128 L198 100" fill="none" stroke="{plank_d}" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"/>' +
            g(f'<rect x="10" y="92" width="240" height="18" rx="8" fill="{plank}"/>') +
            hl("M20 98 H120", "#FFFFFF", 3.5, 0.7))
    notes = {1: "Wall shelf: jars, a stack of plates and a little plant.", 2: "Wall shelf: a shell, a bottle with a sail, a starfish.",
             3: "Wall shelf: red-check and snow mugs and two candles."}
    return svg(260, 140, body, note=notes[a])


def lamp(a, P):
    if a == 1:
        body = (f'<path d="M60 0 V120" stroke="{O}" stroke-width="5"/>' +
                g('<rect x="50" y="112" width="20" height="16" rx="5" fill="#E8962A"/>'
                  '<path d="M14 180 C14 146 34 124 60 124 C86 124 106 146 106 180 Z" fill="#FFD95E"/>'
                  '<ellipse cx="60" cy="180" rx="46" ry="8" fill="#E8962A"/>'
                  '<ellipse cx="60" cy="186" rx="14" ry="8" fill="#FFF6C9" stroke-width="3"/>') +
                hl("M26 166 C28 150 38 138 50 132", "#FFF6C9"))
        note = "Pendant lamp: a honey dome on a long cord; the pivot is the top of the cord."
    elif a == 2:
        body = (thick("M60 0 V100", "#E8C891", 5) +
                g('<path d="M36 110 H84 L92 124 H28 Z" fill="#4FA8E0"/>'
                  '<rect x="34" y="124" width="52" height="58" rx="10" fill="#FFF6C9"/>'
                  '<path d="M47 124 V182 M60 124 V182 M73 124 V182" fill="none" stroke-width="3"/>'
                  '<path d="M28 182 H92 L84 196 H36 Z" fill="#4FA8E0"/>'
                  '<circle cx="60" cy="104" r="8" fill="none"/>') +
                hl("M40 130 V160", "#FFFFFF", 4, 0.8))
        note = "Ship's lantern on a rope; the pivot is the top of the rope."
    else:
        body = (f'<path d="M60 0 V100" stroke="{O}" stroke-width="5"/>' +
                g('<path d="M40 112 L60 98 L80 112 Z" fill="#E8962A"/>'
                  '<rect x="40" y="112" width="40" height="64" rx="8" fill="#FFF6C9"/>'
                  '<rect x="54" y="140" width="12" height="30" rx="3" fill="#FFFDF8" stroke-width="3"/>'
                  '<path d="M60 140 C55 132 58 126 60 120 C63 126 66 132 60 140 Z" fill="#FFC93A" stroke-width="2.5"/>'
                  '<path d="M40 112 V176 M80 112 V176" fill="none" stroke="#E8962A" stroke-width="6"/>'
                  '<rect x="34" y="174" width="52" height="14" rx="6" fill="#E8962A"/>') +
                hl("M46 122 V136", "#FFFFFF", 3.5, 0.8))
        note = "Brass candle lantern hanging on a chain; the pivot is the top of the chain."
    return svg(120, 210, body, pivot=(60, 0), note=note)


def rug(a, P):
    if a == 1:
        stripes = "".join(f'<rect x="{x}" y="24" width="14" height="132" fill="#FFF4E0"/>' for x in range(56, 310, 40))
        tassels = "".join(f"M{x} 24 V12 M{x} 156 V168 " for x in range(34, 330, 16))
        body = (f'<path d="{tassels}" stroke="#EAD6B8" stroke-width="4" stroke-linecap="round"/>' +
                g('<rect x="20" y="24" width="320" height="132" rx="24" fill="#FF9C8F"/>') +
                f'<clipPath id="r"><rect x="20" y="24" width="320" height="132" rx="24"/></clipPath><g clip-path="url(#r)">{stripes}</g>' +
                '<rect x="38" y="40" width="284" height="100" rx="14" fill="none" stroke="#E97F73" stroke-width="5"/>' +
                g('<rect x="20" y="24" width="320" height="132" rx="24" fill="none"/>'))
        note = "Rug: coral and cream stripes with tassels."
    elif a == 2:
        rings = "".join(f'<ellipse cx="180" cy="90" rx="{rx}" ry="{rx * 0.44:g}" fill="none" stroke="{c}" stroke-width="8"/>'
                        for rx, c in [(150, "#C9A46E"), (124, "#4FA8E0"), (100, "#C9A46E"), (76, "#FFFDF8"), (52, "#C9A46E"), (28, "#4FA8E0")])
        body = (g('<ellipse cx="180" cy="96" rx="170" ry="76" fill="#C9A46E"/><ellipse cx="180" cy="90" rx="170" ry="76" fill="#E8C891"/>') + rings)
        note = "Rope mat: coiled rope with blue and white rows."
    else:
        rings = "".join(f'<ellipse cx="180" cy="90" rx="{rx}" ry="{rx * 0.44:g}" fill="{c}"/>'
                        for rx, c in [(146, "#4E8F6A"), (122, "#FFFDF7"), (100, "#D9534A"), (76, "#FFFDF7"), (52, "#4E8F6A"), (28, "#FFC93A")])
        stitches = "".join(f'<ellipse cx="180" cy="90" rx="{rx}" ry="{rx * 0.44:g}" fill="none" stroke="{c}" stroke-width="3" stroke-dasharray="7 7"/>'
                           for rx, c in [(134, "#3A6F51"), (111, "#E3D6C6"), (88, "#B23E36"), (64, "#E3D6C6")])
        body = g('<ellipse cx="180" cy="96" rx="170" ry="76" fill="#B23E36"/><ellipse cx="180" cy="90" rx="170" ry="76" fill="#D9534A"/>') + rings + stitches
        note = "Knitted round rug in red, green and cream rings."
    return svg(360, 180, body, note=note)


def sign(a, P):
    if a == 1:
        body = (f'<path d="M52 62 L100 10 L148 62" fill="none" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>' +
                g('<circle cx="100" cy="10" r="6" fill="#E8962A" stroke-width="3"/>'
                  f'<circle cx="100" cy="114" r="74" fill="{P["wood_d"]}"/><circle cx="100" cy="108" r="74" fill="{P["wood"]}"/>'
                  '<circle cx="100" cy="108" r="56" fill="#FFF4E0"/>') +
                thick("M126 98 C146 98 146 124 124 124", "#FFFDF8", 6) +
                g('<path d="M66 86 H130 V104 C130 126 118 136 98 136 C78 136 66 126 66 104 Z" fill="#FFFDF8"/>'
                  '<ellipse cx="98" cy="86" rx="32" ry="7" fill="#9A5B2E"/>') +
                paw(98, 110, 0.5, "#FF9CB0") +
                '<path d="M86 72 C80 64 92 60 86 52 M106 72 C100 64 112 60 106 52" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>' +
                hl("M42 84 A62 62 0 0 1 66 50", P["wood_l"]))
        note = "Hanging café sign: a coffee cup with a paw on a round board."
    elif a == 2:
        segs = "".join(f'<path d="M100 100 L{100 + 90 * c:.1f} {100 + 90 * s:.1f} A90 90 0 0 1 {100 + 90 * c2:.1f} {100 + 90 * s2:.1f} Z" fill="#F2554B"/>'
                       for c, s, c2, s2 in [(0.924, -0.383, 0.924, 0.383), (-0.383, -0.924, 0.383, -0.924), (-0.924, 0.383, -0.924, -0.383), (0.383, 0.924, -0.383, 0.924)])
        body = (f'<defs><mask id="ring"><circle cx="100" cy="100" r="80" fill="#FFFFFF"/><circle cx="100" cy="100" r="42" fill="#000000"/></mask></defs>'
                f'<g mask="url(#ring)"><circle cx="100" cy="100" r="80" fill="#FFFDF8"/>{segs}</g>' +
                g('<circle cx="100" cy="100" r="78" fill="none"/><circle cx="100" cy="100" r="44" fill="none"/>') +
                f'<circle cx="100" cy="100" r="61" fill="none" stroke="{O}" stroke-width="12" stroke-dasharray="18 30" stroke-dashoffset="8"/>'
                f'<circle cx="100" cy="100" r="61" fill="none" stroke="#E8C891" stroke-width="6" stroke-dasharray="16 32" stroke-dashoffset="7"/>' +
                hl("M40 70 A66 66 0 0 1 70 36", "#FFFFFF", 5))
        note = "Lifebuoy: red and white ring with its rope."
    else:
        body = (f'<path d="M40 52 L100 8 L160 52" fill="none" stroke="{O}" stroke-width="4" stroke-linejoin="round"/>' +
                '<circle cx="100" cy="8" r="6" fill="#E8962A" stroke="#4A2B1F" stroke-width="3"/>' +
                g(f'<rect x="14" y="48" width="172" height="128" rx="20" fill="{P["rail_d"]}"/>'
                  f'<rect x="14" y="42" width="172" height="128" rx="20" fill="{P["wall2"]}"/>'
                  '<rect x="30" y="58" width="140" height="96" rx="12" fill="#D6EEF7"/>'
                  '<path d="M34 150 L80 84 L104 114 L124 92 L166 150 Z" fill="#A9B5C6"/>'
                  '<path d="M80 84 L92 101 L84 98 L76 104 L68 101 Z M124 92 L134 106 L126 104 L118 108 L114 104 Z" fill="#FFFFFF" stroke-width="3"/>'
                  '<path d="M130 152 L146 120 L162 152 Z" fill="#4E8F6A" stroke-width="3"/>') +
                '<circle cx="54" cy="78" r="9" fill="#FFC93A"/>' +
                hl("M24 60 V110", "#D9A06E"))
        note = "Lodge sign: a wooden board painted with snowy peaks and a pine."
    return svg(200, 200, body, note=note)


def crate(a, P):
    box = (g(f'<rect x="10" y="50" width="150" height="76" rx="10" fill="{P["wood"] if a != 3 else "#C8864A"}"/>') +
           f'<path d="M18 76 H152 M18 100 H152" stroke="#B5763F" stroke-width="5" stroke-linecap="round"/>' +
           g('<rect x="10" y="50" width="150" height="76" rx="10" fill="none"/>') + hl("M22 60 H70", "#E2A86A"))
    if a == 1:
        top = g('<circle cx="40" cy="46" r="16" fill="#F2554B"/><circle cx="72" cy="40" r="16" fill="#F2554B"/><circle cx="104" cy="46" r="16" fill="#6ACB4A"/>'
                '<circle cx="132" cy="42" r="15" fill="#F2554B"/><circle cx="58" cy="50" r="14" fill="#FFC93A"/><circle cx="118" cy="52" r="13" fill="#FFC93A"/>', sw=3.5) + \
            '<path d="M70 26 L74 20 M130 28 L134 22" stroke="#3E9A33" stroke-width="4" stroke-linecap="round"/>' + hl("M32 40 L36 36", "#FF8A7E", 4)
        note = "Crate of tomatoes, apples and lemons."
    elif a == 2:
        top = (g('<path d="M14 52 C30 40 140 40 156 52 Z" fill="#E4F4FA"/>') +
               g('<path d="M24 46 C40 28 84 28 100 40 L120 28 V60 L100 48 C84 58 40 58 24 46 Z" fill="#A6DBEE" stroke-width="3.5"/>'
                 '<path d="M60 40 C72 24 112 24 124 36 L142 26 V54 L124 44 C112 54 72 54 60 40 Z" fill="#5EC8F2" stroke-width="3.5"/>'
                 '<circle cx="72" cy="36" r="3" fill="#4A2B1F" stroke="none"/>') +
               '<g fill="#FFFFFF" opacity="0.9"><rect x="26" y="52" width="12" height="8" rx="3"/><rect x="130" y="50" width="12" height="8" rx="3"/></g>')
        note = "Crate of fresh fish on ice."
    else:
        top = g('<circle cx="36" cy="44" r="14" fill="#E2B07A"/><circle cx="66" cy="44" r="14" fill="#E2B07A"/><circle cx="96" cy="44" r="14" fill="#E2B07A"/><circle cx="126" cy="44" r="14" fill="#E2B07A"/>'
                '<circle cx="52" cy="24" r="14" fill="#E2B07A"/><circle cx="82" cy="24" r="14" fill="#E2B07A"/><circle cx="112" cy="24" r="14" fill="#E2B07A"/>', sw=3.5) + \
            "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="none" stroke="#C98752" stroke-width="3"/>' for x, y in
                    [(36, 44), (66, 44), (96, 44), (126, 44), (52, 24), (82, 24), (112, 24)]) + \
            '<path d="M40 16 C50 8 70 8 80 14 C90 6 110 8 124 16" fill="none" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>'
        note = "Crate of firewood logs with snow on top."
    body = ground(85, 126, 84, 9) + box + top
    return svg(170, 136, body, pivot=(85, 126), note=note)


def menu_board(a, P):
    frame = {1: P["wood"], 2: "#FFFDF8", 3: P["rail"]}[a]
    post = {1: P["wood_d"], 2: "#4FA8E0", 3: P["rail_d"]}[a]
    body = (ground(90, 292, 60, 9) +
            g(f'<rect x="80" y="150" width="20" height="142" rx="6" fill="{post}"/>'
              f'<rect x="60" y="280" width="60" height="14" rx="7" fill="{post}"/>'
              f'<rect x="8" y="18" width="164" height="144" rx="18" fill="{frame}"/>'
              '<rect x="22" y="32" width="136" height="116" rx="10" fill="#3B5A4A"/>') +
            '<g stroke="#FFF4E0" stroke-linecap="round" fill="none">'
            '<path d="M44 52 H136" stroke-width="6"/>'
            '<path d="M40 76 H96 M40 94 H86 M40 112 H100" stroke-width="4" opacity="0.75"/>'
            '<path d="M112 94 C112 80 144 80 144 94 Z M110 100 H146 M112 108 C112 116 144 116 144 108" stroke-width="4"/></g>' +
            '<g fill="#FFE98A"><circle cx="122" cy="126" r="3"/><circle cx="134" cy="126" r="3"/></g>' +
            hl("M18 30 H70", "#FFFFFF", 4, 0.7))
    if a == 3:
        body += g('<path d="M6 24 C14 8 40 10 50 18 C64 6 100 8 110 18 C130 6 160 8 174 24 Z" fill="#FFFFFF" stroke-width="3"/>')
    return svg(180, 300, body, pivot=(90, 292), note="Chalk menu board on a post (no words: chalk lines and a doodle).")


def frame(a, P):
    border = {1: "#FFC93A", 2: "#E8C891", 3: P["rail"]}[a]
    border_d = {1: "#E8962A", 2: "#C9A46E", 3: P["rail_d"]}[a]
    if a == 1:
        pic = ('<rect x="26" y="26" width="118" height="88" fill="#FBD3B4"/>'
               '<path d="M60 114 C60 80 110 80 110 114 Z" fill="#F6A04D" stroke="#4A2B1F" stroke-width="4"/>'
               '<circle cx="85" cy="70" r="24" fill="#F6A04D" stroke="#4A2B1F" stroke-width="4"/>'
               '<path d="M64 58 L66 38 L80 50 M106 58 L104 38 L90 50" fill="#F6A04D" stroke="#4A2B1F" stroke-width="4" stroke-linejoin="round"/>'
               '<g fill="#4A2B1F"><circle cx="77" cy="70" r="3"/><circle cx="93" cy="70" r="3"/></g>'
               '<g fill="#FF8FA3" opacity="0.6"><circle cx="70" cy="78" r="4"/><circle cx="100" cy="78" r="4"/></g>'
               '<path d="M80 62 H92 M78 56 H92" stroke="#D9772E" stroke-width="3" stroke-linecap="round"/>')
        note = "Framed portrait of the ginger cat in a gold frame."
    elif a == 2:
        pic = ('<rect x="26" y="26" width="118" height="88" fill="#BDE6F6"/>'
               '<path d="M26 92 C50 86 70 98 90 92 C110 86 130 98 144 92 V114 H26 Z" fill="#5EC8F2"/>'
               '<path d="M60 90 H116 L106 102 H70 Z" fill="#F2554B" stroke="#4A2B1F" stroke-width="3.5" stroke-linejoin="round"/>'
               '<path d="M86 86 V40 L112 84 Z" fill="#FFFDF8" stroke="#4A2B1F" stroke-width="3.5" stroke-linejoin="round"/>'
               '<path d="M82 84 V50 L64 84 Z" fill="#FFF4E0" stroke="#4A2B1F" stroke-width="3.5" stroke-linejoin="round"/>')
        note = "Framed painting of a sailing boat, in a driftwood frame."
    else:
        pic = ('<rect x="26" y="26" width="118" height="88" fill="#D6EEF7"/>'
               '<path d="M26 114 L64 56 L86 84 L110 50 L144 100 V114 Z" fill="#A9B5C6" stroke="#4A2B1F" stroke-width="3.5" stroke-linejoin="round"/>'
               '<path d="M64 56 L74 72 L64 68 L56 74 Z M110 50 L122 68 L112 64 L102 70 Z" fill="#FFFFFF"/>'
               '<path d="M26 114 C60 100 110 100 144 112 V114 Z" fill="#F4F8FC"/>')
        note = "Framed painting of snowy peaks in a dark log frame."
    body = (f'<clipPath id="pic"><rect x="26" y="26" width="118" height="88"/></clipPath>'
            + g(f'<rect x="8" y="14" width="154" height="122" rx="14" fill="{border_d}"/><rect x="8" y="8" width="154" height="122" rx="14" fill="{border}"/>') +
            f'<g clip-path="url(#pic)">{pic}</g>' +
            g('<rect x="26" y="26" width="118" height="88" rx="4" fill="none"/>') + hl("M18 20 H60", "#FFFFFF", 4, 0.7))
    return svg(170, 144, body, note=note)


# The height of the low kitchen wall's top face over the floor in front of it, in pixels.
ON_WALL = 56


def bags(a, P):
    """Take-away bags for the drive-through's counter: two paper bags with a paw seal, one folded."""
    seal = {1: P["accent"], 2: P["accent"], 3: P["accent"]}[a]
    body = (ground(70, 96, 62, 7) +
            g('<path d="M14 40 H66 L62 94 H18 Z" fill="#E2B07A"/>'
              '<path d="M14 40 L24 28 H56 L66 40" fill="#C98752"/>'
              '<path d="M60 30 H118 L114 94 H64 Z" fill="#F0C48E"/>'
              '<path d="M30 40 C30 22 50 22 50 40" fill="none" stroke-width="4"/>') +
            '<path d="M22 54 H58" stroke="#C98752" stroke-width="4" stroke-linecap="round"/>' +
            '<path d="M70 44 H110" stroke="#D8A366" stroke-width="4" stroke-linecap="round"/>' +
            g(f'<circle cx="89" cy="66" r="14" fill="{seal}" stroke-width="3.5"/>') +
            paw(89, 67, 0.42, "#FFF4E0") +
            hl("M20 48 V80", "#F0C48E") + hl("M68 38 V66", "#FFE2B8"))
    # They stand on a low wall: the pivot lies the wall's height below them, on the floor in front of
    # it, so that they are drawn over the wall.
    return svg(132, 104 + ON_WALL, body, pivot=(70, 96 + ON_WALL),
               note="Two take-away paper bags, one sealed with a paw sticker, on top of a low wall.")


def vase(a, P):
    """A small vase of flowers to stand on the low kitchen wall."""
    pot = {1: P["station"], 2: P["station"], 3: P["accent"]}[a]
    pot_l = {1: P["station_l"], 2: P["station_l"], 3: P["accent_l"]}[a]
    flower = {1: "#FF8FA3", 2: "#FFC93A", 3: "#FFFFFF"}[a]
    stems = '<path d="M50 60 L36 26 M50 60 L52 18 M50 60 L68 28" stroke="#3E9A33" stroke-width="4" stroke-linecap="round"/>'
    heads = "".join(f'<circle cx="{x}" cy="{y}" r="11" fill="{flower}"/><circle cx="{x}" cy="{y}" r="4" fill="#FFC93A" stroke-width="2.5"/>'
                    for x, y in ((36, 24), (52, 16), (68, 26)))
    body = (ground(50, 106, 34, 6) + stems +
            g(_leaf(50, 62, 26, 46, 7, "#6ACB4A", "#3E9A33") + _leaf(50, 62, 74, 48, 7, "#6ACB4A", "#3E9A33"), sw=3) +
            g(heads, sw=3) +
            g(f'<path d="M32 60 H68 C72 80 66 100 58 104 H42 C34 100 28 80 32 60 Z" fill="{pot}"/>') +
            hl("M38 66 C36 80 38 90 42 96", pot_l))
    return svg(100, 114 + ON_WALL, body, pivot=(50, 106 + ON_WALL), note="A little vase of flowers on top of a low wall.")


# ---- extras ----

def extras(a, P):
    if a == 2:
        body = (ground(70, 62, 64, 8) +
                g('<path d="M16 60 C16 30 40 20 52 20 C64 20 88 30 88 60 Z" fill="#FFC9D5"/>'
                  '<path d="M94 30 L100 46 L118 46 L104 56 L110 72 L94 62 L78 72 L84 56 L70 46 L88 46 Z" fill="#FF8A5B" stroke-width="3.5"/>'
                  '<path d="M108 64 C108 54 128 54 128 64 Z" fill="#FFF4E0" stroke-width="3.5"/>') +
                '<path d="M52 24 V56 M36 30 L40 56 M68 30 L64 56" stroke="#FF9CB0" stroke-width="3" stroke-linecap="round"/>')
        return {"Props/shells_2": svg(140, 72, body, pivot=(70, 62), note="Shells and a starfish on the floor.")}
    if a == 3:
        stones = "".join(f'<rect x="{x}" y="{y}" width="{w}" height="28" rx="9" fill="{c}"/>' for x, y, w, c in
                         [(14, 90, 60, "#D9CFC4"), (14, 122, 44, "#BFB2A5"), (14, 154, 60, "#D9CFC4"), (14, 186, 44, "#BFB2A5"), (14, 218, 60, "#D9CFC4"), (14, 250, 50, "#BFB2A5"),
                          (226, 90, 60, "#BFB2A5"), (242, 122, 44, "#D9CFC4"), (226, 154, 60, "#BFB2A5"), (242, 186, 44, "#D9CFC4"), (226, 218, 60, "#BFB2A5"), (236, 250, 50, "#D9CFC4"),
                          (74, 90, 52, "#BFB2A5"), (126, 90, 52, "#D9CFC4"), (178, 90, 48, "#BFB2A5")])
        fire = g('<path d="M150 270 C100 270 96 236 116 214 C118 232 128 232 130 220 C132 196 150 186 146 166 C170 182 182 204 178 226 C186 222 190 214 188 204 C204 222 204 270 150 270 Z" fill="#FFC93A" stroke-width="4"/>'
                 '<path d="M150 270 C128 270 124 252 134 238 C138 248 144 248 146 240 C150 228 160 224 160 214 C172 230 176 270 150 270 Z" fill="#FFF6C9" stroke-width="3"/>')
        body = (ground(150, 292, 150, 10) +
                g('<rect x="10" y="86" width="280" height="200" rx="16" fill="#CFC3B6"/>') + stones +
                g('<path d="M74 286 V170 C74 136 108 118 150 118 C192 118 226 136 226 170 V286 Z" fill="#4A2B1F"/>') +
                f'<path d="M84 276 L216 276" stroke="{P["rail"]}" stroke-width="14" stroke-linecap="round"/>' +
                g(f'<path d="M96 270 L204 252 M96 252 L204 270" fill="none" stroke="{P["wall2"]}" stroke-width="14"/>') +
                fire +
                g(f'<rect x="0" y="70" width="300" height="24" rx="10" fill="{P["rail"]}"/>'
                  '<rect x="40" y="36" width="16" height="36" rx="5" fill="#FFF4E0" stroke-width="3"/><rect x="64" y="48" width="16" height="24" rx="5" fill="#FFF4E0" stroke-width="3"/>'
                  '<path d="M48 36 C44 30 47 26 48 22 C51 26 53 30 48 36 Z M72 48 C68 42 71 38 72 34 C75 38 77 42 72 48 Z" fill="#FFC93A" stroke-width="2.5"/>'
                  '<path d="M226 72 L244 40 L262 72 Z" fill="#4E8F6A" stroke-width="3.5"/>'
                  '<rect x="238" y="66" width="12" height="8" fill="#7E4A28" stroke-width="3"/>') +
                hl("M14 78 H120", "#B97A4E"))
        skis = (ground(60, 252, 50, 7) +
                thick("M34 250 L50 28", "#D9534A", 14) + thick("M78 250 L66 28", "#4FA8E0", 14) +
                '<path d="M48 40 L52 30 M64 40 L67 30" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>' +
                g('<rect x="28" y="140" width="34" height="14" rx="5" fill="#4A2B1F" transform="rotate(4 45 147)"/>'
                  '<rect x="56" y="144" width="34" height="14" rx="5" fill="#4A2B1F" transform="rotate(-3 73 151)"/>') +
                thick("M92 250 L100 70", "#CAD6E0", 4) + g('<circle cx="100" cy="70" r="7" fill="#D9534A" stroke-width="3"/><ellipse cx="93" cy="236" rx="12" ry="4" fill="none" stroke-width="3"/>'))
        return {"Props/fireplace_3": svg(300, 300, body, pivot=(150, 292), note="Stone fireplace with a log fire, candles and a little pine on the mantel."),
                "Props/skis_3": svg(120, 260, skis, pivot=(60, 252), note="A pair of skis and a pole leaning on the wall.")}
    return {}


PICTURES = {
    "Props/plant_{a}": plant, "Props/shelf_{a}": shelf, "Props/lamp_{a}": lamp, "Props/rug_{a}": rug,
    "Props/sign_{a}": sign, "Props/crate_{a}": crate, "Props/menu_board_{a}": menu_board, "Props/frame_{a}": frame,
    "Props/bags_{a}": bags, "Props/vase_{a}": vase,
    # extras name their own pictures
    "Props/extras_{a}": extras,
}
