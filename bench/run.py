"""Measures the game against bench-floor, in one run on one display. Started by ./dev bench."""

import contextlib
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

BUILD = Path(sys.argv[1]).resolve()
GAME = [BUILD / "larkspire"]
FLOOR = [BUILD / "bench-floor", BUILD / "assets/small/StartScreen_BG.png"]
FRAME_MS = 1000 / 60

PACKS = {(288, 408): 3, (527, 411): 6, (776, 415): 3, (390, 133): 2, (632, 141): 4}  # and their themes
SLOTS = [(195, 420), (406, 420), (627, 420), (848, 420), (195, 146), (406, 146)]
PLAY, GRID_9, START, LEAVE, YES, BACK = (205, 140), (830, 626), (118, 143), (412, 80), (906, 544), (70, 620)


@contextlib.contextmanager
def running(command):
    """The process, once its first picture shows, and the milliseconds that took."""
    start = time.perf_counter()
    with subprocess.Popen(command, stderr=subprocess.PIPE, text=True) as process:
        try:
            next(line for line in process.stderr if "first picture" in line)
            yield process, (time.perf_counter() - start) * 1000
        finally:
            process.terminate()


def first_picture_ms(command):
    with running(command) as (_, milliseconds):
        return milliseconds


def cpu_percent(process, seconds):
    def used():
        return sum(int(path.read_text().split()[0]) for path in Path(f"/proc/{process.pid}/task").glob("*/schedstat"))

    before = used()
    time.sleep(seconds)
    return (used() - before) / 1e9 / seconds * 100


def peak_mib(process):
    return int(re.search(r"VmHWM:\s*(\d+)", Path(f"/proc/{process.pid}/status").read_text())[1]) / 1024


def xdotool(*arguments):
    subprocess.run(["xdotool", *map(str, arguments)], check=True)


def tap(point, then_wait=0.8):
    xdotool("mousemove", point[0], 768 - point[1], "click", 1)
    time.sleep(then_wait)


def tour(game):
    """Visits every theme at 9 by 9, and measures the processor in the first with the clock running."""
    cpu = None
    time.sleep(6)
    tap(PLAY)
    for pack, themes in PACKS.items():
        tap(pack)
        for slot in SLOTS[:themes]:
            tap(slot, 1.1)
            tap(GRID_9)
            tap(START, 1.5)
            cpu = cpu or cpu_percent(game, 10)
            tap(LEAVE, 0.2)
            tap(YES)
        tap(BACK)
    return cpu


def report(what, game, floor, unit, most):
    verdict = "ok" if game <= most * floor else "MISSED"
    print(f"{what:34} {game:7.1f} {unit:3} against {floor:5.1f} = {game / floor:4.2f} x, at most {most} x: {verdict}")


def main():
    starts = [(first_picture_ms(GAME), first_picture_ms(FLOOR)) for _ in range(11)]
    report("time to first picture", *map(statistics.median, zip(*starts)), "ms", 2)

    with running(FLOOR) as (floor, _):
        floor_cpu, floor_peak = cpu_percent(floor, 10), peak_mib(floor)
    with running(GAME) as (game, _):
        report("CPU at 9 by 9, clock running", tour(game), floor_cpu, "%", 2)
        report("peak memory after all 18 themes", peak_mib(game), floor_peak, "MiB", 4)
        xdotool("search", "--name", "^Larkspire$", "windowunmap")
        time.sleep(0.5)
        minimised = cpu_percent(game, 5)
        game.terminate()
        if len(set(re.findall(r"click is-->(\d+)", game.stderr.read()))) != sum(PACKS.values()):
            sys.exit("The tour lost its way, so the figures above do not count.")
    print(f"{'CPU while minimised':34} {minimised:7.2f} %")

    lines = subprocess.run([BUILD / "bench-frames"], capture_output=True, text=True, check=True).stdout
    figures = {name: float(value) for name, value in map(str.split, lines.splitlines())}
    for kind in ("burst", "fade", "next-level"):
        report(f"slowest frame: {kind}", figures[kind], FRAME_MS, "ms", 1)
    growth = (figures["heap-after"] - figures["heap-before"]) / 1024
    print(f"{'heap over 1,008 scene changes':34} {growth:+7.1f} KiB of {figures['heap-before'] / 1024:.0f}")


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as data:
        os.environ.update(XDG_DATA_HOME=data, LARKSPIRE_LOG="1")
        main()
