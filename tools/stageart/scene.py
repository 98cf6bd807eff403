"""A mock stage of one area, composed from the pictures by their pivots, for looking at them together."""
import os
from sheet import img, pivot, render, size

R = "assets/pictures/StageResources"


def at(name, x, y, items, flip=False):
    """Places a picture with its pivot on (x, y); skips pictures not drawn yet."""
    path = f"{R}/{name}.svg"
    if not os.path.exists(path):
        return
    px, py = pivot(path)
    w, h = size(path)
    if flip:
        items.append(f'<g transform="translate({x + px:g} 0) scale(-1 1)">{img(path, 0, y - py)}</g>')
    else:
        items.append(img(path, x - px, y - py))


def tile(name, x0, y0, x1, y1, items):
    path = f"{R}/{name}.svg"
    if not os.path.exists(path):
        return
    w, h = size(path)
    y = y0
    while y < y1:
        x = x0
        while x < x1:
            items.append(img(path, x, y))
            x += w
        y += h


def main(out, a, kind):
    it = []
    it.append('<rect width="1080" height="1920" fill="#4A2B1F"/>')
    tile(f"Room/wall_{a}", 0, 160, 1080, 460, it)
    at(f"Room/window_{a}", 210, 300, it)
    at(f"Props/frame_{a}", 540, 270, it)
    at(f"Props/shelf_{a}", 850, 300, it)
    tile(f"Room/kitchen_floor_{a}", 0, 460, 1080, 860, it)
    if kind == 3:
        tile(f"Room/floor_{a}", 0, 860, 1080, 1300, it)
        tile(f"Room/kitchen_wall_{a}", 0, 1180, 1080, 1300, it)
        at(f"Room/drive_window_{a}", 820, 1300, it)
        tile(f"Room/kerb_{a}", 0, 1300, 1080, 1340, it)
        tile(f"Room/road_{a}", 0, 1340, 1080, 1920, it)
        for x in range(0, 1080, 200):
            at(f"Room/road_dash_{a}", x + 100, 1620, it)
        at(f"Room/road_arrow_{a}", 560, 1500, it)
        at(f"Room/road_arrow_{a}", 560, 1760, it, flip=True)
        for x in (210, 560):
            at(f"Seat/car_slot_{a}", x, 1470, it)
        at(f"Props/menu_board_{a}", 420, 1330, it)
        at(f"ServingTable/pass_{a}", 560, 1170, it)
    else:
        tile(f"Room/floor_{a}", 0, 860, 1080, 1920, it)
        if kind == 2:
            at(f"ServingTable/pass_{a}", 390, 900, it)
            at(f"ServingTable/pass_{a}", 690, 900, it)
        else:
            tile(f"Room/kitchen_wall_{a}", 0, 780, 800, 900, it)
        at(f"Props/rug_{a}", 760, 1300, it)
        at(f"Seat/chair_{a}", 180, 1160, it)
        at(f"Seat/chair_{a}", 290, 1160, it)
        at(f"GuestTable/table_double_{a}_2", 470, 1250, it)
        at(f"Seat/chair_{a}", 720, 1470, it)
        at(f"Seat/chair_{a}", 830, 1470, it)
        at(f"GuestTable/table_{a}", 775, 1560, it)
        at(f"Seat/order_mat_{a}", 760, 1800, it)
        at(f"Seat/counter_{a}", 300, 1700, it)
        at(f"Props/plant_{a}", 70, 1500, it)
        at(f"Props/crate_{a}", 970, 820, it)
        at(f"Box/box_shadow", 200, 1540, it)
        at(f"Box/box", 200, 1540, it)
        at(f"Box/box_arrow", 200, 1380, it)
        at(f"Room/door_{a}", 960, 460, it)
    for i, x in enumerate((180, 520)):
        at(f"CookingTable/stand_{a}", x, 720, it)
    at(f"DayLight/light_{a}", 260, 760, it)
    at(f"Props/lamp_{a}", 780, 160, it)
    render(f'<svg xmlns="http://www.w3.org/2000/svg" width="1080" height="1920">{"".join(it)}</svg>', out, 540)
