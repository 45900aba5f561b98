#include "ui/KeyFocus.h"

#include <cmath>

#include "media/Graphics.h"
#include "resources/Assets.h"
#include "resources/GameImage.h"
#include "ui/Button.h"
#include "ui/Menu.h"
#include "ui/Panel.h"
#include "ui/Slider.h"
#include "ui/WidgetHost.h"

namespace {
// The ring is the board's gold selection frame stretched around the control, standing a
// little off it so the control's own edge stays visible; the corner brackets keep their size.
constexpr float RING_MARGIN = 7.0f;
constexpr float RING_EDGE = 20.0f;
constexpr float RING_RIM = 2.0f;
constexpr float BREATH_TICKS = 90.0f;  // one slow pulse of the ring's light, in logic ticks
}  // namespace

void TKeyFocus::Clear() {
    entries_.clear();
    boxes_.clear();
    focus_ = -1;
}

void TKeyFocus::AddButton(const std::shared_ptr<TButton>& button) {
    if (!button) return;
    TEntry entry;
    entry.control = button;
    entry.button = button.get();
    entries_.push_back(entry);
    boxes_.resize(entries_.size());
    if (!ring_) ring_ = Assets().Picture(TAssetRequest::Picture("cursor.png", 0).AsDecoration());
}

void TKeyFocus::AddMenu(const TMenu& menu) {
    for (const auto& button : menu.Buttons) AddButton(button);
}

void TKeyFocus::AddSlider(const std::shared_ptr<TSlider>& slider) {
    if (!slider) return;
    TEntry entry;
    entry.control = slider;
    entry.slider = slider.get();
    entries_.push_back(entry);
    boxes_.resize(entries_.size());
}

void TKeyFocus::AddStepper(const std::shared_ptr<TSprite>& shown, const std::shared_ptr<TButton>& less,
                           const std::shared_ptr<TButton>& more) {
    if (!shown) return;
    TEntry entry;
    entry.control = shown;
    entry.less = less;
    entry.more = more;
    entries_.push_back(entry);
    boxes_.resize(entries_.size());
}

void TKeyFocus::Focus(const TSprite* control) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].control.get() == control) focus_ = static_cast<int>(i);
}

void TKeyFocus::Focus(const TMenu& menu, const std::string& name) {
    if (const auto button = menu.FindButton(name)) Focus(button.get());
}

bool TKeyFocus::Usable(const TEntry& entry) const {
    const TSprite& control = *entry.control;
    if (!control.visible) return false;
    if (entry.button && (!entry.button->Active || (entry.button->Disabled && !entry.button->ClickDisabled)))
        return false;
    if (entry.slider && !entry.slider->active) return false;
    return control.w > 0 && control.h > 0;
}

const TSprite* TKeyFocus::Focused() const {
    if (focus_ < 0 || focus_ >= static_cast<int>(entries_.size())) return nullptr;
    return entries_[static_cast<std::size_t>(focus_)].control.get();
}

std::string TKeyFocus::FocusedName() const {
    const TSprite* control = Focused();
    return control ? control->name : std::string();
}

bool TKeyFocus::Shown() const { return Focused() && Widgets().Input().FocusShown(); }

bool TKeyFocus::Move(TFocusMove move, float offx, float offy) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const TSprite& control = *entries_[i].control;
        boxes_[i] = {control.x + offx, control.y + offy, static_cast<float>(control.w),
                     static_cast<float>(control.h), Usable(entries_[i])};
    }
    TInputSnapshot& input = Widgets().Input();
    const bool wasShown = input.FocusShown() && Focused() && Usable(entries_[static_cast<std::size_t>(focus_)]);
    input.ShowFocus(true);
    // The first focus key only shows where the focus is.
    if (wasShown) focus_ = FocusAfter(boxes_, focus_, move);
    else if (!Focused() || !Usable(entries_[static_cast<std::size_t>(focus_)])) focus_ = FocusAfter(boxes_, -1, TFocusMove::Next);
    return true;
}

