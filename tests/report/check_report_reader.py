#!/usr/bin/python3
"""Opens the reports of report_sample in LibreOffice Writer (headless, converted to PDF) and
reads them back with poppler: the title block, the nine chapters in order, the Greek letters of
chapter 6, the notes, the check rows, and the pages: A4 portrait throughout except one A3
landscape page with the reinforcement drawing, followed by A4 portrait again.

Usage: check_report_reader.py SAMPLE_EXECUTABLE WORK_FOLDER
"""
import pathlib
import re
import shutil
import sys

from pdf_reader import (A3_LANDSCAPE, A4_PORTRAIT, convert_to_pdf, is_size, page_sizes,
                        page_text, run, squeeze)

CHAPTERS = ["1. Ulazni podaci", "2. Karakteristični učinci",
            "3. Potresni proračun (HRN EN 1998-1)", "4. Odabrana armatura",
            "5. Granično stanje nosivosti", "6. Lokalna duktilnost rubnih elemenata",
            "7. Granično stanje uporabljivosti", "8. Pregled provjera", "9. Iskaz materijala"]

TITLE = ["PRORAČUN ARMIRANOBETONSKOG ZIDA", "Zid Z1", "Z1 - proračun zida - str. 1"]
# The rows of the title block, on one line each of the laid-out text.
TITLE_ROWS = [r"^\s*Projekt\s+Stambena zgrada$", r"^\s*Građevina\s+Primjer$",
              r"^\s*Projektant$", r"^\s*Datum\s+01\.02\.2025\.$"]

# Chapter 6 of a DCM wall, with its Greek letters and subscripts.
CONFINEMENT = ["νd = NEd/(lwbwfcd) =", "≤ 0,40", "ωv = ρvfyd/fcd =", "μφ =",
               "(q0 zamijenjen s q0MEd/MRd), uvećano 1,5 za čelik razreda B",
               "b0 = 18,2 cm; αn =", "αs =", "α =", "ωwd =", "αωwd =",
               "≥ 30μφ(νd+ωv)εsy,dbw/b0 - 0,035 =", "εcu2,c = 0,0035 + 0,1αωwd =",
               "xu = (νd+ωv)lwbw/b0 =",
               "Potrebna duljina lc = max(xu(1-εcu2/εcu2,c); 0,15lw; 1,5bw)",
               "Armatura rubnog elementa ρ =", "% ≥ 0,5 %."]

LATERAL_FORCE_NOTE = ("Napomena: Metoda bočnih sila pretpostavlja pravilnost po visini i učešće "
                      "mase u prvom tonu.")

# Per report: pages, texts the document holds, texts it must not hold, and table rows (regular
# expressions on one line of the laid-out text).
REPORTS = {
    "primjer": {
        "pages": 9,
        "texts": TITLE + ["Tlo: razred C",
                          "Metoda bočnih sila: Fb = Sd(T1)·m·λ = 1,880 · 235,9 · 0,85 = 377,0 kN",
                          "Presjek zone 1", "Presjek zone 2",
                          "Interakcijski dijagram N-M, zona 1",
                          "Interakcijski dijagram N-M, zona 2", LATERAL_FORCE_NOTE] + CONFINEMENT,
        "absent": ["NEKE PROVJERE", "Razred DCL"],
        "rows": [r"^\s*Rezultat\s+Sve provjere zadovoljavaju\.$",
                 r"^\s*GSN\s+Savijanje s uzdužnom silom, zona 1 .*\sDA$"],
    },
    "dcl_rucno": {
        "pages": 8,
        "texts": TITLE + ["Razred duktilnosti: DCL",
                          "Unutarnje sile preuzete iz vlastitog modela (ručni unos, vrijednosti "
                          "već reducirane faktorom ponašanja).", "NE [kN]", "VEd [kN]",
                          "Razred DCL: primjenjuju se pravila HRN EN 1992-1-1 bez dodatnih "
                          "zahtjeva za lokalnu duktilnost."],
        "absent": ["Napomena", "Metoda bočnih sila: Fb", "Visina kritičnog područja", "μφ"],
        "rows": [r"^\s*Rezultat\s+Sve provjere zadovoljavaju\.$"],
    },
    "neuspjeh": {
        "pages": 9,
        "texts": TITLE + [LATERAL_FORCE_NOTE] + CONFINEMENT,
        "absent": ["Sve provjere zadovoljavaju."],
        "rows": [r"^\s*Rezultat\s+NEKE PROVJERE NE ZADOVOLJAVAJU - vidjeti poglavlje 8\.$"] +
                [rf"^\s*Potres\s+Međukatni pomak, etaža {i} drν ≤ granica .*\sNE$"
                 for i in range(1, 6)],
    },
}


def check_pages(name, pdf, expected_pages):
    """Page count and sizes; the A3 page holds the drawing and chapter 9 follows it in A4."""
    failures = []
    sizes = page_sizes(pdf)
    if len(sizes) != expected_pages:
        failures.append(f"{name}: {len(sizes)} pages instead of {expected_pages}")
    landscape = [n for n, size in enumerate(sizes, 1) if is_size(size, A3_LANDSCAPE)]
    portrait = [n for n, size in enumerate(sizes, 1) if is_size(size, A4_PORTRAIT)]
    if len(landscape) != 1 or len(portrait) != len(sizes) - 1:
        return failures + [f"{name}: page sizes {sizes}, not one A3 landscape among A4 portrait"]
    [a3] = landscape
    if a3 == len(sizes):
        return failures + [f"{name}: the A3 page is the last one"]
    if "NACRTARMATUREZIDAZ1" not in squeeze(page_text(pdf, a3)):
        failures.append(f"{name}: the A3 page {a3} lacks the drawing's title block")
    if not squeeze(page_text(pdf, a3 + 1)).startswith(squeeze(CHAPTERS[-1])):
        failures.append(f"{name}: page {a3 + 1} after the A3 page does not begin chapter 9")
    return failures


def check_texts(name, pdf, expected):
    failures = []
    text = squeeze(page_text(pdf))
    first_page = squeeze(page_text(pdf, 1))
    for wanted in TITLE:
        if squeeze(wanted) not in first_page:
            failures.append(f"{name}: page 1 lacks {wanted!r}")
    position = 0
    for chapter in CHAPTERS:
        found = text.find(squeeze(chapter), position)
        if found < 0:
            failures.append(f"{name}: no {chapter!r} after the chapters before it")
        else:
            position = found
    for wanted in expected["texts"]:
        if squeeze(wanted) not in text:
            failures.append(f"{name}: lacks {wanted!r}")
    for unwanted in expected["absent"]:
        if squeeze(unwanted) in text:
            failures.append(f"{name}: holds {unwanted!r}")
    lines = page_text(pdf, layout=True).splitlines()
    for row in TITLE_ROWS + expected["rows"]:
        if not any(re.search(row, line) for line in lines):
            failures.append(f"{name}: no check row matching {row!r}")
    return failures


def main():
    sample, work = sys.argv[1], pathlib.Path(sys.argv[2]).resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    run([sample, str(work)])
    rtfs = [work / f"{name}.rtf" for name in REPORTS]
    pdfs = convert_to_pdf(rtfs, work)

    failures = []
    for (name, expected), pdf in zip(REPORTS.items(), pdfs):
        failures += check_pages(name, pdf, expected["pages"])
        failures += check_texts(name, pdf, expected)
    if failures:
        sys.exit("\n".join(failures))
    print(f"LibreOffice read {len(pdfs)} reports in {work}: pages, chapters and texts as expected")


if __name__ == "__main__":
    main()
