#!/usr/bin/env python3
"""Writes the kitchen's design tables ("CraftingTable", "Food", "FoodGrade", "FirstFood") for every
stage of the "Stage" table, and the cooking tools under assets/CookingToolSO/.

Run from the repository root: python3 tools/balance/kitchen_tables.py. The output is committed.

The curve: a stage's g-th place in the world scales its dishes by STAGE_GROWTH ** g; within a stage
each further dish sells for DISH_STEP times the one before and costs far more to open, so a menu
opens one dish at a time. The first dish's low levels come from "FirstFood", per area.
"""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
TABLES = ROOT / "assets" / "JsonDataFolder"
TOOLS = ROOT / "assets" / "CookingToolSO"

STAGE_GROWTH = 1.8
DISH_STEP = 4
OPEN_STEP = 9
FIRST_OPEN = 300
BASE_SELL = 5
BASE_UPGRADE = 20
FIRST_LEVELS = 9
FIRST_SELL_STEP = 1.22
FIRST_UPGRADE_STEP = 1.28
# What the first dish's low levels sell for against the curve.
FIRST_SELL_SCALE = 5
ORDER_WEIGHTS = [100, 80, 65, 55, 45]
# What a stage's dishes sell for against the curve, set from the stage times that the driver's
# autoplayer measures (tools/balance/stage_times): an attentive player should clear a stage in 5 to
# 15 minutes, a little longer from stage to stage. The prices of openings, level-ups and upgrades
# stay on the curve, so the upgrades keep their share of the stage's costs. The first dish's low
# levels sell as "FirstFood" says. Stages not named stay on the curve.
SELL_SCALE = {
    (1, 1): 10.1, (1, 2): 17.3, (1, 3): 67.6, (1, 4): 290.5, (1, 5): 418.0, (1, 6): 540.0, (1, 7): 264.0,
    (2, 1): 8.8, (2, 2): 23.2, (2, 3): 56.2, (2, 4): 67.3, (2, 5): 293.9, (2, 6): 480.9, (2, 7): 660.0,
    (3, 1): 7.7, (3, 2): 7.8, (3, 3): 37.8, (3, 4): 44.3, (3, 5): 191.4, (3, 6): 320.7, (3, 7): 615.8,
}
CAR_DISHES = [1, 2, 2, 3, 3]

# CookingType: 0 ice, 1 smoke (steam and heat), 2 vegetable (fresh and cold).
# Per area, five dishes: icon, tool, cooking kind, base seconds.
DISHES = {
    1: [("food_1_1", "pot_1", 1, 2.0), ("food_1_2", "board_1", 1, 3.0), ("food_1_3", "board_1", 2, 4.0),
        ("food_1_4", "board_1", 2, 5.0), ("food_1_5", "pot_1", 1, 6.0)],
    2: [("food_2_1", "pot_2", 1, 2.0), ("food_2_2", "pot_2", 1, 3.0), ("food_2_3", "jar_2", 0, 4.0),
        ("food_2_4", "jar_2", 0, 5.0), ("food_2_5", "board_2", 2, 6.0)],
    3: [("food_3_1", "pot_3", 1, 2.0), ("food_3_2", "pot_3", 1, 3.0), ("food_3_3", "jar_3", 1, 4.0),
        ("food_3_4", "board_3", 1, 5.0), ("food_3_5", "board_3", 2, 6.0)],
}

# Star grades, shared by every table: the level each is reached at, whether it opens a spot, and
# the weights of ordering 1, 2, 3 ... dishes of a table with that many stars.
GRADES = [(0, 1, 0, "100"), (1, 10, 1, "70,30"), (2, 25, 1, "55,35,10"), (3, 40, 1, "45,35,20"),
          (4, 55, 1, "35,35,20,10"), (5, 70, 0, "30,30,25,15")]


def food_idx(area, n):
    return (area - 1) * 5 + n


def write(path, rows):
    text = "[\n" + ",\n".join("  " + json.dumps(r, ensure_ascii=False) for r in rows) + "\n]\n"
    path.write_text(text, encoding="utf-8")


def main():
    stages = json.loads((TABLES / "Stage.json").read_text(encoding="utf-8"))
    stages.sort(key=lambda r: (r["Area"], r["Stage"]))
    first_of_area = {}
    crafting = []
    for g, stage in enumerate(stages):
        area = stage["Area"]
        first_of_area.setdefault(area, g)
        scale = STAGE_GROWTH ** g
        area_scale = STAGE_GROWTH ** first_of_area[area]
        for order in range(1, stage["Food_Num"] + 1):
            icon, tool, kind, seconds = DISHES[area][order - 1]
            dish = DISH_STEP ** (order - 1)
            if order == 1:
                sell, upgrade, opening = BASE_SELL * area_scale, BASE_UPGRADE * area_scale, 0
            else:
                sell = BASE_SELL * scale * dish
                upgrade = BASE_UPGRADE * scale * dish
                opening = FIRST_OPEN * scale * OPEN_STEP ** (order - 2)
            sell *= SELL_SCALE.get((area, stage["Stage"]), 1.0)
            crafting.append({
                "Idx": len(crafting) + 1, "Area": area, "Stage": stage["Stage"], "Order": order,
                "Food": food_idx(area, order), "Open_Coin": str(round(opening)), "Sell_Coin": str(round(sell)),
                "Upgrade_Coin": str(round(upgrade)), "Time": seconds + 0.5 * (stage["Stage"] - 1),
                "Order_Probability": ORDER_WEIGHTS[order - 1], "Car_Order_Num": CAR_DISHES[order - 1]})
    write(TABLES / "CraftingTable.json", crafting)

    foods = []
    for area, dishes in DISHES.items():
        for n, (icon, tool, kind, _) in enumerate(dishes, start=1):
            foods.append({"Idx": food_idx(area, n), "Name": f"food_name_{area}_{n}", "Icon": icon,
                          "CookingType": kind, "ToolType": tool, "FoodType": 1})
    write(TABLES / "Food.json", foods)

    write(TABLES / "FoodGrade.json", [
        {"Idx": i + 1, "Grade": grade, "Level": level, "Open": opens, "Order_Num": weights}
        for i, (grade, level, opens, weights) in enumerate(GRADES)])

    first = []
    for area, g in sorted(first_of_area.items()):
        scale = STAGE_GROWTH ** g
        for level in range(1, FIRST_LEVELS + 1):
            first.append({"Idx": len(first) + 1, "Area": area, "Food_Level": level,
                          "Sell_Coin": str(round(BASE_SELL * FIRST_SELL_SCALE * scale
                                                 * FIRST_SELL_STEP ** (level - 1))),
                          "Upgrade_Coin": str(round(BASE_UPGRADE * scale * FIRST_UPGRADE_STEP ** (level - 1)))})
    write(TABLES / "FirstFood.json", first)

    TOOLS.mkdir(exist_ok=True)
    for area in DISHES:
        for kind in ("pot", "board", "jar"):
            picture = f"StageResources/CookingTable/part_{kind}_{area}"
            look = {"front": picture, "back": picture, "side": picture, "left": False}
            tool = {"ToolKey": f"{kind}_{area}", "ToolSprite": look, "makingList": [{"makingSprite": look}]}
            (TOOLS / f"{kind}_{area}.json").write_text(json.dumps(tool, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
