/*
 * Lays a text out in the first offered font whose wrapped lines fit a box, then measures or draws
 * it. Set, Width and Draw make the block's font current only for their own work and clear it
 * before returning, since the wrapping, measuring and drawing routines all use the current image
 * font.
 */
#include "resources/WordBlock.h"

#include <algorithm>

#include "media/Graphics.h"
#include "media/ImageFont.h"
#include "resources/Assets.h"
#include "resources/ShippedFiles.h"
#include "resources/TextDraw.h"

TWordBlock TWordBlock::Set(const std::string& text, const std::vector<std::shared_ptr<TImageFont>>& sizes, float width,
                           float height, float lineGap) {
    TWordBlock block;
    for (const auto& font : sizes) {
        if (!font) continue;
        SetImageFont(font);
        block.Font = font;
        block.Lines = WrapLines(SplitLines(text), width);
        block.LineGap = static_cast<float>(font->Height()) * lineGap;
        // A word wider than the room stays whole on a line of its own, so the wrap alone does not
        // prove that the text fits.
        const bool narrow = std::all_of(block.Lines.begin(), block.Lines.end(),
                                        [width](const std::string& line) { return TextWidth(line) <= width; });
        // When no size fits, the layout of the last non-null font tried stays; when no font is
        // usable, Font stays null and Fits stays 0.
        block.Fits = narrow && block.Height() <= height ? 1 : 0;
        if (block.Fits) break;
    }
    SetImageFont(nullptr);
    return block;
}

int TWordBlock::Width() const {
    if (!Font) return 0;
    SetImageFont(Font);
    int widest = 0;
    for (const auto& line : Lines) widest = std::max(widest, TextWidth(line));
    SetImageFont(nullptr);
    return widest;
}

void TWordBlock::Draw(float cx, float top) const {
    if (!Font) return;
    SetImageFont(Font);
    float y = top;
    for (const auto& line : Lines) {
        DrawTextCentred(line, cx, y);
        y += LineGap;
    }
    SetImageFont(nullptr);
}

std::vector<std::shared_ptr<TImageFont>> GameFontsAt(std::initializer_list<int> pixels) {
    std::vector<std::shared_ptr<TImageFont>> fonts;
    for (int size : pixels) fonts.push_back(Assets().Font(TAssetRequest::Font(shipped::GameFont().name, size)));
    return fonts;
}
