#!/usr/bin/python3
# Makes the program's own narrowed text faces, resources/fonts/StrovicShell*.ttf
# and StrovicScript.ttf, which stand in for "MS Shell Dlg 2" and "Palace
# Script MT" on machines without them.
#
# Carlito (the Calibri widths) sets nearly every text of the windows within
# its room, but the explore window's link "translate.example" needs 109
# pixels at 11 pt where the form gives it 101, and no free dialog sans is
# narrower: so "Strovic Shell" is Carlito drawn 92 per cent as wide,
# letters, spacing and kerning alike, which keeps its height, its weight and
# its look at the small sizes the form uses. Palace Script MT is a narrow copperplate script
# with a small lower case; Dancing Script, the free script nearest in kind,
# is much wider and its oblique "s" runs out of the Fonts panel's caption, so
# "Strovic Script" is Dancing Script drawn 85 per cent as wide.
#
# Only the characters a window can show are kept (Latin, Cyrillic, the
# common punctuation and signs), and the hinting is left out: the program
# draws with light hinting, which fits outlines to the pixel grid by itself.
#
#   tools/fontgen/make_narrow_fonts.py [output-dir]
#
# Needs Debian's python3-fonttools, fonts-crosextra-carlito and
# fonts-dancingscript. The output is committed; building the program does not
# run this. Both sources are under the SIL Open Font License 1.1, which asks
# a changed font to take a name other than its Reserved Font Name.

import os
import sys

from fontTools import subset
from fontTools.pens.t2CharStringPen import T2CharStringPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

CARLITO = "/usr/share/fonts/truetype/crosextra/Carlito-%s.ttf"
DANCING = "/usr/share/fonts/opentype/dancingscript/DancingScript-Regular.otf"

# (output file, source, family, style, width factor)
FONTS = [
    ("StrovicShell.ttf", CARLITO % "Regular", "Strovic Shell", "Regular", 0.92),
    ("StrovicShell-Bold.ttf", CARLITO % "Bold", "Strovic Shell", "Bold", 0.92),
    ("StrovicShell-Italic.ttf", CARLITO % "Italic", "Strovic Shell", "Italic", 0.92),
    ("StrovicShell-BoldItalic.ttf", CARLITO % "BoldItalic", "Strovic Shell", "Bold Italic", 0.92),
    ("StrovicScript.otf", DANCING, "Strovic Script", "Regular", 0.85),
]

KEPT = (
    list(range(0x20, 0x7F))       # Basic Latin
    + list(range(0xA0, 0x180))    # Latin-1, Latin Extended-A
    + list(range(0x400, 0x460))   # Cyrillic
    + list(range(0x2010, 0x2027)) # dashes, quotes, bullets, ellipsis
    + [0x2030, 0x2039, 0x203A, 0x20AC, 0x20BD, 0x2116, 0x2122]
)


def keep_only(font):
    options = subset.Options()
    options.hinting = False
    options.desubroutinize = True
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.recalc_bounds = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=KEPT)
    subsetter.subset(font)


def narrow_glyf(font, factor):
    glyf = font["glyf"]
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        if glyph.isComposite():
            for component in glyph.components:
                component.x = round(component.x * factor)
        elif glyph.numberOfContours > 0:
            glyph.coordinates.scale((factor, 1))
            glyph.coordinates.toInt()
        glyph.recalcBounds(glyf)


def narrow_cff(font, factor):
    top = font["CFF "].cff.topDictIndex[0]
    glyph_set = font.getGlyphSet()
    strings = top.CharStrings
    for name in font.getGlyphOrder():
        old = strings[name]
        private = old.private
        width = round(font["hmtx"][name][0] * factor)
        pen = T2CharStringPen(width - private.nominalWidthX, glyph_set)
        glyph_set[name].draw(TransformPen(pen, (factor, 0, 0, 1, 0, 0)))
        new = pen.getCharString(private=private, globalSubrs=old.globalSubrs)
        strings[name] = new
    top.FontBBox = [round(top.FontBBox[0] * factor), top.FontBBox[1],
                    round(top.FontBBox[2] * factor), top.FontBBox[3]]


def narrow_positions(table, factor, seen=None):
    """Scales every horizontal placement, advance and anchor of a layout table."""
    if seen is None:
        seen = set()
    if id(table) in seen:
        return
    seen.add(id(table))
    if isinstance(table, list):
        for item in table:
            narrow_positions(item, factor, seen)
        return
    if not hasattr(table, "__dict__"):
        return
    for attr in ("XAdvance", "XPlacement", "XCoordinate"):
        value = getattr(table, attr, None)
        if isinstance(value, int):
            setattr(table, attr, round(value * factor))
    for attr, value in list(vars(table).items()):
        if attr in ("XAdvance", "XPlacement", "XCoordinate"):
            continue
        if isinstance(value, (list, object)) and not isinstance(value, (int, float, str, bytes)):
            narrow_positions(value, factor, seen)


def rename(font, family, style):
    name = font["name"]
    full = family if style == "Regular" else "%s %s" % (family, style)
    ps = family.replace(" ", "") + "-" + style.replace(" ", "")
    # Typographic names, descriptions and sample texts of the source go:
    # they name the source's family.
    name.names = [r for r in name.names if r.nameID in (0, 7, 8, 9, 11, 12, 13, 14)]
    for platform in ((3, 1, 0x409), (1, 0, 0)):
        name.setName(family, 1, *platform)
        name.setName(style, 2, *platform)
        name.setName("%s %s" % (ps, "Strovic-Typing"), 3, *platform)
        name.setName(full, 4, *platform)
        name.setName("Version 1.0", 5, *platform)
        name.setName(ps, 6, *platform)
    copyright = name.getDebugName(0) or ""
    for platform in ((3, 1, 0x409), (1, 0, 0)):
        name.setName(copyright + " Narrowed for Strovic-Typing.", 0, *platform)
    if "CFF " in font:
        cff = font["CFF "].cff
        cff.fontNames = [ps]
        top = cff.topDictIndex[0]
        top.FamilyName = family
        top.FullName = full
        top.Weight = "Regular"


def build(file_name, source, family, style, factor, out_dir):
    # The source's dates are kept, so that running this again makes the same
    # bytes.
    font = TTFont(source, recalcTimestamp=False)
    keep_only(font)
    if "glyf" in font:
        narrow_glyf(font, factor)
    else:
        narrow_cff(font, factor)
    hmtx = font["hmtx"]
    for name, (advance, lsb) in list(hmtx.metrics.items()):
        if "glyf" in font:
            lsb = font["glyf"][name].xMin if font["glyf"][name].numberOfContours else 0
        else:
            lsb = round(lsb * factor)
        hmtx[name] = (round(advance * factor), lsb)
    for tag in ("GPOS",):
        if tag in font:
            narrow_positions(font[tag].table, factor)
    if "kern" in font:
        for table in font["kern"].kernTables:
            for pair in table.kernTable:
                table.kernTable[pair] = round(table.kernTable[pair] * factor)
    font["OS/2"].recalcAvgCharWidth(font)
    rename(font, family, style)
    font.save(os.path.join(out_dir, file_name))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources", "fonts")
    for file_name, source, family, style, factor in FONTS:
        build(file_name, source, family, style, factor, out_dir)


if __name__ == "__main__":
    main()
