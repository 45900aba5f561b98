#include "../app/TempFolderFixture.h"
#include "resources/ChannelArray.h"
#include "resources/GameSound.h"
#include "sprites/Flasher.h"

using FlasherSound = TempFolderFixture;

// Each time the flasher comes on again its sound plays on the application's pool.
TEST_F(FlasherSound, PlaysWhenItComesBackOn) {
    game->FixedRateLogic->SetDelta(1.0f);
    game->Audio.ChannelsCreate(4);
    WriteTone((root / "flash.wav").string(), 500);
    auto flasher = TFlasher::Create(500, 25, 25);  // 100 ticks, 5 on, 5 off, no delay
    flasher->FlashSound = TGameSound::Create((root / "flash.wav").string(), 0);
    int updates = 0;
    while (flasher->FlashState == 1 && updates < 20) {
        flasher->Manage();
        ++updates;
    }
    EXPECT_EQ(game->Audio.Channels()->CountPlaying(), 0);  // going off is silent
    while (flasher->FlashState == 0 && updates < 40) {
        flasher->Manage();
        ++updates;
    }
    EXPECT_EQ(flasher->FlashState, 1);
    EXPECT_EQ(game->Audio.Channels()->CountPlaying(), 1);
}