bool TKeyFocus::Side(int direction) {
    // Left and Right work the focused slider or stepper; elsewhere they move the focus.
    if (!Shown()) return false;
    TEntry& entry = entries_[static_cast<std::size_t>(focus_)];
    if (entry.slider) {
        entry.slider->Nudge(direction);
        return true;
    }
    TButton* step = direction < 0 ? entry.less.get() : entry.more.get();
    if (!step) return false;
    step->KeyPress = 1;
    return true;
}

void TKeyFocus::Press() {
    TEntry& entry = entries_[static_cast<std::size_t>(focus_)];
    if (entry.button) entry.button->KeyPress = 1;
    else if (entry.more) entry.more->KeyPress = 1;
}

bool TKeyFocus::Manage(float offx, float offy) {
    TWidgetHost& host = Widgets();
    breath_ = std::fmod(breath_ + host.Delta(), BREATH_TICKS);
    if (entries_.empty() || host.ScreenFading()) return false;
    if (!Focused() || !Usable(entries_[static_cast<std::size_t>(focus_)])) {
        // The focused control went away (or none was chosen): the first one that is there.
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (Usable(entries_[i])) {
                focus_ = static_cast<int>(i);
                break;
            }
    }
    TInputSnapshot& input = host.Input();
    bool took = false;
    if (VerticalKeys && input.ActionHit(TUiAction::Up)) took = Move(TFocusMove::Up, offx, offy);
    if (VerticalKeys && input.ActionHit(TUiAction::Down)) took = Move(TFocusMove::Down, offx, offy);
    if (HorizontalKeys && input.ActionHit(TUiAction::Left))
        took = Side(-1) || Move(TFocusMove::Left, offx, offy);
    if (HorizontalKeys && input.ActionHit(TUiAction::Right))
        took = Side(1) || Move(TFocusMove::Right, offx, offy);
    if (input.ActionHit(TUiAction::Previous)) took = Move(TFocusMove::Previous, offx, offy);
    if (input.ActionHit(TUiAction::Next)) took = Move(TFocusMove::Next, offx, offy);
    const TSprite* focused = Focused();
    if (!focused || !Usable(entries_[static_cast<std::size_t>(focus_)])) return took;
    // Enter presses the focused control even before the ring shows: the focus starts on the
    // box's default button, which Enter pressed before there was a focus. On a slider it is
    // left alone, for the page's OK button to take.
    const TEntry& entry = entries_[static_cast<std::size_t>(focus_)];
    if (!entry.button && !entry.more) return took;
    const bool press = input.KeyHit(KEY_ENTER) || (SpacePresses && input.KeyHit(KEY_SPACE));
    if (press) Press();
    return took || press;
}

void TKeyFocus::Draw(float offx, float offy) const {
    const TSprite* control = Focused();
    if (!control || !Widgets().Input().FocusShown() || !ring_ || !ring_->image) return;
    if (!Usable(entries_[static_cast<std::size_t>(focus_)])) return;
    const float x = control->x + offx - RING_MARGIN, y = control->y + offy - RING_MARGIN;
    const float w = control->w + 2.0f * RING_MARGIN, h = control->h + 2.0f * RING_MARGIN;
    SetBlend(ALPHABLEND);
    // A dark rim first, a little wider: gold alone is faint on the title's pale sky and on
    // the parchment.
    SetColor(48, 26, 4);
    SetAlpha(0.6f);
    DrawPanel(ring_->image, x - RING_RIM, y - RING_RIM, w + 2.0f * RING_RIM, h + 2.0f * RING_RIM, RING_EDGE);
    SetColor(255, 255, 255);
    SetAlpha(1.0f);
    DrawPanel(ring_->image, x, y, w, h, RING_EDGE);
    // A slow breath of light over the frame, as the board's cursor has, so the eye finds it.
    const float breath = 0.5f + 0.5f * std::sin(breath_ / BREATH_TICKS * 6.2831853f);
    SetBlend(LIGHTBLEND);
    SetColor(255, 196, 72);
    SetAlpha(0.25f + 0.35f * breath);
    DrawPanel(ring_->image, x, y, w, h, RING_EDGE);
    SetAlpha(1.0f);
    SetColor(255, 255, 255);
    SetBlend(ALPHABLEND);
}
