"""Shared by the word-processor checks: RTF files converted to PDF by LibreOffice Writer
(headless, with a profile of its own) and read back with poppler's pdfinfo and pdftotext."""
import re
import subprocess
import sys

# Page sizes in points: A4 portrait and A3 landscape.
A4_PORTRAIT = (595.3, 841.9)
A3_LANDSCAPE = (1190.6, 841.9)


def run(args, timeout=300):
    """Runs a command and returns its output; ends the check when the command fails."""
    result = subprocess.run(args, capture_output=True, text=True, timeout=timeout)
    if result.returncode != 0:
        sys.exit(f"{args[0]} failed ({result.returncode}):\n{result.stdout}{result.stderr}")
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


def page_text(pdf, page=None, layout=False):
    """The text of one page (1-based), or of the whole document; with `layout` a table row
    stays on one line."""
    pages = [] if page is None else ["-f", str(page), "-l", str(page)]
    return run(["pdftotext"] + (["-layout"] if layout else []) + pages + [str(pdf), "-"])
