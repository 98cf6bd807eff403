"""AreaBackground/: the world map's backdrop of each area, 1080 x 1920. Flat sky with a sunburst,
clouds without outlines (far away), outlined scenery in front. The middle is left calm: the panel
and its cards sit over it."""
import math
import random
from common import O, svg, g, hl

W, H = 1080, 1920


def sunburst(cx, cy, pale, n=12):
    d = ""
    for i in range(n):
        a0 = math.radians(i * 360 / n + 97)
        a1 = math.radians(i * 360 / n + 180 / n + 97)
        r = 2400
        d += f"M{cx} {cy} L{cx + r * math.cos(a0):.0f} {cy + r * math.sin(a0):.0f} L{cx + r * math.cos(a1):.0f} {cy + r * math.sin(a1):.0f} Z "
    return f'<path d="{d}" fill="{pale}"/>'


def cloud(x, y, s, fill="#FFFFFF", op=0.9):
    return (f'<g fill="{fill}" opacity="{op}"><ellipse cx="{x}" cy="{y}" rx="{90 * s:g}" ry="{34 * s:g}"/>'
            f'<ellipse cx="{x - 40 * s:g}" cy="{y - 18 * s:g}" rx="{46 * s:g}" ry="{34 * s:g}"/>'
            f'<ellipse cx="{x + 26 * s:g}" cy="{y - 30 * s:g}" rx="{54 * s:g}" ry="{44 * s:g}"/></g>')


def round_tree(x, y, s, leaf="#6ACB4A", leaf_l="#A6E67F"):
    return (g(f'<rect x="{x - 10 * s:g}" y="{y - 60 * s:g}" width="{20 * s:g}" height="{60 * s:g}" rx="{6 * s:g}" fill="#9A5B2E"/>'
              f'<circle cx="{x}" cy="{y - 100 * s:g}" r="{58 * s:g}" fill="{leaf}"/>') +
            hl(f"M{x - 34 * s:g} {y - 118 * s:g} A40 40 0 0 1 {x - 10 * s:g} {y - 142 * s:g}", leaf_l, 8))


def pine(x, y, s, snow=True, fill="#4E8F6A"):
    out = g(f'<rect x="{x - 9 * s:g}" y="{y - 30 * s:g}" width="{18 * s:g}" height="{30 * s:g}" fill="#7E4A28"/>')
    for i, (h, w) in enumerate([(0, 70), (-50, 56), (-96, 42)]):
        top = y - 30 * s + h * s - 80 * s
        base = y - 30 * s + h * s
        out += g(f'<path d="M{x} {top:g} L{x + w * s:g} {base:g} C{x + w * s * 0.4:g} {base + 12 * s:g} {x - w * s * 0.4:g} {base + 12 * s:g} {x - w * s:g} {base:g} Z" fill="{fill}"/>')
        if snow:
            out += g(f'<path d="M{x} {top:g} L{x + w * s * 0.42:g} {top + 34 * s:g} C{x + w * s * 0.2:g} {top + 42 * s:g} {x - w * s * 0.2:g} {top + 42 * s:g} {x - w * s * 0.42:g} {top + 34 * s:g} Z" fill="#FFFFFF"/>', sw=3)
    return out


