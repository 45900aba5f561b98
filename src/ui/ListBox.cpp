/*
 * A scrolling list of text lines. Create builds it with a white default font, an inactive black
 * box and a blue highlight; SetupFont replaces the font and recomputes LineHeight and
 * DisplayLines. Manage runs once per update: it takes a left click on a shown line, setting Index,
 * Value and possibly DoubleClicked, and it steps the highlight with held arrow keys. Draw paints
 * the box, the highlight under or over the text, and the lines from TopIndex up to GetTempLimit.
 * SetIndex and SetTopIndex keep TopIndex within the lines, so the window never scrolls past the
 * last full page.
 */
#include "ui/ListBox.h"

#include <algorithm>
#include <cmath>

#include "media/Graphics.h"
#include "media/KeyCodes.h"
#include "resources/Color.h"
#include "resources/Font.h"
#include "resources/Shadow.h"
#include "resources/TextDraw.h"
#include "ui/Box.h"
#include "ui/WidgetHost.h"
#include "resources/LogicClock.h"

std::shared_ptr<TListBox> TListBox::Create(int gap, int centred, int drawBox, int doubleClickMs) {
    auto list = std::make_shared<TListBox>();
    list->Init(gap, centred, drawBox);
    list->Font = TFont::Create(nullptr, TColor::Create(255, 255, 255));
    list->Box = TBox::Create(0, 0, 0, 0);
    list->Box->Active = 0;
    list->Box->Color = TColor::Create(0, 0, 0);
    list->HighlightCol = TColor::Create(0, 0, 150);
    // DoubleClickTime is kept in logic ticks, because Manage counts DoubleClickCounter down by the
    // host's tick delta.
    list->DoubleClickTime = LogicClock().TicksForMs(static_cast<float>(doubleClickMs));
    return list;
}

void TListBox::Init(int gap, int centred, int drawBox) {
    Gap = gap;
    Centred = centred;
    DrawBox = drawBox;
}

void TListBox::SetupFont(const std::shared_ptr<TImageFont>& imageFont, const std::shared_ptr<TColor>& colour,
                         const std::shared_ptr<TShadow>& shadow, const std::shared_ptr<TColor>& inverseColour) {
    Font = TFont::Create(imageFont, colour, shadow, 0, nullptr, inverseColour);
    CalcLineHeight();
}

void TListBox::SetupBox(const std::shared_ptr<TColor>& colour) { Box->Color = colour; }

void TListBox::SetCoords(float x, float y, float w, float h) {
    Box->X = x;
    Box->Y = y;
    Box->W = w;
    Box->H = h;
}

void TListBox::SetClickSound(const std::shared_ptr<TGameSound>& sound) { ClickSound = sound; }

void TListBox::CalcLineHeight() {
    const float fontHeight = Font ? Font->CalcHeight() : 0.0f;
    // Example: a 17.6 px font with Gap 5 rounds to 18 and gives 28 px lines.
    LineHeight = static_cast<int>(std::floor(fontHeight + 0.5f)) + 2 * Gap;
    if (LineHeight <= 0) {  // no font and no gap: one pixel lines rather than a division by zero
        LineHeight = 1;
    }
    // RoundHeight trims the box to whole lines: a 100 px box with 28 px lines becomes 84 px, with
    // DisplayLines 3.
    if (RoundHeight) Box->H = std::floor(Box->H / LineHeight) * LineHeight;
    DisplayLines = static_cast<int>(Box->H / LineHeight);
}

void TListBox::SetIndex(int i) {
    if (i < 0) {
        Index = -1;
        Value.clear();
        return;
    }
    Index = i;
    Value = i < Count() ? Strings[static_cast<std::size_t>(i)] : std::string();
    // These two steps scroll just enough to keep Index in view: with Limit 5, TopIndex 0 and Index
    // 7, TopIndex becomes 3.
    if (Index < TopIndex) TopIndex = Index;
    if (Limit > 0 && Index > TopIndex + Limit - 1) TopIndex = Index - Limit + 1;
    // An index past the end must not scroll the list away from its lines.
    TopIndex = std::clamp(TopIndex, 0, std::max(0, Count() - LinesShown()));
}

void TListBox::SetTopIndex(int t) {
    TopIndex = std::max(0, t);
    // This keeps the last page full: 10 lines with Limit 4 and t 8 give TopIndex 6.
    if (Count() - 1 < TopIndex + LinesShown()) TopIndex = Count() - LinesShown();
    TopIndex = std::max(0, TopIndex);
}

void TListBox::ClearIndex() {
    Index = -1;
    Clicked = -1;
    Value.clear();
}

int TListBox::GetTempLimit() const {
    // The end is TopIndex + Limit when that many lines remain, otherwise Count(); Limit 0 always
    // gives Count().
    const int end = (Limit != 0 && Count() >= TopIndex + Limit) ? TopIndex + Limit : Count();
    return std::min(end, Count());
}

