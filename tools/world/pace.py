#!/usr/bin/env python3
"""Times the playing bot through the restaurants of the chain, each from a fresh entry.

    tools/world/pace.py --all                          # every restaurant; writes docs/pacing/times.md and times.png
    tools/world/pace.py 0 1 1000 2003 14003 59000      # only these ids; prints the table, writes nothing
    tools/world/pace.py --all --jobs 4 --limit 14400
    tools/world/pace.py --events                       # only the three events

Each restaurant is played in its own `build/playtest --enter ID` process with `bot LIMIT NEXT`, NEXT being the
restaurant after it (the first of the next city after a city's last), so the time is from the entry (a new record for
that restaurant, no equipment and no helper) to the purchase of the next one. The bot pays nothing and watches no
ads. A restaurant that is not done within LIMIT seconds of game time, or whose run reports an error, is named in the
table's last column and makes the exit status 1. A development benchmark, not part of the tests.
"""

import argparse
import concurrent.futures
import datetime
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


# A tall screen: at 540x960 a station's panel can open below the window's edge in some plans, where the bot cannot
# reach its button. Nothing is drawn: the times are game times, and drawing would only slow the run.
DRIVER = ["--size", "720x1600", "--no-drawing"]


def play(rid, nxt, limit, playtest):
    args = [playtest] + DRIVER + ([] if rid == 0 else ["--enter", str(rid)])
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


# The events, by the Thursday of a week in which each one runs (the week's number since the first event's week picks
# the type). The chain's restaurant that the player stands in opens the event to them.
EVENTS = [("Moon", "2026-01-22"), ("Mine", "2026-01-08"), ("Past", "2026-01-15")]
EVENT_FROM = 5
EVENT_DAYS = 4
PLAY_A_DAY = 3600.0
SETTLE = 5.0


def play_event(name, thursday, playtest):
    start = datetime.datetime.fromisoformat(thursday + "T09:00:00+00:00")
    args = [playtest] + DRIVER + ["--enter", str(EVENT_FROM), "--now", start.strftime("%Y-%m-%dT%H:%M:%SZ")]
    # A day's play can end just as the bot buys a restaurant, and the way there takes a few frames after the time away.
    commands = "start\n" + "".join(f"bot {PLAY_A_DAY:g}\naway {24 * 3600 - PLAY_A_DAY:g}\nwait {SETTLE:g}\n"
                                    for _ in range(EVENT_DAYS))
    run = subprocess.run(args, input=commands, capture_output=True, text=True)
    lines = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    result = {"name": name, "first": None, "last": None, "won": 0, "tiers": 0, "error": ""}
    bots = [line for line in lines if "tierTimes" in line]
    failed = [line for line in lines if not line.get("ok")]
    if failed or len(bots) < EVENT_DAYS:
        result["error"] = failed[0].get("error", "failed") if failed else (run.stderr.strip()[-200:] or "no answer")
        return result
    wins = [(day + 1, seconds) for day, bot in enumerate(bots) for seconds in bot["tierTimes"]]
    # Once the event is over the bot leaves it, and the chain's restaurant knows no tiers.
    result["won"], result["tiers"] = max(b["tiersWon"] for b in bots), max(b["tiers"] for b in bots)
    if wins:
        result["first"], result["last"] = wins[0], wins[-1]
    if lines[-1].get("errors") or lines[-1].get("exceptions"):
        result["error"] = f"{lines[-1].get('errors', 0)} console errors, {lines[-1].get('exceptions', 0)} exceptions"
    if result["won"] < result["tiers"] or not result["tiers"]:
        result["error"] = (result["error"] + "; " if result["error"] else "") + \
            f"{result['won']} of {result['tiers']} tiers in {EVENT_DAYS} days"
    return result


