/*
 * Draws text with the graphics module's current font, colour and scale, left-aligned, centred or
 * right-aligned, with or without a drop shadow, and breaks text into lines. The aligned functions
 * work out the left edge, round it if asked, then go through DrawPlainOrShadowed. Shadowed drawing
 * saves the blend mode, switches to alpha blending, draws the shadow and then the text in the
 * caller's colour, and restores the blend. SplitLines and the wrap functions prepare the lines
 * that DrawTextLinesWithShadow and the story pages draw.
 */
#include "resources/TextDraw.h"

#include <cmath>

#include "media/Graphics.h"
#include "resources/BitmapFont.h"
#include "resources/LogicalScreen.h"

namespace {

// Halves round up: 2.5 gives 3 and -2.5 gives -2.
float Round(float v) { return std::floor(v + 0.5f); }

// The shadow, then the text, with the blend and colour already saved by the caller.
void DrawShadowedText(float x, float y, const std::string& text, const TTextShadowStyle& shadow, int r, int g,
                      int b) {
    SetColor(0, 0, 0);
    // The shadow fades with the text: a shadow Alpha of 0.5 under text at 0.8 is drawn at 0.4.
    SetAlpha(shadow.Alpha * shadow.TextAlpha);
    DrawText(text, x + shadow.X, y + shadow.Y);
    // The colour read beforehand is set again, so the text keeps the caller's colour.
    SetColor(r, g, b);
    SetAlpha(shadow.TextAlpha);
    DrawText(text, x, y);
}

void DrawPlainOrShadowed(const std::string& text, float x, float y, const TTextShadowStyle* shadow) {
    // Centre is 0 because each caller has already worked out the left edge.
    if (shadow) DrawTextWithShadow(x, y, text, *shadow, 0);
    else DrawText(text, x, y);
}

}  // namespace

void DrawTextWithShadow(float x, float y, const std::string& text, const TTextShadowStyle& shadow, int centre) {
    if (centre) x -= TextWidth(text) / 2.0f;
    // Alpha blending gives the shadow its transparency; the caller's blend mode is put back
    // afterwards.
    const int blend = GetBlend();
    SetBlend(ALPHABLEND);
    int r, g, b;
    GetColor(r, g, b);
    DrawShadowedText(x, y, text, shadow, r, g, b);
    SetBlend(blend);
}

void DrawTextLinesWithShadow(float x, float y, const std::vector<std::string>& lines, const TTextShadowStyle& shadow,
                             int centre, int lineHeight) {
    // A line height of 0 means the current font's height.
    if (lineHeight == 0) lineHeight = TextHeight();
    const int blend = GetBlend();
    SetBlend(ALPHABLEND);
    int r, g, b;
    GetColor(r, g, b);
    for (const auto& line : lines) {
        // Each line is centred on its own width.
        const float lineX = centre ? x - TextWidth(line) / 2.0f : x;
        DrawShadowedText(lineX, y, line, shadow, r, g, b);
        y += lineHeight;
    }
    SetBlend(blend);
}

void DrawTextLeft(const std::string& text, float x, float y, const TTextShadowStyle* shadow, int round) {
    if (round) {
        x = Round(x);
        y = Round(y);
    }
    DrawPlainOrShadowed(text, x, y, shadow);
}

void DrawTextCentred(const std::string& text, float x, float y, const TTextShadowStyle* shadow, int round) {
    float sx, sy;
    GetScale(sx, sy);
    // Width and height follow the current scale. With sy 1.5 and a 20-pixel font, y moves up by
    // (30 - 20) / 2 = 5, so the taller text stays centred on the unscaled line.
    float w = static_cast<float>(TextWidth(text));
    if (sx != 1.0f) w *= sx;
    if (sy != 1.0f) {
        const float h = static_cast<float>(TextHeight());
        y -= (h * sy - h) / 2.0f;
    }
    float left = x - w / 2.0f;
    if (round) {
        left = Round(left);
        y = Round(y);
    }
    DrawPlainOrShadowed(text, left, y, shadow);
}

void DrawTextRight(const std::string& text, float x, float y, const TTextShadowStyle* shadow, int round) {
    if (round) {
        x = Round(x);
        y = Round(y);
    }
    // x is rounded before the width is taken off, so the right edge lands on the rounded position.
    DrawPlainOrShadowed(text, x - TextWidth(text), y, shadow);
}

void DrawTextAligned(const std::string& text, float x, float y, const TTextShadowStyle* shadow, int alignment,
                     int round) {
    // Any alignment other than 0, 1 or 2 draws nothing.
    switch (alignment) {
        case 0: DrawTextLeft(text, x, y, shadow, round); break;
        case 1: DrawTextCentred(text, x, y, shadow, round); break;
        case 2: DrawTextRight(text, x, y, shadow, round); break;
        default: break;
    }
}

void DrawTextCentredX(const std::string& text, float y, const TTextShadowStyle* shadow, int round) {
    float sx, sy;
    GetScale(sx, sy);
    // Centred on the 800-pixel logical screen: a 200-pixel text at scale 1 starts at x = 300.
    float x = (ScreenWidth - TextWidth(text) * sx) / 2.0f;
    if (sy != 1.0f) {
        const float h = static_cast<float>(TextHeight());
        y -= (h * sy - h) / 2.0f;
    }
    if (round) {
        x = Round(x);
        y = Round(y);
    }
    DrawPlainOrShadowed(text, x, y, shadow);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits at each "\n" and drops a single "\r" before it. "a\r\n\nb" gives "a", "" and "b"; ""
    // gives no lines, and a final "\n" adds no empty line.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        std::size_t cut = end;
        if (cut > start && text[cut - 1] == '\r') --cut;
        lines.push_back(text.substr(start, cut - start));
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> WrapLines(const std::vector<std::string>& lines, float maxWidth,
                                   const TBitmapFont* bitmapFont, float scale) {
    // The width is scale times the width in the bitmap font, or in the current font when no bitmap
    // font is given.
    return WrapLinesMeasured(lines, maxWidth, [&](const std::string& s) {
        return scale * (bitmapFont ? static_cast<float>(bitmapFont->StringWidth(s)) : static_cast<float>(TextWidth(s)));
    });
}

std::vector<std::string> WrapLinesMeasured(const std::vector<std::string>& lines, float maxWidth,
                                           const std::function<float(const std::string&)>& measure) {
    std::vector<std::string> out;
    std::vector<std::string> words;
    for (const auto& line : lines) {
        // A run of spaces is one gap between words: none of the line's words is lost.
        words.clear();
        // Only spaces separate words, so tabs stay inside the words.
        for (std::size_t i = 0; i < line.size();) {
            const std::size_t space = line.find(' ', i);
            const std::size_t end = space == std::string::npos ? line.size() : space;
            if (end > i) words.push_back(line.substr(i, end - i));
            i = end + 1;
        }
        // A line with no words stays as one empty line, which keeps the gaps between paragraphs.
        if (words.empty()) {
            out.emplace_back();
            continue;
        }
        std::string current = words[0];
        // Greedy fill: with maxWidth 100, words of 40 pixels and a 10-pixel space, "aa bb"
        // measures 90 and fits, while "aa bb cc" measures 140. So "aa bb" is output and "cc"
        // starts the next line. A single word wider than maxWidth still gets a line of its own and
        // is never split.
        for (std::size_t w = 1; w < words.size(); ++w) {
            std::string candidate = current + " " + words[w];
            if (measure(candidate) > maxWidth) {
                out.push_back(current);
                current = words[w];
            } else {
                current = std::move(candidate);
            }
        }
        out.push_back(current);
    }
    return out;
}
