/*
 * Runs a timed on/off flash. AnimCounter times the whole effect, and once the delay has passed,
 * FlashCounter alternates FlashState between OnLength and OffLength ticks, playing FlashSound at
 * each switch back to on.
 */
#include "sprites/Flasher.h"

#include "resources/ChannelArray.h"
#include "resources/GameSound.h"
#include "resources/LogicClock.h"
#include "resources/SoundOutput.h"
#include "sprites/AnimMath.h"

std::shared_ptr<TFlasher> TFlasher::Create(int totalMs, int onMs, int offMs, int delayMs) {
    auto flasher = std::make_shared<TFlasher>();
    flasher->AnimCounter = LogicClock().TicksForMs(totalMs);
    flasher->OnLength = static_cast<int>(LogicClock().TicksForMs(onMs));
    flasher->OffLength = static_cast<int>(LogicClock().TicksForMs(offMs));
    flasher->FlashCounter = static_cast<float>(flasher->OnLength);
    // With 1000 ms in total and a 200 ms delay, DelayEnd lies 200 ms' worth of ticks below the
    // starting count, so flashing begins after 200 ms.
    flasher->DelayEnd = static_cast<int>(flasher->AnimCounter - LogicClock().TicksForMs(delayMs));
    return flasher;
}

int TFlasher::Manage() {
    if (AnimCounter > 0.0f) {
        AnimCounter -= LogicClock().Delta;
        // Clamped so that the effect ends at exactly 0 and Manage keeps returning 1 afterwards.
        if (AnimCounter < 0.0f) AnimCounter = 0.0f;
        if (AnimCounter <= DelayEnd) {
            FlashCounter -= LogicClock().Delta;
            if (FlashCounter < 0.0f) {
                if (FlashState == 1) {
                    FlashState = 0;
                    // Overshoot below 0 is discarded; the new state gets its full length.
                    FlashCounter = static_cast<float>(OffLength);
                } else {
                    FlashState = 1;
                    FlashCounter = static_cast<float>(OnLength);
                    PlayFlashSound();
                }
            }
        }
    }
    return AnimCounter <= 0.0f ? 1 : 0;
}

void TFlasher::PlayFlashSound() {
    TChannelArray* channels = SoundOutput().Channels();
    if (FlashSound && channels) channels->PlayGameSound(*FlashSound, nullptr, 1.0f, 0.0f);
}

void TFlasher::SetToOff() {
    FlashCounter = static_cast<float>(OffLength);
    FlashState = 0;
}
