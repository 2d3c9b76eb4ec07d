#!/usr/bin/env python3
"""Composes the cities and restaurants of the world from the catalogues of plans, sceneries and dishes.

Not needed to build or run the game: it writes the asset files, which are then committed as they are.

    tools/world/compose.py            # writes assets/cities, assets/restaurants, assets/ui/cities, WorldConfig
    tools/world/compose.py --check    # fails when the files on disk differ from what it would write

Kettle Bay (city 0) is written by hand and left alone. Every other city is composed here: a restaurant takes the
plan of its place in the city from PLANS, the next sceneries and dishes from the catalogues, a theme of titles and
its pacing. Once a restaurant has shipped its plan, dishes and tables keep their order (saves store positions), so a
composed restaurant is pinned in SHIPPED before the catalogues change.
"""

import argparse
import json
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(__file__))
import names  # noqa: E402
import written  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

CITY_COUNT = 60
# Cities with six restaurants; the others have seven.
SIX = {1, 16, 31, 46}

# Plans by their number of stations: a city grows from one station to several areas as the first one does, and each
# place takes the plans of its size in turn. Add a plan to its list and the rotation takes it in.
PLANS = {
    1: ["layouts/BrindleCorner.plan", "layouts/RoadsideHatch.plan"],
    2: ["layouts/GullwingShack.plan", "layouts/CanalPier.plan"],
    3: ["layouts/OrchardSteps.plan", "layouts/NoodleWharf.plan", "layouts/CoachingInn.plan",
        "layouts/CornfieldGrill.plan"],
    4: ["layouts/FoghornBakery.plan", "layouts/MarketHall.plan", "layouts/PitHeadCanteen.plan"],
    5: ["layouts/StarTerrace.plan", "layouts/FarmKitchen.plan"],
    6: ["layouts/HarbourHall.plan", "layouts/TerraceGardens.plan", "layouts/GrandHall.plan"],
}
# The stations of each place, for a city of seven (in turn) and a city of six.
STATIONS_BY_PLACE = [[1, 2, 3, 3, 4, 5, 6], [1, 2, 3, 4, 4, 5, 6]]
STATIONS_BY_PLACE_OF_SIX = [1, 2, 3, 4, 5, 6]

# The stations of a plan that stand where plants grow (beds, tree rows), by their number: they take harvested dishes,
# and no other station does.
HARVEST_STATIONS = {
    "layouts/OrchardSteps.plan": [0],
    "layouts/CornfieldGrill.plan": [0],
    "layouts/HarbourHall.plan": [4],
    "layouts/FarmKitchen.plan": [3, 4],
    "layouts/TerraceGardens.plan": [4, 5],
}

SCENERIES = [
    "scenery/GullwingShack", "scenery/Alpine", "scenery/OrchardSteps", "scenery/Metro", "scenery/NoodleWharf",
    "scenery/Desert", "scenery/CornfieldGrill", "scenery/Arctic", "scenery/FoghornBakery", "scenery/Tropical",
    "scenery/HarbourHall", "scenery/Castle", "scenery/BrindleCorner", "scenery/Jungle", "scenery/Fairground",
    "scenery/Autumn", "scenery/Polder", "scenery/Blossom",
]

# The event dishes stay in their events.
EVENT_DISHES = {"HearthPie", "MinersStew", "MoonCheese", "RockCandy"}

# Level caps by place in the city; later cities climb a little higher. A city's first restaurant has the steeper
# price growth and stays at 75 or less.
CAPS = [40, 75, 90, 100, 110, 120, 130]

# The street life of a city (templates of the city feature): a busy town and a quiet one, in turn.
DECORATIONS = ["KettleBayDecoration", "FernwickDecoration"]

# Restaurants already shipped, by id: they keep their file as it is. Fernwick Market (1000) predates the composer.
SHIPPED = set()


def floor_tiles(plan):
    """The tiles of a plan's floor map, by the plan's origin."""
    rows, reading, origin = [], False, (0, 0)
    for line in open(os.path.join(ASSETS, plan)).read().splitlines():
        if line.startswith("floor:"):
            reading = True
            continue
        if reading and line.startswith("  "):
            rows.append(line[2:])
            continue
        reading = False
        if line.startswith("origin:"):
            origin = tuple(int(v) for v in line.split(":")[1].split())
    return [(origin[0] + x, origin[1] + len(rows) - 1 - y) for y, row in enumerate(rows) for x, ch in enumerate(row)
            if ch != "."]


