"""StageIcon/ and AreaIcon/ for areas 2 and 3, in the family of area 1's hand-drawn storefronts.
128 x 128 icon masters: 6 px outlines, 5 px on inner parts."""
from common import O, svg

AWNING = "M16 54 H112 V64 A9.6 9.6 0 0 1 92.8 64 A9.6 9.6 0 0 1 73.6 64 A9.6 9.6 0 0 1 54.4 64 A9.6 9.6 0 0 1 35.2 64 A9.6 9.6 0 0 1 16 64 Z"


def G(inner, sw=6):
    return f'<g stroke="{O}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round">{inner}</g>'


def storefront(a, awning, sign, note):
    """One shop front: roof board, the roof sign behind/above it, an awning, window and door on a step."""
    if a == 2:
        wall, board, board_l, door, step = "#A6DBEE", "#FFFDF8", "#FFFFFF", "#4FA8E0", "#F4DEB3"
        wall_detail = '<path d="M38 70 V104 M54 70 V78 M90 70 V78" stroke="#8CC8E0" stroke-width="4" stroke-linecap="round"/>'
        roof_extra = ""
    else:
        wall, board, board_l, door, step = "#A8683A", "#7E4A28", "#9A5B2E", "#D9534A", "#F4F8FC"
        wall_detail = '<path d="M26 72 H66 M26 88 H66 M96 72 H102 M96 88 H102" stroke="#8A5129" stroke-width="4" stroke-linecap="round"/>'
        roof_extra = G('<path d="M12 47 C12 40 20 38 28 41 C36 36 48 37 54 41 C64 36 78 37 84 41 C92 36 108 37 116 47 Z" fill="#FFFFFF"/>', 4)
    body = (f'<defs><clipPath id="awning"><path d="{AWNING}"/></clipPath></defs>'
            + sign +
            G(f'<rect x="22" y="58" width="84" height="50" rx="8" fill="{wall}"/>'
              f'<rect x="12" y="42" width="104" height="14" rx="7" fill="{board}"/>') +
            roof_extra +
            f'<g clip-path="url(#awning)"><rect x="16" y="54" width="96" height="24" fill="#FFF9EE"/>'
            f'<g fill="{awning}"><rect x="16" y="54" width="19.2" height="24"/><rect x="54.4" y="54" width="19.2" height="24"/>'
            f'<rect x="92.8" y="54" width="19.2" height="24"/></g></g>' +
            wall_detail +
            G(f'<path d="{AWNING}" fill="none"/>'
              f'<rect x="28" y="80" width="32" height="20" rx="6" fill="#BDE6F6" stroke-width="5"/>'
              f'<path d="M70 106 V88 A11 11 0 0 1 92 88 V106 Z" fill="{door}" stroke-width="5"/>'
              f'<rect x="14" y="104" width="100" height="12" rx="6" fill="{step}"/>') +
            '<circle cx="86" cy="96" r="2.5" fill="#FFC93A"/>' +
            (f'<path d="M22 48 H44" stroke="{board_l}" stroke-width="4" stroke-linecap="round"/>' if a == 2 else "") +
            '<path d="M34 86 L40 86" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>')
    return svg(128, 128, body, note=note)


def car(color, dark, snow=False):
    s = G(f'<path d="M28 38 V32 C28 27 32 25 37 25 H44 C48 15 56 10 64 10 H74 C84 10 90 17 93 25 C97 25 100 28 100 32 V38 Z" fill="{color}"/>'
          '<path d="M58 16 H72 C78 16 82 19 84 25 H52 C53 19 55 16 58 16 Z" fill="#BDE6F6" stroke-width="4"/>'
          '<circle cx="46" cy="39" r="8" fill="#8A6A55" stroke-width="5"/><circle cx="82" cy="39" r="8" fill="#8A6A55" stroke-width="5"/>')
    s += '<circle cx="46" cy="39" r="3" fill="#EAD6B8"/><circle cx="82" cy="39" r="3" fill="#EAD6B8"/>'
    s += f'<path d="M32 31 H40" stroke="{dark}" stroke-width="4" stroke-linecap="round"/>'
    if snow:
        s += G('<path d="M54 12 C56 4 66 4 68 8 C72 2 82 4 82 12 Z" fill="#FFFFFF"/>', 4)
    return s


