"""setmvx against `gzip -1`, a program that also reads, digests and writes every byte of a file."""

import random

from measure import Row

FACES = 20000
POLES = 8  # of a surface, in each direction
DEGREE = 3
CORNERS = 20  # of a face's boundary
COLUMNS = 80


def blocks(faces):
    """The blocks of a SET file: for each face a pole surface, a closed polyline on it, the face."""
    uniform = random.Random(6).uniform
    spans = POLES - DEGREE

    def points(count, extent):
        return "".join(",%.6f" % uniform(0, extent) for _ in range(3 * count))

    yield "@9900#9900" + ",'benchmark'" * 8
    yield "@9901,1,'faces'#9905,0,1.,0,1.,0"
    for surface in range(2, 2 + 3 * faces, 3):
        boundary, face = surface + 1, surface + 2
        yield (f"@41,{surface}#42,3,2,0,0,0,0,{DEGREE},{DEGREE},{POLES},{POLES},0"
               f",0.,{spans}.,0.,{spans}.#5{points(POLES * POLES, 300)}")
        yield f"@3,{boundary}#3,3,2{points(CORNERS, spans)}"
        yield f"@103,{face},:1,!{surface},:2,1#120,1,!{boundary},1"
    yield f"@9999,{2 + 3 * faces}#9999,0"


def write_set(path, faces):
    """Writes the blocks as one stream, cut into lines wherever a line is full."""
    with open(path, "w") as file:
        pending = ""
        for block in blocks(faces):
            pending += block
            full = len(pending) - len(pending) % COLUMNS
            file.writelines(pending[at:at + COLUMNS] + "\n" for at in range(0, full, COLUMNS))
            pending = pending[full:]
        file.write(pending + "\n")


def compare(workbench):
    write_set(workbench.work / "faces.set", FACES)
    ours = workbench.time([workbench.program("setmvx")], answers="faces.set\n1\n\n")
    if (workbench.work / "setmvx.log").stat().st_size > 0:
        raise RuntimeError("setmvx left some of the faces untranslated")
    theirs = workbench.time(["gzip", "-1", "-c", "faces.set"], output="faces.set.gz")
    yield Row(f"{FACES:,} trimmed faces", "gzip -1", ours, theirs, target=1 / 1.5, memory_target=64)
