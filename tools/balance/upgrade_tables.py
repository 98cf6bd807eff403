#!/usr/bin/env python3
"""Writes the stage upgrades' design tables ("BarUpgrade", "BarUpgradeType") for every stage of the
"Stage" table, and their texts in "LocalKey".

Run from the repository root after tools/balance/kitchen_tables.py:
python3 tools/balance/upgrade_tables.py. The output is committed.

Each stage's list follows its kind: a floor stage (the master cat waits tables) sells waiters, a
kitchen stage cooks and a drive-through cars too; every stage sells its locked dining-table groups,
faster cooking and dearer dishes, faster walking and, last, dearer everything. The prices climb
geometrically from a fifth of what the stage's second dish costs to open, so that the first
upgrade comes within the first minutes, to a tenth of what levelling every cooking table to the
top costs, which the player earns towards the stage's end anyway.
"""
import json
from pathlib import Path

import output

ROOT = Path(__file__).resolve().parents[2]
TABLES = ROOT / "assets" / "JsonDataFolder"
LAYOUTS = ROOT / "assets" / "MapSaveData"

FIRST_SHARE = 0.2     # the first row's price, as a share of the second dish's opening
LAST_SHARE = 0.1      # the last row's, as a share of the stage's levelling cost
GUESTS_PER_GROUP = 2
DRIVE_THROUGH = 3
FLOOR = 1

ADD_STAFF, ADD_CHEF, GUEST, COOK_TIME, COOK_PRICE, STAFF_WALK, CHEF_WALK, ALL_PRICE, ADD_CAR = range(1, 10)

KINDS = {
    ADD_STAFF: ("pantrel_desc_1", "upgrade_staff"), ADD_CHEF: ("pantrel_desc_2", "upgrade_chef"),
    GUEST: ("pantrel_desc_3", "upgrade_guest"), COOK_TIME: ("pantrel_desc_4", "upgrade_time"),
    COOK_PRICE: ("pantrel_desc_5", "upgrade_price"), STAFF_WALK: ("pantrel_desc_6", "upgrade_walk"),
    CHEF_WALK: ("pantrel_desc_7", "upgrade_chefwalk"), ALL_PRICE: ("pantrel_desc_8", "upgrade_menu"),
    ADD_CAR: ("pantrel_desc_9", "upgrade_car"),
}