SIGNS_2 = [
    ("#4FA8E0", "Chip Shack: blue awning, a paper cone of chips on the roof.",
     '<path d="M44 12 L52 34 M56 8 L58 34 M66 6 L64 34 M76 10 L70 34 M84 14 L76 34" fill="none" stroke="#4A2B1F" stroke-width="14" stroke-linecap="round"/>'
     '<path d="M44 12 L52 34 M56 8 L58 34 M66 6 L64 34 M76 10 L70 34 M84 14 L76 34" fill="none" stroke="#FFD95E" stroke-width="7" stroke-linecap="round"/>' +
     G('<path d="M40 22 H88 L76 42 H52 Z" fill="#F2554B"/>', 6) +
     '<path d="M48 28 H80" stroke="#FFF9EE" stroke-width="4" stroke-linecap="round"/>'),
    ("#FF8A5B", "Shrimp Shack: coral awning, a curled shrimp on the roof.",
     G('<path d="M40 36 C30 20 44 6 62 8 C80 10 92 22 88 34 L78 30 C80 22 72 18 62 18 C50 18 46 26 52 36 Z" fill="#FF9A6B"/>'
       '<path d="M88 34 L98 40 L92 26 Z" fill="#FF8A5B" stroke-width="5"/>', 6) +
     '<path d="M58 10 V20 M70 12 L68 22 M48 14 L52 24" stroke="#E06A3E" stroke-width="4" stroke-linecap="round"/>'
     '<circle cx="44" cy="28" r="3" fill="#4A2B1F"/>'),
    ("#5DB9A6", "Shell Café: teal awning, a scallop shell on the roof.",
     G('<path d="M40 38 C36 18 52 6 64 6 C76 6 92 18 88 38 Z" fill="#FFC9D5"/>'
       '<rect x="56" y="34" width="16" height="8" rx="3" fill="#FF9CB0" stroke-width="5"/>', 6) +
     '<path d="M64 10 V34 M52 14 L56 34 M76 14 L72 34 M44 22 L50 34 M84 22 L78 34" stroke="#FF9CB0" stroke-width="4" stroke-linecap="round"/>'),
    ("#FFC93A", "Crab Kitchen: yellow awning, a red crab on the roof.",
     G('<path d="M34 22 C26 18 26 8 34 6 L36 14 L42 10 C44 18 40 22 34 22 Z M94 22 C102 18 102 8 94 6 L92 14 L86 10 C84 18 88 22 94 22 Z" fill="#F2554B" stroke-width="5"/>'
       '<path d="M40 24 L48 28 M88 24 L80 28" fill="none" stroke-width="5"/>'
       '<ellipse cx="64" cy="32" rx="24" ry="12" fill="#F2554B"/>', 6) +
     '<g fill="#FFFFFF" stroke="#4A2B1F" stroke-width="3"><circle cx="56" cy="20" r="5"/><circle cx="72" cy="20" r="5"/></g>'
     '<path d="M50 30 H58" stroke="#FF8A7E" stroke-width="4" stroke-linecap="round"/>'),
    ("#FF6FA8", "Ice Lolly Stand: pink awning, a striped ice lolly on the roof.",
     G('<rect x="60" y="20" width="9" height="22" rx="4" fill="#E2A86A" stroke-width="5"/>'
       '<path d="M48 24 V12 C48 6 54 2 64 2 C74 2 80 6 80 12 V24 C80 27 77 29 74 29 H54 C51 29 48 27 48 24 Z" fill="#FFA6C8"/>', 6) +
     '<path d="M50 12 H78" stroke="#FFF4E0" stroke-width="6"/><path d="M50 21 H78" stroke="#5EC8F2" stroke-width="6"/>' +
     G('<path d="M48 24 V12 C48 6 54 2 64 2 C74 2 80 6 80 12 V24 C80 27 77 29 74 29 H54 C51 29 48 27 48 24 Z" fill="none"/>', 6)),
    ("#5EC8F2", "Lifebuoy Grill: sky awning, a lifebuoy on the roof.",
     '<defs><mask id="lb"><circle cx="64" cy="24" r="20" fill="#FFFFFF"/><circle cx="64" cy="24" r="9" fill="#000000"/></mask></defs>'
     '<g mask="url(#lb)"><circle cx="64" cy="24" r="20" fill="#FFFDF8"/>'
     '<path d="M64 24 L84 14 V34 Z M64 24 L44 14 V34 Z" fill="#F2554B"/><path d="M64 24 L54 4 H74 Z M64 24 L54 44 H74 Z" fill="#FFFDF8"/></g>' +
     G('<circle cx="64" cy="24" r="20" fill="none"/><circle cx="64" cy="24" r="9" fill="none" stroke-width="5"/>', 6)),
    ("#B39CFF", "Seaside Drive-Thru: lilac awning, a little car on the roof.", car("#FF8A5B", "#E06A3E")),
]

