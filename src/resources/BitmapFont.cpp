/*
 * Loads a font drawn from pictures: the atlas comes from TAssets, and the ".fnt" text description
 * is parsed into parallel per-slot tables holding each glyph's atlas position, size, offsets and
 * advance. Codes below 256 index the tables directly. Higher codes take extra slots from 256 up
 * and are found by a linear search, and a missing code falls back to slot 0. Measuring and drawing
 * walk the UTF-8 text one code point at a time through SlotOf. With ChangeHandle set, Draw builds
 * up alignment in the shared HandleX/HandleY instead of moving the position, so callers must reset
 * the handle between lines, as DrawStringArray does.
 */
#include "resources/BitmapFont.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "media/Files.h"
#include "media/Graphics.h"
#include "media/Utf8.h"
#include "persistence/ErrorMessage.h"
#include "persistence/LoadWrappers.h"
#include "resources/Assets.h"
#include "resources/Color.h"
#include "resources/GameImage.h"

namespace {

// The highest Unicode code point; glyph ids and declared counts above it are refused.
constexpr double MAX_CODE_POINT = 0x10FFFF;

// rfind from position 0 can only match at the start, so the rest of the line is never scanned.
bool StartsWith(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

// The number in the `window` characters after the first `key` of the line, read up to the
// first character that is not part of a number; 0 when the key is missing.
double NumberAfter(const std::string& line, const std::string& key, std::size_t window) {
    // Only the first occurrence counts and only `window` characters are read. For example, key
    // "x=" in "char id=65 x=120 y=4" with window 4 gives "120 ", which reads as 120.
    const std::size_t at = line.find(key);
    if (at == std::string::npos) return 0.0;
    const std::string field = line.substr(at + key.size(), window);
    std::size_t end = 0;
    // A sign is taken only as the first character; strtod then sees only sign, digits and dots,
    // and an empty field gives 0.
    if (end < field.size() && (field[end] == '-' || field[end] == '+')) ++end;
    while (end < field.size() && (std::isdigit(static_cast<unsigned char>(field[end])) || field[end] == '.')) ++end;
    return std::strtod(field.substr(0, end).c_str(), nullptr);
}

// The loop ends only because NextCodePoint moves `i` past each code point it reads.
template <typename F>
void ForEachCode(const std::string& text, F&& f) {
    for (std::size_t i = 0; i < text.size();) f(media::NextCodePoint(text, i));
}

}  // namespace

std::shared_ptr<TBitmapFont> TBitmapFont::Create(TAssets& assets, const std::string& name, int yOffsetAdjust,
                                                 int autoDrawOffsetY) {
    auto font = std::make_shared<TBitmapFont>();
    // The atlas keeps its handle at the top left: glyphs are cut from it by their corners.
    const auto atlas = assets.Picture(TAssetRequest::Picture(name + ".png", 0).From(ResourceKind::Font));
    font->Image = atlas ? atlas->image : nullptr;
    // The description is opened by path from the font folder rather than through the asset cache,
    // so it is read again on every Create.
    const std::string description = assets.Registry().Path(ResourceKind::Font, name + ".fnt");
    const auto stream = ReadFileChecked(description);
    // An unreadable description still returns the font, with NumChars 0 and every table zero.
    if (!stream) return font;
    std::string text;
    while (!stream->Eof()) text += stream->ReadLine() + "\n";
    const std::string fault = font->ReadDescription(text, yOffsetAdjust);
    if (!fault.empty()) {
        // Loaded anyway it would draw nothing at all: say which file is wrong instead.
        ErrorMessage("Error loading file " + description + ": " + fault, 1);
        return font;
    }
    // This must follow ReadDescription, since it reads the yoffset of 'A' from the tables.
    if (autoDrawOffsetY) font->CalcDrawOffsetY();
    return font;
}

std::string TBitmapFont::ReadDescription(const std::string& text, int yOffsetAdjust) {
    // Resetting the counts makes high codes fill slots again from 256.
    NumChars = 0;
    NumExtraChars = 0;
    std::vector<std::string> lines;
    // Editors that save UTF-8 may put a byte-order mark before the first line.
    const bool bom = text.rfind("\xEF\xBB\xBF", 0) == 0;
    std::istringstream in(bom ? text.substr(3) : text);
    for (std::string line; std::getline(in, line);) {
        // CRLF files keep no '\r' at the end of their stored lines.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    std::size_t n = 0;
    // Past the last line this yields "", which has no keys, so every NumberAfter on it reads 0.
    auto next = [&]() -> std::string { return n < lines.size() ? lines[n++] : std::string(); };

    std::string line = next();
    // The first six characters are upper-cased, so "scaleF" and "ScaleF" both mark a scale line.
    std::string head = line.substr(0, 6);
    for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (head == "SCALEF") {
        // For example, "scaleF=0.5" gives 0.5; at most four characters of the number are read.
        ScaleFactor = line.find("scaleF=") != std::string::npos ? NumberAfter(line, "scaleF=", 4)
                                                                : NumberAfter(line, "ScaleF=", 4);
        // The negated comparison also rejects NaN. The scale goes back to 1.0 so that a font used
        // anyway measures at its natural size.
        if (!(ScaleFactor > 0.0) || !std::isfinite(ScaleFactor)) {
            ScaleFactor = 1.0;
            return "its scale '" + line + "' is not a number above 0";
        }
    } else {
        // Without a scale line the first line (normally "info") is still consumed. The next line
        // is then "common", which carries scaleW/scaleH.
        ScaleFactor = 1.0;
    }
    line = next();
    if (StartsWith(line, "info")) line = next();
    TextureW = NumberAfter(line, "scaleW=", 4);
    TextureH = NumberAfter(line, "scaleH=", 4);
    line = next();
    if (StartsWith(line, "page")) line = next();
    if (StartsWith(line, "chars")) {
        // The declared count is only range-checked; the tables grow from the id lines actually
        // read.
        const double declared = NumberAfter(line, "count=", 8);
        if (declared < 0 || declared > MAX_CODE_POINT) return "its glyph count '" + line.substr(0, 40) + "' is past the table";
        line = next();
    }

    // The current line is handled before the end test, so the last line of the file is still read.
    // Lines without an id, or with id 0, store nothing, which keeps slot 0 as the all-zero glyph
    // for unknown codes.
    for (;; line = next()) {
        if (StartsWith(line, "kerning")) break;
        const double id = NumberAfter(line, "id=", 8);
        // Codes beyond Unicode name no character; they must not grow the tables.
        if (id > 0 && id <= MAX_CODE_POINT) StoreGlyph(line, static_cast<int>(id), yOffsetAdjust);
        if (n >= lines.size()) break;
    }
    if (NumChars == 0) return "it describes no glyphs";
    return "";
}

void TBitmapFont::StoreGlyph(const std::string& line, int id, int yOffsetAdjust) {
    int slot = id;
    // High codes take the next extra slot in order of appearance. With ArraySize 406, the 151st
    // such glyph gets slot 406 and the tables grow to 506. A repeated high id takes a second slot
    // that FindChar never reaches.
    if (id >= 256) {
        slot = 256 + NumExtraChars;
        if (slot >= ArraySize) ExpandArrays();
        ++NumExtraChars;
    }
    ID[slot] = id;
    xPos[slot] = NumberAfter(line, "x=", 4);
    yPos[slot] = NumberAfter(line, "y=", 4);
    width[slot] = NumberAfter(line, "width=", 3);
    height[slot] = NumberAfter(line, "height=", 3);
    xOffset[slot] = NumberAfter(line, "xoffset=", 3);
    // `yOffsetAdjust` is added once here, so it shifts every glyph for every later draw and
    // measure.
    yOffset[slot] = NumberAfter(line, "yoffset=", 3) + yOffsetAdjust;
    xAdvance[slot] = NumberAfter(line, "xadvance=", 3);
    ++NumChars;
}

int TBitmapFont::SlotOf(char32_t code) const {
    if (code < 256) return static_cast<int>(code);
    return FindChar(code);
}

// Draw places a glyph's top at y + yoffset + DrawOffsetY. For 'A' with yoffset 12 this gives y +
// 0, so 'A' starts exactly at the drawing position.
void TBitmapFont::CalcDrawOffsetY() { DrawOffsetY = static_cast<int>(-yOffset[65]); }

// For example, a width of 200 with a limit of 150 gives 0.75; text that already fits keeps 1.0.
double TBitmapFont::CalcReducedScale(const std::string& text, double maxWidth) {
    const double w = StringWidth(text);
    return w > maxWidth ? maxWidth / w : 1.0;
}

long long TBitmapFont::CalcVRAM() const {
    if (!Image) return 0;
    return static_cast<long long>(NextPowerOfTwo(Image->width)) * 4 * NextPowerOfTwo(Image->height);
}

void TBitmapFont::ClearCurvature() { CurvatureWidth = CurvatureHeight = 0.0f; }

void TBitmapFont::SetCurvature(float curveWidth, float curveHeight) {
    CurvatureWidth = curveWidth;
    CurvatureHeight = curveHeight;
}

void TBitmapFont::ExpandArrays() {
    // All eight tables must stay ArraySize long, because one slot indexes all of them. The new
    // slots are zero-filled.
    for (auto* table : {&width, &height, &xAdvance, &xOffset, &yOffset, &xPos, &yPos}) table->resize(ArraySize + 100, 0.0);
    ID.resize(ArraySize + 100, 0);
    ArraySize += 100;
}

int TBitmapFont::FindChar(char32_t character) const {
    // This is a linear scan of the extra slots only, and the first match wins.
    for (int slot = 256; slot < 256 + NumExtraChars && slot < ArraySize; ++slot)
        if (ID[slot] == static_cast<int>(character)) return slot;
    return 0;
}

void TBitmapFont::Kill() { Image.reset(); }

void TBitmapFont::Precache() {
    if (Image) PrecacheImage(Image);
}

// This also clears ChangeHandle, so callers that keep handle mode must set it again.
void TBitmapFont::ResetHandle() {
    ChangeHandle = 0;
    HandleX = HandleY = 0;
    if (Image) SetImageHandle(Image, 0, 0);
}

double TBitmapFont::StringWidth(const std::string& text) const {
    double sum = 0;
    // Each code point adds its advance plus CharGap, and the one trailing gap is removed. For
    // example, advances 10 and 12 with a gap of 2 give 10+2+12+2-2 = 24, times ScaleFactor. The
    // graphics scale is not applied here.
    ForEachCode(text, [&](char32_t code) { sum += xAdvance[SlotOf(code)] + CharGap; });
    if (sum > 0) sum -= CharGap;
    return sum * ScaleFactor;
}

double TBitmapFont::StringHeight(const std::string& text) const {
    if (AccurateStringHeight) return StringHeightAccurate(text);
    double sum = 0;
    int counted = 0;
    // Glyphs of zero height, such as a space, are left out of both the sum and the count. For
    // example, "AB " with heights 10, 10 and 0 gives 20 / 1 = 20.
    ForEachCode(text, [&](char32_t code) {
        const double h = height[SlotOf(code)];
        if (h > 0) {
            sum += h;
            ++counted;
        }
    });
    // Dividing by one less than the count stretches the average into a line height; with a
    // single measured character that would divide by zero, so it counts as its own height.
    if (counted == 0) return 0.0;
    const double divisor = counted >= 2 ? counted - 1 : 1;
    return sum / divisor * ScaleFactor;
}

double TBitmapFont::StringHeightAccurate(const std::string& text) const {
    double best = 0;
    ForEachCode(text, [&](char32_t code) {
        const int slot = SlotOf(code);
        // This is the lowest extent below the drawing position of any glyph, using the same
        // yoffset plus DrawOffsetY that Draw applies; empty text gives 0.
        best = std::max(best, height[slot] + yOffset[slot] + DrawOffsetY);
    });
    return best * ScaleFactor;
}

double TBitmapFont::StringHeightVertical(const std::string& text) const {
    double sum = 0;
    ForEachCode(text, [&](char32_t code) {
        const int slot = SlotOf(code);
        // This mirrors Draw's vertical step: a space counts three quarters of its advance, and any
        // other character counts its height.
        sum += code == 32 ? 0.75 * xAdvance[slot] : height[slot];
    });
    return sum * ScaleFactor;
}

std::string TBitmapFont::TruncateString(const std::string& text, double maxWidth) const {
    // Compared with the limit itself, so that the result never measures wider than it.
    std::string result;
    // Whole code points are appended, so a multi-byte character is never split. If the first
    // character alone is too wide, the result is "".
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        media::NextCodePoint(text, i);
        const std::string candidate = result + text.substr(start, i - start);
        if (StringWidth(candidate) > maxWidth) break;
        result = candidate;
    }
    return result;
}

void TBitmapFont::Draw(const std::string& text, float x, float y, int centre, int right, int roundX, int roundY,
                       const TTextShadowStyle* shadowPass, int centreY, int vertical,
                       const std::vector<std::shared_ptr<TColor>>* colours) {
    // With no atlas (an unreadable picture) nothing is drawn and nothing changes.
    if (text.empty() || !Image) return;
    int savedR = 255, savedG = 255, savedB = 255;
    // The current colour is saved so the pass after the shadow draws in it again. The shadow's
    // alpha is its own alpha times the text alpha.
    if (shadowPass) {
        GetColor(savedR, savedG, savedB);
        SetColor(0, 0, 0);
        SetAlpha(shadowPass->Alpha * shadowPass->TextAlpha);
        x += shadowPass->X;
        y += shadowPass->Y;
    }
    float sx, sy;
    GetScale(sx, sy);
    // StringWidth already includes ScaleFactor, so alignment multiplies only by sx. Per-glyph
    // offsets need both scales, hence hx and hy.
    const double hx = sx * ScaleFactor, hy = sy * ScaleFactor;
    const double textWidth = StringWidth(text);
    if (!vertical) {
        // Alignment moves the position. For example, width 100 with sx 2 and `centre` moves x 100
        // left. Vertical centring uses TestString, so every line centres on the same height
        // whatever its letters.
        if (!ChangeHandle) {
            if (centre) x -= static_cast<float>(textWidth / 2 * sx);
            if (right) x -= static_cast<float>(textWidth * sx);
            if (centreY) y -= static_cast<float>(StringHeight(TestString) / 2 * sy);
        } else {
            if (centre) HandleX += textWidth / 2;
            if (right) HandleX += textWidth * sx;
            if (centreY) HandleY += StringHeight(TestString) / 2 * sy;
            // Each handle coordinate becomes itself times (2 − ScaleFactor); for example, 40 at
            // ScaleFactor 0.5 becomes 60.
            HandleX = HandleX + (HandleX - HandleX * ScaleFactor);
            HandleY = HandleY + (HandleY - HandleY * ScaleFactor);
        }
    }
    std::size_t colourIndex = 0;
    double before = 0;  // width of the characters drawn so far (curvature)
    int position = 0;
    // At most 256 code points are drawn; any further text is skipped.
    for (std::size_t i = 0; i < text.size() && position < 256; ++position) {
        const std::size_t start = i;
        const char32_t code = media::NextCodePoint(text, i);
        const int slot = SlotOf(code);
        double dx = x, dy = y;
        // In handle mode the position stays at x, y, and the glyph offsets go into the image
        // handle further down instead. Vertical text ignores yoffset so that glyphs stack by
        // height.
        if (!ChangeHandle) {
            dx = x + xOffset[slot] * hx;
            if (!vertical) dy = y + (yOffset[slot] + DrawOffsetY) * hy;
        }
        double dw = width[slot] * ScaleFactor, dh = height[slot] * ScaleFactor;
        if (vertical) {
            if (centre) dx -= dw / 2 * sx;
            if (right) dx -= dw * sx;
        }
        // `p` is the character's centre along the line in screen units, shifted so the text sits
        // centred or right-aligned within CurvatureWidth. With angle 180 and p at half of
        // CurvatureWidth, sin 90° = 1 lifts the glyph by the full CurvatureHeight; at either end
        // sin is 0.
        if (CurvatureHeight != 0.0f && CurvatureWidth != 0.0f) {
            const std::string character = text.substr(start, i - start);
            double p = before * sx + StringWidth(character) * sx / 2;
            if (centre) p += (CurvatureWidth - textWidth * sx) / 2;
            if (right) p += CurvatureWidth - textWidth * sx;
            dy += std::sin(p / CurvatureWidth * CurvatureAngle * M_PI / 180.0) * CurvatureHeight;
            before += StringWidth(character);
        }
        // Rounding is done only at a combined scale of exactly 1; scaled text keeps its fractions.
        if (roundX && hx == 1.0) {
            dx = std::floor(dx + 0.5);
            dw = std::floor(dw + 0.5);
        }
        if (roundY && hy == 1.0) {
            dy = std::floor(dy + 0.5);
            dh = std::floor(dh + 0.5);
        }
        // Character i takes colour i modulo the list size. A null entry keeps whatever colour is
        // already set, and the last colour applied stays set after the call.
        if (colours && !colours->empty()) {
            const auto& colour = (*colours)[colourIndex++ % colours->size()];
            if (colour) colour->Apply();
        }
        if (ChangeHandle)
            SetImageHandle(Image, static_cast<float>(HandleX - xOffset[slot]),
                           static_cast<float>(HandleY - yOffset[slot] - DrawOffsetY));
        // Empty glyphs such as spaces are not drawn but still advance.
        if (width[slot] > 0 && height[slot] > 0)
            DrawSubImageRect(Image, static_cast<float>(dx), static_cast<float>(dy), static_cast<float>(dw),
                             static_cast<float>(dh), static_cast<float>(xPos[slot]), static_cast<float>(yPos[slot]),
                             static_cast<float>(width[slot]), static_cast<float>(height[slot]));
        const double advance = xAdvance[slot] + CharGap;
        // In handle mode the handle moves left by the advance, which draws the next glyph that far
        // to the right of the same x.
        if (ChangeHandle) HandleX -= advance;
        if (!vertical) x += static_cast<float>(advance * hx);
        else y += static_cast<float>(code == 32 ? advance * hx * 0.75 : dh * sy);
    }
    if (shadowPass) {
        SetColor(savedR, savedG, savedB);
        // Alpha is set to the text alpha rather than the alpha from before the call, so the text
        // pass that follows is not faded as the shadow was.
        SetAlpha(shadowPass->TextAlpha);
    }
}

void TBitmapFont::DrawAligned(const std::string& text, float x, float y, int align, int roundX, int roundY,
                              const TTextShadowStyle* shadowPass,
                              const std::vector<std::shared_ptr<TColor>>* colours) {
    switch (align) {
        case 0: Draw(text, x, y, 0, 0, roundX, roundY, shadowPass, 0, 0, colours); break;
        case 1: Draw(text, x, y, 1, 0, roundX, roundY, shadowPass, 0, 0, colours); break;
        case 2: Draw(text, x, y, 0, 1, roundX, roundY, shadowPass, 0, 0, colours); break;
        case 3: Draw(text, x, y, 1, 0, roundX, roundY, shadowPass, 1, 0, colours); break;
        default: break;
    }
}

void TBitmapFont::DrawAlignedWithShadow(const std::string& text, float x, float y, int align,
                                        const TTextShadowStyle& shadow, int roundX, int roundY) {
    // The shadow is drawn first so the text covers it at the same position.
    DrawAligned(text, x, y, align, roundX, roundY, &shadow, nullptr);
    DrawAligned(text, x, y, align, roundX, roundY, nullptr, nullptr);
}

void TBitmapFont::DrawStringArray(const std::vector<std::string>& lines, float x, float y, int centre, int right,
                                  int roundX, int roundY, const TTextShadowStyle* shadow, int lineHeight,
                                  int centreVertically) {
    if (lineHeight == 0) lineHeight = static_cast<int>(StringHeight(TestString));
    float lineY = y;
    // For example, 3 lines of height 20 start 30 above y.
    if (centreVertically)
        lineY = y - std::floor(lineHeight * (lines.size() / 2.0f) + 0.5f);
    const double slant = std::tan(GetRotation() * M_PI / 180.0);
    const int handleMode = ChangeHandle;
    for (const auto& line : lines) {
        const float lineX = static_cast<float>(x - slant * (lineY - y));
        if (shadow) Draw(line, lineX, lineY, centre, right, roundX, roundY, shadow, 0, 0, nullptr);
        Draw(line, lineX, lineY, centre, right, roundX, roundY, nullptr, 0, 0, nullptr);
        // Draw leaves the handle built up from this line's alignment and advances, so it is
        // cleared before the next line. ResetHandle clears the mode flag too, so the flag is set
        // back.
        if (handleMode) {
            ResetHandle();
            ChangeHandle = 1;
        }
        lineY += lineHeight;
    }
}
