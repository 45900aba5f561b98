// What the Hint button shows on the board: a golden frame round each of the two gems of the
// move and a double arrow between them, pulsing while the gems lean towards each other
// (the gems' lean is drawn by the board). An item to click gets its frame alone.
#include <algorithm>
#include <cmath>
#include <vector>

#include "board/Board.h"
#include "rules/RulesLimits.h"
#include "board/GameGrid.h"
#include "media/Graphics.h"
#include "media/Degrees.h"
#include "screens/PlayScreen.h"
#include "resources/LogicClock.h"

namespace {
constexpr float FRAME_WIDTH = 4.0f;
constexpr float PULSE_MS = 750.0f;
constexpr float ARROW_HALF = 12.0f, ARROW_HEAD = 9.0f;

// A square ring just inside the cell at (x, y).
void CellFrame(float x, float y, float width) {
    const float s = static_cast<float>(CELL_SIZE);
    DrawRect(x, y, s, width);
    DrawRect(x, y + s - width, s, width);
    DrawRect(x, y + width, width, s - 2 * width);
    DrawRect(x + s - width, y + width, width, s - 2 * width);
}

// The polygon in `poly` (reused, so drawing does not allocate once it has grown).
void Poly(std::vector<float>& poly, std::initializer_list<float> xy) {
    poly.assign(xy);
    DrawPoly(poly);
}

// A double arrow centred on (cx, cy) along the unit direction (dx, dy), grown by `pad`.
void DoubleArrow(std::vector<float>& poly, float cx, float cy, float dx, float dy, float pad) {
    const float nx = -dy, ny = dx;  // across the arrow
    const float half = ARROW_HALF + pad, head = ARROW_HEAD + pad, shaft = 2.0f + pad / 2;
    for (const float side : {1.0f, -1.0f}) {
        const float tipX = cx + side * dx * half, tipY = cy + side * dy * half;
        const float baseX = tipX - side * dx * head, baseY = tipY - side * dy * head;
        Poly(poly, {tipX, tipY, baseX + nx * head * 0.8f, baseY + ny * head * 0.8f, baseX - nx * head * 0.8f,
                  baseY - ny * head * 0.8f});
    }
    const float len = half - ARROW_HEAD * 0.5f;
    Poly(poly, {cx - dx * len + nx * shaft, cy - dy * len + ny * shaft, cx + dx * len + nx * shaft,
              cy + dy * len + ny * shaft, cx + dx * len - nx * shaft, cy + dy * len - ny * shaft,
              cx - dx * len - nx * shaft, cy - dy * len - ny * shaft});
}
}  // namespace

void TPlayScreen::HintMarkDraw() {
    const TGameGrid* grid = Board.Grid.get();
    if (!grid || grid->HintCounter <= 0 || grid->HintX < 0 || grid->HintY < 0) return;
    const float shown = grid->HintLength - grid->HintCounter;
    const float pulse = 0.5f - 0.5f * static_cast<float>(CosDeg(360.0f * shown / LogicClock().TicksForMs(PULSE_MS)));
    // Fades in over the first tenth of a second so it does not flash on.
    const float in = std::min(1.0f, shown / LogicClock().TicksForMs(100));
    const bool pair = grid->HintX2 >= 0 && grid->HintY2 >= 0;
    const float x1 = static_cast<float>(Board.GridToScreenX(grid->HintX));
    const float y1 = static_cast<float>(Board.GridToScreenY(grid->HintY));
    const float x2 = pair ? static_cast<float>(Board.GridToScreenX(grid->HintX2)) : x1;
    const float y2 = pair ? static_cast<float>(Board.GridToScreenY(grid->HintY2)) : y1;
    SetBlend(ALPHABLEND);
    // A dark rim under the gold keeps the frame plain on light and dark cells alike.
    SetColor(40, 20, 0);
    SetAlpha(0.7f * in);
    CellFrame(x1 - 1, y1 - 1, FRAME_WIDTH + 2);
    if (pair) CellFrame(x2 - 1, y2 - 1, FRAME_WIDTH + 2);
    SetColor(255, 214, 64);
    SetAlpha((0.65f + 0.35f * pulse) * in);
    CellFrame(x1, y1, FRAME_WIDTH);
    if (pair) {
        CellFrame(x2, y2, FRAME_WIDTH);
        const float half = CELL_SIZE / 2.0f;
        const float dx = x2 - x1, dy = y2 - y1, len = std::sqrt(dx * dx + dy * dy);
        const float cx = (x1 + x2) / 2 + half, cy = (y1 + y2) / 2 + half;
        SetColor(40, 20, 0);
        SetAlpha(0.8f * in);
        DoubleArrow(HintPoly, cx, cy, dx / len, dy / len, 2.5f);
        SetColor(255, 240, 170);
        SetAlpha(in);
        DoubleArrow(HintPoly, cx, cy, dx / len, dy / len, 0.0f);
    }
    SetAlpha(1);
    SetColor(255, 255, 255);
}
