#!/usr/bin/python3
# Makes the program's own symbol fonts, resources/fonts/Strovic*.ttf, which
# stand in for "Wingdings", "Wingdings 2", "Wingdings 3", "Webdings" and
# "Symbol" on machines without them. The form writes symbols as letters of
# those fonts ("Z" is a left arrow in Wingdings 3), so each font here puts, at
# every character code the windows use in that family, a glyph of the symbol
# the named font has at that code. Glyphs come from DejaVu Sans (Bitstream
# Vera licence, which allows changed copies under another name), turned,
# mirrored or scaled to fit, and a few are drawn here.
#
#   tools/fontgen/make_symbol_fonts.py [output-dir]
#
# Needs Debian's python3-fonttools and fonts-dejavu-core. The output is
# committed; building the program does not run this.

import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.reverseContourPen import ReverseContourPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
UPM = 2048
ASCENT = 1901
DESCENT = 483
SIDE = 80  # side bearing on each side of a glyph


class Source:
    def __init__(self, path):
        self.font = TTFont(path)
        self.glyphs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()

    def record(self, codepoint):
        pen = DecomposingRecordingPen(self.glyphs)
        self.glyphs[self.cmap[codepoint]].draw(pen)
        return pen


SOURCES = {}


def source(path):
    if path not in SOURCES:
        SOURCES[path] = Source(path)
    return SOURCES[path]


def bounds(recording):
    from fontTools.pens.boundsPen import BoundsPen
    pen = BoundsPen(None)
    recording.replay(pen)
    return pen.bounds


# --- drawn glyphs: polygons in font units, outer contours clockwise --------

def polygon(pen, points):
    pen.moveTo(points[0])
    for p in points[1:]:
        pen.lineTo(p)
    pen.closePath()


def rect(x0, y0, x1, y1):
    # clockwise in a y-up system
    return [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]


def rounded(x0, y0, x1, y1, r, clockwise=True):
    pts = [(x0, y0 + r), (x0, y1 - r), (x0 + r, y1), (x1 - r, y1), (x1, y1 - r), (x1, y0 + r), (x1 - r, y0), (x0 + r, y0)]
    return pts if clockwise else list(reversed(pts))


