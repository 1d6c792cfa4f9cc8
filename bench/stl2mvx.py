"""stl2mvx against admesh, which reads the same STL file and writes it out again."""

import math
import struct

from measure import Row

ASCII, BINARY = 1, 2
DIRECT, REDUCING = 0, 0.02

ASCII_FACET = (" facet normal %e %e %e\n  outer loop\n" + "   vertex %e %e %e\n" * 3
               + "  endloop\n endfacet\n")


def mould(x, y):
    """The height of a free-form sheet of 300 mm: rolling hills, crossed by narrow grooves."""
    across_groove = 6 * math.sin((x + 0.4 * y) / 9)
    return 6 * math.sin(x / 17) * math.cos(y / 23) - 3 * math.exp(-across_groove ** 2)


def sheet(cells, side, height, is_hole=lambda column, row: False):
    """The triangles of a square grid, two to a cell, with `height` given over 300 mm."""
    def vertices(column):
        places = ((300 * column / cells, 300 * row / cells) for row in range(cells + 1))
        return [tuple(c * side / 300 for c in (x, y, height(x, y))) for x, y in places]

    right = vertices(0)
    for column in range(cells):
        left, right = right, vertices(column + 1)
        for row in range(cells):
            if not is_hole(column, row):
                yield left[row], right[row], right[row + 1]
                yield left[row], right[row + 1], left[row + 1]


SHAPES = {
    # A million triangles, which the reduction must split into subfiles.
    "relief": lambda: sheet(707, 300, mould),
    # 190,000 triangles on 12 mm, whose vertices crowd together.
    "small": lambda: sheet(308, 12, mould),
    # 190,000 triangles that make one face with 31,000 holes.
    "plate": lambda: sheet(355, 300, lambda x, y: 5, lambda column, row: column & row & 1),
}


def facet_reals(triangle):
    (ax, ay, az), (bx, by, bz), (cx, cy, cz) = triangle
    normal = ((by - ay) * (cz - az) - (bz - az) * (cy - ay),
              (bz - az) * (cx - ax) - (bx - ax) * (cz - az),
              (bx - ax) * (cy - ay) - (by - ay) * (cx - ax))
    length = math.hypot(*normal)
    return (*(c / length for c in normal), ax, ay, az, bx, by, bz, cx, cy, cz)


def write_stl(path, shape, encoding):
    facets = map(facet_reals, SHAPES[shape]())
    with open(path, "wb") as file:
        if encoding == ASCII:
            file.write(b"solid\n")
            file.writelines((ASCII_FACET % reals).encode() for reals in facets)
            file.write(b"endsolid\n")
        else:
            records = [struct.pack("<12fH", *reals, 0) for reals in facets]
            file.write(bytes(80) + len(records).to_bytes(4, "little"))
            file.writelines(records)


def compare(workbench):
    def row(work, shape, encoding, tolerance, target):
        name = f"{shape}{encoding}.stl"
        if not (workbench.work / name).exists():
            write_stl(workbench.work / name, shape, encoding)
        options = ["-c", "-a"] if tolerance == DIRECT else ["-e", "-b"]
        ours = workbench.time([workbench.program("stl2mvx")],
                              answers=f"{name}\n{encoding}\n1\n{name}.{tolerance}.mvx\n{tolerance}\n")
        theirs = workbench.time(["admesh", *options, f"{name}.{tolerance}.out", name])
        return Row(work, " ".join(["admesh", *options]), ours, theirs, target,
                   memory_target=16 if tolerance == DIRECT else 96)

    yield row("direct, binary, 1,000,000 triangles", "relief", BINARY, DIRECT, target=10)
    yield row("direct, ASCII, 1,000,000 triangles", "relief", ASCII, DIRECT, target=6)
    yield row("reducing a relief of 1,000,000", "relief", BINARY, REDUCING, target=1)
    yield row("reducing a small part of 190,000", "small", BINARY, REDUCING, target=1)
    yield row("reducing a pierced plate of 190,000", "plate", BINARY, REDUCING, target=1)
