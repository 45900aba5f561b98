/*
 * Checks that a screen fade started with a channel from the sound pool lowers that channel's
 * volume over the fade and stops it at the end. The channel is then swapped out of the pool while
 * the pool keeps its size. Updates advances the test clock 5 ms after each update, so 100 ms of
 * fade takes 20 ticks.
 */
#include <algorithm>

#include "TempFolderFixture.h"
#include "app/GameFade.h"
#include "app/Navigator.h"
#include "media/Audio.h"
#include "resources/ChannelArray.h"
#include "resources/GameSound.h"

// The application's screen fade and what it carries of the audio.
class ScreenFadeAudio : public TempFolderFixture {
protected:
    void Updates(int count) {
        for (int i = 0; i < count; ++i) {
            Update();
            clock.Advance(5);
        }
    }
};

TEST_F(ScreenFadeAudio, AScreenFadeFadesAndFinallyStopsItsPoolChannel) {
    game->Audio.OpenChannels();
    game->Audio.ChannelsCreate(4);
    game->Settings.SoundVolume = 80;
    WriteTone((root / "line.wav").string(), 5000);
    auto effect = TGameSound::Create((root / "line.wav").string(), 0);
    TChannelArray& pool = *game->Audio.Channels();
    auto used = pool.PlayGameSound(*effect, nullptr, 1.0f, 0);
    ASSERT_TRUE(used);
    auto media = used->Channel;
    game->CurrentTScreen->Destination = &second;
    game->Navigator->SetDestination(&second);
    // The last argument hands the fade the pool entry returned by PlayGameSound. That entry is
    // what the fade lowers and finally stops.
    game->GameFade->Init(100, 1, nullptr, 1, 0, used);  // 20 ticks
    Updates(10);
    // Half way through, the volume is half of full, scaled by SoundVolume 80 out of 100: 0.5 × 0.8
    // = 0.4.
    EXPECT_NEAR(media->Volume(), 0.5f * 0.8f, 1e-4);
    // 21 updates in all take the fade past its 20 ticks.
    Updates(11);
    EXPECT_FALSE(media->Playing());
    EXPECT_EQ(pool.Items.size(), 4u);
    // The pool keeps four entries, but the stopped one is gone, and Current is the last entry.
    EXPECT_EQ(std::count(pool.Items.begin(), pool.Items.end(), used), 0);
    EXPECT_EQ(pool.Current, pool.Items.back());
}
