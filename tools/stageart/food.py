"""FoodIconFolder/food_A_N: the five dishes of each area, 128 x 128 icon masters (6 px outlines,
5 px inside, one highlight, a ground shadow)."""
from common import O

OUT_FOLDER = "FoodIconFolder"
ROOT = "assets/pictures"  # beside the item icons, not under StageResources


def icon(body, note):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">\n'
            f"  <!-- {note} -->\n"
            f'<ellipse cx="64" cy="114" rx="46" ry="7" fill="#7A4A2A" opacity="0.18"/>\n'
            f'<g stroke="{O}" stroke-width="6" stroke-linejoin="round" stroke-linecap="round">{body}</g>\n</svg>\n')


def hl(d, c="#FFFFFF", w=5):
    return f'<path d="{d}" fill="none" stroke="{c}" stroke-width="{w}"/>'


PLATE = '<ellipse cx="64" cy="96" rx="52" ry="16" fill="#FFFDF8"/><path d="M12 96 C16 112 112 112 116 96" fill="#EAD6B8"/>'

DISHES = {
    (1, 1): ("Latte in a cup with a paw drawn in the foam.",
             '<path d="M96 52 C116 52 116 80 94 80" fill="none" stroke-width="16"/>'
             '<path d="M96 52 C116 52 116 80 94 80" fill="none" stroke="#FFFDF8" stroke-width="6"/>'
             '<ellipse cx="62" cy="102" rx="50" ry="12" fill="#EAD6B8"/>'
             '<path d="M22 46 H102 V70 C102 92 86 104 62 104 C38 104 22 92 22 70 Z" fill="#FFFDF8"/>'
             '<ellipse cx="62" cy="46" rx="40" ry="11" fill="#C8864A" stroke-width="5"/>'
             '<g fill="#FFF4E0" stroke="none"><ellipse cx="62" cy="48" rx="8" ry="4"/><circle cx="52" cy="43" r="3"/><circle cx="58" cy="40" r="3"/><circle cx="66" cy="40" r="3"/><circle cx="72" cy="43" r="3"/></g>'
             '<path d="M50 30 C44 22 56 18 50 10 M72 30 C66 22 78 18 72 10" fill="none" stroke="#EAD6B8" stroke-width="5"/>' +
             hl("M32 60 V76")),
    (1, 2): ("A golden croissant.",
             '<path d="M14 84 C10 60 30 40 64 40 C98 40 118 60 114 84 C106 92 96 88 92 80 C86 92 72 96 64 96 C56 96 42 92 36 80 C32 88 22 92 14 84 Z" fill="#F0B45A"/>'
             '<path d="M40 48 C44 64 44 74 38 82 M64 40 V94 M88 48 C84 64 84 74 90 82" fill="none" stroke="#C8864A" stroke-width="5"/>' +
             hl("M30 56 C38 48 48 46 54 46", "#FFE3A8")),
    (1, 3): ("A pink iced doughnut with sprinkles.",
             '<ellipse cx="64" cy="72" rx="48" ry="34" fill="#E2A86A"/>'
             '<path d="M20 66 C20 46 40 36 64 36 C88 36 108 46 108 66 C108 78 100 84 92 80 C86 88 74 84 70 80 C62 88 50 86 46 80 C38 88 20 82 20 66 Z" fill="#FF9CB0"/>'
             '<ellipse cx="64" cy="64" rx="14" ry="8" fill="#FFF4E0" stroke-width="5"/>'
             '<g stroke-width="4"><path d="M38 56 L44 52 M84 50 L90 54 M54 46 L60 44 M90 68 L96 66 M34 70 L40 72" stroke="#FFF9EE"/>'
             '<path d="M70 46 L76 48 M44 64 L48 60 M80 64 L86 62" stroke="#5EC8F2"/></g>' +
             hl("M32 52 C36 46 44 42 50 41", "#FFC9D5")),
    (1, 4): ("A slice of strawberry cream cake.",
             '<path d="M18 60 L84 38 L112 56 V92 L46 108 L18 92 Z" fill="#FFFDF8"/>'
             '<path d="M18 60 L46 74 L112 56" fill="none" stroke-width="5"/>'
             '<path d="M46 74 V108" fill="none" stroke-width="5"/>'
             '<path d="M20 78 L46 90 L110 72" fill="none" stroke="#FF9CB0" stroke-width="8"/>'
             '<path d="M80 32 C72 32 68 40 72 48 C76 54 86 54 90 48 C94 40 88 32 80 32 Z" fill="#F2554B" stroke-width="5"/>'
             '<path d="M76 30 L82 34 L88 28" fill="none" stroke="#3E9A33" stroke-width="4"/>' +
             hl("M28 62 L44 70")),
    (1, 5): ("A stack of pancakes with butter and honey.",
             PLATE +
             '<ellipse cx="64" cy="86" rx="40" ry="12" fill="#E2A86A"/><ellipse cx="64" cy="74" rx="40" ry="12" fill="#E2A86A"/>'
             '<ellipse cx="64" cy="62" rx="40" ry="12" fill="#F0C48E"/>'
             '<path d="M34 60 C40 70 52 68 56 62 C60 70 76 70 80 62 C86 68 94 66 96 58" fill="none" stroke="#FFC93A" stroke-width="6"/>'
             '<rect x="54" y="48" width="20" height="14" rx="4" fill="#FFF6C9" stroke-width="4"/>' +
             hl("M34 80 C40 84 48 86 56 86", "#F6D2A4")),
    (2, 1): ("Fish and chips in a paper basket.",
             '<path d="M40 40 L46 70 M52 34 L54 70 M84 36 L80 70 M96 42 L88 70" fill="none" stroke-width="14"/>'
             '<path d="M40 40 L46 70 M52 34 L54 70 M84 36 L80 70 M96 42 L88 70" fill="none" stroke="#FFD95E" stroke-width="7"/>'
             '<path d="M44 60 C48 46 70 44 86 52 L100 44 V72 L86 64 C70 72 48 72 44 60 Z" fill="#E8962A" stroke-width="5"/>'
             '<path d="M58 54 L62 66 M70 52 L72 66" fill="none" stroke="#C8864A" stroke-width="4"/>'
             '<path d="M18 66 H110 L98 104 H30 Z" fill="#F2554B"/>'
             '<path d="M26 80 H102" stroke="#FFF9EE" stroke-width="6"/>' +
             hl("M30 72 H52", "#FF8A7E")),
    (2, 2): ("Three fried shrimp on a plate with a lemon wedge.",
             PLATE +
             "".join(f'<path d="M{x} 86 C{x - 16} 70 {x - 4} 48 {x + 14} 48 L{x + 18} 40 L{x + 24} 50 C{x + 20} 60 {x + 12} 64 {x + 12} 86 Z" fill="#F0B45A" stroke-width="5"/>'
                     for x in (28, 52, 76)) +
             '<path d="M92 84 L112 70 C114 80 108 88 92 84 Z" fill="#FFE98A" stroke-width="5"/>' +
             hl("M34 78 C32 70 34 62 38 58", "#FFE3A8", 4)),
    (2, 3): ("An ice-cream cone with a mint and a strawberry scoop.",
             '<path d="M40 62 L64 118 L88 62 Z" fill="#E2A86A"/>'
             '<path d="M50 74 L74 100 M62 66 L82 84 M78 66 L56 96" fill="none" stroke="#C8864A" stroke-width="4"/>'
             '<circle cx="64" cy="52" r="26" fill="#A6E0CC"/>'
             '<path d="M38 60 C34 72 44 72 48 66 C52 74 60 74 64 68 C68 74 78 74 80 66 C84 72 94 72 90 60 Z" fill="#A6E0CC" stroke-width="5"/>'
             '<circle cx="64" cy="26" r="18" fill="#FF9CB0"/>' +
             hl("M48 40 C50 34 54 30 58 29") + hl("M56 20 C58 16 62 14 64 14", "#FFC9D5", 4)),
    (2, 4): ("A glass of pink lemonade with a straw and a lemon slice.",
             '<path d="M74 8 L66 48" fill="none" stroke-width="14"/><path d="M74 8 L66 48" fill="none" stroke="#5EC8F2" stroke-width="6"/>'
             '<path d="M32 40 H96 L88 108 C88 112 84 114 80 114 H48 C44 114 40 112 40 108 Z" fill="#FFC9D5"/>'
             '<path d="M34 56 H94" fill="none" stroke="#FF9CB0" stroke-width="5"/>'
             '<circle cx="92" cy="42" r="16" fill="#FFE98A"/>'
             '<path d="M92 42 L92 28 M92 42 L104 48 M92 42 L80 48" fill="none" stroke="#FFC93A" stroke-width="3"/>'
             '<g fill="#FFFFFF" stroke="none"><rect x="48" y="70" width="12" height="12" rx="3"/><rect x="66" y="84" width="12" height="12" rx="3"/></g>' +
             hl("M44 62 L48 100")),
    (2, 5): ("Two pieces of salmon sushi on a wooden board.",
             '<rect x="12" y="80" width="104" height="22" rx="8" fill="#C8864A"/>'
             '<path d="M24 102 V110 M104 102 V110" fill="none" stroke-width="8"/>'
             "".join(f'<rect x="{x}" y="58" width="40" height="26" rx="10" fill="#FFFDF8" stroke-width="5"/>'
                     f'<path d="M{x - 4} 60 C{x - 4} 44 {x + 44} 44 {x + 44} 60 C{x + 30} 66 {x + 10} 66 {x - 4} 60 Z" fill="#FF8A5B" stroke-width="5"/>'
                     f'<path d="M{x + 8} 52 L{x + 14} 60 M{x + 22} 50 L{x + 28} 60" fill="none" stroke="#FFC9B0" stroke-width="4"/>'
                     for x in (22, 68))),
    (3, 1): ("A bowl of hearty stew with carrots and a wooden spoon.",
             '<path d="M84 10 L70 50" fill="none" stroke-width="14"/><path d="M84 10 L70 50" fill="none" stroke="#E2A86A" stroke-width="6"/>'
             '<path d="M14 58 H114 C114 88 94 108 64 108 C34 108 14 88 14 58 Z" fill="#D9534A"/>'
             '<ellipse cx="64" cy="58" rx="50" ry="14" fill="#A8683A" stroke-width="5"/>'
             '<g stroke-width="4"><circle cx="44" cy="56" r="7" fill="#FF9A3C"/><circle cx="80" cy="58" r="7" fill="#FF9A3C"/><rect x="56" y="50" width="12" height="10" rx="3" fill="#F3E3C8"/></g>'
             '<g fill="#FFFDF7" stroke="none"><rect x="30" y="76" width="9" height="9" rx="2"/><rect x="50" y="80" width="9" height="9" rx="2"/><rect x="70" y="80" width="9" height="9" rx="2"/><rect x="90" y="76" width="9" height="9" rx="2"/></g>'),
    (3, 2): ("A cheese fondue pot with bread on a fork.",
             '<path d="M96 8 L74 52" fill="none" stroke-width="12"/><path d="M96 8 L74 52" fill="none" stroke="#CAD6E0" stroke-width="5"/>'
             '<rect x="86" y="4" width="20" height="18" rx="5" fill="#F0C48E" stroke-width="5"/>'
             '<path d="M18 56 H110 V70 C110 94 92 106 64 106 C36 106 18 94 18 70 Z" fill="#D9534A"/>'
             '<ellipse cx="64" cy="56" rx="46" ry="12" fill="#FFD95E" stroke-width="5"/>'
             '<path d="M40 60 C40 70 48 72 48 62 M80 62 C80 74 88 72 88 60" fill="#FFD95E" stroke-width="4"/>'
             '<path d="M8 60 H20 M108 60 H120" fill="none" stroke-width="10"/>' +
             hl("M28 72 V84", "#EE7E72")),
    (3, 3): ("A mug of hot cocoa with marshmallows.",
             '<path d="M94 48 C114 48 114 80 92 80" fill="none" stroke-width="16"/>'
             '<path d="M94 48 C114 48 114 80 92 80" fill="none" stroke="#4E8F6A" stroke-width="6"/>'
             '<path d="M20 40 H98 V90 C98 104 88 110 74 110 H44 C30 110 20 104 20 90 Z" fill="#4E8F6A"/>'
             '<ellipse cx="59" cy="40" rx="39" ry="10" fill="#8A5129" stroke-width="5"/>'
             '<g stroke-width="4" fill="#FFFDF8"><rect x="40" y="30" width="14" height="12" rx="4"/><rect x="60" y="26" width="14" height="12" rx="4"/></g>'
             '<path d="M44 22 C38 14 50 10 44 2 M70 20 C64 12 76 8 70 0" fill="none" stroke="#EAD6B8" stroke-width="5"/>'
             '<path d="M34 70 L44 62 L54 70 L64 62 L74 70 L84 62" fill="none" stroke="#FFFDF7" stroke-width="5"/>' +
             hl("M30 52 V60", "#7DB893")),
    (3, 4): ("A roast leg with a paper frill.",
             '<path d="M22 30 C40 12 78 20 86 46 C92 66 74 86 54 82 C34 78 8 50 22 30 Z" fill="#C8864A"/>'
             '<path d="M76 76 L98 98" fill="none" stroke-width="18"/><path d="M76 76 L98 98" fill="none" stroke="#FFFDF8" stroke-width="8"/>'
             '<circle cx="102" cy="94" r="9" fill="#FFFDF8" stroke-width="5"/><circle cx="94" cy="104" r="9" fill="#FFFDF8" stroke-width="5"/>'
             '<path d="M40 40 C48 36 58 38 62 44 M38 58 C46 56 52 58 56 62" fill="none" stroke="#9A5B2E" stroke-width="5"/>' +
             hl("M30 32 C36 26 44 24 50 24", "#E2A86A")),
    (3, 5): ("A gingerbread cat cookie with icing.",
             '<path d="M30 46 L30 18 L48 34 C58 30 70 30 80 34 L98 18 L98 46 C106 58 104 72 96 80 C104 86 104 100 92 104 H36 C24 100 24 86 32 80 C24 72 22 58 30 46 Z" fill="#C8864A"/>'
             '<g fill="#4A2B1F" stroke="none"><circle cx="52" cy="56" r="5"/><circle cx="76" cy="56" r="5"/></g>'
             '<path d="M58 66 C60 70 68 70 70 66" fill="none" stroke="#FFFDF8" stroke-width="4"/>'
             '<path d="M40 88 C48 82 56 94 64 88 C72 82 80 94 88 88" fill="none" stroke="#FFFDF8" stroke-width="4"/>'
             '<g fill="#D9534A" stroke-width="3"><circle cx="64" cy="80" r="4"/></g>'
             '<g fill="#FF8FA3" opacity="0.6" stroke="none"><circle cx="44" cy="66" r="5"/><circle cx="84" cy="66" r="5"/></g>' +
             hl("M36 48 V30", "#E2A86A", 4)),
}


def dishes():
    return {f"{OUT_FOLDER}/food_{a}_{n}": icon(body, note) for (a, n), (note, body) in DISHES.items()}


PICTURES = {"FoodIconFolder/": dishes}
