#!/usr/bin/env python3
"""Start-up time and memory of the game, beside the same program built without its optional libraries.

Runs `bingo --headless --frames 2` RUNS times (after one run that is not counted, so that the data folder
and the page cache are warm) and reports the median time from process start to the script's RunGame (the
moment its line reaches the console) and the median peak resident memory of a run. The program built
without its optional libraries is measured the same way, its runs taking turns with the others'; when no
path to it is given it is configured and built in build-minimal/. When `love` is installed, a headless
LOVE game that quits after its second update is measured beside them (time to its first update, peak
resident memory), and the goals are checked: RunGame no later than LOVE's first update, no more resident
memory than LOVE.

usage: bench/startup.py [--bingo PATH] [--minimal PATH] [--runs N]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RUN_GAME_LINE = b"The game script is running."
LOVE_LINE = b"first update"

LOVE_CONF = """function love.conf(t)
    t.window = false
    t.modules.window = false
    t.modules.graphics = false
end
"""
LOVE_MAIN = """local frames = 0
function love.update(dt)
    frames = frames + 1
    if frames == 1 then
        io.stderr:write("first update\\n")
        io.stderr:flush()
    end
    if frames >= 2 then
        love.event.quit()
    end
end
"""


def measure(command, marker, env, warm_up=False):
    """One run: (seconds from start to the marker line on stderr, peak resident memory in bytes)."""
    start = time.monotonic()
    process = subprocess.Popen(command, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE, env=env)
    seen = None
    for line in process.stderr:
        if seen is None and marker in line:
            seen = time.monotonic() - start
    process.stderr.close()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"startup: {' '.join(command)} exited with {process.returncode}")
    if seen is None and not warm_up:
        sys.exit(f"startup: {' '.join(command)} never wrote {marker.decode()!r}")
    return seen, usage.ru_maxrss * 1024


def compare(programs, runs):
    """programs: (name, command, marker, env) each. Their runs take turns, so that they share the machine's
    state; the medians of each."""
    for _, command, marker, env in programs:
        measure(command, marker, env, warm_up=True)  # warms the data folder and the page cache
    results = [[] for _ in programs]
    for _ in range(runs):
        for (_, command, marker, env), result in zip(programs, results):
            result.append(measure(command, marker, env))
    return [{
        "name": name,
        "time": statistics.median(r[0] for r in result),
        "rss": statistics.median(r[1] for r in result),
    } for (name, _, _, _), result in zip(programs, results)]


def build_minimal():
    build = os.path.join(ROOT, "build-minimal")
    subprocess.run(["cmake", "-S", ROOT, "-B", build, "-DBINGO_OPTIONAL_LIBRARIES=OFF", "-DBINGO_BENCHMARKS=OFF"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", build, "-j", "6", "--target", "bingo"], check=True,
                   stdout=subprocess.DEVNULL)
    return os.path.join(build, "app", "bingo")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bingo", default=os.path.join(ROOT, "build", "app", "bingo"))
    parser.add_argument("--minimal", help="bingo built with -DBINGO_OPTIONAL_LIBRARIES=OFF")
    parser.add_argument("--runs", type=int, default=20)
    args = parser.parse_args()
    if not os.access(args.bingo, os.X_OK):
        sys.exit(f"startup: no program at {args.bingo}; build it first")
    minimal = args.minimal or build_minimal()

    with tempfile.TemporaryDirectory(prefix="bingo-startup-") as scratch:
        programs = []
        variants = (("bingo", args.bingo, "full"), ("bingo, no optional libraries", minimal, "minimal"))
        for name, program, folder in variants:
            env = dict(os.environ, BINGO_DATA_DIR=os.path.join(scratch, folder))
            programs.append((name, [program, "--headless", "--frames", "2"], RUN_GAME_LINE, env))
        love = shutil.which("love")
        if love:
            game = os.path.join(scratch, "love-game")
            os.makedirs(game)
            with open(os.path.join(game, "conf.lua"), "w") as f:
                f.write(LOVE_CONF)
            with open(os.path.join(game, "main.lua"), "w") as f:
                f.write(LOVE_MAIN)
            env = dict(os.environ, XDG_DATA_HOME=os.path.join(scratch, "love-data"))
            programs.append(("love (first update)", [love, game], LOVE_LINE, env))
        rows = compare(programs, args.runs)

    reference = rows[1]
    print(f"{'program':32} {'to RunGame':>12} {'ratio':>7} {'peak RSS':>11} {'ratio':>7}   ({args.runs} runs, medians)")
    for row in rows:
        print(f"{row['name']:32} {row['time'] * 1e3:9.1f} ms {row['time'] / reference['time']:7.2f} "
              f"{row['rss'] / 2**20:7.1f} MiB {row['rss'] / reference['rss']:7.2f}")
    if len(rows) > 2:
        ours, love = rows[0], rows[2]
        print(f"goal: RunGame no later than LOVE's first update: {'met' if ours['time'] <= love['time'] else 'missed'}"
              f" ({ours['time'] / love['time']:.2f}x)")
        print(f"goal: no more resident memory than LOVE: {'met' if ours['rss'] <= love['rss'] else 'missed'}"
              f" ({ours['rss'] / love['rss']:.2f}x)")
    else:
        print("love is not installed: no comparison with it")


if __name__ == "__main__":
    main()
