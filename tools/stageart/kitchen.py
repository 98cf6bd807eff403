"""CookingTable/ and ServingTable/: station bodies, cooking spots and their parts, the serving pass."""
from common import O, svg, g, hl, ground, thick, paw


def stand(a, P):
    """The station body: a top face and a front, with the tool rail along its back edge."""
    st, st_l, st_d = P["station"], P["station_l"], P["station_d"]
    top = {1: "#FFF9EE", 2: "#CAD6E0", 3: "#6B4A3A"}[a]
    top_l = {1: "#FFFFFF", 2: "#E4ECF2", 3: "#8A6A55"}[a]
    # a crock of spoons and a spatula at the back right corner of the worktop
    tools = (thick("M206 34 L196 8", P["wood"], 6) + g('<ellipse cx="194" cy="8" rx="8" ry="6" fill="#E2A86A"/>', sw=4) +
             thick("M214 34 L222 12", "#CAD6E0", 5) + g('<rect x="214" y="0" width="18" height="14" rx="4" fill="#CAD6E0" transform="rotate(20 223 7)"/>', sw=4) +
             g(f'<path d="M192 30 H230 L226 66 C226 72 196 72 196 66 Z" fill="{P["accent"]}"/>'
               f'<ellipse cx="211" cy="30" rx="19" ry="5" fill="{P["accent_d"]}"/>', sw=4) +
             hl("M200 40 V56", P["accent_l"]))
    if a == 1:
        front = (g(f'<rect x="54" y="130" width="152" height="66" rx="12" fill="{st_d}"/>'
                   f'<rect x="66" y="142" width="128" height="42" rx="8" fill="#FFD98A"/>', sw=4) +
                 hl("M76 150 H110", "#FFF6C9"))
    elif a == 2:
        front = (g(f'<rect x="40" y="132" width="104" height="62" rx="10" fill="#CAD6E0"/>'
                   f'<circle cx="190" cy="162" r="26" fill="#FFF9EE"/>'
                   f'<path d="M190 162 L204 150" fill="none"/>', sw=4) +
                 f'<path d="M54 150 H130 M54 164 H130 M54 178 H112" stroke="#A9B8C6" stroke-width="5" stroke-linecap="round"/>')
    else:
        front = (g(f'<path d="M70 196 V150 A60 36 0 0 1 190 150 V196 Z" fill="#4A2B1F"/>'
                   f'<path d="M96 196 C90 176 104 166 108 150 C116 164 124 158 124 146 C138 162 150 172 160 196 Z" fill="#FFC93A" stroke-width="3"/>'
                   f'<path d="M112 196 C110 184 118 178 122 170 C128 180 136 184 138 196 Z" fill="#FFF6C9" stroke="none"/>', sw=4))
    body = (ground(130, 218, 132, 14) +
            tools +
            g(f'<rect x="12" y="102" width="236" height="114" rx="18" fill="{st_d}"/>'
              f'<rect x="12" y="100" width="236" height="106" rx="18" fill="{st}"/>') +
            front +
            g(f'<rect x="6" y="34" width="248" height="80" rx="18" fill="{top}"/>'
              f'<circle cx="40" cy="128" r="9" fill="#FFF9EE" stroke-width="3"/>'
              f'<circle cx="222" cy="128" r="9" fill="#FFF9EE" stroke-width="3"/>') +
            f'<path d="M40 128 V121 M222 128 V121" stroke="{O}" stroke-width="3" stroke-linecap="round"/>' +
            hl("M24 56 H120", top_l) + hl("M26 116 V150", st_l) + tools)
    fronts = {1: "a coral oven front with its glowing door", 2: "a sky-blue grill front with a steel vent and a gauge",
              3: "a red stove front with a log fire"}
    return svg(260, 230, body, pivot=(130, 218),
               note=f"Cooking table body: worktop with a crock of spoons at the back, {fronts[a]}.")