SIGNS_3 = [
    ("#D9534A", "Stew Hut: red awning, a steaming stew pot on the roof.",
     '<path d="M56 12 C50 6 60 2 56 -4 M72 12 C66 6 76 2 72 -4" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>' +
     G('<path d="M34 22 H40 M88 22 H94" stroke-width="10"/>'
       '<path d="M38 18 H90 V30 C90 40 80 44 64 44 C48 44 38 40 38 30 Z" fill="#D9534A"/>'
       '<ellipse cx="64" cy="18" rx="26" ry="6" fill="#B23E36" stroke-width="5"/>', 6) +
     '<path d="M46 26 V32" stroke="#EE7E72" stroke-width="4" stroke-linecap="round"/>'),
    ("#4E8F6A", "Fondue Chalet: green awning, a fondue pot with a fork on the roof.",
     G('<path d="M78 4 L66 24" stroke-width="6"/>', 6) +
     '<path d="M78 4 L66 24" stroke="#CAD6E0" stroke-width="3" stroke-linecap="round"/>' +
     G('<rect x="72" y="0" width="12" height="10" rx="3" fill="#FFD98A" stroke-width="4"/>'
       '<path d="M40 20 H88 V28 C88 38 78 44 64 44 C50 44 40 38 40 28 Z" fill="#F2554B"/>'
       '<ellipse cx="64" cy="20" rx="24" ry="6" fill="#FFD95E" stroke-width="5"/>', 6) +
     '<path d="M48 28 V34" stroke="#FF8A7E" stroke-width="4" stroke-linecap="round"/>'),
    ("#E8962A", "Cocoa Cabin: honey awning, a mug of cocoa with a marshmallow on the roof.",
     G('<path d="M84 18 C98 18 98 36 84 36" fill="none" stroke-width="14"/>', 6) +
     '<path d="M84 18 C98 18 98 36 84 36" fill="none" stroke="#D9534A" stroke-width="6" stroke-linecap="round"/>' +
     G('<path d="M42 12 H86 V34 C86 40 80 44 74 44 H54 C48 44 42 40 42 34 Z" fill="#D9534A"/>'
       '<ellipse cx="64" cy="12" rx="22" ry="5" fill="#8A5129" stroke-width="5"/>'
       '<rect x="56" y="2" width="14" height="10" rx="4" fill="#FFFDF8" stroke-width="4"/>', 6) +
     '<g fill="#FFFDF7"><rect x="48" y="22" width="6" height="6" rx="2"/><rect x="62" y="22" width="6" height="6" rx="2"/><rect x="76" y="22" width="6" height="6" rx="2"/></g>'),
    ("#4FA8E0", "Pine Lodge: blue awning, a snowy pine on the roof.",
     G('<path d="M64 0 L86 40 H42 Z" fill="#4E8F6A"/>'
       '<path d="M64 0 L74 18 C70 22 58 22 54 18 Z" fill="#FFFFFF" stroke-width="4"/>', 6) +
     '<path d="M50 34 L58 28 M78 34 L70 28" stroke="#3A6F51" stroke-width="4" stroke-linecap="round"/>'),
    ("#FF6FA8", "Pie Parlour: pink awning, a lattice pie on the roof.",
     G('<path d="M32 30 C32 12 96 12 96 30 Z" fill="#E2A86A"/>'
       '<rect x="30" y="28" width="68" height="12" rx="6" fill="#C8864A"/>', 6) +
     '<path d="M44 22 L52 16 M58 24 L70 14 M74 24 L84 18 M50 16 L60 24 M66 14 L78 24" stroke="#C8864A" stroke-width="4" stroke-linecap="round"/>'
     '<g fill="#D9534A"><circle cx="56" cy="22" r="2.5"/><circle cx="74" cy="20" r="2.5"/></g>'),
    ("#5DB9A6", "Aurora Tea Room: teal awning, a teapot on the roof.",
     G('<path d="M86 22 C98 20 98 36 88 38" fill="none" stroke-width="12"/>', 6) +
     '<path d="M86 22 C98 20 98 36 88 38" fill="none" stroke="#FFFDF8" stroke-width="4" stroke-linecap="round"/>' +
     G('<path d="M44 30 L30 18 L34 16 L48 24 Z" fill="#FFFDF8" stroke-width="5"/>'
       '<path d="M42 40 C38 22 50 12 64 12 C78 12 90 22 86 40 Z" fill="#FFFDF8"/>'
       '<path d="M52 14 C54 6 74 6 76 14 Z" fill="#5DB9A6" stroke-width="5"/>'
       '<circle cx="64" cy="4" r="4" fill="#5DB9A6" stroke-width="4"/>', 6) +
     '<path d="M48 28 C56 32 72 32 80 28" fill="none" stroke="#D9534A" stroke-width="4" stroke-linecap="round"/>'
     '<path d="M52 20 V24" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round"/>'),
    ("#B39CFF", "Lodge Drive-Thru: lilac awning, a snowy little car on the roof.", car("#4E8F6A", "#3A6F51", snow=True)),
]


