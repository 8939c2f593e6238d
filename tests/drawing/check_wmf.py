#!/usr/bin/python3
"""Opens metafiles with libwmf (wmf2svg, wmf2gd): each file must convert without error and the
SVG must hold one shape per drawing record. The metafile is also read record by record here, so
its header and record chain are checked against MS-WMF, and its drawing records are counted
against NAME.wmf.counts.json, the records its display list must give (sample_drawing.cpp).

Usage: check_wmf.py FILE.wmf...   (writes FILE-placeable.wmf, .svg and .png beside each)
"""
import json
import os
import re
import struct
import subprocess
import sys

# Drawing records and their SVG elements.
SHAPES = {0x0324: "polygon", 0x0325: "polyline", 0x0418: "ellipse", 0x0521: "text"}
# Texts that must come through libwmf in code page 1250, by file name.
TEXTS = {
    "sample.wmf": ["Građevina: Čakovec", "NACRT ARMATURE ZIDA Z@1 2"],
    "primjer_nacrt.wmf": ["Građevina: Primjer", "NACRT ARMATURE ZIDA Z1", "POGLED ZIDA Z1  M 1:75"],
    "zid12_nacrt.wmf": ["Građevina: Poslovni toranj, Čakovec – ŽĆĐ", "Projektant: Ivana Šimić"],
    "primjer_shema.wmf": ["G=35,0, Q=10,0 kN/m, e=5 cm", "F=157 kN"],
    "primjer_interakcija_2.wmf": ["Interakcijski dijagram zona 2"],
}
SET_WINDOW_EXT = 0x020C
TEXT_OUT = 0x0521


def fail(message):
    print("FAIL:", CURRENT, message)
    sys.exit(1)


CURRENT = ""


def read_records(data):
    """The records after the 9-word header, checked against the header's size fields."""
    if len(data) % 2:
        fail("odd number of bytes")
    words = struct.unpack("<%dH" % (len(data) // 2), data)
    kind, header_size, version, size_lo, size_hi, objects, max_lo, max_hi, members = words[:9]
    if (kind, header_size, version, objects, members) != (1, 9, 0x0300, 4, 0):
        fail("header %r" % (words[:9],))
    if size_lo | size_hi << 16 != len(words):
        fail("header size %d, file %d words" % (size_lo | size_hi << 16, len(words)))
    records, pos, largest = [], 9, 0
    while pos < len(words):
        size = words[pos] | words[pos + 1] << 16
        if size < 3 or pos + size > len(words):
            fail("record of %d words at word %d" % (size, pos))
        records.append((words[pos + 2], words[pos + 3:pos + size]))
        largest = max(largest, size)
        pos += size
    if records[-1] != (0, ()) or max_lo | max_hi << 16 != largest:
        fail("no EOF at the end or wrong largest record")
    return records


def placeable(data, records):
    """The metafile behind an Aldus placeable header of the sheet's size (254 units per inch,
    0.1 mm each), as a picture frame gives it; libwmf guesses the size otherwise."""
    height, width = next(p for f, p in records if f == SET_WINDOW_EXT)
    head = [0xCDD7, 0x9AC6, 0, 0, 0, width, height, 254, 0, 0]
    checksum = 0
    for word in head:
        checksum ^= word
    return struct.pack("<10HH", *head, checksum) + data


def run(*command):
    result = subprocess.run(command, capture_output=True, text=True, errors="replace")
    if result.returncode != 0 or "ERROR" in result.stderr:
        fail("%s: %s" % (" ".join(command), result.stderr.strip()))


def texts_of(records):
    """The strings of the TEXTOUT records, decoded from code page 1250."""
    out = []
    for function, params in records:
        if function == TEXT_OUT:
            raw = struct.pack("<%dH" % ((params[0] + 1) // 2), *params[1:1 + (params[0] + 1) // 2])
            out.append(raw[:params[0]].decode("cp1250"))
    return out


def check(path):
    with open(path, "rb") as f:
        data = f.read()
    records = read_records(data)
    counts = {name: 0 for name in SHAPES.values()}
    for function, _ in records:
        if function in SHAPES:
            counts[SHAPES[function]] += 1
    with open(path + ".counts.json") as f:
        expected = json.load(f)
    if counts != expected:
        fail("records %r, expected %r" % (counts, expected))

    stem = path[:-len(".wmf")]
    run("wmf2svg", "-o", stem + ".svg", path)
    framed = stem + "-placeable.wmf"
    with open(framed, "wb") as f:
        f.write(placeable(data, records))
    run("wmf2svg", "-o", stem + "-placeable.svg", framed)
    run("wmf2gd", "-t", "png", "-o", stem + ".png", framed)
    with open(stem + ".png", "rb") as f:
        if f.read(8) != b"\x89PNG\r\n\x1a\n":
            fail("wmf2gd wrote no PNG")

    # libwmf copies the text bytes into the SVG unchanged, so it is read as code page 1250.
    with open(stem + "-placeable.svg", "rb") as f:
        svg = f.read().decode("cp1250")
    shapes = {name: len(re.findall(r"<%s\b" % name, svg)) for name in SHAPES.values()}
    if shapes != counts:
        fail("SVG shapes %r, records %r" % (shapes, counts))
    # libwmf keeps no blanks at the ends of a text (a bar label before its diameter sign).
    svg_texts = [t.strip() for t in re.findall(r">([^<>]*)</text>", svg)]
    if svg_texts != [t.strip() for t in texts_of(records)]:
        fail("SVG texts %r" % svg_texts)
    for wanted in TEXTS.get(os.path.basename(path), []):
        if not any(wanted in t for t in svg_texts):
            fail("text %r missing or Croatian letters lost" % wanted)
    print("OK", os.path.basename(path), counts)


def main():
    global CURRENT
    for path in sys.argv[1:]:
        CURRENT = os.path.basename(path)
        check(path)


main()
