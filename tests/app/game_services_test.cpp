#include "GameFixture.h"
#include "resources/SoundOutput.h"
#include "sprites/AnimMath.h"
#include "sprites/ParticleList.h"
#include "sprites/SpriteHost.h"
#include "ui/WidgetHost.h"
#include "resources/ResourceRegistry.h"
#include "resources/LogicClock.h"

using GameServices = GameFixture;

// Sprites, particles and effects see the application only through the services it installs;
// when it ends the plain ones come back, so whatever runs next (a test, the level checker's
// next game) never reads a game that is gone or its slow motion.
TEST_F(GameServices, TheGameServesTheLowerLayersWhileItLivesAndThePlainServicesReturnAfter) {
    game->Settings.Particles = 40;
    game->Settings.SoundVolume = 50;
    game->Paths.SetImagePath("pictures");
    game->Speed.SlowMotionOn();
    EXPECT_EQ(ScaledParticleCount(10), 4);
    EXPECT_EQ(Resources().Folder(ResourceKind::Picture), "pictures/");
    EXPECT_FLOAT_EQ(SoundOutput().MasterVolume(), 0.5f);
    // Slow motion: ticks of 20 ms at a quarter of the speed.
    EXPECT_FLOAT_EQ(LogicClock().TickMs, 20.0f);
    EXPECT_FLOAT_EQ(LogicClock().Speed, 0.25f);
    game->Speed.SlowMotionOff();
    EXPECT_FLOAT_EQ(LogicClock().TickMs, 5.0f);
    EXPECT_FLOAT_EQ(LogicClock().TicksForMs(100), 20.0f);
    game->Speed.SlowMotionOn();
    {
        // A second game for a moment (the settings' defaults are read from one after a
        // crash): when it ends, the first game is served again.
        TGame defaults;
        EXPECT_EQ(ScaledParticleCount(10), 8);
    }
    EXPECT_EQ(ScaledParticleCount(10), 4);
    EXPECT_FLOAT_EQ(LogicClock().Speed, 0.25f);

    game.reset();
    EXPECT_EQ(Resources().Folder(ResourceKind::Picture), "Data/graphics/");
    EXPECT_EQ(ScaledParticleCount(10), 10);
    EXPECT_EQ(SoundOutput().Channels(), nullptr);
    EXPECT_FLOAT_EQ(SoundOutput().MasterVolume(), 1.0f);
    EXPECT_FLOAT_EQ(LogicClock().Speed, 1.0f);
    EXPECT_FLOAT_EQ(LogicClock().TicksForMs(100), 20.0f);
}
