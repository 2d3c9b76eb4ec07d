#!/usr/bin/env python3
"""Writes the upgrade tables of the three event restaurants, whose stations climb to level 1000 over a long weekend.

    tools/world/events.py            # writes assets/upgrades/<restaurant>.json and the restaurants' level caps
    tools/world/events.py --check    # fails when the files on disk differ from what it would write

An event's prices follow its own balancing: a station's level costs 3 · 800^dish · 1.12^level, with no city
multiplier. As in the chain's derived tables, every row lies on one axis from the opening price to the price of the
dearest station's top level, evenly in log price, and the all-dish rows multiply to the event's CLIMB product, which
sets how many days its last tier takes (tools/world/pace.py --events measures it). Once an event has been played its
rows keep their order: raise CLIMB only by changing the factors, never the number of rows.
"""

import argparse
import json
import math
import os
import sys

import written

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
ASSETS = os.path.join(ROOT, "assets")

TOP_LEVEL = 1000
CHEAPEST = 10.0
OPENING = 15.0

# Per event restaurant: the product of its all-dish rows, and the titles of its rows, in the order they are bought.
EVENTS = {
    "CraterDiner": {
        "Climb": 6e7,
        "Titles": [
            "Crater Lamps", "Moon Boots", "Star Charts", "Oxygen Garden", "Rover Parking", "Comet Tail Sign",
            "Silver Dome Polish", "Low Gravity Trays", "Earthrise Window", "Rocket Fuel Coffee", "Orbit Menu",
            "Meteor Mosaic", "Lunar Jukebox", "Telescope Corner", "Moonbeam Neon", "Space Suit Hooks",
            "Tranquil Sea Mural", "Satellite Dish", "Cheese Moon Poster", "Zero-G Stools", "Launch Countdown",
            "Crater Rim Terrace", "Stardust Napkins", "Astronaut Photos", "Capsule Booths", "Milky Way Ceiling",
            "Docking Bay Doors", "Moon Phase Clock", "Solar Sail Awning", "Crescent Booth", "Planet Mobiles",
            "Cosmic Carpet", "Asteroid Rockery", "Gravity Well Fountain", "Eclipse Blinds", "Nebula Lights",
        ],
    },
    "LanternShaft": {
        "Climb": 3e8,
        "Titles": [
            "Brass Lanterns", "Pit Props", "Canary Cage", "Ore Cart Tables", "Miners' Bell", "Seam Map",
            "Candle Helmets", "Pickaxe Rack", "Coal Stove", "Tunnel Mural", "Gem Glass Windows", "Pulley Lift",
            "Lamp Room", "Shaft Fan", "Rail Sleepers Floor", "Crystal Chandelier", "Dust Curtains", "Tally Board",
            "Whistle Signal", "Iron Ladder", "Underground Spring", "Glow Worm Grotto", "Quarry Bench",
            "Geode Counter", "Shift Horn", "Tin Cup Hooks",
            "Sluice Box", "Timber Headframe", "Lucky Horseshoe", "Gold Pan Plates", "Lantern Hooks", "Cave Drips",
            "Blasting Whistle", "Stone Hearth", "Pony Stable", "Copper Kettle",
        ],
    },
    "OldMillhouse": {
        "Climb": 6e7,
        "Titles": [
            "Mill Wheel Paddles", "Flour Sacks", "Millstone Table", "Rushlight Candles", "Thatch Mending",
            "Pewter Jugs", "Weaver's Rugs", "Hearth Bellows", "Town Crier's Call", "Oak Beams", "Grain Hopper",
            "Stable Lanterns", "Wattle Screens", "Herb Bundles", "Pottery Shelf", "Bread Peel", "Sundial",
            "Well Bucket", "Minstrel's Corner", "Tallow Lamps", "Cart Track", "Mill Race Bridge", "Beehive Oven",
            "Market Cross", "Iron Kettle", "Harvest Garland",
            "Spinning Wheel", "Candle Dipping", "Threshing Floor", "Hay Loft Seats", "Goose Green", "Village Fair",
            "Apple Press", "Maypole", "Cobbled Yard", "Lantern Walk",
        ],
    },
}