def spot(a, P):
    """One cooking spot's counter: a worktop with a burner ring on a short cabinet, set where one dish
    is cooked; the pivot is the burner's middle."""
    top = {1: "#FFF9EE", 2: "#E4ECF2", 3: P["top"]}[a]
    front, front_d = {1: (P["station"], P["station_d"]), 2: (P["station"], P["station_d"]),
                      3: (P["wall"], P["rail_d"])}[a]
    ring = {1: "#6B4A3A", 2: "#6B7A8A", 3: "#4A2B1F"}[a]
    body = (ground(90, 140, 90, 10) +
            g(f'<rect x="12" y="56" width="156" height="84" rx="16" fill="{front_d}"/>'
              f'<rect x="12" y="56" width="156" height="76" rx="16" fill="{front}"/>'
              f'<rect x="34" y="100" width="112" height="20" rx="8" fill="{front_d}" stroke-width="3"/>'
              f'<rect x="6" y="12" width="168" height="78" rx="18" fill="{top}"/>'
              f'<ellipse cx="90" cy="50" rx="52" ry="24" fill="{ring}"/>'
              f'<ellipse cx="90" cy="50" rx="34" ry="15" fill="none" stroke="#F2554B" stroke-width="5" stroke-dasharray="8 7"/>') +
            f'<path d="M74 110 H106" stroke="{O}" stroke-width="4" stroke-linecap="round"/>' +
            hl("M22 24 H70", "#FFFFFF"))
    return svg(180, 150, body, pivot=(90, 50), note="One cooking spot's counter: a worktop with its burner ring on a short cabinet.")


def part_pot(a, P):
    pot, pot_d, pot_l = {1: ("#F2554B", "#C23A35", "#FF8A7E"), 2: ("#5DB9A6", "#3F9685", "#8FD6C6"),
                         3: ("#6B4A3A", "#4F3428", "#8A6A55")}[a]
    steam = '<path d="M46 24 C38 16 54 10 46 2 M74 24 C66 16 82 10 74 2" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.85"/>'
    body = (ground(60, 104, 54, 8) + steam +
            g(f'<path d="M6 52 H18 M102 52 H114" fill="none" stroke-width="12"/>') +
            f'<path d="M6 52 H18 M102 52 H114" stroke="{pot_d}" stroke-width="5" stroke-linecap="round"/>' +
            g(f'<path d="M16 40 V82 C16 96 36 102 60 102 C84 102 104 96 104 82 V40 Z" fill="{pot}"/>'
              f'<ellipse cx="60" cy="40" rx="44" ry="14" fill="{pot_d}"/>'
              f'<ellipse cx="60" cy="41" rx="36" ry="9" fill="#FFD98A" stroke-width="3"/>') +
            f'<path d="M24 62 V82" stroke="{pot_l}" stroke-width="5" stroke-linecap="round"/>' +
            (paw(60, 74, 0.5, pot_d) if a != 3 else
             '<g fill="#FFFDF7"><rect x="40" y="66" width="8" height="8" rx="2"/><rect x="56" y="66" width="8" height="8" rx="2"/><rect x="72" y="66" width="8" height="8" rx="2"/></g>'))
    what = {1: "a red pot with a paw", 2: "a sea-green pot", 3: "a cast-iron pot with a red-check band"}[a]
    return svg(120, 110, body, pivot=(60, 100), note=f"Cooking part: {what}, simmering.")


def part_board(a, P):
    food = {
        1: g('<circle cx="44" cy="40" r="13" fill="#F2554B" stroke-width="3"/><path d="M40 28 L44 32 L50 27" fill="none" stroke="#3E9A33" stroke-width="3"/>'
             '<circle cx="70" cy="44" r="10" fill="#6ACB4A" stroke-width="3"/>', sw=3),
        2: g('<path d="M24 42 C34 30 58 30 70 40 L84 30 V54 L70 44 C58 54 34 54 24 42 Z" fill="#A6DBEE" stroke-width="3"/>'
             '<circle cx="36" cy="40" r="2.5" fill="#4A2B1F" stroke="none"/>', sw=3),
        3: g('<path d="M30 46 L64 34 C70 32 72 40 66 42 Z" fill="#FF9A3C" stroke-width="3"/>'
             '<path d="M64 36 L72 30 M66 38 L74 36" fill="none" stroke="#6ACB4A" stroke-width="3"/>'
             '<path d="M74 50 C74 40 92 40 92 50 Z M80 50 V56 H86 V50" fill="#F3E3C8" stroke-width="3"/>', sw=3),
    }[a]
    board = {1: P["wood_l"], 2: "#E8C891", 3: "#D69F66"}[a]
    board_d = {1: P["wood"], 2: "#C9A46E", 3: "#B98050"}[a]
    body = (ground(60, 72, 56, 7) +
            g(f'<rect x="6" y="22" width="108" height="48" rx="14" fill="{board_d}"/>'
              f'<rect x="6" y="16" width="108" height="48" rx="14" fill="{board}"/>'
              f'<circle cx="100" cy="30" r="4" fill="{board_d}" stroke-width="3"/>') +
            food +
            thick("M86 60 L108 48", "#CAD6E0", 4) + hl("M16 26 H44", "#FFFFFF", 4, 0.6))
    what = {1: "a tomato and a lime", 2: "a fresh fish", 3: "a carrot and a mushroom"}[a]
    return svg(120, 80, body, pivot=(60, 70), note=f"Cooking part: a cutting board with {what} and a knife.")


