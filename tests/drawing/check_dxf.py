#!/usr/bin/python3
"""Opens DXF drawings with ezdxf as a CAD program would: release 12, code page 1250, no audit
errors, the six layers with their colours, and the entities that the display list of each
drawing gives (NAME.dxf.counts.json, written by sample_drawing.cpp). The sample drawing is also
checked for its texts, rotations and alignment points, the reinforcement sheets for the texts
an engineer reads first and for their extents: every entity inside a sheet frame, no text over
another, each measured by ezdxf with a font of Arial's widths.

Usage: check_dxf.py FILE.dxf...
"""
import json
import os
import sys

import ezdxf
from ezdxf import bbox
from ezdxf.tools import fonts

# The drawing's style names arial.ttf; Nimbus Sans has Arial's widths (fonts-urw-base35).
fonts.font_face_cache["arial.ttf"] = fonts.FontFace(ttf="arial.ttf", family="Nimbus Sans")

LAYERS = {"BETON": 7, "ARMATURA": 1, "KOTE": 5, "TEKST": 7, "OKVIR": 7, "POMOCNO": 8}
# Texts of the reinforcement sheets, as a CAD program shows them ("%%c" read back as Ø).
SHEET_TEXTS = {
    "primjer_nacrt.dxf": [
        "POGLED ZIDA Z1  M 1:75", "P1 32Ø12", "P3 Ø8/20", "P7 Ø8/17,5", "P8 Ø8/9",
        "P8 Ø8/22,5", "P5, P6 iz temelja", "kritično područje h_cr = 3,00 m", "zona 1", "zona 2",
        "PRESJEK ZONE 1  (etaže 1-1)  M 1:50", "PRESJEK ZONE 2  (etaže 2-5)  M 1:50",
        "Rubni element: 16Ø12, spone Ø8/9 cm, lc = 0,60 m", "1, 2", "3, 4",
        "Detalj rubnog elementa M 1:10", "NACRT ARMATURE ZIDA Z1", "Građevina: Primjer",
        "ISKAZ ARMATURE - B500B", "Beton C30/37: 15,00 m3     Oplata: 127,5 m2"],
    "zid12_nacrt.dxf": [
        "POGLED ZIDA Z12  M 1:150", "PRESJEK ZONE 1  (etaže 1-2)  M 1:50",
        "PRESJEK ZONE 2  (etaže 3-12)  M 1:50", "Detalj rubnog elementa M 1:20",
        "Detalj rubnog elementa M 1:10", "kritično područje h_cr = 6,00 m",
        "Građevina: Poslovni toranj, Čakovec – ŽĆĐ"],
    "zid40_nacrt.dxf": [
        "POGLED ZIDA Z40  M 1:500", "list 1/3", "list 2/3", "list 3/3", "nastavak na listu 2",
        "nastavak s lista 2", "+320,00", "PRESJEK ZONE 1  (etaže 1-2)  M 1:150",
        "Detalj rubnog elementa M 1:25"],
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
    check_extents(msp)


def sheet_frames(msp):
    """The frames of the sheets: closed polylines on OKVIR of 390 x 277 mm."""
    frames = []
    for p in msp.query("POLYLINE[layer=='OKVIR']"):
        box = bbox.extents([p])
        if p.is_closed and abs(box.size.x - 390) < 1e-6 and abs(box.size.y - 277) < 1e-6:
            frames.append(box)
    return frames


def check_extents(msp):
    frames = sheet_frames(msp)
    if abs(msp.doc.header["$EXTMAX"][0] - 420 * len(frames)) > 1e-6:
        fail("%d frames on a drawing %s mm wide" % (len(frames), msp.doc.header["$EXTMAX"][0]))
    cache = bbox.Cache()
    texts = []
    for e in msp:
        box = bbox.extents([e], cache=cache)
        if not any(f.extmin.x - 1e-3 <= box.extmin.x and box.extmax.x <= f.extmax.x + 1e-3 and
                   f.extmin.y - 1e-3 <= box.extmin.y and box.extmax.y <= f.extmax.y + 1e-3
                   for f in frames):
            fail("%s %r outside the frames: %s - %s" % (e.dxftype(), getattr(e.dxf, "text", ""),
                                                      box.extmin, box.extmax))
        if e.dxftype() == "TEXT":
            texts.append((e.plain_text(), box))
    # Texts a CAD program draws over one another, beyond a hair's width.
    texts.sort(key=lambda t: t[1].extmin.x)
    for i, (a, box_a) in enumerate(texts):
        for b, box_b in texts[i + 1:]:
            if box_b.extmin.x >= box_a.extmax.x - 0.05:
                break
            if (min(box_a.extmax.y, box_b.extmax.y) - max(box_a.extmin.y, box_b.extmin.y) > 0.05
                    and min(box_a.extmax.x, box_b.extmax.x) - box_b.extmin.x > 0.05):
                fail("texts %r and %r overlap" % (a, b))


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
