"""Shared by the word-processor checks: RTF files converted to PDF by LibreOffice Writer
(headless, with a profile of its own) and read back with poppler's pdfinfo and pdftotext."""
import pathlib
import re
import shutil
import subprocess
import sys

# Page sizes in points: A4 portrait and A3 landscape.
A4_PORTRAIT = (595.3, 841.9)
A3_LANDSCAPE = (1190.6, 841.9)
# The chapter headings of the report.
CHAPTERS = ["1. Ulazni podaci", "2. Karakteristični učinci",
            "3. Potresni proračun (HRN EN 1998-1)", "4. Odabrana armatura",
            "5. Granično stanje nosivosti", "6. Lokalna duktilnost rubnih elemenata",
            "7. Granično stanje uporabljivosti", "8. Pregled provjera", "9. Iskaz materijala"]
# Points per millimetre.
MM = 72 / 25.4


def run(args, timeout=300, binary=False):
    """Runs a command and returns its output (text, or bytes when `binary`); ends the check when
    the command fails."""
    result = subprocess.run(args, capture_output=True, text=not binary, timeout=timeout)
    if result.returncode != 0:
        sys.exit(f"{args[0]} failed ({result.returncode}):\n{result.stdout!r}{result.stderr!r}")
    return result.stdout


def squeeze(text):
    """The text without white space: subscripts and table cells may be split by the extraction."""
    return re.sub(r"\s+", "", text)


def convert_to_pdf(rtf_paths, work):
    """Converts the RTF files to PDF in `work` in one LibreOffice run; returns the PDF paths."""
    run(["soffice", f"-env:UserInstallation=file://{work}/profile", "--headless",
         "--convert-to", "pdf", "--outdir", str(work)] + [str(p) for p in rtf_paths])
    pdfs = [work / (p.stem + ".pdf") for p in rtf_paths]
    for pdf in pdfs:
        if not pdf.exists():
            sys.exit(f"LibreOffice wrote no {pdf.name}")
    return pdfs


def page_sizes(pdf):
    """The (width, height) in points of every page, in page order."""
    pages = int(re.search(r"^Pages:\s+(\d+)", run(["pdfinfo", str(pdf)]), re.M).group(1))
    info = run(["pdfinfo", "-f", "1", "-l", str(pages), str(pdf)])
    return [(float(w), float(h)) for w, h in
            re.findall(r"^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+)", info, re.M)]


def is_size(size, expected):
    return abs(size[0] - expected[0]) <= 1 and abs(size[1] - expected[1]) <= 1


def sheet_pages(name, sizes):
    """The pages of the drawing's sheets: one or more A3 landscape pages in a row, followed by
    A4 portrait ones and among them only; with the failures when the sizes are not so."""
    a3 = [n for n, size in enumerate(sizes, 1) if is_size(size, A3_LANDSCAPE)]
    a4 = [n for n, size in enumerate(sizes, 1) if is_size(size, A4_PORTRAIT)]
    if (not a3 or a3 != list(range(a3[0], a3[0] + len(a3)))
            or len(a4) != len(sizes) - len(a3)):
        return a3, [f"{name}: page sizes {sizes}, not A3 landscape pages in a row among A4 "
                    "portrait"]
    if a3[-1] == len(sizes):
        return a3, [f"{name}: an A3 page is the last one"]
    return a3, []


def page_text(pdf, page=None, layout=False):
    """The text of one page (1-based), or of the whole document; with `layout` a table row
    stays on one line."""
    pages = [] if page is None else ["-f", str(page), "-l", str(page)]
    return run(["pdftotext"] + (["-layout"] if layout else []) + pages + [str(pdf), "-"])


def word_positions(pdf, page):
    """(word, xMin) of every word of a page, in points."""
    bbox = run(["pdftotext", "-bbox", "-f", str(page), "-l", str(page), str(pdf), "-"])
    return [(w, float(x)) for x, w in re.findall(r'<word xMin="([\d.]+)"[^>]*>([^<]*)</word>',
                                                 bbox)]


def sheet_texts(work):
    """(x [mm], text) of the drawing sheet's outer texts that report_sample wrote to nacrt.txt."""
    texts = []
    for line in (work / "nacrt.txt").read_text(encoding="utf-8").splitlines():
        x, _, text = line.split(" ", 2)
        texts.append((float(x), text))
    return texts


def check_true_scale(name, pdf, page, texts):
    """The sheet's outer texts stand where the drawing puts them, at 1:1 from the page's left
    edge, so the sheet is on paper at its true size and scale."""
    failures = []
    words = word_positions(pdf, page)
    for x_mm, text in texts:
        first = text.split()[0]
        xs = [x for w, x in words if w == first]
        if not any(abs(x - x_mm * MM) <= 1.5 for x in xs):
            failures.append(f"{name}: page {page}: '{first}' at {xs} pt, not at "
                            f"{x_mm * MM:.1f} pt ({x_mm} mm at 1:1)")
    return failures


def chapters_in_order(name, text):
    """Failures unless the chapter headings stand in `text` (white space removed) in order."""
    failures = []
    position = 0
    for chapter in CHAPTERS:
        found = text.find(squeeze(chapter), position)
        if found < 0:
            failures.append(f"{name}: no {chapter!r} after the chapters before it")
        else:
            position = found
    return failures


def write_samples(sample, folder):
    """Runs the sample program into an emptied work folder; returns the folder."""
    work = pathlib.Path(folder).resolve()
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    run([sample, str(work)])
    return work
