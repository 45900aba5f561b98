/*
 * Holds the installed widget host, with a static plain host as fallback whose PlaySound just
 * counts non-null sounds.
 */
#include "ui/WidgetHost.h"

namespace {
TWidgetHost plainHost;
TWidgetHost* current = &plainHost;
}  // namespace

TWidgetHost& Widgets() { return *current; }
void SetWidgetHost(TWidgetHost* host) { current = host ? host : &plainHost; }

std::shared_ptr<TGameChannel> TWidgetHost::PlaySound(const std::shared_ptr<TGameSound>& sound, float) {
    if (sound) ++soundsPlayed;
    return nullptr;
}
