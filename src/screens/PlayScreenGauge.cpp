// The game screen's side of the diagonal gauge: sparks fly from every freed creature to the
// gauge, which the rules give a point when they arrive; at five points the diagonal swap is
// granted, announced, and the full gauge sparkles until the swap is used.
#include <cmath>

#include "app/ScreenAudio.h"
#include "app/ScreenContext.h"
#include "app/Globals.h"
#include "board/Board.h"
#include "board/BoardAssets.h"
#include "board/BoardEffects.h"
#include "board/GameGrid.h"
#include "media/Degrees.h"
#include "resources/ChannelArray.h"
#include "resources/GameSound.h"
#include "screens/PlayScreen.h"
#include "resources/LogicClock.h"

void TPlayScreen::GaugeStreak(float x, float y, int n) {
    if (const auto& spark = GaugeStreakImage) {
        const float frames = std::trunc(LogicClock().TicksForMs(1000));
        for (int i = ScaledParticleCount(n); i > 0; --i) {
            const float sx = x + static_cast<float>(Board.EffectsRandom.Rnd(-15, 15)), sy = y + static_cast<float>(Board.EffectsRandom.Rnd(-15, 15));
            // Straight to the gauge in one second, light-blended, fading over a second and a half.
            Board.SparkleParticles.AddNew(sx, sy, spark, (DiagonalGaugeX - sx) / frames, (DiagonalGaugeY - sy) / frames, 0.0f,
                                    1500.0f, 1, 0, 0.0f, static_cast<float>(Board.EffectsRandom.Rnd(0.5, 1)), 0.0f, 1000);
        }
    }
}

void TPlayScreen::HUDEffects() {
    // The rules' gauge: points on their way arrive, and the fifth grants the swap (GaugeFull).
    Board.ManageGauge();
    if (Board.Grid->DiagonalGauge < Board.Grid->DiagonalGaugeMax || OutroRunning()) return;
    DiagonalGaugeParticleCounter -= Delta;
    while (DiagonalGaugeParticleCounter <= 0) {
        DiagonalGaugeParticleCounter += static_cast<float>(DiagonalGaugeParticleCounterMax);
        GaugeSparkle(DiagonalGaugeX + Board.EffectsRandom.Rand(-23, 23), DiagonalGaugeY + Board.EffectsRandom.Rand(-23, 23));
    }
}

void TPlayScreen::GaugeFull() {
    DiagonalGaugeParticleCounter = static_cast<float>(DiagonalGaugeParticleCounterMax);
    // Points still on their way when the level was won may complete the gauge during the
    // outro; the next level starts empty, so the news would only cover "Well Done".
    if (OutroRunning()) return;
    if (!Context().Audio.PlayEffect(SoundGaugeFull)) Board.PlaySound(SoundGaugeFull);
    Board.Grid->DiagonalTextCounter = static_cast<float>(Board.Grid->DiagonalTextLength);
    OfferHint(THintScroll::HINT_GAUGE_FULL);
}

void TPlayScreen::GaugeSparkle(float x, float y) {
    const auto& spark = GaugeSparkleImage;
    if (!spark) return;
    const double angle = Board.EffectsRandom.Rnd(0, 360), speed = Board.EffectsRandom.Rnd(0.2, 0.8);
    Board.SparkleParticles.AddNew(x, y, spark, static_cast<float>(SinDeg(angle) * speed),
                            static_cast<float>(-CosDeg(angle) * speed), 0.0f, 1000.0f);
}
