"""restscan against the same program with no index and no ordering, and against a smaller job."""

import filecmp
import math
import sys
from pathlib import Path

from measure import BUILD, Row

sys.path.append(str(Path(__file__).resolve().parent.parent / "samples"))
from points import SEPARATOR, packed

SIDE = 200
MEMORY_MIB = 64
RESULTS = ["diff1.res", "diff2.res"]

# The tool's flat and corner radius, the length of its moves, and the least gain wanted.
JOBS = {"ball": (0, 5, 0.3, 5), "torus": (6, 2, 0.3, 5), "long": (0, 5, 4.0, 2)}


def hills(x, y):
    """The height of a rolling surface, and how steep it is."""
    a, b = x / 17, y / 23
    steepness = math.hypot(6 / 17 * math.cos(a) * math.cos(b), 6 / 23 * math.sin(a) * math.sin(b))
    return 6 * math.sin(a) * math.cos(b), steepness


def part_height(x, y):
    """The hills, crossed by grooves that the tool is too large for."""
    return hills(x, y)[0] - 3 * math.exp(-(math.sin((x + 0.4 * y) / 9) * 6) ** 2)


def raster(side, between_lines, along_line, point):
    """Parallel polylines over a square, of the points `point(line's place, place along it)`."""
    for line in range(round(side / between_lines) + 1):
        for k in range(round(side / along_line) + 1):
            yield point(line * between_lines, k * along_line)
        yield SEPARATOR


def write_job(name, side, directory):
    """A finishing path that follows the hills, and the part's sections in both directions."""
    flat, corner, move, _ = JOBS[name]

    def tool_centre(y, x):
        height, steepness = hills(x, y)
        return x, y, height + corner * math.hypot(1, steepness) + flat * steepness

    directory.mkdir()
    texts = {"surf": "0.1 0.1 0.01", "tore.tmp": f"{flat} {corner}", "global.tmp": "0.1",
             "fenetre": f"0\n{side}\n0\n{side}"}
    for file, text in texts.items():
        (directory / file).write_text(text + "\n")
    polylines = {
        "outil801.res": (0, raster(side, 0.5, move, tool_centre)),
        "outil803.res": (0, raster(side, 0.25, 0.5, lambda x, y: (x, y, part_height(x, y)))),
        "outil804.res": (1, raster(side, 0.25, 0.5, lambda y, x: (x, y, part_height(x, y)))),
    }
    for file, (direction, points) in polylines.items():
        (directory / file).write_bytes(packed((1, direction), points))


def compare(workbench):
    def timed(program, name, side, **options):
        directory = workbench.work / f"{program.name}-{name}-{side}"
        write_job(name, side, directory)
        return directory, workbench.time([program], variables={"MVXTMPDIR": str(directory)},
                                         **options)

    restscan = workbench.program("restscan")
    for name, (*_, target) in JOBS.items():
        ours, our_timing = timed(restscan, name, SIDE)
        plain, plain_timing = timed(BUILD / "bench" / "restscan_plain", name, SIDE, repeats=1)
        if filecmp.cmpfiles(ours, plain, RESULTS, shallow=False)[0] != RESULTS:
            sys.exit(f"restscan: the two searches disagree on the job {name}")
        yield Row(f"{name}, {SIDE} mm square", "plain height search", our_timing, plain_timing,
                  target, MEMORY_MIB)

        # Four times the work may take five times as long.
        _, large_timing = timed(restscan, name, 2 * SIDE)
        yield Row(f"{name}, {2 * SIDE} mm square", f"itself on {SIDE} mm", large_timing, our_timing,
                  1 / 5, MEMORY_MIB)