def shop(x, y, w, h, wall, roof, stripe, door="#C8864A", snow=False):
    """A little shop front standing on (x, y), w wide and h tall."""
    n = 5
    sw = w / n
    scal = "".join(f"A{sw / 2:g} {sw / 2:g} 0 0 0 {x + (i + 1) * sw:g} {y - h * 0.62:g} " for i in range(n))
    top = y - h
    aw_top = y - h * 0.78
    aw_bot = y - h * 0.62
    stripes = "".join(f'<rect x="{x + i * sw:g}" y="{aw_top:g}" width="{sw:g}" height="{h * 0.3:g}" fill="{stripe}"/>' for i in range(0, n, 2))
    out = g(f'<rect x="{x:g}" y="{top + 20:g}" width="{w:g}" height="{h - 20:g}" rx="12" fill="{wall}"/>'
            f'<rect x="{x - 14:g}" y="{top:g}" width="{w + 28:g}" height="34" rx="14" fill="{roof}"/>')
    if snow:
        out += g(f'<path d="M{x - 14:g} {top + 14:g} C{x:g} {top - 14:g} {x + w * 0.3:g} {top - 6:g} {x + w * 0.45:g} {top:g} C{x + w * 0.6:g} {top - 16:g} {x + w:g} {top - 12:g} {x + w + 14:g} {top + 14:g} Z" fill="#FFFFFF"/>')
    cid = f"aw{int(x)}{int(y)}"
    out += (f'<clipPath id="{cid}"><path d="M{x:g} {aw_top:g} V{aw_bot:g} {scal} V{aw_top:g} Z"/></clipPath>'
            f'<g clip-path="url(#{cid})"><rect x="{x:g}" y="{aw_top:g}" width="{w:g}" height="{h * 0.3:g}" fill="#FFF9EE"/>{stripes}</g>' +
            g(f'<path d="M{x:g} {aw_top:g} V{aw_bot:g} {scal} V{aw_top:g} Z" fill="none"/>'
              f'<rect x="{x + w * 0.1:g}" y="{y - h * 0.45:g}" width="{w * 0.4:g}" height="{h * 0.26:g}" rx="10" fill="#BDE6F6"/>'
              f'<path d="M{x + w * 0.6:g} {y:g} V{y - h * 0.32:g} A{w * 0.14:g} {w * 0.14:g} 0 0 1 {x + w * 0.88:g} {y - h * 0.32:g} V{y:g} Z" fill="{door}"/>') +
            hl(f"M{x + w * 0.16:g} {y - h * 0.4:g} V{y - h * 0.3:g}", "#FFFFFF", 6))
    return out


def snowfall(seed, n, y0, y1):
    rnd = random.Random(seed)
    return '<g fill="#FFFFFF" opacity="0.85">' + "".join(
        f'<circle cx="{rnd.randint(10, W - 10)}" cy="{rnd.randint(y0, y1)}" r="{rnd.choice([4, 5, 6, 8])}"/>' for _ in range(n)) + "</g>"


def sandcastle(x, y):
    """A sandcastle standing on (x, y): two towers, a gate and a little red flag."""
    return (g(f'<path d="M{x} {y - 150} V{y - 200} L{x + 40} {y - 186} L{x} {y - 172}" fill="#F2554B" stroke-width="3"/>') +
            g(f'<path d="M{x - 110} {y} V{y - 90} H{x - 96} V{y - 104} H{x - 80} V{y - 90} H{x - 66} V{y - 104} H{x - 50} V{y - 90} '
              f'H{x - 36} V{y - 60} H{x + 36} V{y - 90} H{x + 50} V{y - 104} H{x + 66} V{y - 90} H{x + 80} V{y - 104} H{x + 96} '
              f'V{y - 90} H{x + 110} V{y} Z" fill="#EFCB98"/>'
              f'<rect x="{x - 26}" y="{y - 150}" width="52" height="92" rx="8" fill="#F4DEB3"/>'
              f'<path d="M{x - 16} {y} V{y - 30} A16 16 0 0 1 {x + 16} {y - 30} V{y} Z" fill="#C9A46E"/>') +
            f'<path d="M{x - 96} {y - 40} H{x - 56} M{x + 56} {y - 40} H{x + 96} M{x - 14} {y - 120} H{x + 14}" '
            f'stroke="#E3B985" stroke-width="6" stroke-linecap="round"/>' +
            hl(f"M{x - 98} {y - 78} V{y - 60}", "#FFF4E0", 6))


