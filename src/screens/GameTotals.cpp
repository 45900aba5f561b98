/*
 * Lays out and animates the end-of-run totals. SetSlideLines measures labels and values in the
 * given font to place two centred columns, then gives each row a slide line that waits, slides in
 * from the left and rests. Draw follows each line's current x, drawing its label and the matching
 * value together so both columns move as one.
 */
#include "screens/GameTotals.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/Globals.h"
#include "media/Graphics.h"
#include "persistence/GameText.h"
#include "resources/ShippedFiles.h"
#include "resources/TextDraw.h"
#include "resources/TextShadowStyle.h"
#include "screens/LevelResults.h"

namespace {
constexpr int SLIDE_MS = 300, REST_MS = 500, ROW_DELAY_MS = 30;
}  // namespace

void TGameTotals::SetSlideLines(const TRunSummary& run, float frameMs, const TGameText* text,
                                const std::shared_ptr<TImageFont>& font) {
    Run = run;
    FrameMs = frameMs;
    Font = font;
    if (text) {
        const char* keys[3] = {"Score", "Gems Cleared", "Time"};
        // The label already held is the fallback, so a key missing from the table keeps it.
        for (int row = 0; row < 3; ++row) Labels[row] = text->FindOr(keys[row], Labels[row]);
    }
    SetImageFont(Font);
    int labelWidth = 0, valueWidth = 0;
    for (int row = 0; row < lines; ++row) {
        labelWidth = std::max(labelWidth, TextWidth(Labels[row]));
        valueWidth = std::max(valueWidth, TextWidth(Value(row)));
    }
    // Block width is the widest label, the gap and the widest value: labels 120 and values 90 wide
    // give w = 260, and on an 800-wide screen col1 = 270 and col2 = 440.
    w = labelWidth + colgap + valueWidth;
    valueWidth_ = valueWidth;
    SetImageFont(nullptr);
    h = lines * gap;
    col1 = (ScreenWidth - w) / 2;
    col2 = col1 + labelWidth + colgap;
    Lines.clear();
    for (int row = 0; row < lines; ++row) {
        std::shared_ptr<TSlideLine> line;
        if (row == 0) {
            line = Add(Labels[row], -w, 0, col1, 0, SLIDE_MS);
        } else {
            // Later rows wait at -w, off the left edge, 30 ms per row (row 2 waits 60 ms) before
            // sliding, so they arrive one after another.
            line = Add(Labels[row], -w, 0, -w, 0, ROW_DELAY_MS * row);
            line->AddPhaseSpecial(-w, 0, col1, 0, SLIDE_MS);
        }
        line->AddPhaseSpecial(col1, 0, col1, 0, REST_MS);
    }
    Start();
}

void TGameTotals::CentreVert() { StartY = (ScreenHeight - h) / 2; }

std::string TGameTotals::Grouped(long long n) {
    const bool negative = n < 0;
    std::string digits = std::to_string(negative ? -n : n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it, so "54321"
        // becomes "54,321".
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    if (negative) out.insert(out.begin(), '-');
    return out;
}

std::string TGameTotals::Value(int row) const {
    switch (row) {
    case 0: return Grouped(Run.Score);
    case 1: return Grouped(Run.TotalKills);
    default: return RunClockText(Run.TotalTimeTicks, FrameMs);
    }
}

void TGameTotals::Draw() {
    SetImageFont(Font);
    const TTextShadowStyle shadow{3, 3, 0.4f};
    int row = 0;
    for (const auto& line : Lines) {
        const float x = line->GetX();
        const float y = static_cast<float>(StartY + row * gap);
        // A line that has arrived glows once towards white. Labels in the parchment's gold,
        // values in white, both readable over the dimmed picture.
        float pulse = 0.0f;
        if (line->Active && line->CurrentPhase == line->TotalPhases - 1)
            pulse = std::sin(static_cast<float>(M_PI) * line->GetRatio());
        // pulse is 0 at both ends of the rest phase's ratio and 1 at its middle; a channel of 120
        // at pulse 0.5 becomes 187.
        const auto mix = [pulse](int c) { return static_cast<int>(c + (255 - c) * pulse); };
        SetColor(mix(255), mix(214), mix(120));
        DrawTextLeft(line->text, x, y, &shadow);
        SetColor(255, 255, 255);
        // The value's right edge rides with the label, at x plus the column offset plus the widest
        // value, so values stay right-aligned however far the line has slid.
        DrawTextRight(Value(row), x + col2 - col1 + valueWidth_, y, &shadow);
        ++row;
    }
    SetColor(255, 255, 255);
    SetImageFont(nullptr);
}