LANGS = ["KR", "TH", "JP", "US", "TW", "DE", "IN", "ES", "PT"]
TEXTS = {
    "pantrel_upgrade_3": ["모든 업그레이드 완료!", "อัปเกรดครบทุกอย่างแล้ว!", "すべてのアップグレード完了！",
                          "Every upgrade is done!", "所有升級已完成！", "Alles ausgebaut!",
                          "Semua peningkatan selesai!", "¡Todas las mejoras hechas!", "Todas as melhorias feitas!"],
    "instantly_upgrade_1": ["즉시 업그레이드", "อัปเกรดทันที", "今すぐアップグレード", "Upgrade now", "立即升級",
                            "Sofort ausbauen", "Tingkatkan sekarang", "Mejorar ya", "Melhorar já"],
    "pantrel_desc_1": ["홀 고양이 +{0}", "แมวบริกร +{0}", "ホールねこ +{0}", "Waiter cats +{0}", "外場貓咪 +{0}",
                       "Kellnerkatzen +{0}", "Kucing pelayan +{0}", "Gatos camareros +{0}", "Gatos garçons +{0}"],
    "pantrel_desc_2": ["주방 고양이 +{0}", "แมวเชฟ +{0}", "キッチンねこ +{0}", "Chef cats +{0}", "廚房貓咪 +{0}",
                       "Kochkatzen +{0}", "Kucing koki +{0}", "Gatos cocineros +{0}", "Gatos cozinheiros +{0}"],
    "pantrel_desc_3": ["손님 +{0}", "ลูกค้า +{0}", "お客さん +{0}", "Guests +{0}", "客人 +{0}", "Gäste +{0}",
                       "Tamu +{0}", "Clientes +{0}", "Clientes +{0}"],
    "pantrel_desc_4": ["{0} 조리 시간 단축", "ทำ{0}ได้เร็วขึ้น", "{0}の調理が速くなる", "{0} cooks faster",
                       "{0}烹調更快", "{0} ist schneller fertig", "{0} dimasak lebih cepat",
                       "{0} se cocina más rápido", "{0} fica pronto mais rápido"],
    "pantrel_desc_5": ["{0} 판매가 x{1}", "{0} ขายได้ x{1}", "{0}の売値 x{1}", "{0} sells for x{1}",
                       "{0}售價 x{1}", "{0} bringt x{1}", "Harga {0} x{1}", "{0} se vende x{1}",
                       "{0} vende por x{1}"],
    "pantrel_desc_6": ["홀 고양이 이동 속도 증가", "แมวบริกรเดินเร็วขึ้น", "ホールねこの移動が速くなる",
                       "Waiter cats walk faster", "外場貓咪走得更快", "Kellnerkatzen laufen schneller",
                       "Kucing pelayan berjalan lebih cepat", "Los camareros caminan más rápido",
                       "Os garçons andam mais rápido"],
    "pantrel_desc_7": ["주방 고양이 이동 속도 증가", "แมวเชฟเดินเร็วขึ้น", "キッチンねこの移動が速くなる",
                       "Chef cats walk faster", "廚房貓咪走得更快", "Kochkatzen laufen schneller",
                       "Kucing koki berjalan lebih cepat", "Los cocineros caminan más rápido",
                       "Os cozinheiros andam mais rápido"],
    "pantrel_desc_8": ["모든 음식 판매가 x{0}", "อาหารทุกจานขายได้ x{0}", "すべての料理の売値 x{0}",
                       "Every dish sells for x{0}", "所有料理售價 x{0}", "Alle Gerichte bringen x{0}",
                       "Harga semua hidangan x{0}", "Todos los platos se venden x{0}",
                       "Todos os pratos vendem por x{0}"],
    "pantrel_desc_9": ["자동차 손님 +{0}", "รถลูกค้า +{0}", "車のお客さん +{0}", "Cars +{0}", "開車的客人 +{0}",
                       "Autos +{0}", "Mobil tamu +{0}", "Coches +{0}", "Carros +{0}"],
    "pantrel_name_staff_1": ["일손 추가", "เพิ่มมือช่วย", "お手伝いねこ", "Extra Paws", "多一雙貓掌", "Mehr Pfoten",
                             "Tambah Tangan", "Más patitas", "Mais patinhas"],
    "pantrel_name_staff_2": ["새 서빙 고양이", "บริกรคนใหม่", "新しいホール係", "New Waiter", "新的服務生",
                             "Neuer Kellner", "Pelayan Baru", "Nuevo camarero", "Novo garçom"],
    "pantrel_name_staff_3": ["바쁜 시간 도우미", "ผู้ช่วยช่วงเร่งด่วน", "ピーク時の助っ人", "Rush Hour Help",
                             "尖峰時段幫手", "Aushilfe", "Bantuan Jam Sibuk", "Ayuda en hora punta",
                             "Ajuda no pico"],
    "pantrel_name_chef_1": ["새 요리사", "พ่อครัวคนใหม่", "新しいコック", "New Cook", "新廚師", "Neuer Koch",
                            "Koki Baru", "Nuevo cocinero", "Novo cozinheiro"],
    "pantrel_name_chef_2": ["부주방장", "ผู้ช่วยเชฟ", "副料理長", "Sous-Chef", "副主廚", "Souschef", "Wakil Koki",
                            "Segundo chef", "Subchef"],
    "pantrel_name_chef_3": ["주방 보조", "ผู้ช่วยในครัว", "キッチン助手", "Kitchen Helper", "廚房助手", "Küchenhilfe",
                            "Asisten Dapur", "Ayudante de cocina", "Ajudante de cozinha"],
    "pantrel_name_tables": ["테이블 추가", "เพิ่มโต๊ะ", "テーブル追加", "More Tables", "增加餐桌", "Mehr Tische",
                            "Tambah Meja", "Más mesas", "Mais mesas"],
    "pantrel_name_corner": ["아늑한 자리", "มุมแสนสบาย", "くつろぎ席", "Cosy Corner", "舒適角落", "Gemütliche Ecke",
                            "Sudut Nyaman", "Rincón acogedor", "Cantinho aconchegante"],
    "pantrel_name_guests": ["입소문", "ปากต่อปาก", "口コミ", "Word of Mouth", "口耳相傳", "Mundpropaganda",
                            "Kabar Mulut", "Boca a boca", "Boca a boca"],
    "pantrel_name_time_1": ["빠른 손놀림", "มือไว", "手早い肉球", "Quick Paws", "快手貓掌", "Flinke Pfoten",
                            "Tangan Cekatan", "Patitas veloces", "Patinhas ágeis"],
    "pantrel_name_time_2": ["잘 드는 칼", "มีดคมกริบ", "よく切れる包丁", "Sharper Knives", "鋒利菜刀", "Scharfe Messer",
                            "Pisau Tajam", "Cuchillos afilados", "Facas afiadas"],
    "pantrel_name_price_1": ["비밀 소스", "ซอสสูตรลับ", "秘伝のソース", "Secret Sauce", "秘製醬汁", "Geheimsoße",
                             "Saus Rahasia", "Salsa secreta", "Molho secreto"],
    "pantrel_name_price_2": ["고급 플레이팅", "จัดจานหรู", "おしゃれな盛り付け", "Fancy Plating", "精緻擺盤",
                             "Feines Anrichten", "Sajian Mewah", "Emplatado elegante", "Prato caprichado"],
    "pantrel_name_walk": ["편한 신발", "รองเท้าใส่สบาย", "はきやすい靴", "Comfy Shoes", "舒適的鞋子", "Bequeme Schuhe",
                          "Sepatu Nyaman", "Zapatos cómodos", "Sapatos confortáveis"],
    "pantrel_name_chefwalk": ["주방 운동화", "รองเท้าผ้าใบในครัว", "キッチンスニーカー", "Kitchen Sneakers",
                              "廚房運動鞋", "Küchenschuhe", "Sepatu Dapur", "Zapatillas de cocina",
                              "Tênis de cozinha"],
    "pantrel_name_menu_1": ["황금 메뉴판", "เมนูทองคำ", "黄金のメニュー", "Golden Menu", "黃金菜單", "Goldene Karte",
                            "Menu Emas", "Menú dorado", "Cardápio dourado"],
    "pantrel_name_menu_2": ["유명 맛집", "ร้านดัง", "有名店", "Famous Café", "人氣名店", "Berühmtes Café",
                            "Kafe Terkenal", "Café famoso", "Café famoso"],
    "pantrel_name_car_1": ["큰 간판", "ป้ายใหญ่", "大きな看板", "Big Sign", "大招牌", "Großes Schild", "Papan Besar",
                           "Gran letrero", "Placa grande"],
    "pantrel_name_car_2": ["넓은 차선", "ช่องทางกว้างขึ้น", "広い車線", "Wider Lane", "拓寬車道", "Breitere Spur",
                           "Jalur Lebar", "Carril más ancho", "Faixa mais larga"],
}
# The generated keys go right after this one, so that the texts of the upgrades stay together.
ANCHOR_KEY = "pantrel_upgrade_1"


