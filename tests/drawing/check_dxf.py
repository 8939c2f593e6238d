#!/usr/bin/python3
"""Opens the sample DXF drawing with ezdxf as a CAD program would: release 12, code page 1250,
no audit errors, the six layers with their colours, the entities of the sample drawing
(sample_drawing.cpp) with their texts, rotations and alignment points.

Usage: check_dxf.py SAMPLE.dxf
"""
import sys

import ezdxf

LAYERS = {"BETON": 7, "ARMATURA": 1, "KOTE": 5, "TEKST": 7, "OKVIR": 7, "POMOCNO": 8}
ENTITIES = {"LINE": 12, "POLYLINE": 7, "CIRCLE": 7, "TEXT": 14}


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def main():
    doc = ezdxf.readfile(sys.argv[1])
    if doc.dxfversion != "AC1009":
        fail("version %s" % doc.dxfversion)
    if doc.encoding != "cp1250":
        fail("encoding %s" % doc.encoding)
    if doc.header.get("$INSUNITS") != 4:
        fail("units %r" % doc.header.get("$INSUNITS"))
    auditor = doc.audit()
    if auditor.has_errors:
        fail("audit: %s" % "; ".join(e.message for e in auditor.errors))
    for name, color in LAYERS.items():
        if name not in doc.layers or doc.layers.get(name).color != color:
            fail("layer %s" % name)

    msp = doc.modelspace()
    counts = {kind: len(msp.query(kind)) for kind in ENTITIES}
    if counts != ENTITIES or len(msp) != sum(ENTITIES.values()):
        fail("entities %r of %d, expected %r" % (counts, len(msp), ENTITIES))
    closed = [p for p in msp.query("POLYLINE") if p.is_closed]
    if len(closed) != 6 or any(len(p) != 4 for p in closed[:3]):
        fail("closed polylines")

    texts = {t.plain_text(): t for t in msp.query("TEXT")}
    for wanted in ("P3 16Ø12", "P1 2Ø16, spone Ø8/Ø10", "Ø12/15", "2Ø",
                   "Građevina: Čakovec, ulica Šenoina 7 – ŽĆĐ čćšđž",
                   "kritično područje (hcr = 4,50 m)", "PRESJEK ZONE 1  (etaže 1-3)  M 1:25"):
        if wanted not in texts:
            fail("text %r missing; texts: %r" % (wanted, sorted(texts)))
    dim = texts["90"]
    if (dim.dxf.rotation != 90 or dim.dxf.halign != 1
            or tuple(dim.dxf.align_point)[:2] != tuple(dim.dxf.insert)[:2]):
        fail("turned dimension text")
    left = texts["Građevina: Čakovec, ulica Šenoina 7 – ŽĆĐ čćšđž"]
    if left.dxf.rotation != 0 or left.dxf.halign != 0 or left.dxf.hasattr("align_point"):
        fail("left text")
    if texts["+3,00"].dxf.halign != 2 or texts["sloj 9"].dxf.layer != "POMOCNO":
        fail("right text or unnamed layer")
    print("OK", counts)


main()
