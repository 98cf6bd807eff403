"""Writes the kitchen's design tables ("CraftingTable", "Food", "FoodGrade", "FirstFood") for every
stage of the "Stage" table, and the cooking tools under assets/CookingToolSO/.

Run from the repository root: python3 tools/balance/kitchen_tables.py, then
tools/balance/upgrade_tables.py. The output is committed.

The curve: what a dish sells for is fixed by its area and its place on the menu (each further dish
sells for DISH_STEP times the one before; every area's prices are AREA_GROWTH times the last's),
and the first dish's low levels come from "FirstFood", per area. What the levels, the openings and
the stage's upgrades cost is one measure of the stage, its cost ratio: the level-up of a dish from
level 1 costs that many times what the dish sells for, and its opening OPEN_LEVELS of those. The
ratio is the one that makes a modelled attentive player (tools/balance/economy.py) clear the stage
in its target time, which rises evenly from the first stage to the last.
"""
import json
import sys
from pathlib import Path

import economy
import output
import upgrade_tables

ROOT = Path(__file__).resolve().parents[2]
TABLES = ROOT / "assets" / "JsonDataFolder"
TOOLS = ROOT / "assets" / "CookingToolSO"

# The game seconds the first and the last stage should take; the stages between rise evenly.
FIRST_TARGET, LAST_TARGET = 380, 650
# Kept at 1: every stage starts from the same start coins, which must pay the first dish's first
# level-up in every area, and a dearer area is no slower (only ratios set a stage's time).
AREA_GROWTH = 1
# The first dish's price at level 1, and what each further dish sells for against the one before.
BASE_SELL = 100
DISH_STEP = 5
# A dish's opening costs this many of its own first level-ups.
OPEN_LEVELS = 8
# The first dish's levels 1 to 9 ("FirstFood"): the price of its first level-up against what it
# sells for, and the two steps from level to level.
FIRST_LEVELS = 9
FIRST_COST = 1.0
FIRST_SELL_STEP = 1.22
FIRST_UPGRADE_STEP = 1.3
ORDER_WEIGHTS = [100, 80, 65, 55, 45]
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
    output.put(path, text)


def first_food(area):
    """The first dish's rows of "FirstFood" for an area."""
    scale = AREA_GROWTH ** (area - 1)
    return [{"Area": area, "Food_Level": level,
             "Sell_Coin": str(round(BASE_SELL * scale * FIRST_SELL_STEP ** (level - 1))),
             "Upgrade_Coin": str(round(BASE_SELL * FIRST_COST * scale * FIRST_UPGRADE_STEP ** (level - 1)))}
            for level in range(1, FIRST_LEVELS + 1)]


def menu_rows(stage, ratio, firsts):
    """The stage's "CraftingTable" rows (without `Idx`) for a cost ratio."""
    area = stage["Area"]
    scale = AREA_GROWTH ** (area - 1)
    rows = []
    for order in range(1, stage["Food_Num"] + 1):
        icon, tool, kind, seconds = DISHES[area][order - 1]
        if order == 1:
            sell, upgrade, opening = int(firsts[0]["Sell_Coin"]), int(firsts[0]["Upgrade_Coin"]), 0
        else:
            sell = round(BASE_SELL * scale * DISH_STEP ** (order - 1))
            upgrade = round(sell * ratio)
            opening = round(upgrade * OPEN_LEVELS)
        rows.append({"Area": area, "Stage": stage["Stage"], "Order": order, "Food": food_idx(area, order),
                     "Open_Coin": str(opening), "Sell_Coin": str(sell), "Upgrade_Coin": str(upgrade),
                     "Time": seconds + 0.5 * (stage["Stage"] - 1), "Order_Probability": ORDER_WEIGHTS[order - 1],
                     "Car_Order_Num": CAR_DISHES[order - 1]})
    return rows


def modelled_seconds(stage, ratio, firsts, grades):
    menu = menu_rows(stage, ratio, firsts)
    upgrades = upgrade_tables.priced_rows(stage, menu)
    return economy.play_stage(stage, menu, upgrades, grades, {r["Food_Level"]: r for r in firsts})


def cost_ratio(stage, target, firsts, grades):
    """The cost ratio whose modelled stage takes the target seconds, by halving the range."""
    low, high = 0.01, 1000.0
    for _ in range(40):
        middle = (low * high) ** 0.5
        if modelled_seconds(stage, middle, firsts, grades)[0] < target:
            low = middle
        else:
            high = middle
    return (low * high) ** 0.5


def main():
    stages = json.loads((TABLES / "Stage.json").read_text(encoding="utf-8"))
    stages.sort(key=lambda r: (r["Area"], r["Stage"]))
    grades = [{"Idx": i + 1, "Grade": grade, "Level": level, "Open": opens, "Order_Num": weights}
              for i, (grade, level, opens, weights) in enumerate(GRADES)]
    firsts = {area: first_food(area) for area in DISHES}
    crafting = []
    for g, stage in enumerate(stages):
        target = FIRST_TARGET + (LAST_TARGET - FIRST_TARGET) * g / (len(stages) - 1)
        ratio = cost_ratio(stage, target, firsts[stage["Area"]], grades)
        seconds, dry = modelled_seconds(stage, ratio, firsts[stage["Area"]], grades)
        if not output.CHECKING:
            print(f"stage {stage['Area']}-{stage['Stage']}: cost ratio {ratio:7.3f}, modelled {seconds:4.0f} s "
                  f"(target {target:3.0f}), longest wait {dry:3.0f} s", file=sys.stderr)
        for row in menu_rows(stage, ratio, firsts[stage["Area"]]):
            crafting.append({"Idx": len(crafting) + 1, **row})
    write(TABLES / "CraftingTable.json", crafting)

    foods = []
    for area, dishes in DISHES.items():
        for n, (icon, tool, kind, _) in enumerate(dishes, start=1):
            foods.append({"Idx": food_idx(area, n), "Name": f"food_name_{area}_{n}", "Icon": icon,
                          "CookingType": kind, "ToolType": tool, "FoodType": 1})
    write(TABLES / "Food.json", foods)

    write(TABLES / "FoodGrade.json", grades)

    first = [row for area in sorted(firsts) for row in firsts[area]]
    write(TABLES / "FirstFood.json", [{"Idx": i + 1, **row} for i, row in enumerate(first)])

    TOOLS.mkdir(exist_ok=True)
    for area in DISHES:
        for kind in ("pot", "board", "jar"):
            picture = f"StageResources/CookingTable/part_{kind}_{area}"
            look = {"front": picture, "back": picture, "side": picture, "left": False}
            tool = {"ToolKey": f"{kind}_{area}", "ToolSprite": look, "makingList": [{"makingSprite": look}]}
            output.put(TOOLS / f"{kind}_{area}.json", json.dumps(tool, indent=2) + "\n")


if __name__ == "__main__":
    main()
    output.finish()
