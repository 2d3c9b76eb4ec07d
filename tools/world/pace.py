#!/usr/bin/env python3
"""Times the playing bot through restaurants of the chain, each from a fresh entry.

    tools/world/pace.py 0 1 1000 2003 14003 59000     # restaurant ids; prints minutes of game time for each
    tools/world/pace.py --jobs 3 --limit 14400 ...

Each restaurant is played by `build/playtest --enter ID` with `bot LIMIT NEXT`, NEXT being the restaurant after it
(the first of the next city after a city's last), so the time is from the entry to the purchase of the next one. A
development aid, not needed to build or run the game.
"""

import argparse
import concurrent.futures
import json
import os
import subprocess
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))


def city_sizes():
    with open(os.path.join(ROOT, "assets", "config", "WorldConfig.json")) as f:
        world = json.load(f)
    sizes = []
    for city in world["Cities"]:
        with open(os.path.join(ROOT, "assets", city + ".json")) as f:
            sizes.append(len(json.load(f)["Restaurants"]))
    return sizes


def following(rid, sizes):
    city, index = divmod(rid, 1000)
    return rid + 1 if index + 1 < sizes[city] else (city + 1) * 1000


def play(rid, nxt, limit, playtest):
    # A tall screen: at 540x960 a station's panel can open below the window's edge in some plans, where the bot
    # cannot reach its button.
    args = [playtest, "--size", "720x1600"] + ([] if rid == 0 else ["--enter", str(rid)])
    commands = f"start\nbot {limit} {nxt}\n"
    run = subprocess.run(args, input=commands, capture_output=True, text=True)
    lines = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    if len(lines) < 2 or not lines[-1].get("ok"):
        return rid, None, (lines[-1].get("error") if lines else run.stderr[-300:])
    bot = lines[-1]
    if not bot.get("reached"):
        return rid, None, f"not done after {limit} s (longest wait {bot.get('longestWait', 0):.0f} s)"
    first = bot["restaurants"][0]
    return rid, first["seconds"], f"longest wait {bot.get('longestWait', 0):.0f} s"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("ids", type=int, nargs="+")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--limit", type=float, default=4 * 3600.0, help="game seconds before giving up")
    parser.add_argument("--playtest", default=os.path.join(ROOT, "build", "playtest"))
    args = parser.parse_args()
    sizes = city_sizes()
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = [pool.submit(play, rid, following(rid, sizes), args.limit, args.playtest) for rid in args.ids]
        for run in runs:
            rid, seconds, note = run.result()
            shown = f"{seconds / 60:7.1f} min" if seconds is not None else "   failed  "
            print(f"{rid:6d} {shown}  {note}", flush=True)


if __name__ == "__main__":
    sys.exit(main())
