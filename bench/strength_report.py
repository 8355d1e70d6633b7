#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorin developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""How strong the game's computer is, and how much its memory helps.

Trains one memory with `quorin-cli train` (the computer on side 2 against
its own heuristic on side 1, one move in ten random) over 10^3, 10^4 and
10^5 games in all, and after each stage (and before any) lets the `strength`
bench program play the computer against a random player, the heuristic alone
and the solver at growing depth. Writes the table (markdown) and a plot
(PNG). Needs python3-matplotlib; not part of the test suite.

usage: bench/strength_report.py [--build DIR] [--tables FILE] [--games N]
                                [--depths 1,2,4] [--out DIR] [--seed S]
"""
import argparse
import csv
import io
import os
import subprocess
import sys
import tempfile

STAGES = [0, 1000, 10000, 100000]


def run(cmd):
    return subprocess.run(cmd, check=True, capture_output=True, text=True).stdout


def points(row):
    games = int(row["games"])
    return 100.0 * (int(row["wins"]) + 0.5 * int(row["draws"])) / games


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(here, "..", "build"))
    ap.add_argument("--tables", default="")
    ap.add_argument("--games", type=int, default=400)
    ap.add_argument("--depths", default="1,2,4,6,8,10")
    ap.add_argument("--out", default=os.path.join(here, "..", "docs"))
    ap.add_argument("--seed", type=int, default=16)
    args = ap.parse_args()
    cli = os.path.join(args.build, "src", "cli", "quorin-cli")
    strength = os.path.join(args.build, "bench", "strength")

    results = {}  # stage -> list of rows
    with tempfile.TemporaryDirectory(prefix="quorin-strength-") as tmp:
        memory = os.path.join(tmp, "dataqrn.dat")
        trained = 0
        for stage in STAGES:
            if stage > trained:
                run([cli, "train", "--games", str(stage - trained), "--memory", memory,
                     "--seed", str(args.seed + stage)])
                trained = stage
            cmd = [strength, "--games", str(args.games), "--depths", args.depths]
            if stage > 0:
                cmd += ["--memory", memory]
            if args.tables:
                cmd += ["--tables", args.tables]
            results[stage] = list(csv.DictReader(io.StringIO(run(cmd))))
            print(f"strength: {stage} training games done", file=sys.stderr)

    opponents = [r["opponent"] for r in results[0]]
    header = "| memory (training games) | " + " | ".join(opponents) + " |"
    lines = [header, "|" + "---|" * (len(opponents) + 1)]
    for stage in STAGES:
        cells = [f"{points(r):.0f}% ({float(r['mean_difference']):+.1f})" for r in results[stage]]
        lines.append(f"| {stage:,} | " + " | ".join(cells) + " |")
    table = "\n".join(lines) + "\n"
    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, "strength.md"), "w") as f:
        f.write(table)
    sys.stdout.write(table)

    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    fig, ax = plt.subplots(figsize=(8.5, 4), dpi=100)
    xs = list(range(len(STAGES)))
    for i, name in enumerate(opponents):
        ax.plot(xs, [points(results[s][i]) for s in STAGES], marker="o", label=name)
    ax.set_xticks(xs, ["none"] + [f"$10^{len(str(s)) - 1}$" for s in STAGES[1:]])
    ax.set_xlabel("training games in the computer's memory")
    ax.set_ylabel("computer's score (%, draw = half)")
    ax.set_ylim(0, 100)
    ax.axhline(50, color="grey", linewidth=0.5)
    ax.grid(alpha=0.3)
    ax.legend(fontsize=8, loc="center left", bbox_to_anchor=(1.02, 0.5), title="side 1", title_fontsize=8)
    ax.set_title(f"Quorin's computer on side 2, {args.games} games per point")
    fig.tight_layout()
    fig.savefig(os.path.join(args.out, "strength.png"))


if __name__ == "__main__":
    main()