def part_jar(a, P):
    lid, fill, dots = {1: ("#C8864A", "#6B4A3A", "#9A5B2E"), 2: ("#4FA8E0", "#FFF4E0", "#FF9CB0"),
                       3: ("#D9534A", "#FFC93A", "#E8962A")}[a]
    contents = {
        1: '<g fill="#9A5B2E"><ellipse cx="22" cy="50" rx="5" ry="4"/><ellipse cx="36" cy="58" rx="5" ry="4"/><ellipse cx="30" cy="44" rx="5" ry="4"/><ellipse cx="40" cy="46" rx="5" ry="4"/></g>',
        2: '<g fill="#FF9CB0" stroke="#4A2B1F" stroke-width="2"><path d="M20 58 C20 50 30 50 30 58 Z"/><path d="M34 50 C34 42 44 42 44 50 Z"/></g>',
        3: '<path d="M30 40 V56" stroke="#C8864A" stroke-width="4" stroke-linecap="round"/><ellipse cx="30" cy="58" rx="7" ry="5" fill="#C8864A"/>',
    }[a]
    body = (ground(30, 78, 26, 5) +
            g(f'<rect x="8" y="26" width="44" height="50" rx="12" fill="{fill}"/>') + contents +
            g(f'<rect x="8" y="26" width="44" height="50" rx="12" fill="none"/>'
              f'<rect x="5" y="12" width="50" height="18" rx="7" fill="{lid}"/>') +
            (f'<g fill="#FFFDF7"><rect x="12" y="16" width="7" height="7" rx="2"/><rect x="26" y="16" width="7" height="7" rx="2"/><rect x="40" y="16" width="7" height="7" rx="2"/></g>' if a == 3 else "") +
            hl("M16 36 V54", "#FFFFFF", 4, 0.8))
    what = {1: "coffee beans", 2: "pink shells of sea salt", 3: "honey with a dipper, under a red-check lid"}[a]
    return svg(60, 84, body, pivot=(30, 78), note=f"Cooking part: a storage jar of {what}.")


# ---- the serving pass ----

def pass_(a, P):
    top = {1: "#FFF9EE", 2: "#FFFDF8", 3: P["top"]}[a]
    top_l = {1: "#FFFFFF", 2: "#FFFFFF", 3: "#EDC593"}[a]
    front = {1: P["wood"], 2: "#4FA8E0", 3: P["wall"]}[a]
    front_d = {1: P["wood_d"], 2: "#2F7FBF", 3: P["rail_d"]}[a]
    detail = {
        1: f'<rect x="22" y="74" width="118" height="50" rx="10" fill="{P["grain"]}"/><rect x="160" y="74" width="118" height="50" rx="10" fill="{P["grain"]}"/>',
        2: '<path d="M36 64 V132 M72 64 V132 M108 64 V132 M144 64 V132 M180 64 V132 M216 64 V132 M252 64 V132" stroke="#5EC8F2" stroke-width="5"/>'
           '<path d="M14 98 H286" stroke="#E8C891" stroke-width="8"/><path d="M14 98 H286" stroke="#C9A46E" stroke-width="3" stroke-dasharray="6 6"/>',
        3: '<path d="M10 80 H290 M10 106 H290" stroke="#96592F" stroke-width="6"/><path d="M10 92 H290 M10 118 H290" stroke="#7E4A28" stroke-width="4"/>',
    }[a]
    body = (ground(150, 150, 156, 12) +
            g(f'<rect x="8" y="52" width="284" height="98" rx="16" fill="{front_d}"/>'
              f'<rect x="8" y="52" width="284" height="88" rx="16" fill="{front}"/>') +
            f'<clipPath id="fr"><rect x="8" y="52" width="284" height="88" rx="16"/></clipPath><g clip-path="url(#fr)">{detail}</g>' +
            g(f'<rect x="8" y="52" width="284" height="88" rx="16" fill="none"/>'
              f'<rect x="2" y="8" width="296" height="58" rx="16" fill="{top}"/>') +
            hl("M18 20 H130", top_l))
    return svg(300, 160, body, pivot=(150, 150), note="Serving pass body: a long counter top on a front, where finished dishes wait.")


