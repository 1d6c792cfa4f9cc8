#!/usr/bin/env python3
"""Turns restscan's path, section and rest files into text and back.

  points.py pack < TEXT > FILE
  points.py show < FILE

The text is a line with the two header words, then a line "x y z" for each point and a line "-" for
each separator. A '#' starts a comment.
"""

import struct
import sys

SEPARATOR = (99999.0, 99999.0, 99999.0)
FIRST_BYTE, END_BYTE = b"K", b"\x82"
HEADER, POINT = struct.Struct("<B2iB"), struct.Struct("<B3fB")


def packed(header, points):
    records = b"".join(POINT.pack(12, *point, 12) for point in points)
    return FIRST_BYTE + HEADER.pack(8, *header, 8) + records + END_BYTE


def pack():
    header, *rows = filter(None, (line.partition("#")[0].split() for line in sys.stdin))
    points = [SEPARATOR if row == ["-"] else map(float, row) for row in rows]
    sys.stdout.buffer.write(packed(map(int, header), points))


def show():
    data = sys.stdin.buffer.read()[len(FIRST_BYTE):-len(END_BYTE)]
    print(*HEADER.unpack_from(data)[1:3])
    for record in POINT.iter_unpack(data[HEADER.size:]):
        point = record[1:4]
        print("-" if point == SEPARATOR else "{:.3f} {:.3f} {:.3f}".format(*point))


if __name__ == "__main__":
    if sys.argv[1:] not in (["pack"], ["show"]):
        sys.exit(__doc__)
    {"pack": pack, "show": show}[sys.argv[1]]()
