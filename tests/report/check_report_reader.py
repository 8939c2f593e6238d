#!/usr/bin/python3
"""Opens the RTF reports of report_sample in LibreOffice Writer (headless, converted to PDF) and
reads them back with poppler: the title block with its verdict, the nine chapters in order, the
Greek letters of chapter 6, the notes, the check rows, user texts kept as typed, and the pages:
A4 portrait throughout except one A3 landscape page that holds the reinforcement drawing at
1:1, followed by A4 portrait again, with no heading or stray row left alone on a page.

The number of pages depends on the metrics of the fonts that stand in for Arial on the machine
(Liberation Sans, DejaVu Sans, ...), so it is not checked; what the layout must hold with any of
them is.

Usage: check_report_reader.py SAMPLE_EXECUTABLE WORK_FOLDER
"""
import re
import sys

from pdf_reader import (A4_PORTRAIT, CHAPTERS, chapters_in_order, check_true_scale,
                        convert_to_pdf, is_size, page_sizes, page_text, sheet_pages, sheet_texts,
                        squeeze, write_samples)


def title(label):
    return ["PRORAČUN ARMIRANOBETONSKOG ZIDA", "Zid " + label,
            label + " - proračun zida - stranica 1 od"]


# The rows of the worked example's title block, on one line each of the laid-out text.
TITLE_ROWS = [r"^\s*Projekt\s+Stambena zgrada$", r"^\s*Građevina\s+Primjer$",
              r"^\s*Projektant$", r"^\s*Datum\s+01\.02\.2025\.$"]
PASSED = r"^\s*Rezultat\s+Sve provjere zadovoljavaju\.$"

# Chapter 6 of a DCM wall, with its Greek letters and subscripts.
CONFINEMENT = ["νd = NEd/(lwbwfcd) =", "≤ 0,40", "ωv = ρvfyd/fcd =", "μφ =",
               "(q0 zamijenjen s q0MEd/MRd), uvećano 1,5 za čelik razreda B",
               "Σbi2/(6b0h0) =", "αs = (1 - s/(2b0))(1 - s/(2h0)) =", "α = αnαs =",
               "ρw = Vw/(b0h0s) =", "ωwd =", "αωwd =",
               "≥ 30μφ(νd+ωv)εsy,dbc/b0-0,035 =", "εcu2,c = 0,0035 + 0,1αωwd =",
               "xu = (νd+ωv)lwbc/b0 =",
               "Potrebna duljina lc = max(xu(1-εcu2/εcu2,c); 0,15lw; 1,5bw)",
               "Armatura rubnog elementa ρ =", "% ≥ 0,5 %."]
# Values traced to their inputs.
TRACED = ["e0 = max(bw/30; 20", "Ptot [kN]", "Vtot [kN]", "MEd [kNm/m]",
          "λlim = 20ABC/√n (5.13N)", "Mjerodavno"]

LATERAL_FORCE_NOTE = ("Napomena: Metoda bočnih sila pretpostavlja pravilnost po visini i učešće "
                      "mase u prvom tonu.")

# Per report: the wall label, texts the document holds, texts it must not hold, and table
# rows (regular expressions on one line of the laid-out text).
REPORTS = {
    "primjer": {
        "label": "Z1",
        "texts": TRACED + CONFINEMENT + [
            "Tlo: razred C", "b0 = 18,2 cm; h0 = 53,2 cm", "10Ø14 po rubnom elementu",
            "Metoda bočnih sila: Fb = Sd(T1)·m·λ = 1,880 · 235,9 · 0,85 = 377,0 kN",
            "Presjek zone 1", "Presjek zone 2", "Interakcijski dijagram N-M, zona 1",
            "Interakcijski dijagram N-M, zona 2", LATERAL_FORCE_NOTE,
            "presjek ostaje neraspucan (σct ≤ fctm)"],
        "absent": ["NEKE PROVJERE", "Razred DCL"],
        "rows": TITLE_ROWS + [PASSED, r"^\s*GSN\s+Savijanje s uzdužnom silom, zona 1 .*\sDA$"],
    },
    "dcl_rucno": {
        "label": "Z1",
        "texts": TRACED + ["Razred duktilnosti DCL: q = q0 = 1,50",
                           "Unutarnje sile preuzete iz vlastitog modela (ručni unos, vrijednosti "
                           "već reducirane faktorom ponašanja).", "NE [kN]", "VEd [kN]",
                           "Razred DCL: primjenjuju se pravila HRN EN 1992-1-1 bez dodatnih "
                           "zahtjeva za lokalnu duktilnost."],
        "absent": ["Napomena", "Metoda bočnih sila: Fb", "Visina kritičnog područja", "μφ"],
        "rows": TITLE_ROWS + [PASSED],
    },
    "visoki": {
        "label": "Z1",
        "texts": TRACED + CONFINEMENT + [LATERAL_FORCE_NOTE],
        "absent": ["Sve provjere zadovoljavaju."],
        "rows": [r"^\s*Rezultat\s+NEKE PROVJERE NE ZADOVOLJAVAJU - broj neispunjenih provjera: "
                 r"27 od \d+,",
                 r"^\s*Neispunjeno\s+Međukatni pomak, etaža 16 drν ≤ granica: 15,03 / 15,00 mm "
                 r"\(1,002\)$",
                 r"^\s*Ostale neispunjene provjere \(još 22\): poglavlje 8\.$"] +
                [rf"^\s*Potres\s+Međukatni pomak, etaža {i} drν ≤ granica .*\sNE$"
                 for i in range(16, 41)],
    },
    "korisnik": {
        "label": "Z_{1}@",
        "texts": [],
        "absent": ["Z1Ø", "Z1@"],
        "rows": [r"^\s*Projekt\s+Zgrada \{A\} \\ 2 @ uglu$",
                 r"^\s*Građevina\s+Čakovec, Ćirilova, Đakovo, Šibenik, Žitnjak: čćđšž$",
                 r"^\s*Projektant\s+Ana Perić, dipl\. ing\. građ\. \(ana@ured\.hr\)$", PASSED],
    },
}