def write(path, rows):
    text = "[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in rows) + "\n]\n"
    output.put(path, text)


def table_groups(area, stage):
    """The dining-table groups a stage's layout keeps locked until an upgrade opens them."""
    layout = json.loads((LAYOUTS / f"stage_{area}_{stage}.json").read_text(encoding="utf-8"))
    return sorted({t["tableIndex"] for g in layout["guestTableList"] for t in g["tableList"]} - {0})


def levelling_cost(stage, menu):
    """What levelling every cooking table of the stage to its top costs, with the dishes' openings."""
    total = 0.0
    ratio = stage["Upgrade_Increase"]
    for row in menu:
        total += float(row["Open_Coin"])
        total += float(row["Upgrade_Coin"]) * (ratio ** (stage["Max_FLevel"] - 1) - 1) / (ratio - 1)
    return total


def stage_rows(stage, menu):
    """The stage's upgrades in order, without prices: (kind, Value1, Value2, title)."""
    area, number = stage["Area"], stage["Stage"]
    dishes = [row["Food"] for row in sorted(menu, key=lambda r: r["Order"])]
    groups = table_groups(area, number)
    floor = stage["User_Type"] == FLOOR
    drive = stage["Map_Type"] == DRIVE_THROUGH
    cats = ADD_STAFF if floor else ADD_CHEF
    cat_titles = ["pantrel_name_staff_1", "pantrel_name_staff_2", "pantrel_name_staff_3"] if floor else \
        ["pantrel_name_chef_1", "pantrel_name_chef_2", "pantrel_name_chef_3"]
    rows = [(cats, 0, 1, cat_titles[0])]
    rows.append((ADD_CAR, 0, 1, "pantrel_name_car_1") if drive else (GUEST, 0, 1, "pantrel_name_guests"))
    rows.append((COOK_TIME, dishes[0], 2, "pantrel_name_time_1"))
    for i, group in enumerate(groups[:1]):
        rows.append((GUEST, group, GUESTS_PER_GROUP, "pantrel_name_tables"))
    rows.append((cats, 0, 1, cat_titles[1]))
    rows.append((COOK_PRICE, dishes[1], 2, "pantrel_name_price_1"))
    rows.append((STAFF_WALK, 0, 0, "pantrel_name_walk"))
    if not floor:
        rows.append((ADD_STAFF, 0, 1, "pantrel_name_staff_2"))
    for group in groups[1:]:
        rows.append((GUEST, group, GUESTS_PER_GROUP, "pantrel_name_corner"))
    if len(dishes) >= 3:
        rows.append((COOK_TIME, dishes[2], 2, "pantrel_name_time_2"))
    rows.append((cats, 0, 1, cat_titles[2]))
    if drive:
        rows.append((ADD_CAR, 0, 1, "pantrel_name_car_2"))
    if not floor:
        rows.append((CHEF_WALK, 0, 0, "pantrel_name_chefwalk"))
    if len(dishes) >= 4:
        rows.append((COOK_PRICE, dishes[3], 2, "pantrel_name_price_2"))
    rows.append((ALL_PRICE, 0, 2, "pantrel_name_menu_1"))
    if len(dishes) >= 5:
        rows.append((COOK_TIME, dishes[4], 2, "pantrel_name_time_2"))
    rows.append((ALL_PRICE, 0, 2, "pantrel_name_menu_2"))
    return rows