STATION_PROFIT_ROWS, STATION_PROFIT = 3, 2.0
COOK_SPEED_ROWS, COOK_SPEED = 3, 0.5
# Where on the climb the hands, their speed, the walkers and the tables come, as fractions of the axis.
WORKERS = [0.02, 0.2, 0.45]
WORKER_SPEED = [0.1, 0.35, 0.6]
CUSTOMERS = [0.01, 0.12, 0.3]
TABLES = [0.0, 0.05]


def unlock_price(dish):
    return 800.0 ** dish * 5.0


def level_price(dish, level):
    return 800.0 ** dish * 3.0 * 1.12 ** level


def between(low, high, fraction):
    return math.exp(math.log(low) + fraction * (math.log(high) - math.log(low)))


def rounded(price):
    """Three significant figures, so that the tables read as written ones."""
    digits = 3 - int(math.floor(math.log10(price))) - 1
    return float(f"{round(price, digits):.6g}") if digits > 0 else float(f"{price:.3g}")


def tables(restaurant, event):
    dishes = len(restaurant["Items"])
    top = level_price(dishes - 1, TOP_LEVEL - 1)
    low = OPENING

    def at(fraction):
        return rounded(max(CHEAPEST, between(low, top, min(max(fraction, 0.0), 1.0))))

    if len(set(event["Titles"])) != len(event["Titles"]):
        raise SystemExit(f"{restaurant['RestaurantName']} names two rows alike")
    titles = iter(event["Titles"])
    climbs = max(1, round(math.log(event["Climb"]) / math.log(3.0)))
    factor = round(event["Climb"] ** (1.0 / climbs), 4)
    out = {
        "AllItemProfitUpgrades": [{"Title": next(titles), "Price": at((k + 1) / (climbs + 1)), "Multiplier": factor}
                                  for k in range(climbs)],
        "WorkerCountUpgrades": [{"Title": next(titles), "Price": at(f), "AreaIdx": 0, "Count": 1} for f in WORKERS],
        "WorkerSpeedUpgrades": [{"Title": next(titles), "Price": at(f), "AreaIdx": 0, "SpeedIncrease": 0.5}
                                for f in WORKER_SPEED],
        "CustomerCountUpgrades": [{"Title": next(titles), "Price": at(f), "Count": 1} for f in CUSTOMERS],
        "TableCountUpgradeData": [{"Title": next(titles), "Price": at(f), "CustomerCount": 2} for f in TABLES],
        "StationUpgrades": {"StationProfitUpgrades": [], "StationCookSpeedUpgrades": []},
    }
    for dish in range(dishes):
        start, end = max(unlock_price(dish), CHEAPEST), level_price(dish, TOP_LEVEL - 1)
        out["StationUpgrades"]["StationProfitUpgrades"].append({"Rows": [
            {"Multiplier": STATION_PROFIT, "Price": rounded(between(start, end, (j + 1) / (STATION_PROFIT_ROWS + 1)))}
            for j in range(STATION_PROFIT_ROWS)]})
        out["StationUpgrades"]["StationCookSpeedUpgrades"].append({"Rows": [
            {"IncreaseFactor": COOK_SPEED, "Price": rounded(between(start, end, (j + 0.5) / (COOK_SPEED_ROWS + 1)))}
            for j in range(COOK_SPEED_ROWS)]})
    return out


def compose():
    files = {}
    for name, event in EVENTS.items():
        path = os.path.join("restaurants", name + ".json")
        with open(os.path.join(ASSETS, path)) as f:
            restaurant = json.load(f)
        restaurant["MaxStationLevel"] = TOP_LEVEL
        restaurant["RestaurantUpgradeConfig"] = f"upgrades/{name}"
        files[path] = json.dumps(restaurant, indent=4) + "\n"
        files[os.path.join("upgrades", name + ".json")] = json.dumps(tables(restaurant, event), indent=4) + "\n"
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true", help="only compare with the files on disk")
    args = parser.parse_args()
    return written.write_or_check(compose(), ASSETS, args.check)


if __name__ == "__main__":
    sys.exit(main())
