#!/usr/bin/python3
"""Opens DXF drawings with ezdxf as a CAD program would: release 12, code page 1250, no audit
errors, the six layers with their colours, and the entities that the display list of each
drawing gives (NAME.dxf.counts.json, written by sample_drawing.cpp). The sample drawing is also
checked for its texts, rotations and alignment points, the reinforcement sheets for the texts
an engineer reads first.

Usage: check_dxf.py FILE.dxf...
"""
import json
import os
import sys

import ezdxf

LAYERS = {"BETON": 7, "ARMATURA": 1, "KOTE": 5, "TEKST": 7, "OKVIR": 7, "POMOCNO": 8}
# Texts of the reinforcement sheets, as a CAD program shows them ("%%c" read back as Ø).
SHEET_TEXTS = {
    "primjer_nacrt.dxf": [
        "POGLED ZIDA Z1  M 1:75", "P1 20Ø14", "P3 Ø8/20", "P7 Ø8/20", "P8 Ø8/9,0",
        "P8 Ø8/25,0", "P5, P6 iz temelja", "kritično područje (hcr = 3,00 m)",
        "PRESJEK ZONE 1  (etaže 1-1)  M 1:50", "PRESJEK ZONE 2  (etaže 2-5)  M 1:50",
        "Rubni element: 10Ø14, spone Ø8/9,0 cm, lc = 0,60 m",
        "Detalj rubnog elementa M 1:10", "NACRT ARMATURE ZIDA Z1", "Građevina: Primjer",
        "ISKAZ ARMATURE - B500B", "Beton C30/37: 15,00 m3     Oplata: 127,5 m2"],
    "zid12_nacrt.dxf": [
        "POGLED ZIDA Z12  M 1:200", "PRESJEK ZONE 1  (etaže 1-2)  M 1:50",
        "PRESJEK ZONE 2  (etaže 3-12)  M 1:50", "Detalj rubnog elementa M 1:20",
        "Detalj rubnog elementa M 1:10", "kritično područje (hcr = 6,00 m)",
        "Građevina: Poslovni toranj, Čakovec – ŽĆĐ"],
}
CURRENT = ""


def fail(message):
    print("FAIL:", CURRENT, message)
    sys.exit(1)


def check_sample(msp):
    closed = [p for p in msp.query("POLYLINE") if p.is_closed]
    if len(closed) != 6 or any(len(p) != 4 for p in closed[:3]):
        fail("closed polylines")

    texts = {t.plain_text(): t for t in msp.query("TEXT")}
    for wanted in ("P3 16Ø12", "P1 2Ø16, spone Ø8/Ø10", "Ø12/15", "2Ø",
                   "NACRT ARMATURE ZIDA Z@1 2Ø16",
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


def check_sheet(msp, wanted_texts):
    texts = {t.plain_text(): t for t in msp.query("TEXT")}
    for wanted in wanted_texts:
        if wanted not in texts:
            fail("text %r missing; texts: %r" % (wanted, sorted(texts)))
    marker = next(t for name, t in texts.items() if name.startswith("kritično područje"))
    if marker.dxf.rotation != 90 or marker.dxf.halign != 1 or marker.dxf.layer != "KOTE":
        fail("critical region text")
    frame = [p for p in msp.query("POLYLINE[layer=='OKVIR']") if p.is_closed]
    if not frame or [tuple(v.dxf.location)[:2] for v in frame[0].vertices] != [
            (20, 10), (410, 10), (410, 287), (20, 287)]:
        fail("sheet frame")


def check(path):
    doc = ezdxf.readfile(path)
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
    with open(path + ".counts.json") as f:
        expected = json.load(f)
    counts = {kind: len(msp.query(kind)) for kind in expected}
    if counts != expected or len(msp) != sum(expected.values()):
        fail("entities %r of %d, expected %r" % (counts, len(msp), expected))
    name = os.path.basename(path)
    if name == "sample.dxf":
        check_sample(msp)
    if name in SHEET_TEXTS:
        check_sheet(msp, SHEET_TEXTS[name])
    print("OK", name, counts)


def main():
    global CURRENT
    for path in sys.argv[1:]:
        CURRENT = os.path.basename(path)
        check(path)


main()
