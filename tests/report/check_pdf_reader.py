#!/usr/bin/python3
"""Reads the PDF reports of report_sample back with poppler: page sizes (A4 portrait, the
drawing sheets on A3 landscape pages at 1:1), every font embedded, the chapters in order and in
the outline, the verdict, traced values, the footer "stranica N od M" on every page, table
header rows on every page a table runs onto, failed rows in red, and user texts kept as typed.
It also reads the drawing sheet alone (nacrt.pdf) and renders the page images of the README
into WORK_FOLDER/docs.

Usage: check_pdf_reader.py SAMPLE_EXECUTABLE WORK_FOLDER
"""
import re
import sys

from pdf_reader import (A3_LANDSCAPE, CHAPTERS, chapters_in_order, check_true_scale, is_size,
                        page_sizes, page_text, run, sheet_pages, sheet_texts, squeeze,
                        write_samples)

# Traced values every report prints: the least eccentricity, the loads behind theta, the
# out-of-plane inputs, the serviceability column saying where each value governs.
TRACED = ["e0 = max(bw/30; 20 mm) = 20,0 mm", "Ptot [kN]", "Vtot [kN]",
          "λlim = 20ABC/√n (5.13N)", "Mjerodavno", "MEd [kNm/m]", "MRd [kNm/m]"]
# Chapter 6 of a DCM wall.
CONFINED = ["h0 = ", "bi = ", "αs = (1 - s/(2b0))(1 - s/(2h0)) =", "ρw = Vw/(b0h0s) ="]
PASSED = "Rezultat Sve provjere zadovoljavaju."

REPORTS = {
    "primjer": {
        "texts": TRACED + CONFINED + [
            PASSED, "10Ø14 po rubnom elementu", "b0 = 18,2 cm; h0 = 53,2 cm",
            "αs = (1 - s/(2b0))(1 - s/(2h0)) = 0,689",
            "presjek ostaje neraspucan (σct ≤ fctm)",
            "Mase etaža: mi = (Gilw + 25 kN/m3 · lwbw(hi + hi+1)/2 + φψ2,QQilw)/g + mdod,i",
            "0,0020 0,0020 0,995"],
        "failed": False,
    },
    "dcl_rucno": {
        "texts": TRACED + [PASSED, "Razred DCL: primjenjuju se pravila HRN EN 1992-1-1",
                           "NE [kN]", "VEd [kN]"],
        "absent": ["Mase etaža", "h0 = "],
        "failed": False,
    },
    "visoki": {
        "texts": TRACED + CONFINED + [
            "Rezultat NEKE PROVJERE NE ZADOVOLJAVAJU - broj neispunjenih provjera: 27 od",
            "Neispunjeno Međukatni pomak, etaža 16 drν ≤ granica: 15,03 / 15,00 mm (1,002)",
            "Ostale neispunjene provjere (još 22): poglavlje 8."],
        "failed": True,
    },
    "korisnik": {
        "texts": TRACED + [PASSED, "Zid Z_{1}@", "Projekt Zgrada {A} \\ 2 @ uglu",
                           "Građevina Čakovec, Ćirilova, Đakovo, Šibenik, Žitnjak: čćđšž",
                           "Projektant Ana Perić, dipl. ing. građ. (ana@ured.hr)",
                           "Z_{1}@ - proračun zida - stranica 1 od"],
        "failed": False,
    },
}

# Lines of the laid-out text: a table row of the storey tables or of the check list, and their
# header rows.
BODY_ROW = re.compile(r"^\s*(\d+\s+[-\d]|(GSN|GSU|Potres|Potres DCM|Geometrija)\s{2,}\S)")
HEADER_ROW = re.compile(r"^\s*(Etaža|Grupa|Zona|Poz\.)\s{2,}")


def pdf_fonts(pdf):
    """(name, embedded) of every font of the document."""
    lines = run(["pdffonts", str(pdf)]).splitlines()[2:]
    fonts = []
    for line in lines:
        fields = line.split()
        emb = [f for f in fields if f in ("yes", "no")]
        fonts.append((fields[0], emb[0] == "yes" if emb else False))
    return fonts


def outline_titles(pdf):
    """The titles of the PDF outline entries, in file order."""
    data = pdf.read_bytes()
    titles = []
    for m in re.finditer(rb"/Title ?(\((?:[^()\\]|\\.)*\)|<[0-9A-Fa-f]*>)", data):
        value = m.group(1)
        if value.startswith(b"<"):
            raw = bytes.fromhex(value[1:-1].decode())
            titles.append(raw[2:].decode("utf-16-be") if raw.startswith(b"\xfe\xff")
                          else raw.decode("latin-1"))
        else:
            titles.append(re.sub(rb"\\(.)", rb"\1", value[1:-1]).decode("latin-1"))
    return titles


def red_pixels(pdf, page):
    """The number of clearly red pixels of a page rendered at 30 dpi."""
    data = run(["pdftoppm", "-r", "30", "-f", str(page), "-l", str(page), str(pdf)],
               binary=True)
    match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", data)
    width, height = int(match.group(1)), int(match.group(2))
    pixels = data[match.end():match.end() + 3 * width * height]
    return sum(1 for k in range(0, len(pixels), 3)
               if pixels[k] > 150 and pixels[k + 1] < 90 and pixels[k + 2] < 90)


