"""Runs the benchmarks and prints their table. scripts/bench builds the suite and starts this.

Each program has a module of its name here, whose `compare(workbench)` makes the inputs and yields
a `measure.Row` for each comparison.
"""

import importlib
import shutil
import sys

from measure import Workbench

PROGRAMS = ["stl2mvx", "restscan", "setmvx"]


def main(programs):
    if not set(programs) <= set(PROGRAMS):
        sys.exit("usage: scripts/bench " + " ".join(f"[{name}]" for name in PROGRAMS))
    workbench = Workbench()
    print("| work | seconds | against | times as fast | target | peak MiB | target |")
    print("|---|--:|---|--:|--:|--:|--:|", flush=True)
    for program in programs:
        for row in importlib.import_module(program).compare(workbench):
            print(f"| {program}: {row.work} | {row.ours.seconds:.2f} | {row.peer} "
                  f"| {row.ratio:.2f} | {row.target:.2f} "
                  f"| {row.ours.peak_mib:.0f} | {row.memory_target} |", flush=True)
    shutil.rmtree(workbench.root)


if __name__ == "__main__":
    main(sys.argv[1:] or PROGRAMS)