def priced_rows(stage, menu):
    """The stage's "BarUpgrade" rows without their `Idx`, priced against its menu."""
    first = FIRST_SHARE * float(sorted(menu, key=lambda r: r["Order"])[1]["Open_Coin"])
    last = LAST_SHARE * levelling_cost(stage, menu)
    rows = stage_rows(stage, menu)
    priced = []
    for order, (kind, value1, value2, title) in enumerate(rows, start=1):
        price = first * (last / first) ** ((order - 1) / (len(rows) - 1))
        priced.append({"Area": stage["Area"], "Stage": stage["Stage"], "Order": order, "Type": kind,
                       "Value1": value1, "Value2": value2, "Upgrade_Coin": str(round_price(price)),
                       "Title": title})
    return priced


def round_price(value):
    """Two significant digits, so that prices read well."""
    value = max(int(round(value)), 10)
    digits = len(str(value))
    step = 10 ** max(digits - 2, 0)
    return value // step * step


def write_texts():
    path = TABLES / "LocalKey.json"
    rows = [r for r in json.loads(path.read_text(encoding="utf-8")) if r["Key"] not in TEXTS]
    at = next(i for i, r in enumerate(rows) if r["Key"] == ANCHOR_KEY) + 1
    made = [{"Key": key, **dict(zip(LANGS, texts))} for key, texts in TEXTS.items()]
    rows[at:at] = made
    output.put(path, json.dumps(rows, indent=2, ensure_ascii=False) + "\n")


def main():
    stages = sorted(json.loads((TABLES / "Stage.json").read_text(encoding="utf-8")),
                    key=lambda r: (r["Area"], r["Stage"]))
    crafting = json.loads((TABLES / "CraftingTable.json").read_text(encoding="utf-8"))
    defines = {r["Key"]: r["Value"] for r in json.loads((TABLES / "Define.json").read_text(encoding="utf-8"))}
    upgrades = []
    for stage in stages:
        menu = [r for r in crafting if r["Area"] == stage["Area"] and r["Stage"] == stage["Stage"]]
        for row in priced_rows(stage, menu):
            upgrades.append({"Idx": len(upgrades) + 1, **row})
    write(TABLES / "BarUpgrade.json", upgrades)
    write(TABLES / "BarUpgradeType.json",
          [{"Idx": kind, "Desc": desc, "Icon": icon} for kind, (desc, icon) in KINDS.items()])
    write_texts()
    # Where the feature openings fall, for the balance's notes.
    for key in ("REVIEW_POPUP_OPEN", "COLLECTION_OPEN", "FRIEND_INVITE_OPEN", "ATTENDANCE_OPEN",
                "STAFF_HIRE_OPEN", "FIRST_STAFF_OPEN", "OPERATION_OPEN", "PROMOTION_OPEN"):
        row = upgrades[int(defines[key]) - 1]
        if not output.CHECKING:
            print(f"{key}: row {row['Idx']}, stage {row['Area']}-{row['Stage']} order {row['Order']}")


if __name__ == "__main__":
    main()
    output.finish()