# A landmark anchored to the floor's edges stands clear of any plan; one placed on the tiles of the plan it was drawn
# round fits another plan only if it stands off that plan's floor, as the asset check holds it.
def fits(scenery, plan, cache={}):
    key = (scenery, plan)
    if key not in cache:
        with open(os.path.join(ASSETS, scenery + ".json")) as f:
            pieces = [p for p in json.load(f).get("Pieces", []) if p.get("Anchor", "Plan") == "Plan"]
        tiles = floor_tiles(plan)
        cache[key] = not any(abs(p["At"][0] - x) < 1.0 and abs(p["At"][1] - y) < 1.0 for p in pieces for x, y in tiles)
    return cache[key]


def dishes():
    """The chain's dishes, cooked and harvested, each list in a fixed shuffled order."""
    folder = os.path.join(ASSETS, "items")
    cooked, harvested = [], []
    for name in sorted(f[:-5] for f in os.listdir(folder) if f.endswith(".json")):
        if name in EVENT_DISHES:
            continue
        with open(os.path.join(folder, name + ".json")) as f:
            (harvested if json.load(f).get("IsHarvestable") else cooked).append(name)
    rng = random.Random(11)
    rng.shuffle(cooked)
    rng.shuffle(harvested)
    return cooked, harvested


class Turns:
    """Hands out a catalogue's entries in turn, skipping those that may not be taken now."""

    def __init__(self, entries):
        self.entries, self.at = entries, 0

    def take(self, allowed):
        for step in range(len(self.entries)):
            entry = self.entries[(self.at + step) % len(self.entries)]
            if allowed(entry):
                self.at = (self.at + step + 1) % len(self.entries)
                return entry
        raise SystemExit(f"nothing left to take of {self.entries}")


def stations_of(city):
    if city in SIX:
        return STATIONS_BY_PLACE_OF_SIX
    return STATIONS_BY_PLACE[city % len(STATIONS_BY_PLACE)]


