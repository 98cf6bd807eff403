#!/usr/bin/env python3
"""Writes the layout file and the stage file of every stage.

Each stage is described in one line of stages.json (its dining rows, how many tables are open at
the start, its order mats or drive-through lane); its kind, number of dishes and cooking spots come
from the stage's "Stage" row. The room is then laid out on the one-unit waypoint lattice, top to
bottom: back wall, kitchen rows (one dish's cooking table a row), the serving pass in a low divider
(when dishes go over the pass), the dining rows, and the entrance with the order counter (or the
drive-through hatch and lane). Run it from anywhere; it rewrites assets/MapSaveData/.
"""
import json
import math
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
OUT = ASSETS / "MapSaveData"

COLUMNS = list(range(-5, 6))      # waypoint columns across the 10.8 units the camera shows
LANE_COLUMNS = list(range(-7, 8))  # cars come and go beyond the screen's edges
# Where only cats walk (kitchen, pass, the shop behind the hatch) the waypoints keep clear of the
# main screen's side buttons, so that no cat stands or walks under one; the dining room keeps the
# columns its outer chairs need, and the entrance the door's.
CAT_COLUMNS = list(range(-3, 4))
DINING_COLUMNS = list(range(-4, 5))
CAMERA_HALF_HEIGHT = 9.6
WALL_HEIGHT = 5                   # back wall band above the wall's foot
KITCHEN_BACK_GAP = 2              # from the kitchen cats' row to the wall's foot
KITCHEN_ROW_PITCH = 3             # counter row, cook row, aisle
DINING_ROW_PITCH = 3              # table row, chair row, aisle
SLOT_PITCH = 2                    # between cooking spots of one table
STAND_GAP = 2.2                   # from the nearest spot to the tool stand
ENTRANCE_TOP = 6                  # the lowest dining row's front aisle
LANE_Y = 3                        # the drive-through's exit lane, above the screen's bottom bar
# The main screen's buttons stand in columns down both sides, over the outer 1.8 units of the room:
# what the player taps stays between them. Beside its stand a table's row holds two spots, a row of
# spots alone three.
SPOTS_BESIDE_STAND = 2
SPOTS_IN_ROW = 3

# The main screen's bars over the map: at the top the wood bar with the counters and the stage
# gauge's card below it; at the foot the bottom bar, and the round buttons standing on it.
TOP_BARS = 2.9
BOTTOM_BAR = 1.7
BOTTOM_BUTTONS = 2.6
CAT_HEIGHT = 1.5                  # a standing cat, from its feet
BOX_BELOW, BOX_ABOVE = 0.3, 1.6   # a box, from its shadow to its lid
FRAME_STEP = 0.1
FRAME_MOST = 3.0
FRAME_MARGIN = 0.1                # kept between a picture and the edge of a bar

# Fixed draw orders of what lies flat under everything that stands on the floor. Chairs draw at
# -1000000, so the room lies below that.
FLOOR_ORDER = -3000000
KITCHEN_FLOOR_ORDER = -2990000
ROAD_ORDER = -2980000
WALL_ORDER = -2900000
WALL_DECOR_ORDER = -2890000
FLAT_DECOR_ORDER = -2800000
LIGHT_ORDER = -2700000

MAP_TYPE_PASS = 2
MAP_TYPE_DRIVE = 3
PART_TIME_AREA = 1
CHEF_AREA = 2


def sorting_layer(y):
    """The game's draw order by height: the integer part of -10 x y."""
    return int(-10 * y)


def number(v):
    """A coordinate as written: whole numbers without a decimal point."""
    v = round(float(v), 4)
    return int(v) if v.is_integer() else v


def pt(x, y):
    return {"x": number(x), "y": number(y)}


class Grid:
    """The stage's waypoints: walkable lattice points, some of them standing spots."""

    def __init__(self):
        self.cells = {}

    def walk(self, x, y):
        self.cells.setdefault((x, y), False)

    def seat(self, x, y):
        self.cells[(x, y)] = True

    def block(self, x, y):
        self.cells.pop((x, y), None)

    def row(self, y, columns=COLUMNS):
        for x in columns:
            self.walk(x, y)

    def records(self, turn_points=()):
        # Bottom row first, left to right: the order the scene lists them in.
        out = []
        for (x, y) in sorted(self.cells, key=lambda c: (c[1], c[0])):
            out.append({"blockPosition": pt(x, y), "seat": self.cells[(x, y)],
                        "rotationStartPoint": (x, y) in turn_points})
        return out


