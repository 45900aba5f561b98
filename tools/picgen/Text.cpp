/*
 * Renders text through cairo's FreeType backend. Face opens each Font's file on first use and
 * caches the FreeType face and the cairo font face in unlocked function-local statics, so
 * PrepareFonts must fill them before drawing runs on several threads. FontFor switches a whole
 * string to the fallback face when any of its characters is missing from the chosen face. Every
 * drawing function picks its face through FontFor and sets it with SelectFont. DrawTextCentred
 * shrinks the size until the text fits, then builds the shadow, outline and gradient fill from one
 * copied path. DrawParagraph wraps greedily and centres each line.
 */
#include "Text.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

// Absolute paths to installed files; an enum value with no case gives an empty string.
const char* FontFile(Font font) {
    switch (font) {
        case Font::Display: return "/usr/share/fonts/truetype/leckerli-one/LeckerliOne-Regular.ttf";
        case Font::Bold: return "/usr/share/fonts/truetype/averia-gwf/AveriaSerifGWF-Bold.ttf";
        case Font::Regular: return "/usr/share/fonts/truetype/averia-gwf/AveriaSerifGWF-Regular.ttf";
        case Font::Fallback: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    }
    return "";
}

namespace {
// The raw FreeType faces are kept beside the cairo faces because FontFor needs FT_Get_Char_Index
// on them.
std::map<Font, FT_Face>& FreeTypeFaces() {
    static std::map<Font, FT_Face> faces;
    return faces;
}

cairo_font_face_t* Face(Font font) {
    static FT_Library library = nullptr;
    static std::map<Font, cairo_font_face_t*> faces;
    // FreeType starts on the first call; if it fails, the process exits with status 1, as it does
    // when a font file cannot be opened.
    if (!library && FT_Init_FreeType(&library)) {
        std::fprintf(stderr, "FreeType failed to start\n");
        std::exit(1);
    }
    auto it = faces.find(font);
    if (it != faces.end()) return it->second;
    FT_Face face;
    if (FT_New_Face(library, FontFile(font), 0, &face)) {
        std::fprintf(stderr, "cannot open font %s (install it through scripts/packages/data-pictures.txt)\n",
                     FontFile(font));
        std::exit(1);
    }
    FreeTypeFaces()[font] = face;
    cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    faces[font] = cf;
    return cf;
}
}  // namespace

void PrepareFonts() {
    for (Font f : {Font::Display, Font::Bold, Font::Regular, Font::Fallback}) Face(f);
}

Font FontFor(Font font, const std::string& text) {
    // Called first so that the map lookup below finds an opened face instead of inserting a null
    // one.
    Face(font);
    FT_Face face = FreeTypeFaces()[font];
    for (std::size_t i = 0; i < text.size();) {
        // UTF-8 by hand: the lead byte says how many continuation bytes follow.
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        // Worked case: "ł" is 0xC5 0x82, so extra is 1, c starts as 0xC5 & 0x1F = 0x05, then
        // becomes (0x05 << 6) | 0x02 = 0x142.
        const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        // A sequence cut short at the end of the string uses only the bytes that are there.
        for (int k = 1; k <= extra && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3F);
        i += 1 + extra;
        // Control characters are not checked. Glyph index 0 means the face lacks the character,
        // and the whole string moves to the fallback face.
        if (c >= 0x20 && FT_Get_Char_Index(face, c) == 0) return Font::Fallback;
    }
    return font;
}

void SelectFont(cairo_t* cr, Font font, double size) {
    cairo_set_font_face(cr, Face(font));
    cairo_set_font_size(cr, size);
    // Unhinted outlines with grey antialiasing: the same shapes at every size and on every machine.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // cairo copies the options into the context, so they can be destroyed straight after.
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

double TextWidth(cairo_t* cr, const std::string& text, Font font, double size) {
    SelectFont(cr, FontFor(font, text), size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, text.c_str(), &ext);
    // The ink width, not the advance, measured in the same face that drawing would pick.
    return ext.width;
}

double DrawTextCentred(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& style,
                       double maxWidth) {
    double size = style.size;
    cairo_text_extents_t ext;
    for (;;) {
        SelectFont(cr, FontFor(style.font, text), size);
        cairo_text_extents(cr, text.c_str(), &ext);
        // Each pass cuts the size by 5% until the ink plus the outline on both sides fits. The
        // size < 6 check stops the loop even when maxWidth can never be met. Example:
        // LabelStyle(26) has an outline of 1.82, so 120 px of ink against a 100 px limit needs
        // 96.36 px or less; if the ink scales with the size, five passes reach about 92.8 px at
        // size 20.1.
        if (ext.width + style.outlineWidth * 2 <= maxWidth || size < 6) break;
        size *= 0.95;
    }
    // Centre the ink box, not the advance box, so the text sits optically in the middle.
    const double x = cx - ext.width / 2 - ext.x_bearing;
    const double y = cy - ext.height / 2 - ext.y_bearing;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text.c_str());
    // The glyph outline is built once and appended again for each layer; clearing the path
    // afterwards keeps the layers from piling up.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_new_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (style.shadowAlpha > 0) {
        // Cheap soft shadow: a few widening strokes of low alpha.
        for (int i = 3; i >= 1; --i) {
            cairo_save(cr);
            cairo_translate(cr, style.shadowOffset, style.shadowOffset);
            cairo_append_path(cr, path);
            SetColour(cr, Rgb{0.1, 0.05, 0.02}, style.shadowAlpha / 3);
            cairo_set_line_width(cr, style.outlineWidth * 2 + i * 2);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
    if (style.outlineWidth > 0) {
        cairo_append_path(cr, path);
        SetColour(cr, style.outline);
        // Twice the width, because the inner half of the stroke is later covered by the fill.
        cairo_set_line_width(cr, style.outlineWidth * 2);
        cairo_stroke(cr);
    }
    cairo_append_path(cr, path);
    // The gradient spans the ink box, which was centred on cy, so top and bottom map to the
    // letters' own height.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, cy - ext.height / 2, 0, cy + ext.height / 2);
    AddStop(fill, 0, style.top);
    AddStop(fill, 1, style.bottom);
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    cairo_path_destroy(path);
    cairo_restore(cr);
    // The returned size can be smaller than style.size after shrinking.
    return size;
}

void DrawTextPlain(cairo_t* cr, const std::string& text, double x, double y, Font font, double size, Rgb colour,
                   double alpha) {
    SelectFont(cr, FontFor(font, text), size);
    SetColour(cr, colour, alpha);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    // Clears the current point that cairo_show_text leaves behind.
    cairo_new_path(cr);
}

// One face is chosen for the whole paragraph and lines are measured by their advance. A single
// word wider than maxWidth still gets a line to itself. Empty text draws nothing and returns y
// unchanged; otherwise the result is y plus one lineHeight per line.
double DrawParagraph(cairo_t* cr, const std::string& text, double cx, double y, double maxWidth, Font font,
                     double size, double lineHeight, Rgb colour) {
    SelectFont(cr, FontFor(font, text), size);
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        cairo_text_extents_t ext;
        cairo_text_extents(cr, candidate.c_str(), &ext);
        if (ext.x_advance > maxWidth && !line.empty()) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty()) lines.push_back(line);
    SetColour(cr, colour);
    for (const auto& l : lines) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, l.c_str(), &ext);
        cairo_move_to(cr, cx - ext.x_advance / 2, y);
        cairo_show_text(cr, l.c_str());
        y += lineHeight;
    }
    cairo_new_path(cr);
    return y;
}
