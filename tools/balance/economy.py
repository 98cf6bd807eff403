"""A small model of one stage's economy, for the balance generators: the cooking tables' prices as
the game steps them, a restaurant that sells so many dishes a second, and a player who buys as the
driver's autoplayer does (the best income for its price, saving up for a while at most).

The restaurant's pace is the model's one guess: guests come and go at a steady rate, each orders
one dish line (more dishes as the table earns stars), and cats cook no faster than they can. Its
constants are set from the stage times that tools/balance/stage_times measures.
"""
import struct

# Seconds one guest stays, from the door back to the door, on a stage with tables; on a
# drive-through the cars are served one at a time, so a car's turn is counted instead.
GUEST_VISIT = {"table": 28.0, "drive": 9.0}
# Seconds a cat spends on one dish besides the cooking itself (walking, handing over), by the
# stage's "Map_Type": the cook carries it, it goes over the serving pass, or a car takes it.
DISH_OVERHEAD = {1: 40.0, 2: 64.0, 3: 90.0}
# Seconds a floor cat spends on one dish of a kitchen stage: the order, and the way from the pass.
CARRY_SECONDS = 48.0
# How much longer each stage's restaurant takes over its dishes than the model's, from the walks
# of its layout: the stage times that tools/balance/stage_times measured over those the model
# gave for the same tables, over several seeds (docs/balance.md).
# Stages not named keep the model's pace.
PACE = {
    (1, 1): 0.56, (1, 2): 0.87, (1, 3): 0.79, (1, 4): 0.79, (1, 5): 1.27, (1, 6): 1.44, (1, 7): 1.29,
    (2, 1): 0.66, (2, 2): 1.07, (2, 3): 0.96, (2, 4): 0.72, (2, 5): 1.45, (2, 6): 1.60, (2, 7): 1.22,
    (3, 1): 0.73, (3, 2): 1.39, (3, 3): 0.67, (3, 4): 0.66, (3, 5): 0.80, (3, 6): 1.54, (3, 7): 0.85,
}
# What tips and perfect dishes add to the dishes' prices.
TIPS = 1.15
# The seconds the player spends on one purchase: a level (with the looks, scrolls and pick-ups
# between two), the upgrade list's window. Measured on tables that cost next to nothing.
LEVEL_SECONDS, UPGRADE_SECONDS = 1.2, 2.5
# The autoplayer's habits (tools/drive/AutoPlayer.cpp).
LONGEST_SAVING = 20.0
LOOK_AGAIN = 5.0
UPGRADE_WORTH = 0.5
FIRST_ORDER = 12.0   # seconds until the first guest has ordered and the first dish can be opened
START_COIN = 100


def order_weights(text):
    weights = [int(w) for w in text.split(",")]
    return sum((i + 1) * w for i, w in enumerate(weights)) / sum(weights)


class Table:
    """One cooking table, priced level by level from the previous level's whole-coin price."""

    def __init__(self, row, stage, grades, first_food):
        self.row = row
        self.order = row["Order"]
        self.level = 0
        self.stars = 0
        self.sell = int(row["Sell_Coin"])
        self.cost = int(row["Upgrade_Coin"])
        self.open_cost = int(row["Open_Coin"])
        self.weight = row["Order_Probability"]
        self.time = row["Time"]
        self.max_level = stage["Max_FLevel"]
        self.sell_step = stage["Sell_Increase"]
        self.cost_step = stage["Upgrade_Increase"]
        self.star_levels = {g["Level"] for g in grades if 1 < g["Level"] <= self.max_level}
        self.first_food = first_food
        self.multiplier = 1
        self.speed = 1
        self.spots = 1

    def revenue(self):
        return self.sell * self.multiplier

    def level_up(self, grades_by_star, max_spots):
        self.level += 1
        level = self.level
        if self.order == 1 and level < 10:
            self.cost = int(self.first_food[level]["Upgrade_Coin"])
            self.sell = int(self.first_food[level]["Sell_Coin"])
            return
        self.cost = int(self.cost * self.cost_step)
        if level in self.star_levels:
            self.stars += 1
            self.sell = int(self.sell * (float32(self.sell_step) + float32(self.sell_step)))
            if grades_by_star[level]["Open"] and self.spots < max_spots:
                self.spots += 1
        else:
            self.sell = int(self.sell * self.sell_step)


def float32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


