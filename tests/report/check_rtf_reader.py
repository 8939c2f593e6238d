#!/usr/bin/python3
"""Opens the sample report of rtf_sample in LibreOffice Writer (headless, converted to PDF) and
reads the PDF back with poppler: the texts with their Croatian letters and symbols, the page
count, and the page sizes (A4 portrait, one A3 landscape page, A4 portrait again).

Usage: check_rtf_reader.py SAMPLE_EXECUTABLE WORK_FOLDER
"""
import pathlib
import shutil
import sys

from pdf_reader import (A3_LANDSCAPE, A4_PORTRAIT, convert_to_pdf, is_size, page_sizes,
                        page_text, run, squeeze)

# Texts each page must hold, compared with all white space removed (subscripts and table cells
# may be split by the text extraction).
EXPECTED = {
    1: ["PRORAČUN ARMIRANOBETONSKOG ZIDA", "Zid Z1", "1. Ulazni podaci",
        "Građevina: čćžšđ ČĆŽŠĐ", "γc = 1,50", "γs = 1,15", "σs ≤ 0,8 fyk", "μφ ≥ 1",
        "As = 8,04 cm2", "Δ Σ · × → √ ≈ α β δ ε θ λ ν ρ ω ψ", "Ø16/15.",
        "1.1 Geometrija i materijali", "Veličina", "Vrijednost", "Duljina zida lw", "4,00",
        "Debljina zida bw", "Napomena", "Slika 1. Shema zida i opterećenja",
        "1,00", "16 Građevina", "Z1 - proračun zida - stranica 1 od 4"],
    # The sheet covers its page at 1:1: the page has no footer.
    2: ["NACRT ARMATURE ZIDA"],
    3: ["9. Iskaz materijala", "Znakovi izvan kodne stranice: Ω ≠ ∞ ✓ 😀 kraj.",
        "Poz.", "Ø [mm]", "Šipka pozicije 1", "Z1 - proračun zida - stranica 3 od 4"],
    # The table runs on over the page break. LibreOffice 7.4 does not repeat an RTF heading
    # row (\trhdr) at the top of the next page, so the heading is not looked for here.
    4: ["Šipka pozicije 100", "Kraj izvještaja.",
        "Z1 - proračun zida - stranica 4 od 4"],
}
SIZES = {1: A4_PORTRAIT, 2: A3_LANDSCAPE, 3: A4_PORTRAIT, 4: A4_PORTRAIT}


def main():
    sample, work = sys.argv[1], pathlib.Path(sys.argv[2]).resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    rtf = work / "sample.rtf"
    run([sample, str(rtf)])
    [pdf] = convert_to_pdf([rtf], work)

    failures = []
    sizes = page_sizes(pdf)
    pages = len(sizes)
    if pages != len(EXPECTED):
        failures.append(f"{pages} pages instead of {len(EXPECTED)}")

    for number, size in enumerate(sizes, 1):
        expected = SIZES.get(number)
        if expected and not is_size(size, expected):
            failures.append(f"page {number} is {size[0]} x {size[1]} pt, not {expected}")

    for page, texts in EXPECTED.items():
        text = page_text(pdf, page)
        for wanted in texts:
            if squeeze(wanted) not in squeeze(text):
                failures.append(f"page {page} lacks {wanted!r}")

    if failures:
        sys.exit("\n".join(failures))
    print(f"LibreOffice read {rtf}: {pages} pages, texts and page sizes as expected")


if __name__ == "__main__":
    main()