# A page of the report holds more lines than its running head, its page number and a stray
# row or two.
FEWEST_LINES = 5


def check_no_orphans(name, pdf, pages):
    """No A4 page holds only a few stray lines, and no chapter heading ends a page."""
    failures = []
    headings = {squeeze(c) for c in CHAPTERS}
    for number in pages:
        lines = [squeeze(l) for l in page_text(pdf, number, layout=True).splitlines()]
        lines = [l for l in lines if l]
        if len(lines) < FEWEST_LINES and number != pages[-1]:
            failures.append(f"{name}: page {number} holds only {lines}")
        alone = [l for l in lines[-2:] if l in headings]
        if alone:
            failures.append(f"{name}: page {number} ends with the heading {alone[0]}")
    return failures


def check_pages(name, pdf, outer_texts):
    """Page sizes, with no orphan; the A3 pages hold the drawing's sheets at 1:1 and chapter 9
    follows them in A4."""
    sizes = page_sizes(pdf)
    landscape, failures = sheet_pages(name, sizes)
    if failures:
        return failures
    portrait = [n for n, size in enumerate(sizes, 1) if is_size(size, A4_PORTRAIT)]
    failures += check_no_orphans(name, pdf, portrait)
    for a3 in landscape:
        if "NACRTARMATUREZIDA" not in squeeze(page_text(pdf, a3)):
            failures.append(f"{name}: the A3 page {a3} lacks the drawing's title block")
    if name == "primjer":
        failures += check_true_scale(name, pdf, landscape[0], outer_texts)
    after = landscape[-1] + 1
    if not squeeze(page_text(pdf, after)).startswith(squeeze(CHAPTERS[-1])):
        failures.append(f"{name}: page {after} after the A3 pages does not begin chapter 9")
    return failures


def check_texts(name, pdf, expected):
    failures = []
    text = squeeze(page_text(pdf))
    first_page = squeeze(page_text(pdf, 1))
    for wanted in title(expected["label"]):
        if squeeze(wanted) not in first_page:
            failures.append(f"{name}: page 1 lacks {wanted!r}")
    failures += chapters_in_order(name, text)
    for wanted in expected["texts"]:
        if squeeze(wanted) not in text:
            failures.append(f"{name}: lacks {wanted!r}")
    for unwanted in expected["absent"]:
        if squeeze(unwanted) in text:
            failures.append(f"{name}: holds {unwanted!r}")
    lines = page_text(pdf, layout=True).splitlines()
    for row in expected["rows"]:
        if not any(re.search(row, line) for line in lines):
            failures.append(f"{name}: no row matching {row!r}")
    return failures


def main():
    work = write_samples(sys.argv[1], sys.argv[2])
    outer_texts = sheet_texts(work)
    rtfs = [work / f"{name}.rtf" for name in REPORTS]
    # LibreOffice writes its PDF beside the report's own; a folder of its own keeps them apart.
    converted = work / "libreoffice"
    converted.mkdir()
    pdfs = convert_to_pdf(rtfs, converted)

    failures = []
    for (name, expected), pdf in zip(REPORTS.items(), pdfs):
        failures += check_pages(name, pdf, outer_texts)
        failures += check_texts(name, pdf, expected)
    if failures:
        sys.exit("\n".join(failures))
    print(f"LibreOffice read {len(pdfs)} reports in {work}: pages, chapters and texts as expected")


if __name__ == "__main__":
    main()
