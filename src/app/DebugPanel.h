#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "app/TrackingVar.h"

class TDisplay;
class TFixedRateLogic;
class TImageFont;
class TInputSnapshot;
struct TSettings;

// The debug panel over every frame: timings, drivers, volumes, display geometry and the
// pointer, or the frame rate alone. It reads the application's parts it reports on, which
// outlive it.
class TDebugPanel {
public:
    // What the panel reports of the loop that draws it, read as it draws.
    struct Loop {
        std::string_view screen;  // the current screen's name
        int fast = 0, slowMotion = 0;
        bool timing = true;  // the clock drives the logic (not a fixed count per frame)
    };

    TDebugPanel(const TSettings& settings, const TDisplay& display, TFixedRateLogic& ticks,
                const TInputSnapshot& input);

    int On = 0;
    int FPSOnly = 0;
    std::shared_ptr<TImageFont> Font;  // none: the current drawing font
    int LineGap = 12;
    int Shadow = 1;
    float BackdropAlpha = 0.4f;
    int X = 0, Y = 0;  // its top left
    // Free values a developer sets while chasing something; the panel shows them.
    int Debug1 = 0, Debug2 = 0;
    float Debug3 = 0.0f, Debug4 = 0.0f;
    std::string SystemName;
    // A pointer position kept by a key, so the panel shows how far the pointer is from it.
    int StoredX = -1, StoredY = -1;
    TDebugVar LogicTime, DrawTime;
    TFPSCounter FPS;

    // The debug key: shows the panel with fresh timings (with `fpsOnly` the frame rate
    // alone), or hides it.
    void Toggle(bool fpsOnly);
    void StorePointer();
    // The timings start again from now.
    void Reset();
    void Draw(const Loop& loop);

private:
    const TSettings& settings_;
    const TDisplay& display_;
    TFixedRateLogic& ticks_;
    const TInputSnapshot& input_;
};