def draw_mouse(pen):
    # A three-button mouse seen from above: a rounded body, the line between
    # its buttons, the split under them and its cord.
    x0, x1, y0, y1, w = 360, 1240, -300, 1250, 110
    polygon(pen, rounded(x0, y0, x1, y1, 330))
    polygon(pen, rounded(x0 + w, y0 + w, x1 - w, y1 - w, 240, clockwise=False))
    polygon(pen, rect(x0 + w, 700, x1 - w, 700 + w))
    polygon(pen, rect(800 - w // 2, 700, 800 + w // 2, y1 - w))
    polygon(pen, rect(800 - w // 2, y1, 800 + w // 2, 1650))


def draw_hourglass(pen):
    # Two glass bulbs meeting at the waist between a top and a bottom plate.
    polygon(pen, rect(250, 1400, 1150, 1550))
    polygon(pen, rect(250, -150, 1150, 0))
    polygon(pen, [(350, 1400), (1050, 1400), (760, 700), (1050, 0), (350, 0), (640, 700)])


DRAWN = {"mouse": (draw_mouse, 1600), "hourglass": (draw_hourglass, 1400)}


# --- the fonts ---------------------------------------------------------------
# code -> (source font, Unicode code point of the glyph, mirrored) or a drawn
# glyph's name. The comment names the symbol the Windows font has there.

FONTS = {
    "StrovicWingdings": ("Strovic Wingdings", {
        "6": "hourglass",                      # hourglass
        "7": (DEJAVU, 0x2328, False),          # keyboard
        "8": "mouse",                          # three-button mouse
        "H": (DEJAVU, 0x261F, False),          # white hand pointing down
    }),
    "StrovicWingdings2": ("Strovic Wingdings 2", {
        "C": (DEJAVU, 0x261E, False),          # white hand pointing right
    }),
    "StrovicWingdings3": ("Strovic Wingdings 3", {
        "D": (DEJAVU, 0x21C6, False),          # left arrow over right arrow
        "Z": (DEJAVU, 0x27AD, True),           # white left arrow shaded below
        "[": (DEJAVU, 0x27AD, False),          # white right arrow shaded below
        "_": (DEJAVU, 0x27A9, False),          # white right arrow shaded right
        "`": (DEJAVU, 0x27AA, True),           # white left arrow shaded right
        "f": (DEJAVU, 0x2B05, False),          # left arrow
        "g": (DEJAVU, 0x27A1, False),          # right arrow
    }),
    "StrovicWebdings": ("Strovic Webdings", {
        "q": (DEJAVU, 0x21BB, False),          # circling arrows: random
        "s": (DEJAVU_BOLD, ord("?"), False),   # question mark
        # The Fonts panel shows "Fonts" in this face: pictograms of the
        # same kind (a building, a boat, a disc, a vehicle).
        "F": (DEJAVU, 0x2302, False),
        "o": (DEJAVU, 0x2693, False),
        "n": (DEJAVU, 0x25CF, False),
        "t": (DEJAVU, 0x2708, False),
    }),
    "StrovicSymbol": ("Strovic Symbol", {
        "\u00b7": (DEJAVU, 0x2022, False),     # bullet
    }),
}


def build(file_name, family, table, out_dir):
    order = [".notdef", "space"]
    cmap = {0x20: "space"}
    glyphs = {}
    advances = {}

    empty = TTGlyphPen(None)
    glyphs[".notdef"] = empty.glyph()
    advances[".notdef"] = (UPM // 2, 0)
    glyphs["space"] = TTGlyphPen(None).glyph()
    advances["space"] = (UPM // 3, 0)

    for char, spec in sorted(table.items()):
        name = "sym%04X" % ord(char)
        pen = TTGlyphPen(None)
        if isinstance(spec, str):
            draw, width = DRAWN[spec]
            draw(pen)
            advance = width
        else:
            path, codepoint, mirrored = spec
            rec = source(path).record(codepoint)
            xmin, _, xmax, _ = bounds(rec)
            advance = int(xmax - xmin) + 2 * SIDE
            if mirrored:
                # Mirroring turns every contour round; turn it back.
                rec.replay(ReverseContourPen(TransformPen(pen, (-1, 0, 0, 1, xmax + SIDE, 0))))
            else:
                rec.replay(TransformPen(pen, (1, 0, 0, 1, SIDE - xmin, 0)))
        glyphs[name] = pen.glyph()
        advances[name] = (advance, 0)
        order.append(name)
        cmap[ord(char)] = name

    fb = FontBuilder(UPM, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    metrics = {}
    glyf = fb.font["glyf"]
    for name in order:
        g = glyf[name]
        lsb = getattr(g, "xMin", 0) if g.numberOfContours else 0
        metrics[name] = (advances[name][0], lsb)
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    fb.setupNameTable({
        "familyName": family,
        "styleName": "Regular",
        "uniqueFontIdentifier": family.replace(" ", "") + "-Regular",
        "fullName": family,
        "psName": family.replace(" ", "") + "-Regular",
        "copyright": "Glyphs from DejaVu Sans: Copyright (c) 2003 by Bitstream, Inc.; "
                     "DejaVu changes are in public domain. Changed for Strovic-Typing.",
        "licenseDescription": "Bitstream Vera Fonts licence; see resources/fonts/LICENSE",
    })
    fb.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
                usWinAscent=ASCENT, usWinDescent=DESCENT, fsType=0,
                achVendID="STRV")
    fb.setupPost()
    fb.font["head"].created = fb.font["head"].modified = 0  # the same bytes on every run
    fb.save(os.path.join(out_dir, file_name + ".ttf"))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources", "fonts")
    os.makedirs(out_dir, exist_ok=True)
    for file_name, (family, table) in FONTS.items():
        build(file_name, family, table, out_dir)


if __name__ == "__main__":
    main()