def snowman(x, y):
    """A snowman standing on (x, y), with a red scarf, a carrot nose and a bucket hat."""
    return (f'<ellipse cx="{x}" cy="{y + 4}" rx="92" ry="16" fill="#7A4A2A" opacity="0.15"/>' +
            g(f'<circle cx="{x}" cy="{y - 66}" r="70" fill="#FFFFFF"/><circle cx="{x}" cy="{y - 176}" r="52" fill="#FFFFFF"/>') +
            g(f'<path d="M{x - 48} {y - 136} C{x - 20} {y - 122} {x + 20} {y - 122} {x + 48} {y - 136} L{x + 50} {y - 116} '
              f'C{x + 20} {y - 104} {x - 20} {y - 104} {x - 50} {y - 116} Z" fill="#F2554B"/>'
              f'<path d="M{x + 18} {y - 116} L{x + 40} {y - 60} L{x + 60} {y - 70} L{x + 34} {y - 118} Z" fill="#C23A35"/>'
              f'<path d="M{x - 34} {y - 222} L{x - 26} {y - 262} H{x + 26} L{x + 34} {y - 222} Z" fill="#4FA8E0"/>'
              f'<path d="M{x + 2} {y - 172} L{x + 46} {y - 162} L{x + 2} {y - 156} Z" fill="#FF9A3C"/>', sw=3) +
            f'<g fill="{O}"><circle cx="{x - 18}" cy="{y - 188}" r="6"/><circle cx="{x + 16}" cy="{y - 188}" r="6"/>'
            f'<circle cx="{x}" cy="{y - 80}" r="7"/><circle cx="{x}" cy="{y - 46}" r="7"/></g>' +
            f'<g fill="#FF8FA3" opacity="0.55"><ellipse cx="{x - 30}" cy="{y - 166}" rx="10" ry="6"/>'
            f'<ellipse cx="{x + 30}" cy="{y - 166}" rx="10" ry="6"/></g>' +
            hl(f"M{x - 46} {y - 98} A54 54 0 0 1 {x - 20} {y - 126}", "#E4F4FA", 8))


def area_1():
    body = (f'<rect width="{W}" height="{H}" fill="#BDE6F6"/>' + sunburst(540, 420, "#CDEEFA") +
            cloud(200, 260, 1.4) + cloud(860, 200, 1.1) + cloud(700, 560, 0.9) + cloud(160, 720, 0.8, op=0.7) +
            # the bay and its boats
            f'<path d="M0 1000 C200 980 400 990 540 1000 C700 1010 880 990 1080 996 V1300 H0 Z" fill="#5EC8F2" stroke="{O}" stroke-width="4"/>'
            '<path d="M80 1060 H180 M400 1050 H520 M760 1080 H900 M200 1130 H300 M620 1140 H720" stroke="#8FD6F5" stroke-width="8" stroke-linecap="round"/>' +
            g('<path d="M160 1020 H300 L280 1050 H180 Z" fill="#F2554B"/><path d="M226 1016 V930 L280 1016 Z" fill="#FFFDF8"/>'
              '<path d="M760 1000 H860 L846 1022 H774 Z" fill="#FFC93A"/><path d="M806 996 V936 L846 996 Z" fill="#FFFDF8"/>') +
            # green hills behind the lane
            g('<path d="M0 1190 C160 1110 320 1110 460 1170 C600 1100 820 1100 1080 1180 V1400 H0 Z" fill="#A6E67F"/>') +
            round_tree(110, 1260, 0.9) + round_tree(960, 1250, 1.0) +
            # the lane of shops
            g('<rect x="-10" y="1380" width="1100" height="560" fill="#F6DDB6"/>') +
            shop(60, 1480, 260, 250, "#FBD3B4", "#C8864A", "#F2554B") +
            shop(410, 1480, 260, 280, "#FFF4E0", "#9A5B2E", "#5DB9A6") +
            shop(760, 1480, 260, 250, "#DDF0E8", "#C8864A", "#FFC93A") +
            g('<rect x="-10" y="1480" width="1100" height="40" fill="#EAD6B8"/>') +
            '<path d="M0 1620 H1080 M0 1760 H1080" stroke="#F3D6AA" stroke-width="6"/>'
            '<path d="M120 1520 V1920 M360 1520 V1920 M600 1520 V1920 M840 1520 V1920" stroke="#F3D6AA" stroke-width="6"/>' +
            g('<path d="M330 1480 V1380 M740 1480 V1380" fill="none" stroke-width="8"/>'
              '<circle cx="330" cy="1370" r="18" fill="#FFD95E"/><circle cx="740" cy="1370" r="18" fill="#FFD95E"/>') +
            # a bench and two potted plants on the pavement
            g('<rect x="400" y="1690" width="280" height="26" rx="12" fill="#C8864A"/>'
              '<rect x="400" y="1650" width="280" height="26" rx="12" fill="#E2A86A"/>'
              '<path d="M430 1716 V1760 M650 1716 V1760" fill="none" stroke-width="12"/>') +
            "".join(g(f'<path d="M{x - 50} {y} C{x - 70} {y - 90} {x - 20} {y - 130} {x} {y - 150} C{x + 20} {y - 130} {x + 70} {y - 90} {x + 50} {y} Z" fill="#6ACB4A"/>'
                      f'<path d="M{x - 46} {y} H{x + 46} L{x + 36} {y + 80} H{x - 36} Z" fill="#E07B4F"/>'
                      f'<rect x="{x - 56}" y="{y - 10}" width="112" height="26" rx="10" fill="#F0946A"/>') for x, y in [(180, 1760), (900, 1740)]))
    return svg(W, H, body, note="Harbour Lane: sky and sunburst, the bay with two sailing boats, green hills, a lane of café fronts.")


