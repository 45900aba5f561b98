#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ui/FocusOrder.h"

class TButton;
class TGameImage;
class TMenu;
class TSlider;
class TSprite;

// The keyboard's place among one screen's or one box's controls. The owner lists the
// controls once; then, each update before it manages them, Manage reads the focus keys:
// arrows and Tab move the focus, Enter or Space press the focused button (through the
// button's own click, so the owner reads Clicked as for the mouse), Left and Right move a
// focused slider or step a focused stepper. Escape is left to the owner: what backing out
// means differs from box to box. The ring shows while the keys lead (see FocusShown on the
// input snapshot); the first focus key on a screen only brings it up where the focus is.
class TKeyFocus {
public:
    // Up and Down belong to another widget (a list) when off; Left and Right likewise.
    bool VerticalKeys = true, HorizontalKeys = true;
    // Off where Space is typed (a name field): then only Enter presses.
    bool SpacePresses = true;

    void Clear();
    void AddButton(const std::shared_ptr<TButton>& button);
    // The menu's buttons, in the menu's order.
    void AddMenu(const TMenu& menu);
    void AddSlider(const std::shared_ptr<TSlider>& slider);
    // A control whose value steps both ways by two buttons (Left and Right press them,
    // Enter presses `more`); `shown` is where the ring goes.
    void AddStepper(const std::shared_ptr<TSprite>& shown, const std::shared_ptr<TButton>& less,
                    const std::shared_ptr<TButton>& more);
    // Puts the focus on that control (by its sprite, or by a menu button's name).
    void Focus(const TSprite* control);
    void Focus(const TMenu& menu, const std::string& name);

    // Once per update, before the controls are managed; (offx, offy) is where the owner
    // draws them from (a sliding box). True when it took a key.
    bool Manage(float offx = 0.0f, float offy = 0.0f);
    // The ring around the focused control, while the keys lead.
    void Draw(float offx = 0.0f, float offy = 0.0f) const;

    const TSprite* Focused() const;
    int FocusIndex() const { return focus_; }
    bool Shown() const;
    std::size_t Count() const { return entries_.size(); }
    // The focused control's name, "" when none: for traces.
    std::string FocusedName() const;

private:
    struct TEntry {
        std::shared_ptr<TSprite> control;
        TButton* button = nullptr;
        TSlider* slider = nullptr;
        std::shared_ptr<TButton> less, more;
    };
    bool Usable(const TEntry& entry) const;
    bool Move(TFocusMove move, float offx, float offy);
    bool Side(int direction);
    void Press();

    std::vector<TEntry> entries_;
    std::vector<TFocusBox> boxes_;  // sized with the entries: Manage fills it in place
    int focus_ = -1;
    float breath_ = 0.0f;
    std::shared_ptr<TGameImage> ring_;
};
