/*
 * Answers the widgets from the game's mouse pointer, the framework's key and character queues, its
 * switches and its channel pool; each call reads the current state, nothing is cached.
 */
#include "app/GameWidgetHost.h"

#include "app/FrameworkKeys.h"
#include "app/Game.h"
#include "app/Globals.h"
#include "resources/ChannelArray.h"
#include "resources/GameSound.h"

int TGameWidgetHost::PointerX() { return game_.Mouse->x; }
int TGameWidgetHost::PointerY() { return game_.Mouse->y; }
bool TGameWidgetHost::PointerActive() { return game_.Mouse->Active != 0; }

int TGameWidgetHost::ButtonHeld(int button) {
    const TMousePointer& mouse = *game_.Mouse;
    // Buttons 1 to 3 map to the pointer's held flags; any other number reads as not held.
    return button == 1 ? mouse.b1 : button == 2 ? mouse.b2 : button == 3 ? mouse.b3 : 0;
}

int TGameWidgetHost::ButtonHits(int button) {
    const TMousePointer& mouse = *game_.Mouse;
    // The same mapping for the hit counts, with 0 for an unknown button.
    return button == 1 ? mouse.h1 : button == 2 ? mouse.h2 : button == 3 ? mouse.h3 : 0;
}

void TGameWidgetHost::ClearButtonHits() { game_.Mouse->ClearMouseHit(); }
int TGameWidgetHost::KeyHit(int code) { return FrameworkKeyHit(code); }
int TGameWidgetHost::KeyDown(int code) { return FrameworkKeyDown(code); }
int TGameWidgetHost::NextChar() { return FrameworkGetChar(); }
void TGameWidgetHost::FlushKeys() { FlushFrameworkKeys(); }
void TGameWidgetHost::ClearInput() { ::ClearInput(); }
bool TGameWidgetHost::ScreenFading() { return game_.Fading() != 0; }
int TGameWidgetHost::GetIgnoreEscapeKey() { return game_.IgnoreEscapeKey; }
void TGameWidgetHost::SetIgnoreEscapeKey(int on) { game_.IgnoreEscapeKey = on; }
void TGameWidgetHost::SetBlockKeys(int on) { game_.BlockKeys = on; }
// The global is bound to the logic clock's Delta, so this is the current update's multiplier.
float TGameWidgetHost::Delta() { return ::Delta; }
float TGameWidgetHost::SoundVolume() { return static_cast<float>(game_.Settings.SoundVolume); }

std::shared_ptr<TGameChannel> TGameWidgetHost::PlaySound(const std::shared_ptr<TGameSound>& sound, float volume) {
    // Without a sound or a channel pool nothing plays and the caller gets an empty channel.
    if (!sound || !game_.Audio.Channels()) return nullptr;
    return game_.Audio.Channels()->PlayGameSound(*sound, nullptr, volume, 0.0f);
}