def area_2():
    umbrellas = ""
    for x, y, c in [(200, 1560, "#F2554B"), (860, 1640, "#4FA8E0")]:
        umbrellas += g(f'<path d="M{x} {y} V{y - 180}" fill="none" stroke-width="8"/>'
                       f'<path d="M{x - 130} {y - 170} C{x - 110} {y - 260} {x + 110} {y - 260} {x + 130} {y - 170} Z" fill="#FFFDF8"/>'
                       f'<path d="M{x - 130} {y - 170} C{x - 120} {y - 230} {x - 60} {y - 250} {x - 40} {y - 250} L{x - 40} {y - 170} Z M{x + 40} {y - 250} C{x + 60} {y - 250} {x + 120} {y - 230} {x + 130} {y - 170} H{x + 40} Z" fill="{c}"/>')
    body = (f'<rect width="{W}" height="{H}" fill="#BDE6F6"/>' + sunburst(760, 760, "#CDEEFA") +
            cloud(220, 300, 1.4) + cloud(880, 260, 1.0) + cloud(400, 640, 0.9, op=0.7) +
            g('<circle cx="760" cy="860" r="110" fill="#FFD95E"/>') +
            f'<path d="M0 900 H1080 V1420 H0 Z" fill="#5EC8F2" stroke="{O}" stroke-width="4"/>'
            '<path d="M100 980 H240 M520 960 H680 M820 1010 H980 M260 1090 H420 M640 1120 H800 M80 1220 H240 M480 1250 H640" stroke="#8FD6F5" stroke-width="10" stroke-linecap="round"/>' +
            g('<path d="M330 620 Q350 596 370 620 Q390 596 410 620 M560 520 Q576 502 592 520 Q608 502 624 520" fill="none" stroke-width="7"/>') +
            # the pier
            g('<rect x="720" y="1100" width="360" height="36" rx="8" fill="#E8C891"/>'
              '<path d="M760 1136 V1260 M860 1136 V1260 M960 1136 V1260 M1060 1136 V1260" fill="none" stroke="#C9A46E" stroke-width="18"/>') +
            g('<path d="M760 1136 V1260 M860 1136 V1260 M960 1136 V1260 M1060 1136 V1260" fill="none" stroke-width="4"/>', sw=0) +
            # the beach
            g('<path d="M0 1380 C200 1340 420 1330 600 1360 C780 1390 940 1370 1080 1350 V1940 H0 Z" fill="#F4DEB3"/>') +
            '<path d="M0 1390 C200 1350 420 1340 600 1370 C780 1400 940 1380 1080 1360" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" opacity="0.9"/>'
            '<g fill="#E3C794"><circle cx="140" cy="1700" r="6"/><circle cx="420" cy="1620" r="5"/><circle cx="620" cy="1760" r="6"/><circle cx="980" cy="1820" r="5"/><circle cx="300" cy="1850" r="6"/></g>' +
            umbrellas + sandcastle(190, 1860) +
            g('<path d="M470 1760 C470 1720 510 1706 530 1706 C550 1706 590 1720 590 1760 Z" fill="#FFC9D5"/>'
              '<path d="M640 1820 L652 1852 L686 1852 L660 1870 L670 1902 L640 1884 L610 1902 L620 1870 L594 1852 L628 1852 Z" fill="#FF8A5B"/>') +
            '<path d="M530 1712 V1754 M510 1718 L514 1754 M550 1718 L546 1754" stroke="#FF9CB0" stroke-width="5" stroke-linecap="round"/>')
    return svg(W, H, body, note="The seaside: the sun over the sea, gulls, a pier, the beach with two parasols, a sandcastle, a shell and a starfish.")


