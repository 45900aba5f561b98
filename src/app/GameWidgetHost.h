#pragma once
#include "ui/WidgetHost.h"

class TGame;

// The widgets' view of the application: its pointer, keyboard, fade, switches and sounds.
class TGameWidgetHost : public TWidgetHost {
public:
    explicit TGameWidgetHost(TGame& game) : game_(game) {}

    int PointerX() override;
    int PointerY() override;
    bool PointerActive() override;
    int ButtonHeld(int button) override;
    int ButtonHits(int button) override;
    void ClearButtonHits() override;
    int KeyHit(int code) override;
    int KeyDown(int code) override;
    int NextChar() override;
    void FlushKeys() override;
    void ClearInput() override;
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
