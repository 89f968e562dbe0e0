#!/usr/bin/env python3
"""Start-up, scene switches, memory and idle cost of the game beside a minimal SDL program.

Runs the game (build/<preset>/towerpop) and the minimal program (build/<preset>/bench/towerpop_minimal)
in turn, pair after pair, under an Xvfb of its own, and prints the medians with their spread and
the goals. Every run of the game gets a fresh data folder. The scenes come from the game's
assets/Scenes/SceneList.json through the game's own --tour, so a scene added to the list is
measured by the same command.

    python3 bench/side_by_side.py                  # release build, 12 pairs
    python3 bench/side_by_side.py --pairs 3 --idle-seconds 10

The figures and how to read them are in docs/performance.md.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"
SVG = ROOT / "assets" / "Title" / "title_background.svg"
MIB = 1024 * 1024
MEASURES = ["window", "offscreen", "tour", "idle"]


class Xvfb:
    """A virtual display for the window runs, on whatever display number is free."""

    def __init__(self, screen):
        read, write = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.display = ":" + f.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait()


class Run:
    """One process: its start on the steady clock, its frame log, peak memory and CPU."""

    def __init__(self, command, env, cpu_window=None):
        self.log = tempfile.NamedTemporaryFile(prefix="frames-", suffix=".txt", delete=False).name
        command = command + ["--frame-log", self.log]
        self.start = time.monotonic_ns()
        process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.cpu_share = None
        if cpu_window:
            self.cpu_share = cpu_share(process.pid, *cpu_window)
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
        errors = process.stderr.read().decode(errors="replace")
        if process.returncode != 0:
            sys.exit(f"{' '.join(command)} failed ({process.returncode}):\n{errors}")
        self.peak_mib = usage.ru_maxrss * 1024 / MIB
        self.frames = []  # (end in ns since start, length in ms, scene)
        with open(self.log) as f:
            for line in f:
                _, end, length, scene = line.split(maxsplit=3)
                self.frames.append(((int(end) - self.start), float(length), scene.strip()))
        os.unlink(self.log)

    def first_frame_ms(self):
        return self.frames[0][0] / 1e6

    def longest_after_first(self):
        """The longest wait between two presented frames after the first, and the scene it ended in:
        what a player sees as a stall, whether the time went inside the frame or between frames."""
        gaps = [((self.frames[i][0] - self.frames[i - 1][0]) / 1e6, self.frames[i][2])
                for i in range(1, len(self.frames))]
        return max(gaps, default=(0.0, ""))

    def longest_by_scene(self):
        """The longest present-to-present wait after the first frame, per scene it ended in."""
        worst = {}
        for i in range(1, len(self.frames)):
            gap, scene = (self.frames[i][0] - self.frames[i - 1][0]) / 1e6, self.frames[i][2]
            worst[scene] = max(worst.get(scene, 0.0), gap)
        return worst

    def scenes(self):
        seen = []
        for _, _, scene in self.frames:
            if not seen or seen[-1] != scene:
                seen.append(scene)
        return seen


def cpu_share(pid, after, seconds):
    """The process's CPU time over `seconds` of wall time, from `after` seconds on, as a share of one core."""
    def ticks():
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])  # utime + stime
    time.sleep(after)
    t0, c0 = time.monotonic(), ticks()
    time.sleep(seconds)
    t1, c1 = time.monotonic(), ticks()
    return (c1 - c0) / os.sysconf("SC_CLK_TCK") / (t1 - t0)


class Bench:
    def __init__(self, args):
        self.args = args
        build = ROOT / "build" / args.preset
        self.game = args.game or str(build / "towerpop")
        self.minimal = str(build / "bench" / "towerpop_minimal")
        for exe in (self.game, self.minimal):
            if not os.access(exe, os.X_OK):
                sys.exit(f"{exe} is missing: cmake --preset {args.preset} && cmake --build --preset {args.preset}")
        self.folders = []

    def data_dir(self):
        folder = tempfile.mkdtemp(prefix="towerpop-bench-")
        self.folders.append(folder)
        return folder

    def game_run(self, env, *extra, cpu_window=None):
        return Run([self.game, "--data-dir", self.data_dir(), *extra], env, cpu_window)

    def minimal_run(self, env, *extra, cpu_window=None):
        return Run([self.minimal, "--svg", str(SVG), "--font", FONT, *extra], env, cpu_window)

    def pairs(self, count, game, minimal):
        """`count` pairs, game then minimal, so both meet the same load on the machine."""
        results = []
        for i in range(count):
            results.append((game(), minimal()))
            print(".", end="", flush=True, file=sys.stderr)
        print(file=sys.stderr)
        return results

    def cleanup(self):
        for folder in self.folders:
            shutil.rmtree(folder, ignore_errors=True)


def spread(values):
    return f"{statistics.median(values):.0f} ({min(values):.0f}–{max(values):.0f})"


