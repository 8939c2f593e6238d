#!/usr/bin/python3
"""Renders DXF drawings to PNG images as ezdxf's drawing add-on shows them (with matplotlib): on
white paper, the sheets side by side at their true proportions, Arial's widths from Nimbus Sans;
a drawing of several A3 sheets also sheet by sheet. The test suite renders the sample sheets
with it; the README's pictures are made the same way:

    python3 tests/drawing/render_sheets.py docs \\
        build/tests/drawing/sample/primjer_nacrt.dxf build/tests/drawing/sample/zid40_nacrt.dxf

Usage: render_sheets.py OUT_DIR FILE.dxf...
  (writes OUT_DIR/NAME.png for FILE NAME.dxf, and NAME_1.png, NAME_2.png ... for its sheets)
"""
import os
import sys

import ezdxf
import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402 (after the backend is chosen)
from ezdxf.addons.drawing import Frontend, RenderContext  # noqa: E402
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend  # noqa: E402
from ezdxf.addons.drawing.properties import LayoutProperties  # noqa: E402
from ezdxf.tools import fonts  # noqa: E402

# The drawing's style names arial.ttf; Nimbus Sans has Arial's widths (fonts-urw-base35).
fonts.font_face_cache["arial.ttf"] = fonts.FontFace(ttf="arial.ttf", family="Nimbus Sans")

DPI = 120
MM_PER_INCH = 25.4
SHEET_WIDTH = 420  # A3 landscape [mm]


def save(fig, target, width, height):
    """Saves the figure and checks that the picture has the drawing's proportions."""
    fig.savefig(target, dpi=DPI, facecolor="white")
    size = plt.imread(target).shape
    expected = (int(height / MM_PER_INCH * DPI), int(width / MM_PER_INCH * DPI))
    if size[:2] != expected:
        print("FAIL:", target, "is", size[:2], "pixels, expected", expected)
        sys.exit(1)
    print("OK", target, size[1], "x", size[0])


def render(path, out_dir):
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    width, height = doc.header["$EXTMAX"][:2]
    fig = plt.figure()
    ax = fig.add_axes([0, 0, 1, 1])
    context = RenderContext(doc)
    context.set_current_layout(msp)
    paper = LayoutProperties.from_layout(msp)
    paper.set_colors("#ffffff")  # black lines and texts on white
    Frontend(context, MatplotlibBackend(ax)).draw_layout(msp, finalize=True,
                                                         layout_properties=paper)
    # The whole drawing, edge to edge, whatever its entities' extents and the add-on's margins;
    # then each of its sheets.
    stem = os.path.join(out_dir, os.path.splitext(os.path.basename(path))[0])
    ax.set_position([0, 0, 1, 1])
    ax.set_ylim(0, height)
    parts = [(stem + ".png", 0, width)]
    sheets = round(width / SHEET_WIDTH)
    if sheets > 1:
        parts += [("%s_%d.png" % (stem, p + 1), p * SHEET_WIDTH, SHEET_WIDTH)
                  for p in range(sheets)]
    for target, left, part_width in parts:
        fig.set_size_inches(part_width / MM_PER_INCH, height / MM_PER_INCH)
        ax.set_xlim(left, left + part_width)
        save(fig, target, part_width, height)
    plt.close(fig)


def main():
    out_dir = sys.argv[1]
    os.makedirs(out_dir, exist_ok=True)
    for path in sys.argv[2:]:
        render(path, out_dir)


main()
