#include "ui/WidgetHost.h"

namespace {
TWidgetHost plainHost;
TWidgetHost* current = &plainHost;
}  // namespace

TWidgetHost& Widgets() { return *current; }
void SetWidgetHost(TWidgetHost* host) { current = host ? host : &plainHost; }

int TWidgetHost::KeyHit(int code) {
    if (!ValidKey(code) || keyHits[code] == 0) return 0;
    keyHits[code] = 0;
    return 1;
}

int TWidgetHost::NextChar() {
    if (chars.empty()) return 0;
    const int ch = static_cast<int>(chars.front());
    chars.erase(chars.begin());
    return ch;
}

void TWidgetHost::FlushKeys() {
    keyHits.fill(0);
    keysDown.fill(0);
    chars.clear();
}

void TWidgetHost::ClearInput() {
    FlushKeys();
    held.fill(0);
    hits.fill(0);
}

std::shared_ptr<TGameChannel> TWidgetHost::PlaySound(const std::shared_ptr<TGameSound>& sound, float) {
    if (sound) ++soundsPlayed;
    return nullptr;
}