def picture_extent(name, y):
    """How far a cooking-table picture standing at height y reaches down and up, in world units."""
    svg = (ASSETS / "pictures" / "StageResources" / "CookingTable" / f"{name}.svg").read_text()
    height = float(re.search(r'viewBox="[-\d.]+ [-\d.]+ [-\d.]+ ([-\d.]+)"', svg).group(1))
    pivot = re.search(r'data-pivot="[-\d.]+ ([-\d.]+)"', svg)
    from_top = float(pivot.group(1)) if pivot else height / 2
    return y - (height - from_top) / 100, y + from_top / 100


def box_extent(y):
    """How far a box standing at height y reaches down and up."""
    return y - BOX_BELOW, y + BOX_ABOVE


def load_rows():
    rows = json.loads((ASSETS / "JsonDataFolder" / "Stage.json").read_text())
    return {(r["Area"], r["Stage"]): r for r in rows}


def stage_row(rows, area, stage):
    row = rows.get((area, stage))
    if row is None:
        # Until an area has rows of its own it grows like the first one.
        row = rows[(1, stage)]
        print(f"stage {area}-{stage}: no \"Stage\" row yet, laid out like stage 1-{stage}", file=sys.stderr)
    return row


class StageBuilder:
    def __init__(self, area, stage, desc, row, area_desc):
        self.area = area
        self.stage = stage
        self.desc = desc
        self.row = row
        self.area_desc = area_desc
        self.map_type = row["Map_Type"]
        self.foods = row["Food_Num"]
        self.spots = row["Max_TNum"]
        self.grid = Grid()
        self.layout = {"cookingTableList": [], "guestTableList": []}
        self.props = []
        self.tiles = []
        self.lights = []
        self.turn_points = set()
        self.seat_index = 0
        self.order_index = 0
        self.table_count = 0

    def pic(self, folder_name):
        return f"{folder_name}_{self.area}"

    # Vertical plan ------------------------------------------------------------------------------
    def plan(self):
        drive = self.map_type == MAP_TYPE_DRIVE
        has_pass = self.map_type == MAP_TYPE_PASS or drive
        if drive:
            self.dining_rows = []
            floor_top = LANE_Y + 7              # inside the shop, above the hatch
        else:
            self.dining_rows = self.desc["rows"]
            # Table rows from the top: ty1 is the highest.
            self.table_ys = [ENTRANCE_TOP + 1 + DINING_ROW_PITCH * (len(self.dining_rows) - 1 - i)
                             for i in range(len(self.dining_rows))]
            floor_top = self.table_ys[0] + 2   # the top dining row's back aisle
        if has_pass:
            self.pass_y = floor_top + 2         # floor-side pass spots at pass_y - 1
            kitchen_front = self.pass_y + 3     # chef-side spots at pass_y + 2
        else:
            self.pass_y = None
            kitchen_front = floor_top
        # A table whose spots and stand do not fit between the screen's buttons takes more rows.
        self.spot_counts = [min(self.spots, SPOTS_BESIDE_STAND)]
        rest = self.spots - self.spot_counts[0]
        while rest > 0:
            self.spot_counts.append(min(rest, SPOTS_IN_ROW))
            rest -= self.spot_counts[-1]
        self.rows_per_table = len(self.spot_counts)
        rows = self.foods * self.rows_per_table
        self.counter_ys = [kitchen_front + 1 + KITCHEN_ROW_PITCH * (rows - 1 - i) for i in range(rows)]
        # The kitchen's cats wait in the aisle behind the top table; where they work, the wall's foot
        # stands two units further back, so that they stand clear of the windows.
        self.back_row = self.counter_ys[0] + 2
        self.wall_y = self.back_row + (KITCHEN_BACK_GAP if has_pass else 0)
        self.height = self.wall_y + WALL_HEIGHT
        self.floor_top = floor_top
        self.kitchen_front = kitchen_front

    # Room ---------------------------------------------------------------------------------------
    def tile(self, name, x0, y0, columns, rows, order, step=2):
        self.tiles.append({"name": name, "position": pt(x0, y0), "columns": columns, "rows": rows,
                           "step": pt(step, step), "sortingOrder": order})

    def fill(self, name, y_from, y_to, order, step=2):
        """Tiles of `step` units covering the width and y_from..y_to."""
        rows = max(1, math.ceil((y_to - y_from) / step))
        self.tile(name, -5, y_from + step / 2, 6, rows, order, step)

    def prop(self, name, x, y, flat=False, order=0, flip=False):
        self.props.append({"name": name, "position": pt(x, y), "flat": flat, "sortingOrder": order, "flipX": flip})

    def room(self):
        drive = self.map_type == MAP_TYPE_DRIVE
        kitchen_bottom = (self.pass_y + 0.6) if self.pass_y is not None else self.kitchen_front - 1.5
        floor_bottom = LANE_Y + 3.6 if drive else 0
        self.fill(self.pic("Room/floor"), floor_bottom, kitchen_bottom, FLOOR_ORDER)
        self.fill(self.pic("Room/kitchen_floor"), kitchen_bottom, self.wall_y + 0.5, KITCHEN_FLOOR_ORDER)
        # The back wall, tiled sideways in strips of 4 x 3 units.
        strips = math.ceil(WALL_HEIGHT / 3)
        self.tiles.append({"name": self.pic("Room/wall"), "position": pt(-4, self.wall_y + 1.5), "columns": 3,
                           "rows": strips, "step": pt(4, 3), "sortingOrder": WALL_ORDER})
        wy = self.wall_y
        self.prop(self.pic("Room/window"), -3.2, wy + 1.6, flat=True, order=WALL_DECOR_ORDER)
        self.prop(self.pic("Props/menu_board"), 0, wy + 0.1, flat=True, order=WALL_DECOR_ORDER)
        self.prop(self.pic("Room/window"), 3.2, wy + 1.6, flat=True, order=WALL_DECOR_ORDER)
        self.prop(self.pic("Props/lamp"), -1.6, self.height, flat=True, order=WALL_DECOR_ORDER + 1)
        self.prop(self.pic("Props/lamp"), 1.6, self.height, flat=True, order=WALL_DECOR_ORDER + 1)
        if self.pass_y is not None:
            self.divider()
        if drive:
            self.lane()
        else:
            self.entrance()
        self.decor()

    def divider(self):
        """The low wall between kitchen and floor, open where the pass stands, a vase of flowers on it."""
        y = self.pass_y + 0.6
        for x in (-4.5, -2.5, 2.5, 4.5):
            self.prop(self.pic("Room/kitchen_wall"), x, y)
        self.prop(self.pic("Props/vase"), -2.9, y - 0.02)

    def entrance(self):
        # The door to the street at the bottom left; guests come and go through it.
        self.prop(self.pic("Room/door"), -4, 0.05, flat=True, order=FLAT_DECOR_ORDER)
        self.prop(self.pic("Props/sign"), -1.6, 1.2, flat=True, order=FLAT_DECOR_ORDER)
        self.lights.append({"position": pt(-4, 0.5), "size": pt(2, 1), "isLightON": False,
                            "isLightUpdate": False, "isLightToogle": False, "picture": ""})
        self.lights.append({"position": pt(-4, 2), "size": pt(3, 1.6), "isLightON": True,
                            "isLightUpdate": False, "isLightToogle": False,
                            "picture": f"DayLight/light_{self.area}"})

    # Kitchen ------------------------------------------------------------------------------------
    def kitchen(self):
        area_type = PART_TIME_AREA if self.map_type == 1 else CHEF_AREA
        self.grid.row(self.back_row, CAT_COLUMNS)
        per = self.rows_per_table
        # Every table's stand stands at the left of its spots, so that each counter row leaves the
        # kitchen's right side open: one straight way down from the top table to the floor or the
        # pass, where alternating sides made the cooks zigzag through the kitchen.
        for t in range(self.foods):
            ys = self.counter_ys[t * per:(t + 1) * per]
            self.cooking_table(ys, area_type, mirror=False)
        self.grid.row(self.kitchen_front, CAT_COLUMNS)

    def spot_row(self, count, with_stand, mirror):
        """x of the spots of one row (pitch 2, on the lattice) and of the stand beside them."""
        span = SLOT_PITCH * (count - 1) + (STAND_GAP if with_stand else 0)
        shift = STAND_GAP if with_stand and not mirror else 0
        first = round(-span / 2 + shift)
        xs = [first + SLOT_PITCH * i for i in range(count)]
        stand_x = None
        if with_stand:
            stand_x = xs[-1] + STAND_GAP if mirror else xs[0] - STAND_GAP
        return xs, stand_x

    def cooking_table(self, ys, area_type, mirror):
        # The stand with as many spots as fit beside it, the rest in the rows below.
        counts = self.spot_counts
        rows = []
        for n, (cy, count) in enumerate(zip(ys, counts)):
            xs, stand_x = self.spot_row(count, n == 0, mirror)
            rows.append((cy, xs, stand_x))
        cy0, _, stand_x = rows[0]
        stand_y = cy0 - 0.3
        table = {"position": pt(stand_x, stand_y), "stageAreaType": area_type,
                 "toolTableSprite": {"name": self.pic("stand"), "sortingOrder": sorting_layer(stand_y)},
                 "toolPartsList": [
                     {"sprite": {"name": self.pic("part_jar"), "sortingOrder": sorting_layer(stand_y) + 1},
                      "localPosition": pt(0.75 if mirror else -0.75, 1.55)}],
                 "cookingJsonList": []}
        i = 0
        for cy, xs, sx in rows:
            for x in xs:
                part = "part_pot" if i % 2 == 0 else "part_board"
                i += 1
                table["cookingJsonList"].append({
                    "localPosition": pt(x - stand_x, cy - stand_y), "cookingPos": pt(0, 1),
                    "tableSprite": {"name": self.pic("spot"), "sortingOrder": 0},
                    "partsList": [{"sprite": {"name": self.pic(part), "sortingOrder": sorting_layer(cy) + 1},
                                   "localPosition": pt(0, 0.1)}]})
            # Counter row: nothing between the row's ends; cook row: the cooks' places; aisle above.
            ends = xs + ([math.floor(sx), math.ceil(sx)] if sx is not None else [])
            low, high = min(ends), max(ends)
            self.grid.row(cy - 1, CAT_COLUMNS)
            for x in CAT_COLUMNS:
                if x < low or x > high:
                    self.grid.walk(x, cy)
            self.grid.row(cy + 1, CAT_COLUMNS)
            for x in xs:
                self.grid.seat(x, cy + 1)
            self.grid.row(cy + 2, CAT_COLUMNS)
        self.layout["cookingTableList"].append(table)

    # Serving pass -------------------------------------------------------------------------------
    def serving_pass(self):
        if self.pass_y is None:
            return
        y = self.pass_y
        spot_y = y + 0.9
        serving = []
        for x in (-1, 0, 1):
            serving.append({"localPos": pt(x, spot_y - y), "servingSprite": {"name": self.pic("pass_spot"),
                                                                             "sortingOrder": 0},
                            "chefPos": pt(0, y + 2 - spot_y), "partPos": pt(0, y - 1 - spot_y)})
            self.grid.seat(x, y + 2)
            self.grid.seat(x, y - 1)
        self.layout["servingTable"] = {
            "position": pt(0, y), "servingList": serving,
            "partsList": [
                {"sprite": {"name": self.pic("part_bell"), "sortingOrder": sorting_layer(y) + 2},
                 "localPosition": pt(1.25, 1.0)},
                {"sprite": {"name": self.pic("part_lamp"), "sortingOrder": sorting_layer(y) + 3},
                 "localPosition": pt(-1.2, 2.6)}]}
        self.grid.row(y + 2, CAT_COLUMNS)
        self.grid.row(y - 1, CAT_COLUMNS)
        for x in (-1, 0, 1):
            self.grid.seat(x, y + 2)
            self.grid.seat(x, y - 1)
        self.grid.row(y - 2, CAT_COLUMNS)

    # Dining room --------------------------------------------------------------------------------
    def next_index(self):
        """Unlock index of the next table: 0 while tables remain open, then 1, 2, ... one each."""
        self.table_count += 1
        opened = self.desc["open"]
        return 0 if self.table_count <= opened else self.table_count - opened

    def chair(self, x, y):
        self.seat_index += 1
        self.grid.seat(x, y)
        return {"x": x, "y": y, "index": self.seat_index}

    def dining(self):
        if not self.dining_rows:
            return
        self.grid.row(self.floor_top, DINING_COLUMNS)
        tables = []   # (group key, world table pos, chairs, serving spot)
        for kind, ty in zip(self.dining_rows, self.table_ys):
            for y in (ty + 2, ty + 1, ty, ty - 1):
                self.grid.row(y, DINING_COLUMNS)
            if kind == "pair":
                for side in (-1, 1):
                    tx = 3 * side
                    for x in (tx - 1, tx, tx + 1):
                        self.grid.block(x, ty)
                    self.grid.block(tx, ty + 1)
                    tables.append({"group": (ty, side), "kind": "table", "pos": (tx, ty),
                                   "chairs": [(tx - 1, ty + 1), (tx + 1, ty + 1)], "counter": (-side, ty)})
            else:
                for x in range(-2, 3):
                    self.grid.block(x, ty)
                self.grid.block(0, ty + 1)
                tables.append({"group": (ty, 0), "kind": "double", "pos": (-1.2, ty),
                               "chairs": [(-2, ty + 1), (-1, ty + 1)], "counter": (-3, ty)})
                tables.append({"group": (ty, 0), "kind": "double", "pos": (1.2, ty),
                               "chairs": [(1, ty + 1), (2, ty + 1)], "counter": (3, ty)})
        # Guests fill the lowest seats first: the open tables nearest the entrance get them, then
        # the tables that open later in the order they open.
        # Of the two tables of one group the left opens first: the group's first picture shows it
        # alone, its second both.
        order = sorted(range(len(tables)), key=lambda i: (
            -tables[i]["pos"][1], -tables[i]["pos"][0] if tables[i]["kind"] == "double" else tables[i]["pos"][0]))
        order = order[::-1]
        for i in order:
            tables[i]["tableIndex"] = self.next_index()
        by_index = sorted(order, key=lambda i: tables[i]["tableIndex"])
        for i in by_index:
            tables[i]["seats"] = [self.chair(x, y) for (x, y) in tables[i]["chairs"]]
        for t in tables:
            self.grid.seat(*t["counter"])
        mats = self.order_station()
        # The order mats belong to the first open tables; every table's cat takes orders at the
        # order counter.
        open_tables = [i for i in by_index if tables[i]["tableIndex"] == 0]
        for n, mat in enumerate(mats):
            tables[open_tables[n % len(open_tables)]].setdefault("mats", []).append(mat)
        first_counter = True
        groups = {}
        for t in tables:
            groups.setdefault(t["group"], []).append(t)
        for key in sorted(groups, key=lambda g: (-g[0], g[1])):
            members = groups[key]
            if members[0]["kind"] == "table":
                gx, gy = members[0]["pos"]
                sprites = [{"name": self.pic("table")}]
            else:
                gx, gy = 0, key[0]
                sprites = [{"name": f"table_double_{self.area}_1"}, {"name": f"table_double_{self.area}_2"}]
            group = {"position": pt(gx, gy), "tableSpriteList": sprites, "tableList": []}
            for t in members:
                tx, ty = t["pos"]
                seats = [{"localPos": pt(s["x"] - tx, s["y"] - ty), "seatPos": pt(0, 0), "seatIndex": s["index"],
                          "chair": True, "seatSprite": {"name": self.pic("chair")}} for s in t["seats"]]
                order_seats = [{"localPos": pt(m["x"] - tx, m["y"] - ty), "seatPos": pt(0, 0),
                                "seatIndex": m["index"], "chair": False,
                                "seatSprite": {"name": self.pic("order_mat")}} for m in t.get("mats", [])]
                cx, cy = t["counter"]
                sx, sy = self.station_cat
                # The order counter is drawn once, by an open table, so it shows from the start.
                station_sprite = ""
                if first_counter and t["tableIndex"] == 0:
                    station_sprite = self.pic("counter")
                    first_counter = False
                group["tableList"].append({
                    "localPos": pt(tx - gx, ty - gy), "tableIndex": t["tableIndex"],
                    "seatList": seats, "orderSeatList": order_seats,
                    "seatCounter": {"localPos": pt(cx - tx, cy - ty), "seatPos": pt(0, 0),
                                    "counterSprite": {"name": ""}},
                    "orderSeatCounter": {"localPos": pt(sx - tx, sy - 1 - ty), "seatPos": pt(0, 1),
                                         "counterSprite": {"name": station_sprite}}})
            self.layout["guestTableList"].append(group)

    def order_station(self):
        """The order counter by the entrance: a cat behind it, the guests on mats in front."""
        for y in range(1, ENTRANCE_TOP + 1):
            self.grid.row(y)
        # The cat behind the counter stands clear of the side buttons; the mats reach further out.
        self.station_cat = (3, 5)
        for x in (2, 3, 4):
            self.grid.block(x, 4)
        self.grid.seat(*self.station_cat)
        mats = []
        for x in (4, 2, 0)[: self.desc["mats"]]:
            self.order_index += 1
            self.grid.seat(x, 3)
            mats.append({"x": x, "y": 3, "index": self.order_index})
        return mats

    # Drive-through ------------------------------------------------------------------------------
    def lane(self):
        """Cars queue on the upper lane toward the hatch and leave by the lower one."""
        exit_y, drive_y, slot_y = LANE_Y, LANE_Y + 1, LANE_Y + 2
        self.tile(self.pic("Room/road"), -7, 1, 8, 3, ROAD_ORDER)
        self.tile(self.pic("Room/road_dash"), -7, drive_y, 8, 1, ROAD_ORDER + 1)
        self.tile(self.pic("Room/kerb"), -7, slot_y + 0.85, 8, 1, ROAD_ORDER + 1)
        for x in (-2.5, 2.5):
            self.prop(self.pic("Room/road_arrow"), x, exit_y - 0.2, flat=True, order=ROAD_ORDER + 2, flip=True)
        wall_y = slot_y + 1.6
        for x in (-4.5, -2.5, -0.5, 1.5):
            self.prop(self.pic("Room/kitchen_wall"), x, wall_y)
        # Orders packed and waiting on the wall beside the hatch.
        self.prop(self.pic("Props/bags"), 0.9, wall_y - 0.02)
        self.prop(self.pic("Room/drive_window"), 3, wall_y - 0.55)
        self.prop(self.pic("Props/menu_board"), -3.1, wall_y - 0.45)
        self.lights.append({"position": pt(-6.5, drive_y), "size": pt(2, 3), "isLightON": False,
                            "isLightUpdate": False, "isLightToogle": False, "picture": ""})
        self.lights.append({"position": pt(4, drive_y), "size": pt(3, 3), "isLightON": True,
                            "isLightUpdate": False, "isLightToogle": False,
                            "picture": f"DayLight/light_{self.area}"})
        for y in (exit_y, drive_y):
            self.grid.row(y, LANE_COLUMNS)
        for x in LANE_COLUMNS:
            self.grid.walk(x, slot_y)
        # Inside the shop, behind the hatch.
        for y in range(slot_y + 2, self.floor_top + 1):
            self.grid.row(y, CAT_COLUMNS)
        hatch = (3, slot_y + 2)
        self.grid.seat(*hatch)
        # Car places from the hatch back along the lane: the first car in line is served first.
        places = [3, 0, -3][: self.desc["lane"]]
        order_place = (-5, slot_y)
        self.turn_points.add((LANE_COLUMNS[0], drive_y))
        self.turn_points.add((5, exit_y))
        self.order_index += 1
        self.grid.seat(*order_place)
        group = {"position": pt(0, slot_y), "tableSpriteList": [{"name": ""}], "tableList": []}
        for n, x in enumerate(places):
            index = self.next_index()
            self.seat_index += 1
            self.grid.seat(x, slot_y)
            order_seats = []
            if n == 0:
                order_seats.append({"localPos": pt(order_place[0] - x, 0), "seatPos": pt(0, 0),
                                    "seatIndex": self.order_index, "chair": False,
                                    "seatSprite": {"name": self.pic("car_slot")}})
            counter = {"localPos": pt(hatch[0] - x, hatch[1] - slot_y), "seatPos": pt(0, 0),
                       "counterSprite": {"name": ""}}
            group["tableList"].append({
                "localPos": pt(x, 0), "tableIndex": index,
                "seatList": [{"localPos": pt(0, 0), "seatPos": pt(0, 0), "seatIndex": self.seat_index,
                              "chair": False, "seatSprite": {"name": self.pic("car_slot")}}],
                "orderSeatList": order_seats, "seatCounter": counter, "orderSeatCounter": dict(counter)})
        self.layout["guestTableList"].append(group)

    # Decor --------------------------------------------------------------------------------------
    def decor(self):
        a = self.area
        # Plants at the dining room's sides, a rug down its middle, crates in the kitchen corner.
        if self.dining_rows:
            top = self.table_ys[0]
            bottom = self.table_ys[-1]
            self.prop(f"Props/plant_{a}", -4.9, bottom - 1.3)
            # Where the area leans its skis at the room's right side, they stand in the plant's place.
            if not any(name.startswith("Props/skis") for name in self.area_desc.get("decor", [])):
                self.prop(f"Props/plant_{a}", 4.9, top + 1.6)
            self.prop(f"Props/rug_{a}", 0, (top + bottom) / 2 + 0.5, flat=True, order=FLAT_DECOR_ORDER)
            # The crate stands in the corner by the door, so that the offer cat has the entrance's
            # middle.
            self.prop(f"Props/crate_{a}", -4.5, 3.5)
            self.prop(f"Props/plant_{a}", 1.8, 4.4)
        else:
            self.prop(f"Props/plant_{a}", -4.9, LANE_Y + 4.4)
            # Clear of the menu board's post beside it.
            self.prop(f"Props/crate_{a}", -1.3, LANE_Y + 4.5)
        self.prop(f"Props/crate_{a}", 4.7, self.wall_y - 0.4)
        self.prop(f"Props/shelf_{a}", -3.2, self.wall_y + 3.4, flat=True, order=WALL_DECOR_ORDER)
        self.prop(f"Props/frame_{a}", 3.2, self.wall_y + 3.4, flat=True, order=WALL_DECOR_ORDER)
        for n, name in enumerate(self.area_desc.get("decor", [])):
            if name.startswith("Props/fireplace"):
                # Its stones reach 1.5 units to either side; the screen's edge is at 5.4.
                self.prop(name, -3.9, self.floor_top + 0.1 if self.dining_rows else self.wall_y + 0.1)
            elif name.startswith("Props/skis"):
                # On a drive-through they lean on the kitchen divider, above the hatch's awning.
                self.prop(name, 4.7, self.floor_top - 0.1 if self.dining_rows else LANE_Y + 6.6)
            else:
                self.prop(name, -4.6 + 1.2 * n, self.wall_y - 0.6)

    # Framing ------------------------------------------------------------------------------------
    def frame(self):
        """Moves the back wall up and the starting view down, each as little as it takes, until the
        starting view shows every box spot and cooking table either whole above the bottom bar's
        buttons, or wholly behind the bar or below the screen, and the kitchen's back row of cats
        stays clear of the top bars. The floor's box spots move first, where they can."""
        tables = []
        for table in self.layout["cookingTableList"]:
            ty = table["position"]["y"]
            tables.append(picture_extent(table["toolTableSprite"]["name"], ty))
            for spot in table["cookingJsonList"]:
                tables.append(picture_extent(spot["tableSprite"]["name"], ty + spot["localPosition"]["y"]))
        wall_y, steps = self.wall_y, round(FRAME_MOST / FRAME_STEP)
        for total in range(2 * steps + 1):
            for g in range(min(total, steps) + 1):
                gap, drop = g * FRAME_STEP, (total - g) * FRAME_STEP
                top = wall_y + gap + WALL_HEIGHT - drop
                foot = top - 2 * CAMERA_HALF_HEIGHT
                if self.back_row + CAT_HEIGHT > top - TOP_BARS - FRAME_MARGIN:
                    continue
                clear = self.clear_of_bottom_bar(foot)
                boxes = self.part_boxes(clear)
                tapped = tables + [box_extent(y) for (_, y) in boxes + self.chef_boxes()]
                if len(boxes) == 3 and all(clear(lo, hi) for lo, hi in tapped):
                    self.floor_boxes = boxes
                    self.wall_y = round(wall_y + gap, 4)
                    self.height = self.wall_y + WALL_HEIGHT
                    self.camera_drop = round(drop, 4)
                    return
        raise SystemExit(f"stage {self.area}-{self.stage}: no frame keeps the boxes and tables clear of the bars")

    @staticmethod
    def clear_of_bottom_bar(foot):
        """Whether a picture from lo to hi shows whole above the bottom bar's buttons in a view whose
        foot is at `foot`, or lies wholly behind the bar or below the screen."""
        return lambda lo, hi: (hi <= foot + BOTTOM_BAR - FRAME_MARGIN
                               or lo >= foot + BOTTOM_BUTTONS + FRAME_MARGIN)

    def part_boxes(self, clear):
        """The floor cats' three box spots: the usual ones, and where one would peek out from under
        the bottom bar in the starting view, the next free place in the aisle between a row's two
        tables, from the entrance up, two units from any other box."""
        if not self.dining_rows:
            return [(-2, LANE_Y + 5), (2, LANE_Y + 5), (0, LANE_Y + 6)]
        middle = self.table_ys[len(self.table_ys) // 2]
        wanted = [(0, middle - 1), (0, middle + 2), (-2, ENTRANCE_TOP - 1)]
        aisle = [(0, ty + dy) for kind, ty in sorted(zip(self.dining_rows, self.table_ys), key=lambda r: r[1])
                 if kind == "pair" for dy in (0, 1)]
        chosen = []
        for spot in wanted + aisle:
            if len(chosen) == 3:
                break
            near = any(max(abs(spot[0] - x), abs(spot[1] - y)) < 2 for x, y in chosen)
            if spot in self.grid.cells and not self.grid.cells[spot] and not near and clear(*box_extent(spot[1])):
                chosen.append(spot)
        return chosen

    def chef_boxes(self):
        return [(-3, self.kitchen_front), (3, self.kitchen_front), (0, self.back_row)]

    # Spots --------------------------------------------------------------------------------------
    def stage_file(self):
        drive = self.map_type == MAP_TYPE_DRIVE
        if drive:
            start, end = (LANE_COLUMNS[0], LANE_Y + 1), (LANE_COLUMNS[0], LANE_Y)
            floor_row = LANE_Y + 5
        else:
            start, end = (-4, 1), (-5, 1)
            floor_row = self.floor_top
        kitchen_row = self.back_row
        part_stand = [(x, floor_row) for x in (-3, -1, 1, 3) if (x, floor_row) in self.grid.cells]
        chef_stand = [(x, kitchen_row) for x in (-3, -1, 1, 3, 0)]
        part_box = self.floor_boxes
        chef_box = self.chef_boxes()
        for spot in part_stand + chef_stand + part_box + chef_box + [start, end]:
            if spot not in self.grid.cells:
                raise SystemExit(f"stage {self.area}-{self.stage}: spot {spot} is off the grid")
        hire = (1, ENTRANCE_TOP - 1) if not drive else (2, LANE_Y + 6)
        return {
            "wayPointList": self.grid.records(self.turn_points),
            "startBlock": pt(*start), "endBlock": pt(*end),
            "partTimeCatBoxCreateList": [pt(*p) for p in part_box],
            "chefCatBoxCreateList": [pt(*p) for p in chef_box],
            "partTimeCatStandingList": [pt(*p) for p in part_stand],
            "chefCatStandingList": [pt(*p) for p in chef_stand],
            "hireCatStanding": pt(*hire),
            "camera": pt(0, self.height - CAMERA_HALF_HEIGHT - self.camera_drop),
            "mapSize": number(self.height),
            "enterFunnel": self.funnel(1), "nextStageBtnFunnel": self.funnel(2),
            "nextStageStartBtnFunnel": self.funnel(3),
            "guideTextKey": {1: "tutorial_desc_4", 2: "tutorial_desc_10"}.get(self.stage, "") if self.area == 1 else "",
            "guidePosition": pt(0, self.floor_top + 0.5),
            "cookingTablePreviewPosition": pt(self.layout["cookingTableList"][-1]["position"]["x"],
                                              self.counter_ys[-1] + 1.5),
            # The offer cat in the entrance beside the order mats, the seller by the door: each clear
            # of the lowest tables and of the bottom bar. In a drive-through both stand in the shop's
            # back aisle, clear of the floor cats' row.
            "tempIapPosition": pt(-1.2, 3.9) if not drive else pt(-3, LANE_Y + 7.5),
            "visitCatPosition": pt(-3, 2.7) if not drive else pt(3, LANE_Y + 7.5),
            "tileList": self.tiles, "propList": self.props, "dayLightList": self.lights,
        }

    def funnel(self, step):
        # The first area's stages mark the tutorial's funnel; later areas have none.
        return self.stage * 10 + step if self.area == 1 else 0

    def build(self):
        self.plan()
        self.kitchen()
        self.serving_pass()
        self.dining()
        self.frame()
        self.room()
        self.layout.setdefault("servingTable", None)
        if self.layout["servingTable"] is None:
            del self.layout["servingTable"]
        return self.layout, self.stage_file()


def dumps(value, indent=0):
    """JSON with one small record a line, so that the files read and diff well."""
    pad = "  " * indent
    if isinstance(value, dict):
        flat = json.dumps(value, ensure_ascii=False)
        if len(flat) <= 110 or not any(isinstance(v, (dict, list)) and v for v in value.values()):
            return flat
        items = [f'{pad}  {json.dumps(k)}: {dumps(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        flat = json.dumps(value, ensure_ascii=False)
        if len(flat) <= 110:
            return flat
        items = [f"{pad}  {dumps(v, indent + 1)}" for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def main():
    plan = json.loads((pathlib.Path(__file__).parent / "stages.json").read_text())
    rows = load_rows()
    OUT.mkdir(parents=True, exist_ok=True)
    for desc in plan["stages"]:
        area, stage = desc["area"], desc["stage"]
        builder = StageBuilder(area, stage, desc, stage_row(rows, area, stage), plan["areas"][str(area)])
        layout, stage_file = builder.build()
        (OUT / f"stage_{area}_{stage}.json").write_text(dumps(layout) + "\n")
        (OUT / f"stage_{area}_{stage}.stage.json").write_text(dumps(stage_file) + "\n")
    print(f"wrote {len(plan['stages'])} stages to {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