def area_3():
    body = (f'<rect width="{W}" height="{H}" fill="#D6EEF7"/>' + sunburst(540, 420, "#E4F4FA") +
            cloud(240, 280, 1.3) + cloud(860, 360, 1.0) +
            # far peaks, then near peaks
            g('<path d="M-20 1100 L220 700 L360 880 L560 560 L780 900 L900 760 L1100 1100 V1400 H-20 Z" fill="#A9B5C6"/>'
              '<path d="M220 700 L280 800 L250 790 L220 820 L190 790 L170 784 Z M560 560 L630 670 L590 656 L560 690 L530 656 L500 660 Z M900 760 L950 840 L920 830 L890 850 L862 820 Z" fill="#FFFFFF"/>') +
            g('<path d="M-20 1300 C200 1160 380 1140 560 1220 C740 1140 900 1160 1100 1260 V1940 H-20 Z" fill="#F4F8FC"/>') +
            pine(120, 1300, 1.2) + pine(260, 1250, 0.9) + pine(940, 1290, 1.3) + pine(820, 1250, 0.9) +
            # the lodge with its chimney smoke
            '<g fill="#FFFFFF" opacity="0.9"><circle cx="660" cy="1080" r="30"/><circle cx="690" cy="1030" r="38"/><circle cx="650" cy="980" r="30"/></g>' +
            g('<rect x="620" y="1120" width="50" height="100" rx="8" fill="#BFB2A5"/>'
              '<rect x="380" y="1230" width="320" height="220" rx="14" fill="#A8683A"/>'
              '<path d="M350 1250 L540 1110 L730 1250 Z" fill="#7E4A28"/>'
              '<path d="M350 1250 L540 1110 L730 1250 C700 1230 660 1236 640 1226 C600 1240 560 1220 540 1230 C500 1244 470 1226 440 1236 C410 1226 380 1240 350 1250 Z" fill="#FFFFFF"/>') +
            '<path d="M390 1290 H690 M390 1340 H690 M390 1390 H690" stroke="#8A5129" stroke-width="8"/>' +
            g('<rect x="420" y="1300" width="90" height="70" rx="10" fill="#FFD98A"/>'
              '<path d="M580 1450 V1340 A40 40 0 0 1 660 1340 V1450 Z" fill="#D9534A"/>') +
            '<path d="M465 1300 V1370 M420 1335 H510" stroke="#E8962A" stroke-width="6"/>' +
            g('<path d="M-20 1460 C200 1420 400 1430 540 1450 C700 1470 880 1440 1100 1440 V1940 H-20 Z" fill="#FFFFFF"/>') +
            pine(100, 1700, 1.5) + pine(980, 1740, 1.6) + snowman(330, 1880) +
            '<path d="M300 1600 C420 1580 560 1600 700 1640 C780 1660 860 1700 900 1760" fill="none" stroke="#D6E3EA" stroke-width="14" stroke-linecap="round"/>' +
            snowfall(3, 90, 0, 1900))
    return svg(W, H, body, note="The lodge: snowy peaks, pines, the log lodge with smoke from its chimney, a snowman, falling snow.")


def backgrounds():
    return {"AreaBackground/area_1": area_1(), "AreaBackground/area_2": area_2(), "AreaBackground/area_3": area_3()}


PICTURES = {"AreaBackground/": backgrounds}