def check_pages(name, pdf, outer_texts):
    failures = []
    sizes = page_sizes(pdf)
    a3, failures = sheet_pages(name, sizes)
    if failures:
        return failures
    sheet = a3[0]
    if not squeeze(page_text(pdf, a3[-1] + 1)).startswith(squeeze(CHAPTERS[-1])):
        failures.append(f"{name}: page {a3[-1] + 1} after the sheets does not begin chapter 9")
    for page in a3:
        if "NACRTARMATUREZIDA" not in squeeze(page_text(pdf, page)):
            failures.append(f"{name}: the A3 page {page} lacks the drawing's title block")
    if name == "primjer":
        failures += check_true_scale(name, pdf, sheet, outer_texts)
    for number in range(1, len(sizes) + 1):
        if f"stranica{number}od{len(sizes)}" not in squeeze(page_text(pdf, number)):
            failures.append(f"{name}: page {number} lacks 'stranica {number} od {len(sizes)}'")
        lines = [line for line in page_text(pdf, number, layout=True).splitlines()
                 if line.strip()]
        if number > 1 and lines and BODY_ROW.match(lines[0]):
            failures.append(f"{name}: page {number} begins with a table row without its "
                            f"header: {lines[0].strip()!r}")
    return failures


def check_fonts(name, pdf):
    fonts = pdf_fonts(pdf)
    if not fonts:
        return [f"{name}: no fonts"]
    return [f"{name}: font {font} not embedded" for font, embedded in fonts if not embedded]


def check_texts(name, pdf, expected):
    failures = []
    text = squeeze(page_text(pdf))
    laid_out = squeeze(page_text(pdf, layout=True))
    failures += chapters_in_order(name, text)
    for wanted in expected["texts"]:
        if squeeze(wanted) not in text and squeeze(wanted) not in laid_out:
            failures.append(f"{name}: lacks {wanted!r}")
    for unwanted in expected.get("absent", []):
        if squeeze(unwanted) in text:
            failures.append(f"{name}: holds {unwanted!r}")
    titles = outline_titles(pdf)
    chapters = [t for t in titles if t in CHAPTERS]
    if chapters != CHAPTERS:
        failures.append(f"{name}: outline chapters {chapters}")
    if not any(t.startswith("Nacrt armature") for t in titles):
        failures.append(f"{name}: no outline entry for the drawing sheet")
    return failures


def check_failed_rows(name, pdf, expected):
    """The pages of chapter 8 show red rows exactly when checks fail."""
    pages = len(page_sizes(pdf))
    checks = [n for n in range(1, pages + 1)
              if re.search(r"^\s*(GSN|GSU|Potres|Geometrija)\s{2,}", page_text(pdf, n, True),
                           re.M) and "Grupa" in page_text(pdf, n)]
    red = [n for n in checks if red_pixels(pdf, n) > 50]
    if expected["failed"] and not red:
        return [f"{name}: no red rows on the check pages {checks}"]
    if not expected["failed"] and red:
        return [f"{name}: red on the check pages {red} although every check passes"]
    return []


def check_sheet(work, outer_texts):
    pdf = work / "nacrt.pdf"
    sizes = page_sizes(pdf)
    failures = []
    if len(sizes) != 1 or not is_size(sizes[0], A3_LANDSCAPE):
        failures.append(f"nacrt: page sizes {sizes}, not one A3 landscape page")
    failures += check_fonts("nacrt", pdf)
    failures += check_true_scale("nacrt", pdf, 1, outer_texts)
    return failures


def render_docs(work):
    """The README's page images: the worked example's title page, its chapters 5.3 to 7, its
    drawing sheet, and the first page and the failing checks of the forty-storey wall."""
    docs = work / "docs"
    docs.mkdir()
    primjer, visoki = work / "primjer.pdf", work / "visoki.pdf"

    def page_with(pdf, wanted):
        for n in range(1, len(page_sizes(pdf)) + 1):
            if squeeze(wanted) in squeeze(page_text(pdf, n)):
                return n
        sys.exit(f"{pdf.name}: no page with {wanted!r}")

    def render(pdf, page, name, dpi):
        run(["pdftoppm", "-png", "-singlefile", "-r", str(dpi), "-f", str(page), "-l", str(page),
             str(pdf), str(docs / name)])

    render(primjer, 1, "report-1-naslovna", 80)
    render(primjer, page_with(primjer, "6. Lokalna duktilnost"), "report-2-sljedivost", 80)
    render(primjer, page_with(primjer, "NACRT ARMATURE ZIDA"), "report-3-nacrt", 60)
    render(visoki, 1, "report-4-neuspjeh", 80)
    render(visoki, page_with(visoki, "Međukatni pomak, etaža 25"), "report-5-provjere", 80)


def main():
    work = write_samples(sys.argv[1], sys.argv[2])
    outer_texts = sheet_texts(work)

    failures = []
    for name, expected in REPORTS.items():
        pdf = work / f"{name}.pdf"
        failures += check_pages(name, pdf, outer_texts)
        failures += check_fonts(name, pdf)
        failures += check_texts(name, pdf, expected)
        failures += check_failed_rows(name, pdf, expected)
    failures += check_sheet(work, outer_texts)
    if failures:
        sys.exit("\n".join(failures))
    render_docs(work)
    print(f"poppler read {len(REPORTS)} reports and the sheet in {work}: pages, fonts, texts, "
          f"outline and colours as expected; page images in {work / 'docs'}")


if __name__ == "__main__":
    main()
