#include "app/GameWidgetHost.h"

#include "app/Game.h"
#include "app/Globals.h"
#include "resources/ChannelArray.h"
#include "resources/GameSound.h"

TInputSnapshot& TGameWidgetHost::Input() { return game_.Input; }
bool TGameWidgetHost::PointerActive() { return game_.Mouse->Active != 0; }
bool TGameWidgetHost::ScreenFading() { return game_.Fading() != 0; }
int TGameWidgetHost::GetIgnoreEscapeKey() { return game_.IgnoreEscapeKey; }
void TGameWidgetHost::SetIgnoreEscapeKey(int on) { game_.IgnoreEscapeKey = on; }
void TGameWidgetHost::SetBlockKeys(int on) { game_.BlockKeys = on; }
float TGameWidgetHost::Delta() { return ::Delta; }
float TGameWidgetHost::SoundVolume() { return static_cast<float>(game_.Settings.SoundVolume); }

std::shared_ptr<TGameChannel> TGameWidgetHost::PlaySound(const std::shared_ptr<TGameSound>& sound, float volume) {
    if (!sound || !game_.Audio.Channels()) return nullptr;
    return game_.Audio.Channels()->PlayGameSound(*sound, nullptr, volume, 0.0f);
}