# Which roof sign (with its awning) each stage wears, after the stage's name.
ORDER = {2: [0, 4, 2, 3, 1, 5, 6], 3: [2, 0, 3, 1, 4, 5, 6]}
NAMES = {2: ["Beach Shack", "Ice Cream Cart", "Seaside Diner", "Crab Shack", "Pier Grill", "Lighthouse Café",
             "Boardwalk Drive-Thru"],
         3: ["Cocoa Hut", "Soup Cabin", "Mountain Lodge", "Fondue Chalet", "Hearth Kitchen", "Aurora Tea Room",
             "Summit Drive-Thru"]}


def stage_icons():
    out = {}
    for a, signs in ((2, SIGNS_2), (3, SIGNS_3)):
        for i, k in enumerate(ORDER[a]):
            awning, note, sign = signs[k]
            what = note.split(", ", 1)[1]
            colour = note.split(": ", 1)[1].split(" awning")[0]
            note = f"{NAMES[a][i]}: {colour} awning, {what}"
            out[f"StageIcon/stage_{a}_{i + 1}"] = storefront(a, awning, sign, note)
    return out


def area_badge(rim, lip, hi, field, note):
    body = (f'<defs><clipPath id="field"><circle cx="64" cy="60" r="40"/></clipPath></defs>'
            f'<g stroke="{O}" stroke-width="6"><circle cx="64" cy="66" r="52" fill="{lip}"/><circle cx="64" cy="60" r="52" fill="{rim}"/></g>'
            f'<g clip-path="url(#field)">{field}</g>'
            f'<circle cx="64" cy="60" r="40" fill="none" stroke="{O}" stroke-width="5"/>'
            f'<path d="M24 40 A42 42 0 0 1 40 20" fill="none" stroke="{hi}" stroke-width="5" stroke-linecap="round"/>')
    return svg(128, 128, body, note=note)


