"""DXF files as ezdxf makes and reads them, for the DXF tests.

make FOLDER: writes the import fixtures (R12 and R2000 of each drawing).
check FILE...: audits each file and prints what it holds as key=value
lines, prefixed by the file's name.
"""
import math
import sys

import ezdxf


def set_extents(doc, low, high):
    # Saving copies the model space's extents into the header.
    msp = doc.modelspace()
    msp.dxf.extmin = (low[0], low[1], 0)
    msp.dxf.extmax = (high[0], high[1], 0)


def draw_lines(doc, msp):
    set_extents(doc, (0, 0), (100, 100))
    msp.add_line((10, 10), (90, 50))


def draw_lines_unset(doc, msp):
    msp.add_line((10, 10), (90, 50))


def draw_circle(doc, msp):
    set_extents(doc, (0, 0), (100, 100))
    msp.add_circle((50, 50), 20)


def draw_arc(doc, msp):
    set_extents(doc, (0, 0), (100, 100))
    msp.add_arc((50, 50), 20, 0, 90)


def draw_text(doc, msp):
    set_extents(doc, (0, 0), (100, 100))
    msp.add_text("Hi", dxfattribs={"height": 5}).set_pos((50, 50), align="MIDDLE_CENTER")
    msp.add_text("Low", dxfattribs={"height": 5}).set_pos((10, 10), align="LEFT")


def draw_bulges(doc, msp):
    set_extents(doc, (0, 0), (100, 100))
    polyline = msp.add_polyline2d([(20, 50), (80, 50)], close=True)
    for vertex in polyline.vertices:
        vertex.dxf.bulge = 1


def draw_inserts(doc, msp):
    set_extents(doc, (0, 0), (100, 100))
    bar = doc.blocks.new("BAR")
    bar.add_line((0, 0), (10, 0))
    nest = doc.blocks.new("NEST", base_point=(5, 0))
    nest.add_blockref("BAR", (15, 0))
    msp.add_blockref("BAR", (50, 50), dxfattribs={"xscale": 2, "yscale": 3, "rotation": 90})
    msp.add_blockref("NEST", (20, 20))
    msp.add_blockref("BAR", (10, 80), dxfattribs={"column_count": 3, "column_spacing": 20,
                                                   "row_count": 2, "row_spacing": 10})


DRAWINGS = {"lines": draw_lines, "unset": draw_lines_unset, "circle": draw_circle, "arc": draw_arc,
            "text": draw_text, "bulges": draw_bulges, "inserts": draw_inserts}


def make(folder):
    for version in ("R12", "R2000"):
        for name, draw in DRAWINGS.items():
            doc = ezdxf.new(version)
            draw(doc, doc.modelspace())
            doc.saveas(f"{folder}/{version}_{name}.dxf")


def check(path):
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    name = path.rsplit("/", 1)[-1]
    out = {"errors": len(auditor.errors), "fixes": len(auditor.fixes)}
    msp = doc.modelspace()
    polylines = msp.query("POLYLINE")
    out["polylines"] = len(polylines)
    out["vertices"] = sum(len(p.vertices) for p in polylines)
    out["colours"] = ",".join(sorted({str(e.dxf.color) for e in msp}))
    texts = msp.query("TEXT")
    out["texts"] = "|".join(f"{t.dxf.text}@{t.dxf.height:g}" for t in texts)
    xs = [v.dxf.location.x for p in polylines for v in p.vertices]
    ys = [v.dxf.location.y for p in polylines for v in p.vertices]
    if xs:
        out["box"] = f"{min(xs):g},{min(ys):g},{max(xs):g},{max(ys):g}"
    for key, value in out.items():
        print(f"{name}.{key}={value}")


if __name__ == "__main__":
    if sys.argv[1] == "make":
        make(sys.argv[2])
    else:
        for file in sys.argv[2:]:
            check(file)
