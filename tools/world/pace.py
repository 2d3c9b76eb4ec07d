#!/usr/bin/env python3
"""Times the playing bot through the restaurants of the chain, each from a fresh entry.

    tools/world/pace.py --all                          # every restaurant; writes docs/pacing/times.md and times.png
    tools/world/pace.py 0 1 1000 2003 14003 59000      # only these ids; prints the table, writes nothing
    tools/world/pace.py --all --jobs 4 --limit 14400

Each restaurant is played in its own `build/playtest --enter ID` process with `bot LIMIT NEXT`, NEXT being the
restaurant after it (the first of the next city after a city's last), so the time is from the entry (a new record for
that restaurant, no equipment and no helper) to the purchase of the next one. The bot pays nothing and watches no
ads. A restaurant that is not done within LIMIT seconds of game time, or whose run reports an error, is named in the
table's last column and makes the exit status 1. A development benchmark, not part of the tests.
"""

import argparse
import concurrent.futures
import json
import math
import os
import struct
import subprocess
import sys
import time
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def world():
    """(id, city index, city name, restaurant name) for every restaurant, in the order of play."""
    with open(os.path.join(ROOT, "assets", "config", "WorldConfig.json")) as f:
        cities = json.load(f)["Cities"]
    restaurants = []
    for c, path in enumerate(cities):
        with open(os.path.join(ROOT, "assets", path + ".json")) as f:
            city = json.load(f)
        for i, restaurant in enumerate(city["Restaurants"]):
            with open(os.path.join(ROOT, "assets", restaurant + ".json")) as f:
                name = json.load(f).get("RestaurantName", os.path.basename(restaurant))
            restaurants.append((c * 1000 + i, c, city["Name"], name))
    return restaurants


def following(rid, ids):
    later = [i for i in ids if i > rid]
    return min(later) if later else None


def play(rid, nxt, limit, playtest):
    # A tall screen: at 540x960 a station's panel can open below the window's edge in some plans, where the bot
    # cannot reach its button.
    args = [playtest, "--size", "720x1600"] + ([] if rid == 0 else ["--enter", str(rid)])
    commands = f"start\nbot {limit}{'' if nxt is None else f' {nxt}'}\n"
    run = subprocess.run(args, input=commands, capture_output=True, text=True)
    lines = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    result = {"id": rid, "seconds": None, "wait": None, "error": ""}
    if len(lines) < 2 or not lines[-1].get("ok"):
        result["error"] = lines[-1].get("error", "failed") if lines else (run.stderr.strip()[-200:] or "no answer")
        return result
    bot = lines[-1]
    result["wait"] = bot.get("longestWait", 0.0)
    if bot.get("errors") or bot.get("exceptions"):
        result["error"] = f"{bot.get('errors', 0)} console errors, {bot.get('exceptions', 0)} exceptions"
    if nxt is not None and not bot.get("reached"):
        result["error"] = (result["error"] + "; " if result["error"] else "") + f"not done within {limit / 3600:g} h"
        return result
    stays = bot.get("restaurants") or []
    if stays:
        # The last restaurant of the world has no next one to buy: its time is to its last purchase.
        result["seconds"] = stays[0]["seconds"] if nxt is not None else stays[0]["lastBought"]
    return result


def shown(seconds):
    return "—" if seconds is None else f"{seconds / 60:.1f}"


def table(rows, places):
    lines = ["| city | id | restaurant | minutes | longest wait (min) | errors |", "|---|---|---|---|---|---|"]
    for r in rows:
        rid, city, city_name, name = places[r["id"]]
        lines.append(f"| {city} {city_name} | {rid} | {name} | {shown(r['seconds'])} | {shown(r['wait'])} | "
                     f"{r['error']} |")
    return "\n".join(lines) + "\n"


# A five by seven pixel font, enough for the chart's scale.
GLYPHS = {
    "0": "01110100011001110101110011000101110", "1": "00100011000010000100001000010001110",
    "2": "01110100010000100010001000100011111", "3": "11111000100010000010000011000101110",
    "4": "00010001100101010010111110001000010", "5": "11111100001111000001000011000101110",
    "6": "00110010001000011110100011000101110", "7": "11111000010001000100010000100001000",
    "8": "01110100011000101110100011000101110", "9": "01110100011000101111000010001001100",
    "m": "00000000001101010101101011000110001", "i": "00100000000110000100001000010001110",
    "n": "00000000001011011001100011000110001", "h": "10000100001011011001100011000110001",
    " ": "00000000000000000000000000000000000", "c": "00000000000111010000100001000101110",
    "t": "01000010001110001000010000100100110", "y": "00000000001000110001011110000101110",
}