def level_cap(city, place):
    if place == 0:
        return min(75, 33 + city)
    return min(250, CAPS[place] + 5 * (city // 4))


def restaurant_names(count, taken):
    rng = random.Random(7)
    pairs = [(a, b) for a in names.FIRST for b in names.SECOND]
    rng.shuffle(pairs)
    chosen, last_first, last_second = [], None, None
    for a, b in pairs:
        name = f"{a} {b}"
        if name in taken or a == last_first or b == last_second:
            continue
        if any(n.split()[0] == a for n in chosen[-12:]) or any(n.split()[1] == b for n in chosen[-6:]):
            continue
        chosen.append(name)
        taken.add(name)
        last_first, last_second = a, b
        if len(chosen) == count:
            return chosen
    raise SystemExit("not enough restaurant names")


def file_name(name):
    return "".join(part[:1].upper() + part[1:] for part in name.replace("'", "").split())


ICON_MOTIFS = [
    # A house, a lighthouse, a windmill, a pine, hills, a boat, a bridge, a tower.
    '<path d="M30 74V50l20-16 20 16v24z" fill="{a}"/><path d="M26 52l24-20 24 20" fill="{b}"/>'
    '<path d="M44 74V60h12v14z" fill="{c}"/>',
    '<path d="M42 76l3-40h10l3 40z" fill="{a}"/><path d="M40 36h20l-4-10h-12z" fill="{b}"/>'
    '<path d="M44 50h12M43 62h14" fill="none"/>',
    '<path d="M38 76l4-30h16l4 30z" fill="{a}"/><path d="M50 40l-18-14M50 40l18-14M50 40l-14 18M50 40l14 18"'
    ' fill="none"/><circle cx="50" cy="40" r="5" fill="{b}"/>',
    '<path d="M46 80V66h8v14z" fill="{c}"/><path d="M50 22l18 26H32z" fill="#7CCB7A"/>'
    '<path d="M50 36l22 32H28z" fill="#3DBE6B"/><circle cx="44" cy="56" r="3" fill="{b}"/>',
    '<path d="M8 70l22-24 14 14 16-22 32 32c-4 14-20 24-42 24S12 84 8 70z" fill="{a}"/>'
    '<circle cx="70" cy="28" r="8" fill="{b}"/>',
    '<path d="M24 62h52l-8 12H32z" fill="{a}"/><path d="M50 26v34M50 28l18 26H50z" fill="{b}"/>',
    '<path d="M12 66c12-26 64-26 76 0" fill="none"/><path d="M10 66h80v10H10z" fill="{a}"/>'
    '<path d="M30 66V52M50 66V46M70 66V52" fill="none"/>',
    '<path d="M38 78V36h24v42z" fill="{a}"/><path d="M34 38l16-14 16 14z" fill="{b}"/>'
    '<path d="M46 78V66h8v12z" fill="{c}"/><circle cx="50" cy="48" r="5" fill="{c}"/>',
]
ICON_SKIES = ["#8FD3F5", "#FFE7A8", "#FFD1C2", "#D7C6FA", "#C7F0D8", "#FFF1B8", "#BFE3FF", "#F9D4EA"]
ICON_GROUNDS = ["#7CCB7A", "#3FA7F0", "#E8C07A", "#9CD67B", "#5FB8E8", "#C9A27C"]
ICON_PAINTS = [("#FFF8EC", "#F2784B", "#C98A5A"), ("#FFF8EC", "#EF4B5B", "#8A6A4A"),
               ("#F0E4CF", "#A066F2", "#33304A"), ("#FFF8EC", "#3DBE6B", "#C98A5A"),
               ("#FFE7A8", "#F2784B", "#7A5A3A"), ("#F0E4CF", "#3FA7F0", "#FFC53D")]


def city_icon(city):
    sky = ICON_SKIES[city % len(ICON_SKIES)]
    ground = ICON_GROUNDS[(city * 5) % len(ICON_GROUNDS)]
    a, b, c = ICON_PAINTS[(city * 7) % len(ICON_PAINTS)]
    motif = ICON_MOTIFS[(city * 3 + city // len(ICON_SKIES)) % len(ICON_MOTIFS)].format(a=a, b=b, c=c)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">\n'
        '  <g stroke="#33304A" stroke-width="5" stroke-linejoin="round" stroke-linecap="round">\n'
        f'    <circle cx="50" cy="50" r="44" fill="{sky}"/>\n'
        f'    <path d="M7 66c14-6 28 4 43 0s29-6 43 0c-4 18-22 28-43 28S11 84 7 66z" fill="{ground}"/>\n'
        f'    {motif}\n'
        '  </g>\n'
        '</svg>\n'
    )


def compose():
    files = {}
    cooked, harvested = dishes()
    cooked_turns, harvested_turns = Turns(cooked), Turns(harvested)
    plan_turns = {size: Turns(plans) for size, plans in PLANS.items()}
    scenery_turns = Turns(SCENERIES)
    pairings = {}
    taken = {"Brindle Corner", "Gullwing Shack", "Orchard Steps", "Noodle Wharf", "Cornfield Grill",
             "Foghorn Bakery", "Harbour Hall", "Fernwick Market"}
    total = sum(6 if c in SIX else 7 for c in range(1, CITY_COUNT))
    pool = restaurant_names(total - 1, taken)
    themes = sorted(names.THEMES)
    named = 0
    # Kettle Bay's last restaurant, which the first composed one stands beside.
    with open(os.path.join(ASSETS, "cities", "KettleBay.json")) as f:
        last = json.load(f)["Restaurants"][-1]
    with open(os.path.join(ASSETS, last + ".json")) as f:
        last = json.load(f)
    previous = {"Layout": last["Layout"], "Scenery": last["Scenery"], "Items": set(last["Items"])}
    # Kettle Bay's restaurants count as looks already taken: no later restaurant copies one of them either.
    composed = []
    with open(os.path.join(ASSETS, "cities", "KettleBay.json")) as f:
        for place, path in enumerate(json.load(f)["Restaurants"]):
            with open(os.path.join(ASSETS, path + ".json")) as r:
                written = json.load(r)
            composed.append((place, written))
            pairings[(written["Layout"], written["Scenery"])] = pairings.get((written["Layout"], written["Scenery"]), 0) + 1
    cities = ["cities/KettleBay"]
    for city in range(1, CITY_COUNT):
        city_name = names.CITIES[city]
        city_file = file_name(city_name)
        refs = []
        for place, stations in enumerate(stations_of(city)):
            rid = city * 1000 + place
            if city == 1 and place == 0:
                name = "Fernwick Market"
            else:
                name = pool[named]
                named += 1
            plan = plan_turns[stations].take(lambda p: p != previous["Layout"] and
                                             any(fits(sc, p) for sc in SCENERIES))
            # Of the sceneries, the one this plan has stood in least, in turn.
            fitting = [sc for sc in SCENERIES if fits(sc, plan) and sc != previous["Scenery"]]
            fewest = min(pairings.get((plan, sc), 0) for sc in fitting)
            scenery = scenery_turns.take(lambda sc: sc in fitting and pairings.get((plan, sc), 0) == fewest)
            pairings[(plan, scenery)] = fewest + 1
            twins = [set(r["Items"]) for _, r in composed if (r["Layout"], r["Scenery"]) == (plan, scenery)]
            # Neighbours share no dish, nor do two restaurants of one plan and scenery more than half of theirs.
            # Harvested dishes grow only where the plan has room for plants.
            grown = HARVEST_STATIONS.get(plan, [])
            served = []
            for k in range(stations):
                turns = harvested_turns if k in grown else cooked_turns
                served.append(turns.take(lambda d: d not in served and f"items/{d}" not in previous["Items"] and
                                         not copies(twins, served + [d], stations)))
            served = [f"items/{d}" for d in served]
            theme = themes[(city * 7 + place * 5) % len(themes)]
            restaurant = {
                "RestaurantName": name,
                "DecorationTemplate": "RestaurantScenery",
                "Scenery": scenery,
                "Items": served,
                "MaxStationLevel": level_cap(city, place),
                "Layout": plan,
                "Pacing": {
                    "Curve": "pacing/Standard",
                    "Titles": "pacing/Titles",
                    "RestaurantId": rid,
                    "Theme": theme,
                    "TitleOffset": (rid * 7) % len(names.THEMES[theme]),
                    "Ease": ease(city, place),
                },
            }
            previous = {"Layout": plan, "Scenery": scenery, "Items": set(served)}
            composed.append((rid, restaurant))
            path = f"restaurants/{file_name(name)}"
            refs.append(path)
            if rid not in SHIPPED:
                files[path + ".json"] = json.dumps(restaurant, indent=4) + "\n"
        icon = f"ui/cities/{city_file[0].lower() + ''.join('-' + ch.lower() if ch.isupper() else ch for ch in city_file[1:])}.svg"
        if city != 1:
            files[icon] = city_icon(city)
        else:
            icon = "ui/cities/fernwick.svg"
        files[f"cities/{city_file}.json"] = json.dumps(
            {"Name": city_name, "CityIcon": icon, "CityDecoration": DECORATIONS[city % len(DECORATIONS)], "Restaurants": refs},
            indent=4) + "\n"
        cities.append(f"cities/{city_file}")
    near_copies(composed)
    files["pacing/Titles.json"] = json.dumps({"Themes": names.THEMES}, indent=4) + "\n"
    world_path = os.path.join(ASSETS, "config", "WorldConfig.json")
    with open(world_path) as f:
        world = json.load(f)
    world["Cities"] = cities
    files["config/WorldConfig.json"] = json.dumps(world, indent=4) + "\n"
    return files


# Two restaurants on one plan in one scenery that share more than half their dishes would look and play alike wherever
# they stand in the world.
def copies(twins, dishes_here, stations):
    return any(2 * len(twin & {f"items/{d}" for d in dishes_here}) > stations for twin in twins)


def near_copies(composed):
    seen = {}
    for rid, restaurant in composed:
        key = (restaurant["Layout"], restaurant["Scenery"])
        dishes_here = set(restaurant["Items"])
        for other, other_dishes in seen.get(key, []):
            shared = len(dishes_here & other_dishes)
            if 2 * shared > len(dishes_here):
                raise SystemExit(f"restaurant {rid} is a near-copy of {other}: {key[0]} in {key[1]}, "
                                 f"{shared} dishes alike")
        seen.setdefault(key, []).append((rid, dishes_here))


# A restaurant's own factor on the curve's climbing product: 1 everywhere so far. Raise it for a place that
# tools/world/pace.py finds too slow, lower it for one too quick.
def ease(city, place):
    return 1.0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="only compare with the files on disk")
    args = parser.parse_args()
    assert len(names.CITIES) == CITY_COUNT and len(set(names.CITIES)) == CITY_COUNT
    return written.write_or_check(compose(), ASSETS, args.check)


if __name__ == "__main__":
    sys.exit(main())
