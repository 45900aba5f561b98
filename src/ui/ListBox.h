#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/HeldKeyRepeat.h"

class TBox;
class TColor;
class TFont;
class TGameImage;
class TGameSound;
class TImageFont;
class TShadow;

// A vertical list of text lines with one highlighted line, chosen by a click, a double
// click or the arrow keys (the player list of the player manager). Indices outside the
// list are clipped or ignored: nothing ever reads past the lines.
class TListBox {
public:
    virtual ~TListBox() = default;

    std::shared_ptr<TFont> Font;
    int DrawBox = 1;
    std::shared_ptr<TBox> Box;
    std::shared_ptr<TGameImage> Background;
    int BackgroundOffsetX = 0, BackgroundOffsetY = 0;
    int TextBorder = 10;
    int Gap = 5;
    int LineYOffset = 0;
    int LineHeight = 0;
    int Centred = 0;
    std::vector<std::string> Strings;
    int Index = -1;
    int TopIndex = 0;
    std::string Value;
    int Clicked = -1;
    std::shared_ptr<TColor> HighlightCol;
    int HighlightUnder = 1;
    int HighlightTopBorder = 0, HighlightBottomBorder = 0;
    int DoubleClicked = -1;
    float DoubleClickTime = 100.0f;
    float DoubleClickCounter = 0.0f;
    int Limit = 0;  // lines shown at once; 0 shows all
    int RoundHeight = 1;
    int DisplayLines = 0;
    std::shared_ptr<TGameSound> ClickSound;
    int NoShadowOnHighlighted = 0;
    int ArrowKeysMoveHighlight = 1;
    std::vector<int> LockedArray;
    std::shared_ptr<TColor> LockedColor;
    float Scale = 1.0f;
    THeldKeyRepeat UpKeyRepeat{400, 100}, DownKeyRepeat{400, 100};

    static std::shared_ptr<TListBox> Create(int gap, int centred, int drawBox, int doubleClickMs);
    virtual void Init(int gap, int centred, int drawBox);
    // inverseColour: the colour of the highlighted line.
    virtual void SetupFont(const std::shared_ptr<TImageFont>& imageFont, const std::shared_ptr<TColor>& colour,
                           const std::shared_ptr<TShadow>& shadow, const std::shared_ptr<TColor>& inverseColour);
    virtual void SetupBox(const std::shared_ptr<TColor>& colour);
    virtual void SetCoords(float x, float y, float w, float h);
    virtual void SetClickSound(const std::shared_ptr<TGameSound>& sound);
    virtual void CalcLineHeight();
    // -1 (or any negative index) clears the highlight; past the end leaves Value empty.
    virtual void SetIndex(int i);
    virtual void SetTopIndex(int t);
    virtual void ClearIndex();
    virtual int GetTempLimit() const;
    virtual int GetIndexY() const;
    virtual int GetDoubleClicked();
    virtual void Manage();
    virtual void Draw();
    virtual void DrawHighlight();
    virtual void PlayClick();
    virtual void Kill();

    int Count() const { return static_cast<int>(Strings.size()); }

private:
    int LinesShown() const { return Limit > 0 ? Limit : Count(); }
};