def chart(rows, places, path):
    """Minutes per restaurant on a log scale, one bar each, cities in alternating shades, bounds drawn across."""
    w, h, left, top, bottom = 1400, 640, 70, 20, 40
    ink, paper = (0x33, 0x30, 0x4A), (0xFB, 0xF6, 0xEC)
    pixels = bytearray(paper * (w * h))

    def dot(x, y, colour):
        if 0 <= x < w and 0 <= y < h:
            pixels[(y * w + x) * 3:(y * w + x) * 3 + 3] = bytes(colour)

    def text(x, y, words, colour=ink):
        for n, ch in enumerate(words):
            glyph = GLYPHS.get(ch, GLYPHS[" "])
            for k, bit in enumerate(glyph):
                if bit == "1":
                    dot(x + n * 6 + k % 5, y + k // 5, colour)

    lo, hi = math.log10(1.0), math.log10(480.0)

    def y_of(minutes):
        v = (math.log10(max(minutes, 1.0)) - lo) / (hi - lo)
        return int(top + (1 - min(v, 1.0)) * (h - top - bottom))

    ids = sorted(places)
    slot = (w - left - 10) / max(len(ids), 1)
    measured = {r["id"]: r for r in rows}
    for n, rid in enumerate(ids):
        city = places[rid][1]
        x0, x1 = int(left + n * slot), max(int(left + (n + 1) * slot) - 1, int(left + n * slot) + 1)
        r = measured.get(rid)
        if r is None:
            continue
        if r["seconds"] is None:
            colour, y = (0xD0, 0x30, 0x30), top
        else:
            colour, y = ((0x4A, 0x6F, 0xA5) if city % 2 == 0 else (0x7A, 0x9F, 0xD5)), y_of(r["seconds"] / 60)
        for x in range(x0, x1):
            for yy in range(y, h - bottom):
                dot(x, yy, colour)
        if places[rid][0] % 1000 == 0 and city % 5 == 0:
            text(x0, h - bottom + 8, f"c{city}")
    for minutes, label, colour in [(3, "3 min", (0x9A, 0xC8, 0x8A)), (5, "5 min", (0x9A, 0xC8, 0x8A)),
                                   (8, "8 min", (0x9A, 0xC8, 0x8A)), (30, "30 min", (0xC8, 0xC0, 0xB0)),
                                   (90, "90 min", (0xE0, 0xA0, 0x50)), (240, "4 h", (0xD0, 0x50, 0x50))]:
        y = y_of(minutes)
        for x in range(left, w - 10):
            dot(x, y, colour)
        text(6, y - 3, label)
    for x in range(left, w - 10):
        dot(x, h - bottom, ink)
    raw = b"".join(b"\0" + bytes(pixels[y * w * 3:(y + 1) * w * 3]) for y in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("ids", type=int, nargs="*")
    parser.add_argument("--all", action="store_true", help="every restaurant, writing the table and the chart")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="processes at once (all cores)")
    parser.add_argument("--limit", type=float, default=4 * 3600.0, help="game seconds before giving up")
    parser.add_argument("--playtest", default=os.path.join(ROOT, "build", "playtest"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "pacing"), help="where --all writes")
    args = parser.parse_args()
    everything = world()
    places = {r[0]: r for r in everything}
    ids = [r[0] for r in everything] if args.all else args.ids
    unknown = [i for i in ids if i not in places]
    if unknown or not ids:
        parser.error(f"no restaurant {unknown[0]}" if unknown else "name restaurant ids or --all")
    every = sorted(places)
    rows, began = [], time.monotonic()
    with concurrent.futures.ProcessPoolExecutor(args.jobs) as pool:
        runs = [pool.submit(play, rid, following(rid, every), args.limit, args.playtest) for rid in ids]
        for run in concurrent.futures.as_completed(runs):
            rows.append(run.result())
            failed = sum(1 for r in rows if r["error"])
            print(f"\r{len(rows)}/{len(ids)} done, {failed} with errors, {time.monotonic() - began:.0f} s",
                  end="", file=sys.stderr, flush=True)
    print(file=sys.stderr)
    rows.sort(key=lambda r: r["id"])
    text = table(rows, places)
    if args.all:
        os.makedirs(args.out, exist_ok=True)
        with open(os.path.join(args.out, "times.md"), "w") as f:
            f.write("# Bot times per restaurant\n\nWritten by `tools/world/pace.py --all`: game minutes from a "
                    "fresh entry to the purchase of the next restaurant.\n\n" + text)
        chart(rows, places, os.path.join(args.out, "times.png"))
    print(text, end="")
    return 1 if any(r["error"] for r in rows) else 0


if __name__ == "__main__":
    sys.exit(main())