def event_table(rows):
    def when(win):
        return "—" if win is None else f"day {win[0]}, {win[1] / 60:.1f} min"

    lines = ["| event | first tier | last tier | tiers | errors |", "|---|---|---|---|---|"]
    for r in rows:
        lines.append(f"| {r['name']} | {when(r['first'])} | {when(r['last'])} | {r['won']}/{r['tiers']} | {r['error']} |")
    return "\n".join(lines) + "\n"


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
    w, h, left, top, bottom = 1400, 680, 100, 20, 60
    ink, paper = (0x33, 0x30, 0x4A), (0xFB, 0xF6, 0xEC)
    pixels = bytearray(paper * (w * h))

    def dot(x, y, colour):
        if 0 <= x < w and 0 <= y < h:
            pixels[(y * w + x) * 3:(y * w + x) * 3 + 3] = bytes(colour)

    # Glyphs at twice their size, so that the scale reads at a glance.
    def text(x, y, words, colour=ink, scale=2):
        for n, ch in enumerate(words):
            glyph = GLYPHS.get(ch, GLYPHS[" "])
            for k, bit in enumerate(glyph):
                if bit == "1":
                    for dx in range(scale):
                        for dy in range(scale):
                            dot(x + (n * 6 + k % 5) * scale + dx, y + (k // 5) * scale + dy, colour)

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
            for yy in range(h - bottom, h - bottom + 6):
                dot(x0, yy, ink)
            text(x0, h - bottom + 10, f"{city}")
    for minutes, label, colour in [(3, "3 min", (0x9A, 0xC8, 0x8A)), (5, "5 min", (0x9A, 0xC8, 0x8A)),
                                   (8, "8 min", (0x9A, 0xC8, 0x8A)), (30, "30 min", (0xC8, 0xC0, 0xB0)),
                                   (90, "90 min", (0xE0, 0xA0, 0x50)), (240, "4 h", (0xD0, 0x50, 0x50))]:
        y = y_of(minutes)
        for x in range(left, w - 10):
            dot(x, y, colour)
        text(8, y - 7, label)
    for minutes, label in [(1, "1 min"), (480, "8 h")]:
        text(8, y_of(minutes) - (14 if minutes == 1 else 0), label)
    for x in range(left, w - 10):
        dot(x, h - bottom, ink)
    for y in range(top, h - bottom):
        dot(left - 1, y, ink)
    text(w - 10 - 4 * 12, h - bottom + 34, "city")
    raw = b"".join(b"\0" + bytes(pixels[y * w * 3:(y + 1) * w * 3]) for y in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def earlier(path):
    """The restaurants of a table that this script wrote, as it wrote them (to a tenth of a minute)."""
    rows = []
    for line in open(path).read().splitlines():
        cells = [c.strip() for c in line.strip("|").split("|")]
        if len(cells) != 6 or not cells[1].isdigit():
            continue
        minutes = None if cells[3] == "—" else float(cells[3]) * 60
        wait = None if cells[4] == "—" else float(cells[4]) * 60
        rows.append({"id": int(cells[1]), "seconds": minutes, "wait": wait, "error": cells[5]})
    return rows


def write(out, rows, places, events, total):
    os.makedirs(out, exist_ok=True)
    done = f"{len(rows)} of {total} restaurants have run.\n\n" if len(rows) < total else ""
    with open(os.path.join(out, "times.md"), "w") as f:
        f.write("# Bot times per restaurant\n\nWritten by `tools/world/pace.py --all`: game minutes from a fresh entry "
                "to the purchase of the next restaurant.\n\n" + done + table(sorted(rows, key=lambda r: r["id"]), places))
        if events:
            f.write("\n## Events\n\nAn hour of play a day from Thursday morning, away the rest of the day.\n\n" +
                    event_table(events))
    chart(rows, places, os.path.join(out, "times.png"))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("ids", type=int, nargs="*")
    parser.add_argument("--all", action="store_true", help="every restaurant and event, writing the table and chart")
    parser.add_argument("--events", action="store_true", help="the three events")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="processes at once (all cores)")
    parser.add_argument("--limit", type=float, default=4 * 3600.0, help="game seconds before giving up")
    parser.add_argument("--playtest", default=os.path.join(ROOT, "build", "playtest"))
    parser.add_argument("--out", default=os.path.join(ROOT, "docs", "pacing"), help="where --all writes")
    parser.add_argument("--resume", metavar="TABLE", help="keep the restaurants of an earlier table, run the rest")
    args = parser.parse_args()
    everything = world()
    places = {r[0]: r for r in everything}
    ids = [r[0] for r in everything] if args.all else args.ids
    unknown = [i for i in ids if i not in places]
    if unknown or not (ids or args.events):
        parser.error(f"no restaurant {unknown[0]}" if unknown else "name restaurant ids, --events or --all")
    every = sorted(places)
    rows, events, began = [], [], time.monotonic()
    wanted = len(ids)
    if args.resume:
        rows = [r for r in earlier(args.resume) if r["id"] in ids]
        ids = [i for i in ids if i not in {r["id"] for r in rows}]
    # The progress line from the start, since a first run can take minutes.
    print(f"\r{len(rows)}/{wanted} restaurants and 0 events done, {sum(1 for r in rows if r['error'])} with errors, "
          f"{len(ids)} to run on {args.jobs} jobs", end="", file=sys.stderr, flush=True)
    # Threads are enough: each run is a process of its own, which the thread only waits for.
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = {}
        if args.all or args.events:
            runs.update({pool.submit(play_event, name, day, args.playtest): "event" for name, day in EVENTS})
        runs.update({pool.submit(play, rid, following(rid, every), args.limit, args.playtest): "restaurant"
                     for rid in ids})
        try:
            for run in concurrent.futures.as_completed(runs):
                (events if runs[run] == "event" else rows).append(run.result())
                failed = sum(1 for r in rows + events if r["error"])
                print(f"\r{len(rows)}/{wanted} restaurants and {len(events)} events done, {failed} with errors, "
                      f"{time.monotonic() - began:.0f} s", end="", file=sys.stderr, flush=True)
                # The table so far after every run, so that a run stopped at any moment leaves what it measured.
                if args.all:
                    write(args.out, rows, places, events, wanted)
        except KeyboardInterrupt:
            pool.shutdown(wait=False, cancel_futures=True)
            print("\nstopped; the table holds what has run", file=sys.stderr)
    print(file=sys.stderr)
    rows.sort(key=lambda r: r["id"])
    events.sort(key=lambda r: [n for n, _ in EVENTS].index(r["name"]))
    if args.all:
        write(args.out, rows, places, events, wanted)
    if rows:
        print(table(rows, places), end="")
    if events:
        print(event_table(events), end="")
    return 1 if any(r["error"] for r in rows + events) or len(rows) < wanted else 0


if __name__ == "__main__":
    sys.exit(main())
