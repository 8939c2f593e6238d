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

# Arial's capitals are this fraction of its character height; a CAD program sets a TEXT's
# height as theirs.
CAP_HEIGHT = 0.716
# Arial's widest letters (O, Q, G) run this much wider than the width estimate below.
WIDEST_LETTERS = 1.15
# Arial's descent below the baseline, of its character height.
DESCENT = 0.212

LAYERS = {"BETON": 7, "ARMATURA": 1, "KOTE": 5, "TEKST": 7, "OKVIR": 7, "POMOCNO": 8}
# Texts of the reinforcement sheets, as a CAD program shows them ("%%c" read back as Ø).
SHEET_TEXTS = {
    "primjer_nacrt.dxf": [
        "POGLED ZIDA Z1  M 1:75", "P1 32Ø12", "P3 Ø8/20", "P7 Ø8/17,5", "P8 Ø8/9",
        "P8 Ø8/22,5", "P5, P6 iz temelja", "kritično područje h_cr = 3,00 m", "zona 1", "zona 2",
        "PRESJEK ZONE 1  (etaže 1-1)  M 1:50", "PRESJEK ZONE 2  (etaže 2-5)  M 1:50",
        "Rubni element: 16Ø12, spone Ø8/9 cm, lc = 0,60 m", "1", "2", "3", "4",
        "Detalj rubnog elementa M 1:10", "NACRT ARMATURE ZIDA Z1", "Građevina: Primjer",
        "ISKAZ ARMATURE - B500B", "Beton C30/37: 15,00 m3     Oplata: 127,5 m2",
        "Projektant: ", "Oznaka zida: Z1", "Broj nacrta:", "Datum: ", "Revizija:",
        "Mjerila: pogled 1:75, presjeci 1:50, detalj 1:10", "OPĆE NAPOMENE",
        "Beton C30/37, armatura B500B", "Zaštitni sloj betona c_nom = 30 mm",
        "Duljine preklopa l0: Ø8: 45 cm; Ø12: 65 cm",
        "Starteri usidreni u temelj 57 cm (temelj Hf = 60 cm)",
        "Spone i poprečne veze s kukama od 135°"],
    "zid12_nacrt.dxf": [
        "POGLED ZIDA Z12  M 1:150", "PRESJEK ZONE 1  (etaže 1-2)  M 1:50",
        "PRESJEK ZONE 2  (etaže 3-12)  M 1:50", "Detalj rubnog elementa M 1:20",
        "Detalj rubnog elementa M 1:10", "kritično područje h_cr = 6,00 m",
        "Građevina: Poslovni toranj, Čakovec – ŽĆĐ", "Projektant: Ivana Šimić"],
    "zid40_nacrt.dxf": [
        "POGLED ZIDA Z40  M 1:500", "list 1/3", "list 2/3", "list 3/3", "nastavak na listu 2",
        "nastavak s lista 2", "+320,00", "PRESJEK ZONE 1  (etaže 1-2)  M 1:150",
        "Detalj rubnog elementa M 1:25", "Mjerila: pogled 1:500, presjeci 1:150, detalj 1:25, "
        "detalj etaže 1:50", "DETALJ ETAŽE NA GRANICI ZONA  (etaže 2-3)  M 1:50", "l0 = 55",
        "zona 1, etaža 2", "zona 2, etaža 3"],
}
# The sheets of a design that fails a check say so; the others do not.
VERDICT = "NEKE PROVJERE NE ZADOVOLJAVAJU"
FAILING = {"zid12_nacrt.dxf", "zid40_nacrt.dxf"}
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
    if (VERDICT in texts) != (CURRENT in FAILING):
        fail("verdict %s" % ("missing" if CURRENT in FAILING else "on a design that passes"))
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
    check_foot(msp)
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


def char_width(ch):
    """The width estimate of one character, of the character height (the drawings' own)."""
    if ch in " !,./:;Iijl|":
        return 0.278
    if ch in "()-frt":
        return 0.333
    if ch.isdigit() and ch.isascii():
        return 0.556
    if ch in "MWmw":
        return 0.85
    if "A" <= ch <= "Z":
        return 0.68
    if ch == "Ø":
        return 0.75
    return 0.53


def cad_box(text):
    """The box a TEXT of angle 0 takes in a CAD program, measured without any font: its height
    is that of the capitals, its run as long as Arial's widest letters would make it."""
    em = text.dxf.height / CAP_HEIGHT
    width = sum(char_width(ch) for ch in text.plain_text()) * em * WIDEST_LETTERS
    x, y = tuple(text.dxf.insert)[:2]
    x -= {0: 0, 1: width / 2, 2: width}[text.dxf.halign]
    return x, y - DESCENT * em, x + width, y + text.dxf.height


def check_foot(msp):
    """Every text of the title block, the verdict and the notes inside its box and clear of the
    box's rules by the CAD measure (cad_box)."""
    boxes = [bbox.extents([p]) for p in msp.query("POLYLINE[layer=='OKVIR']")
             if p.is_closed and bbox.extents([p]).size.x < 200]
    if len(boxes) < 2:
        fail("title block and notes: %d boxes" % len(boxes))
    rules = [(tuple(l.dxf.start)[:2], tuple(l.dxf.end)[:2]) for l in msp.query("LINE[layer=='OKVIR']")]
    eps = 1e-3
    for t in msp.query("TEXT"):
        x, y = tuple(t.dxf.insert)[:2]
        box = next((b for b in boxes if b.extmin.x < x < b.extmax.x and b.extmin.y < y < b.extmax.y),
                   None)
        if box is None:
            continue
        x1, y1, x2, y2 = cad_box(t)
        if (x1 < box.extmin.x - eps or x2 > box.extmax.x + eps or y1 < box.extmin.y - eps
                or y2 > box.extmax.y + eps):
            fail("text %r (%.2f, %.2f)-(%.2f, %.2f) runs out of its box %s - %s" %
                 (t.plain_text(), x1, y1, x2, y2, box.extmin, box.extmax))
        for (ax, ay), (bx, by) in rules:
            crosses_y = min(ay, by) < y2 - eps and max(ay, by) > y1 + eps
            crosses_x = min(ax, bx) < x2 - eps and max(ax, bx) > x1 + eps
            if crosses_x and crosses_y:
                fail("text %r crosses the rule (%.1f, %.1f)-(%.1f, %.1f)" %
                     (t.plain_text(), ax, ay, bx, by))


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
