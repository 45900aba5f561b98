// quellmarch-bmfont: draws a small bitmap font (atlas N.png and description N.fnt in the
// common text layout) from an outline font file. The game ships no bitmap font; this one
// exercises the bitmap font reader in tests and on the visual check screen.
//
//   quellmarch-bmfont <font file> <pixel size> <output name>
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Each glyph holds its atlas cell (x, y, w, h), where that cell sits relative to the pen (xoffset,
// yoffset) and its advance. Glyphs with no ink keep w and h at 0.
struct Glyph {
    int id;
    std::string utf8;
    int x = 0, y = 0, w = 0, h = 0, xoffset = 0, yoffset = 0, xadvance = 0;
};

// Produces one to three bytes, so only codes below 0x10000 come out whole. For example, 0x0141
// gives 0xC0|5 = 0xC5, then 0x80|0x01 = 0x81.
std::string Utf8(int code) {
    std::string s;
    if (code < 0x80) {
        s += static_cast<char>(code);
    } else if (code < 0x800) {
        s += static_cast<char>(0xC0 | (code >> 6));
        s += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (code >> 12));
        s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (code & 0x3F));
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: quellmarch-bmfont <font file> <pixel size> <output name>\n");
        return 2;
    }
    const std::string fontFile = argv[1];
    const int size = std::atoi(argv[2]);
    const std::string out = argv[3];
    FT_Library library;
    FT_Face face;
    // atoi returns 0 for text that is not a number, so a bad size fails here together with an
    // unreadable font.
    if (size <= 0 || FT_Init_FreeType(&library) || FT_New_Face(library, fontFile.c_str(), 0, &face)) {
        std::fprintf(stderr, "quellmarch-bmfont: cannot read %s\n", fontFile.c_str());
        return 1;
    }
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);

    // Printable ASCII plus a few letters above 255, which go to the font's extra slots.
    std::vector<Glyph> glyphs;
    for (int code = 32; code < 127; ++code) glyphs.push_back({code, Utf8(code)});
    for (int code : {0x0141, 0x0152, 0x20AC}) glyphs.push_back({code, Utf8(code)});

    // All glyphs share one 256 x 256 page, with one pixel of padding between cells and at the page
    // edges.
    const int atlasW = 256, atlasH = 256, pad = 1;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, atlasW, atlasH);
    cairo_t* cr = cairo_create(surface);
    cairo_set_font_face(cr, cairoFace);
    cairo_set_font_size(cr, size);
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    // The ascent is rounded up. It becomes the description's base, and it turns cairo's
    // baseline-relative top into a top-relative yoffset.
    const int ascent = static_cast<int>(std::ceil(font.ascent));
    const int lineHeight = static_cast<int>(std::ceil(font.height));

    // Shelf packing: glyphs go left to right, and a new row starts below the tallest glyph of the
    // current row once the next glyph would pass the right edge.
    int penX = pad, penY = pad, rowH = 0;
    for (auto& g : glyphs) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, g.utf8.c_str(), &ext);
        g.xadvance = static_cast<int>(std::lround(ext.x_advance));
        if (ext.width <= 0 || ext.height <= 0) continue;  // a space: advance only
        // The ink box is floored and ceiled, then widened by one pixel on each side. For example,
        // x_bearing 0.4 and width 5.2 give left = -1 and w = ceil(5.6) + 1 - (-1) = 8.
        const int left = static_cast<int>(std::floor(ext.x_bearing)) - 1;
        const int top = static_cast<int>(std::floor(ext.y_bearing)) - 1;
        g.w = static_cast<int>(std::ceil(ext.x_bearing + ext.width)) + 1 - left;
        g.h = static_cast<int>(std::ceil(ext.y_bearing + ext.height)) + 1 - top;
        if (penX + g.w + pad > atlasW) {
            penX = pad;
            penY += rowH + pad;
            rowH = 0;
        }
        // A glyph that would run past the bottom stops the whole run rather than being clipped.
        if (penY + g.h + pad > atlasH) {
            std::fprintf(stderr, "quellmarch-bmfont: %d pixels do not fit a %dx%d atlas\n", size, atlasW, atlasH);
            return 1;
        }
        g.x = penX;
        g.y = penY;
        g.xoffset = left;
        // top is negative for ink above the baseline. For example, ascent 15 and y_bearing -11.3
        // give top -13 and yoffset 2.
        g.yoffset = ascent + top;
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        // Moving to (x - left, y - top) puts the text origin where the ink box's corner lands
        // exactly on (g.x, g.y).
        cairo_move_to(cr, g.x - left, g.y - top);
        cairo_show_text(cr, g.utf8.c_str());
        penX += g.w + pad;
        rowH = std::max(rowH, g.h);
    }
    cairo_surface_flush(surface);
    if (cairo_surface_write_to_png(surface, (out + ".png").c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "quellmarch-bmfont: cannot write %s.png\n", out.c_str());
        return 1;
    }
    // With no '/', find_last_of returns npos, and npos + 1 wraps to 0, so the whole name is kept.
    const std::string pngName = out.substr(out.find_last_of('/') + 1) + ".png";
    std::ofstream fnt(out + ".fnt", std::ios::binary);
    char line[256];
    std::snprintf(line, sizeof line, "info face=\"%s\" size=%d bold=0 italic=0 unicode=1 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n",
                  face->family_name ? face->family_name : "font", size);
    fnt << line;
    std::snprintf(line, sizeof line, "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0\n", lineHeight,
                  ascent, atlasW, atlasH);
    fnt << line;
    fnt << "page id=0 file=\"" << pngName << "\"\n";
    fnt << "chars count=" << glyphs.size() << "\n";
    for (const auto& g : glyphs) {
        std::snprintf(line, sizeof line,
                      "char id=%-4d x=%-4d y=%-4d width=%-3d height=%-3d xoffset=%-3d yoffset=%-3d xadvance=%-3d page=0  chnl=15\n",
                      g.id, g.x, g.y, g.w, g.h, g.xoffset, g.yoffset, g.xadvance);
        fnt << line;
    }
    fnt << "kernings count=0\n";
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    cairo_font_face_destroy(cairoFace);
    // The exit status reflects whether every write to the .fnt stream succeeded. The PNG was
    // already checked above.
    return fnt.good() ? 0 : 1;
}
