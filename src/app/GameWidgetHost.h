#pragma once
#include "ui/WidgetHost.h"

class TGame;

// The widgets' view of the application: its input snapshot, fade, switches and sounds.
class TGameWidgetHost : public TWidgetHost {
public:
    explicit TGameWidgetHost(TGame& game) : game_(game) {}

    TInputSnapshot& Input() override;
    bool PointerActive() override;
    bool ScreenFading() override;
    int GetIgnoreEscapeKey() override;
    void SetIgnoreEscapeKey(int on) override;
    void SetBlockKeys(int on) override;
    float Delta() override;
    std::shared_ptr<TGameChannel> PlaySound(const std::shared_ptr<TGameSound>& sound, float volume) override;
    float SoundVolume() override;

private:
    TGame& game_;
};
