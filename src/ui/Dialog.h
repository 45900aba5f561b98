#pragma once
#include <memory>
#include <string>

#include "ui/KeyFocus.h"

class TAnimation;
class TColor;
class TGameChannel;
class TGameImage;
class TGameSound;
class TImageFont;
class TLabel;
class TMenu;
class TShadow;

// The modal box: a background picture, the game's framed parchment panel or a plain box, a
// message in dark ink, an optional text header and a menu of buttons. It slides or fades in and out, dims the screen behind it, takes
// Escape away from the application while open and reports how it was closed. The owner
// calls Manage and Draw while it is Active and reads CloseResult once it is not.
class TDialog {
public:
    enum Result { RESULT_NONE = 0, RESULT_OK = 1, RESULT_YES = 2, RESULT_NO = 3, RESULT_CANCEL = 4 };
    enum SlideFrom { SLIDE_NONE = 0, SLIDE_TOP = 1, SLIDE_RIGHT = 2, SLIDE_BOTTOM = 3, SLIDE_LEFT = 4, SLIDE_RANDOM = 5 };

    virtual ~TDialog() = default;

    std::string Tag;
    std::shared_ptr<TLabel> Caption;
    std::shared_ptr<TGameImage> Background;  // none: the panel, or a plain box in DialogColor
    // The framed parchment every box of the game stands on when it has no picture of its
    // own, stretched to the box with its frame kept even (PanelEdge pixels wide).
    std::shared_ptr<TGameImage> Panel;
    int PanelEdge = 0;
    int Active = 0;
    int Disabled = 0;  // the menu only glows and takes no input
    std::shared_ptr<TShadow> Shadow;
    int DrawHighlight = 1;
    int w = 0, h = 0, x = 0, y = 0;
    int Border = 20;
    std::shared_ptr<TColor> DialogColor;
    std::shared_ptr<TMenu> Menu;
    // The keyboard's place among the buttons (see SetupKeyFocus).
    TKeyFocus KeyFocus;
    int MenuShow = 1;
    int Centre = 1;
    int FixedWidth = 0;
    int WordWrapWidth = 0;
    int ReenableEscapeKey = 1;
    int OldIgnoreEscapeKey = 0;
    int CaptionOffsetX = 0, CaptionOffsetY = 0;
    int MenuOX = 0, MenuOY = 0;
    std::shared_ptr<TLabel> TextHeader;
    std::shared_ptr<TAnimation> TransitionIn, TransitionOut;
    int Transitioning = 0;  // 0 none, 1 coming in, 2 going out
    float DimBackground = 0.0f;
    int FadeDialog = 0;
    int CloseResultTemp = 0, CloseResult = 0;
    std::shared_ptr<TGameChannel> FadeChannel;
    int Slide = SLIDE_NONE;
    int SlideSine = 0;
    int SlideExtra = 0;
    float OffsetX = 0.0f, OffsetY = 0.0f;
    float Alpha = 1.0f;
    void (*TransitionInCompleteUserFunction)(TDialog* dialog) = nullptr;
    std::shared_ptr<TGameSound> ActivateSound, SlideInSound, SlideOutSound;

    // The message (wrapped at wrapWidth pixels when above 0) in `font`, and the menu.
    virtual void Init(const std::string& message, const std::shared_ptr<TImageFont>& font, int wrapWidth = 0);
    // Lays the box out, takes Escape and opens it (with its in-transition when it has one).
    virtual void Start();
    virtual void SetupCaption(const std::shared_ptr<TColor>& colour, const std::shared_ptr<TShadow>& shadow);
    virtual void SetupTextHeader(const std::string& text, const std::shared_ptr<TImageFont>& font,
                                 const std::shared_ptr<TColor>& colour);
    virtual void SetSlide(int slide, int sine);
    // inMs / outMs 0: no transition that way; dim: darkness behind, 0..1; fade: alpha too.
    virtual void SetTransitions(int inMs, int outMs, float dim, int fade, int slide, int slideSine);
    virtual void CalcAll();
    virtual void CalcSize();
    virtual void CalcXY();
    virtual void CalcOffset();
    virtual void SetLabelsXY();
    virtual void MenuPosition();
    // The buttons: none in the plain dialog.
    virtual void MenuCreate();
    // Lists the buttons for the keys when the box opens, with the focus on the button Enter
    // pressed before (the OK one), else the first.
    virtual void SetupKeyFocus();
    // Once per logic update while active; 1 while open and at the update it closes.
    virtual int Manage();
    virtual int ManageCore();
    // -1 when the out-transition ended in this update, else 1.
    virtual int ManageTransitions();
    virtual int Draw();
    virtual void SetAlphas(float alpha);
    virtual void SetWordWrap(int width);
    virtual void DoDrawHighlight();
    // Closes with `result`: at once (returning it) or after the out-transition (returning 0).
    virtual int Close(int result);
    virtual void Finalise();
    virtual void Kill();

protected:
    // Height of what derived dialogs put between the message and the buttons.
    virtual int ContentHeight() const { return 0; }
    virtual int ContentWidth() const { return 0; }
    virtual void DrawContent() {}
    int CaptionHeight() const;
};