def pass_spot(a, P):
    tray, tray_d = {1: (P["wood_l"], P["wood"]), 2: ("#A6DBEE", "#4FA8E0"), 3: ("#D9534A", "#B23E36")}[a]
    body = (g(f'<ellipse cx="60" cy="34" rx="54" ry="20" fill="{tray_d}"/>'
              f'<ellipse cx="60" cy="29" rx="54" ry="20" fill="{tray}"/>'
              f'<ellipse cx="60" cy="29" rx="40" ry="13" fill="none" stroke="{tray_d}" stroke-width="3"/>', sw=3.5) +
            hl("M22 22 C30 16 42 13 54 12", "#FFFFFF", 3.5, 0.7))
    return svg(120, 60, body, pivot=(60, 30), note="A tray on the pass where one finished dish waits.")


def part_bell(a, P):
    base = {1: P["wood"], 2: "#4FA8E0", 3: P["rail"]}[a]
    body = (ground(40, 76, 34, 5) +
            g(f'<rect x="6" y="62" width="68" height="14" rx="7" fill="{base}"/>'
              f'<path d="M12 62 C12 36 24 24 40 24 C56 24 68 36 68 62 Z" fill="#FFC93A"/>'
              f'<rect x="34" y="12" width="12" height="12" rx="6" fill="#E8962A" stroke-width="3"/>') +
            f'<path d="M18 58 H62" stroke="#E8962A" stroke-width="4" stroke-linecap="round"/>' +
            hl("M22 50 C22 40 28 34 36 31", "#FFF6C9"))
    return svg(80, 84, body, pivot=(40, 76), note="The gold bell at the open end of the pass.")


def part_lamp(a, P):
    shade, shade_d = {1: ("#F2554B", "#C23A35"), 2: ("#5EC8F2", "#4FA8E0"), 3: ("#4E8F6A", "#3A6F51")}[a]
    body = (f'<path d="M60 0 V48" stroke="{O}" stroke-width="5" stroke-linecap="round"/>' +
            f'<path d="M20 100 H100 L114 150 H6 Z" fill="#FFF6C9" opacity="0.35"/>' +
            g(f'<rect x="50" y="40" width="20" height="16" rx="5" fill="#E8962A"/>'
              f'<path d="M18 100 C18 70 36 54 60 54 C84 54 102 70 102 100 Z" fill="{shade}"/>'
              f'<ellipse cx="60" cy="100" rx="42" ry="8" fill="{shade_d}"/>'
              f'<ellipse cx="60" cy="104" rx="16" ry="8" fill="#FFF6C9" stroke-width="3"/>') +
            hl("M30 88 C32 76 40 66 50 62", "#FFFFFF", 4, 0.6))
    return svg(120, 150, body, pivot=(60, 0), note="Heat lamp hanging over the pass; the pivot is the top of its cord.")


PICTURES = {
    "CookingTable/stand_{a}": stand, "CookingTable/spot_{a}": spot, "CookingTable/part_pot_{a}": part_pot,
    "CookingTable/part_board_{a}": part_board, "CookingTable/part_jar_{a}": part_jar,
    "ServingTable/pass_{a}": pass_, "ServingTable/pass_spot_{a}": pass_spot,
    "ServingTable/part_bell_{a}": part_bell, "ServingTable/part_lamp_{a}": part_lamp,
}