def area_icons():
    sea = ('<rect x="20" y="16" width="88" height="88" fill="#BDE6F6"/>'
           '<circle cx="44" cy="44" r="12" fill="#FFC93A" stroke="#4A2B1F" stroke-width="5"/>'
           '<path d="M20 70 C32 64 40 64 52 70 C64 76 74 76 86 70 C96 64 102 64 108 68 V104 H20 Z" fill="#5EC8F2" stroke="#4A2B1F" stroke-width="5" stroke-linejoin="round"/>'
           '<path d="M20 88 C30 82 40 82 50 88 C60 94 74 94 84 88 C94 82 102 82 108 86 V104 H20 Z" fill="#F4DEB3" stroke="#4A2B1F" stroke-width="5" stroke-linejoin="round"/>'
           '<path d="M32 80 C38 77 42 77 48 80 M72 80 C78 77 82 77 88 80" fill="none" stroke="#4FA8E0" stroke-width="4" stroke-linecap="round"/>'
           '<path d="M64 44 Q72 34 80 44 Q88 34 96 44" fill="none" stroke="#4A2B1F" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>'
           '<path d="M52 96 C52 86 60 82 66 82 C72 82 80 86 80 96 Z" fill="#FFC9D5" stroke="#4A2B1F" stroke-width="4" stroke-linejoin="round"/>'
           '<path d="M66 86 V94 M60 88 L62 94 M72 88 L70 94" stroke="#FF9CB0" stroke-width="3" stroke-linecap="round"/>')
    snow = ('<rect x="20" y="16" width="88" height="88" fill="#D6EEF7"/>'
            '<path d="M20 84 L40 50 L52 64 L76 30 L108 80 V90 H20 Z" fill="#A9B5C6" stroke="#4A2B1F" stroke-width="4" stroke-linejoin="round"/>'
            '<path d="M76 30 L86 46 L78 44 L72 50 L66 44 Z M40 50 L46 60 L40 58 L36 62 Z" fill="#FFFFFF" stroke="#4A2B1F" stroke-width="3" stroke-linejoin="round"/>'
            '<path d="M20 84 C40 74 60 76 72 80 C88 72 100 74 108 78 V104 H20 Z" fill="#F4F8FC" stroke="#4A2B1F" stroke-width="5" stroke-linejoin="round"/>'
            '<rect x="48" y="78" width="8" height="12" fill="#7E4A28" stroke="#4A2B1F" stroke-width="4"/>'
            '<path d="M52 38 L70 80 H34 Z" fill="#4E8F6A" stroke="#4A2B1F" stroke-width="5" stroke-linejoin="round"/>'
            '<path d="M52 38 L60 56 C57 59 47 59 44 56 Z M41 66 C46 70 58 70 63 66 L66 73 C58 77 46 77 38 73 Z" fill="#FFFFFF" stroke="#4A2B1F" stroke-width="4" stroke-linejoin="round"/>'
            '<g fill="#FFFFFF"><circle cx="32" cy="34" r="3.5"/><circle cx="96" cy="40" r="3.5"/><circle cx="38" cy="60" r="3"/><circle cx="92" cy="64" r="3"/><circle cx="84" cy="24" r="3"/></g>')
    return {
        "AreaIcon/area_2": area_badge("#5EC8F2", "#4FA8E0", "#BDE6F6", sea,
                                      "The seaside diner: a round badge with the sea, the sand and a shell, a gull and the sun, on a sky-blue rim."),
        "AreaIcon/area_3": area_badge("#D9534A", "#B23E36", "#EE7E72", snow,
                                      "The snowy lodge: a round badge with a snowy pine before a snowcapped peak under falling snow, on a red rim."),
    }


PICTURES = {"StageIcon/": stage_icons, "AreaIcon/": area_icons}