class Stage:
    """One stage played from its start by a modelled attentive player."""

    def __init__(self, stage, menu, upgrades, grades, first_food):
        self.stage = stage
        self.grades = grades
        self.count_by_star = [order_weights(g["Order_Num"]) for g in grades]
        self.grade_at_level = {g["Level"]: g for g in grades}
        self.tables = [Table(r, stage, grades, first_food) for r in sorted(menu, key=lambda r: r["Order"])]
        self.upgrades = [dict(u, bought=False) for u in sorted(upgrades, key=lambda u: u["Order"])]
        self.drive = stage["Map_Type"] == 3
        self.guests = stage["Customer_Num"]
        # Who cooks: on a floor stage the master cat and the floor cats do everything; on a
        # kitchen stage the master cat cooks alone until chefs join.
        self.cooks = 1 + stage["Alba_Num"] if stage["User_Type"] == 1 else 1
        self.cook_kind = stage["User_Type"]
        # On a kitchen stage the floor cats take the orders and carry the dishes from the pass.
        self.carriers = stage["Alba_Num"] if stage["User_Type"] == 2 else 0
        self.walk = 1.0
        self.coins = START_COIN
        self.time = 0.0
        self.opened = []

    # The restaurant -------------------------------------------------------------------------
    def orderable(self):
        return [t for t in self.tables if t.order == 1 or t.level > 0]

    def dishes_per_second(self):
        return self.model_dishes_per_second() / PACE.get((self.stage["Area"], self.stage["Stage"]), 1.0)

    def model_dishes_per_second(self):
        menu = [t for t in self.orderable() if t.level > 0]
        if not menu:
            return 0.0
        weight = sum(t.weight for t in self.orderable())
        count = sum(t.weight * self.count_by_star[t.stars] for t in self.orderable()) / weight
        if self.drive:
            kinds = min(self.tables[len(self.orderable()) - 1].row["Car_Order_Num"], len(self.orderable()))
            visit = GUEST_VISIT["drive"] / self.walk + kinds * count * 2.0
            demand = kinds * count / visit * min(self.guests, 4) / 4
        else:
            demand = self.guests * count / (GUEST_VISIT["table"] / self.walk)
        cook = sum(t.time / t.speed * t.weight for t in menu) / sum(t.weight for t in menu)
        spots = sum(t.spots for t in menu)
        supply = min(self.cooks, spots) / (cook + DISH_OVERHEAD[self.stage["Map_Type"]] / self.walk)
        if self.cook_kind == 2:
            supply = min(supply, max(self.carriers, 1) / (CARRY_SECONDS / self.walk))
        return min(demand, supply)

    def income(self):
        """Coins a second: the dishes sold, shared among the orderable tables by their weights;
        a dish ordered but not yet cooked (its table locked) sells nothing."""
        menu = self.orderable()
        weight = sum(t.weight for t in menu)
        price = sum(t.weight * t.revenue() for t in menu if t.level > 0) / max(weight, 1)
        return self.dishes_per_second() * price * TIPS

    def revenue_per_second(self):
        """What the game shows as the revenue a second, which the autoplayer weighs its saving by."""
        return sum(t.revenue() / (t.time / t.speed) for t in self.tables if t.level > 0) * 0.5

    # The player -----------------------------------------------------------------------------
    def offers(self):
        open_income = sum(t.revenue() * t.weight for t in self.tables if t.level > 0)
        for t in self.tables:
            if t.level == 0:
                if t.order != 1 or self.time >= FIRST_ORDER:
                    yield ("open", t, t.open_cost, t.sell * t.weight)
            elif t.level < t.max_level:
                yield ("level", t, t.cost, t.revenue() * (t.sell_step - 1) * t.weight)
        for u in self.upgrades:
            if not u["bought"]:
                yield ("upgrade", u, int(u["Upgrade_Coin"]), open_income * UPGRADE_WORTH)

    def choose(self):
        best = in_hand = None
        for offer in self.offers():
            worth = offer[3] / max(offer[2], 1)
            if best is None or worth > best[0]:
                best = (worth, offer)
            if offer[2] <= self.coins and (in_hand is None or worth > in_hand[0]):
                in_hand = (worth, offer)
        if best is None:
            return None
        rate = self.revenue_per_second()
        if in_hand and rate > 0 and (best[1][2] - self.coins) / rate > LONGEST_SAVING:
            return in_hand[1]
        return best[1]

    def buy(self, offer):
        kind, thing, cost, _ = offer
        self.coins -= cost
        if kind == "open":
            thing.level = 1
            return LEVEL_SECONDS * 2
        if kind == "level":
            thing.level_up(self.grade_at_level, self.stage["Max_TNum"])
            return LEVEL_SECONDS
        self.apply(thing)
        thing["bought"] = True
        return UPGRADE_SECONDS

    def apply(self, row):
        kind, v1, v2 = row["Type"], row["Value1"], row["Value2"]
        by_food = {t.row["Food"]: t for t in self.tables}
        if kind == self.cook_kind:
            self.cooks += v2
        elif kind == 1:
            self.carriers += v2
        elif kind in (3, 9):
            self.guests += v2
        elif kind == 4 and v1 in by_food:
            by_food[v1].speed *= v2
        elif kind == 5 and v1 in by_food:
            by_food[v1].multiplier *= v2
        elif kind in (6, 7):
            self.walk += 0.15
        elif kind == 8:
            for t in self.tables:
                t.multiplier *= v2

    def done(self):
        return all(t.level >= t.max_level for t in self.tables)

    def play(self, limit=20000.0):
        """Plays to the stage's end; answers the seconds it took and the longest wait between two
        purchases."""
        last = 0.0
        longest = 0.0
        while not self.done() and self.time < limit:
            offer = self.choose()
            if self.time < FIRST_ORDER and all(t.level == 0 for t in self.tables):
                self.time = FIRST_ORDER
                continue
            if offer is None:
                break
            missing = offer[2] - self.coins
            if missing > 0:
                # Saving up, the player looks again every few seconds and may change its mind.
                rate = self.income()
                if rate <= 0:
                    self.time = limit
                    break
                wait = min(max(missing / rate, 0.05), LOOK_AGAIN)
                self.coins += rate * wait
                self.time += wait
                if self.coins < offer[2]:
                    continue
            spent = self.buy(offer)
            longest = max(longest, self.time - last)
            last = self.time
            self.coins += self.income() * spent
            self.time += spent
        return self.time, longest


def play_stage(stage, menu, upgrades, grades, first_food):
    return Stage(stage, menu, upgrades, grades, first_food).play()