def verdict(ok):
    return "met" if ok else "NOT MET"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--preset", default="release", help="the build to measure (default: release)")
    parser.add_argument("--game", help="another build's game to measure against the same minimal program "
                        "(it needs --frame-log and --tour)")
    parser.add_argument("--pairs", type=int, default=12, help="pairs for the start-up figures (default: 12)")
    parser.add_argument("--long-pairs", type=int, default=3,
                        help="pairs for the tour, memory and idle figures (default: 3)")
    parser.add_argument("--idle-seconds", type=float, default=20, help="idle CPU window (default: 20)")
    parser.add_argument("--tour-frames", type=int, default=180,
                        help="frames the tour spends in each scene (default: 180, 3 s)")
    parser.add_argument("--screen", default="1920x1080x24", help="the Xvfb screen (default: 1920x1080x24)")
    parser.add_argument("--only", nargs="+", choices=MEASURES, default=MEASURES,
                        help="run only these measures (default: all)")
    args = parser.parse_args()

    bench = Bench(args)
    xvfb = Xvfb(args.screen)
    window = dict(os.environ, DISPLAY=xvfb.display)
    window.pop("SDL_AUDIODRIVER", None)
    headless = dict(os.environ)
    headless.pop("DISPLAY", None)
    rows = []
    notes = []
    try:
        if "window" in args.only:
            print("first title frame, window", file=sys.stderr)
            pairs = bench.pairs(args.pairs, lambda: bench.game_run(window, "--scene", "Title", "--frames", "1"),
                                lambda: bench.minimal_run(window, "--frames", "1"))
            game, minimal = [p[0].first_frame_ms() for p in pairs], [p[1].first_frame_ms() for p in pairs]
            ratio = statistics.median(game) / statistics.median(minimal)
            rows.append(("first presented title frame, window (ms)", spread(game), spread(minimal),
                         f"{ratio:.2f}×", "≤ 1.25×", verdict(ratio <= 1.25)))

        if "offscreen" in args.only:
            print("first title frame, offscreen", file=sys.stderr)
            pairs = bench.pairs(args.pairs,
                                lambda: bench.game_run(headless, "--headless", "--scene", "Title", "--frames", "1"),
                                lambda: bench.minimal_run(headless, "--headless"))
            game, minimal = [p[0].first_frame_ms() for p in pairs], [p[1].first_frame_ms() for p in pairs]
            ratio = statistics.median(game) / statistics.median(minimal)
            rows.append(("first title frame, offscreen (ms)", spread(game), spread(minimal), f"{ratio:.2f}×",
                         "≤ 1.5×", verdict(ratio <= 1.5)))

        if "tour" in args.only:
            print("tour of every scene, window", file=sys.stderr)
            tour_seconds = args.tour_frames / 60 * 7  # the six scenes the tour visits, and one to spare
            pairs = bench.pairs(args.long_pairs,
                                lambda: bench.game_run(window, "--tour", str(args.tour_frames)),
                                lambda: bench.minimal_run(window, "--frames", str(int(tour_seconds * 60))))
            longest = [p[0].longest_after_first() for p in pairs]
            worst = max(longest)
            minimal_longest = [p[1].longest_after_first()[0] for p in pairs]
            rows.append((f"longest frame after the first (present to present), {' → '.join(pairs[0][0].scenes())} (ms)",
                         f"{spread([l for l, _ in longest])}, worst in {worst[1]}", spread(minimal_longest), "—",
                         "≤ 50 ms", verdict(worst[0] <= 50)))
            for scene in pairs[0][0].scenes():
                gaps = [p[0].longest_by_scene().get(scene, 0.0) for p in pairs]
                notes.append(f"longest frame in {scene}: {spread(gaps)} ms")
            game_peak = [p[0].peak_mib for p in pairs]
            minimal_peak = [p[1].peak_mib for p in pairs]
            extra = statistics.median(game_peak) - statistics.median(minimal_peak)
            rows.append(("peak resident memory through every scene (MiB)", spread(game_peak), spread(minimal_peak),
                         f"+{extra:.0f} MiB", "≤ +40 MiB", verdict(extra <= 40)))

        if "idle" in args.only:
            print("idle title, window", file=sys.stderr)
            frames = str(int((args.idle_seconds + 6) * 60))
            window_cpu = (5, args.idle_seconds)
            pairs = bench.pairs(args.long_pairs,
                                lambda: bench.game_run(window, "--scene", "Title", "--frames", frames,
                                                       cpu_window=window_cpu),
                                lambda: bench.minimal_run(window, "--frames", frames, cpu_window=window_cpu))
            game, minimal = [p[0].cpu_share * 100 for p in pairs], [p[1].cpu_share * 100 for p in pairs]
            ratio = statistics.median(game) / statistics.median(minimal)
            rows.append(("CPU while the title sits idle (% of one core)", spread(game), spread(minimal),
                         f"{ratio:.2f}×", "≤ 1.2×", verdict(ratio <= 1.2)))
    finally:
        xvfb.close()
        bench.cleanup()

    print(f"\nmedians (min–max) of {args.pairs} pairs for start-up, {args.long_pairs} for the rest; "
          f"Xvfb {args.screen}, {args.preset} build\n")
    print("| measure | game | minimal | ratio | goal | |")
    print("|---|---|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")
    if notes:
        print()
        for note in notes:
            print(f"- {note}")


if __name__ == "__main__":
    main()