int TListBox::GetIndexY() const {
    if (Index == -1) return 0;
    // The y is measured from TopIndex, so it lies above Box->Y when Index is scrolled out of view
    // above.
    return static_cast<int>(Box->Y + (Index - TopIndex) * LineHeight * Scale);
}

int TListBox::GetDoubleClicked() {
    const int line = DoubleClicked;
    DoubleClicked = -1;
    return line;
}

void TListBox::PlayClick() { Widgets().PlaySound(ClickSound, 1.0f); }

void TListBox::Manage() {
    TWidgetHost& host = Widgets();
    if (host.ButtonHits(1) > 0) {
        const float px = static_cast<float>(host.PointerX()), py = static_cast<float>(host.PointerY());
        const float line = LineHeight * Scale;
        // Only shown lines are tested, with strict bounds on y, so a click exactly on a line
        // boundary hits no line.
        for (int i = TopIndex; i < GetTempLimit(); ++i) {
            const int r = i - TopIndex;
            const bool hit = px >= Box->X && px < Box->X + Box->W * Scale && py > Box->Y + r * line &&
                             py < Box->Y + (r + 1) * line;
            if (!hit) continue;
            // The click is taken here; one elsewhere is left for the other widgets.
            host.ClearButtonHits();
            // A second click on the chosen line while the counter still runs counts as a double
            // click, and it plays no sound.
            if (DoubleClickCounter > 0 && i == Index) DoubleClicked = i;
            else PlayClick();
            SetIndex(i);
            // A double click zeroes the counter, so a third quick click starts a new single click
            // rather than another double.
            DoubleClickCounter = DoubleClicked == -1 ? DoubleClickTime : 0.0f;
            return;
        }
    }
    if (ArrowKeysMoveHighlight) {
        // Both repeats run every update so that each follows its own key.
        const bool up = UpKeyRepeat.Fires(KEY_UP), down = DownKeyRepeat.Fires(KEY_DOWN);
        if (up && Index > 0 && Count() > 0) {
            PlayClick();
            SetIndex(std::min(Index - 1, Count() - 1));
        }
        if (down && Index < Count() - 1) {
            PlayClick();
            SetIndex(Index + 1);
        }
    }
    // The double-click window counts down only on updates without a hit, since a hit returns
    // early.
    if (DoubleClickCounter > 0) DoubleClickCounter -= host.Delta();
}

void TListBox::Draw() {
    SetBlend(ALPHABLEND);
    if (DrawBox && Box->Color) {
        Box->Color->Apply();
        DrawRect(Box->X, Box->Y, Box->W * Scale, Box->H * Scale);
        TColor::Restore();
    }
    // Centred text is anchored at the box's middle and drawn centre-aligned; otherwise it starts
    // TextBorder in from the left.
    const float textX = Centred ? Box->X + Scale * Box->W / 2.0f : Box->X + TextBorder * Scale;
    if (HighlightUnder) DrawHighlight();
    if (Font && Font->ImageFont) SetImageFont(Font->ImageFont);
    SetScale(Scale, Scale);
    float y = Box->Y + Scale * (Gap + LineYOffset);
    for (int i = TopIndex; i < GetTempLimit(); ++i) {
        const std::size_t line = static_cast<std::size_t>(i);
        const TColor* colour = Font ? Font->Color.get() : nullptr;
        if (i == Index && Font && Font->InverseColor) colour = Font->InverseColor.get();
        // Colour precedence: the normal colour, then the inverse colour for the highlighted line,
        // and a locked line's colour overrides both.
        if (line < LockedArray.size() && LockedArray[line] && LockedColor) colour = LockedColor.get();
        const float alpha = colour ? colour->Alpha : 1.0f;
        if (colour) colour->ApplyNoAlpha();
        const bool shadowed = Font && Font->Shadow && !(i == Index && NoShadowOnHighlighted);
        const TTextShadowStyle shadow = shadowed ? Font->Shadow->ForText(alpha) : TTextShadowStyle{};
        // The chosen colour's alpha is set on its own here, and ForText also passes it to the
        // shadow.
        SetAlpha(alpha);
        DrawTextAligned(Strings[line], textX, y, shadowed ? &shadow : nullptr, Centred ? 1 : 0, 1);
        y += LineHeight * Scale;
    }
    SetScale(1.0f, 1.0f);
    TColor::Restore();
    if (!HighlightUnder) DrawHighlight();
}

void TListBox::DrawHighlight() {
    if (Index < TopIndex || Index >= GetTempLimit() || !HighlightCol) return;
    HighlightCol->Apply();
    DrawRect(Box->X, Box->Y + (Index - TopIndex) * LineHeight * Scale + HighlightTopBorder, Box->W * Scale,
             LineHeight * Scale - HighlightTopBorder - HighlightBottomBorder);
    TColor::Restore();
}

void TListBox::Kill() {
    Box.reset();
    Font.reset();
    Strings.clear();
    HighlightCol.reset();
    ClickSound.reset();
}
