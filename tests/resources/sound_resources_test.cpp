/*
 * Exercises the sound side of the assets. TAssets loads named sounds through a registry whose
 * Sound folder the fixture points at a temporary tree of generated tones and one broken .ogg.
 * TChannelArray hands out, balances and stops the channels those sounds play on. ChannelPool keeps
 * one looping sound so tests can hold channels busy. TAmbientSounds uses the game-wide audio
 * channels and the sound path set on game->Paths, not the fixture's registry.
 */
#include "../app/TempFolderFixture.h"
#include "media/Audio.h"
#include "resources/AmbientSounds.h"
#include "resources/ChannelArray.h"
#include "resources/Assets.h"
#include "resources/GameSound.h"

class SoundResources : public TempFolderFixture {
protected:
    void SetUp() override {
        TempFolderFixture::SetUp();
        std::filesystem::create_directories(root / "sound" / "Localised");
        registry.SetFolder(ResourceKind::Sound, (root / "sound").string());
        // swap.wav is a valid tone beside the broken swap.ogg, so the first test can tell which of
        // the two was opened.
        for (const char* file : {"click.wav", "Localised/go.wav", "Localised/click.wav", "swap.wav"})
            WriteTone((root / "sound" / file).string(), 200);
        Write((root / "sound" / "swap.ogg").string(), "not a sound");
    }
    TResourceRegistry registry;
    // assets takes the registry's address, so registry must be declared above it to exist when
    // assets is initialised.
    TAssets assets{&registry};
};

TEST_F(SoundResources, AnExplicitExtensionIsKeptAndAFailedRequiredSoundIsFatal) {
    TAssetRequest request = TAssetRequest::Sound("swap.ogg");
    // Marked Required, so the failed load is reported as fatal instead of being skipped.
    request.need = ResourceNeed::Required;
    assets.Sound(request);  // the broken file is the one opened, not swap.wav
    EXPECT_EQ(lastError, "Error loading sample " + (root / "sound" / "swap.ogg").string());
    EXPECT_EQ(lastErrorFatal, 1);
    // With no extension given the sound is still found, and its name is the base name in upper
    // case.
    const auto go = assets.Sound(TAssetRequest::Sound("Localised/go"));
    ASSERT_TRUE(go && go->sound);
    EXPECT_EQ(go->name, "GO");
}

// A pool whose channels 2.. can be made busy with a long looping sound.
class ChannelPool : public SoundResources {
protected:
    void Busy(const std::shared_ptr<TGameChannel>& channel) {
        // The looping sound is loaded once and reused; Play returns the media channel the sound
        // ended up on, which replaces the pool channel's own.
        if (!loop) loop = TSound::Load((root / "sound" / "click.wav").string(), SOUND_LOOP);
        channel->Channel = loop->Play(channel->Channel);
    }
    std::shared_ptr<TSound> loop;
};

TEST_F(ChannelPool, SearchGoesRoundFromTheChannelAfterTheLastOne) {
    auto pool = TChannelArray::Create(3);
    // A new pool of 3 numbers its channels 1 to 3 and starts with Current at 1; index 4 is out of
    // range.
    ASSERT_EQ(pool->Current, pool->ChannelByIndex(1));
    EXPECT_EQ(pool->ChannelByIndex(4), nullptr);
    // Each search starts after Current, so a free pool hands out 2, then 3, then wraps to 1.
    EXPECT_EQ(pool->GetChannel(), pool->ChannelByIndex(2));
    EXPECT_EQ(pool->GetChannel(), pool->ChannelByIndex(3));
    EXPECT_EQ(pool->GetChannel(), pool->ChannelByIndex(1));

    // Channels 2 and 3 busy: channel 1, handed out last, is not looked at again.
    Busy(pool->ChannelByIndex(2));
    Busy(pool->ChannelByIndex(3));
    // With Current at 1, the search checks 2 and 3, both busy, and stops before 1, so it returns
    // nullptr and Current is unchanged.
    EXPECT_EQ(pool->GetChannel(), nullptr);
    EXPECT_EQ(pool->Current, pool->ChannelByIndex(1));

    // A channel that may be taken over is handed out while it plays; a reserved one never.
    pool->ChannelByIndex(3)->PlayWhenFinished = 0;
    // Setting PlayWhenFinished to 0 lets channel 3 be taken even though it is still playing.
    EXPECT_EQ(pool->GetChannel(), pool->ChannelByIndex(3));
    // Now 1 is reserved, 2 busy and 3 the last handed out: nothing is left.
    pool->ChannelByIndex(1)->Reserved = 1;
    EXPECT_EQ(pool->GetChannel(), nullptr);
    pool->ChannelByIndex(1)->Reserved = 0;
    EXPECT_EQ(pool->GetChannel(), pool->ChannelByIndex(1));
}

TEST_F(ChannelPool, VolumesBalanceWhenTooManySoundsOverlap) {
    auto pool = TChannelArray::Create(4);
    // With no channel playing and no new sound added, the factor stays 1.
    EXPECT_FLOAT_EQ(pool->BalanceVolumes(0), 1.0f);
    for (int i = 2; i <= 4; ++i) Busy(pool->ChannelByIndex(i));
    EXPECT_EQ(pool->CountPlaying(), 3);
    game->Settings.SoundVolume = 50;
    pool->ChannelByIndex(2)->OriginalVolume = 0.8f;
    EXPECT_FLOAT_EQ(pool->BalanceVolumes(1), 0.375f);  // budget 1.5 over 3 playing + 1 new
    // Balancing also rewrites the volumes of channels already playing: the original 0.8, times the
    // factor, times the 50 percent sound setting.
    EXPECT_FLOAT_EQ(pool->ChannelByIndex(2)->Channel->Volume(), 0.8f * 0.375f * 0.5f);
    pool->MaxVol = 16;
    // Raising MaxVol to 16 leaves room for all four sounds, so no scaling is needed.
    EXPECT_FLOAT_EQ(pool->BalanceVolumes(1), 1.0f);
}

TEST_F(ChannelPool, PlaysOnAFreeChannelOrNotAtAll) {
    auto pool = TChannelArray::Create(2);
    pool->MaxVol = 2;
    auto click = assets.Sound(TAssetRequest::Sound("click"));
    ASSERT_TRUE(click && click->sound);
    // The search after Current at 1 reaches channel 2 first; the requested volume is stored both
    // on the channel and on the sound.
    auto used = pool->PlayGameSound(*click, nullptr, 0.6f, 0.25f);
    ASSERT_EQ(used, pool->ChannelByIndex(2));
    EXPECT_FLOAT_EQ(used->OriginalVolume, 0.6f);
    EXPECT_FLOAT_EQ(click->volume, 0.6f);
    EXPECT_TRUE(used->Channel->Playing());
    EXPECT_FLOAT_EQ(used->Channel->Pan(), 0.25f);

    Busy(pool->ChannelByIndex(1));
    // With both channels busy the sound is dropped and nullptr is returned.
    EXPECT_EQ(pool->PlayGameSound(*click, nullptr, 1.0f, 0), nullptr);

    // Stopping keeps the pool's size: a fresh channel joins at the end and is the current one.
    auto old = pool->ChannelByIndex(1);
    auto media = old->Channel;
    // StopGameChannel stops the media channel, removes the pool entry and appends a fresh one that
    // becomes Current, so the channel used earlier moves to index 1.
    pool->StopGameChannel(old);
    EXPECT_FALSE(media->Playing());
    ASSERT_EQ(pool->Items.size(), 2u);
    EXPECT_EQ(pool->ChannelByIndex(1), used);
    EXPECT_EQ(pool->Current, pool->ChannelByIndex(2));
    EXPECT_NE(pool->Current, old);

    pool->Kill();
    EXPECT_TRUE(pool->Items.empty());
}

TEST_F(ChannelPool, AmbientSoundsPlayByChanceWhenTheirTimerRunsOut) {
    // A delta of 1 makes each Manage call one tick of the timer.
    game->FixedRateLogic->SetDelta(1.0f);
    game->Audio.ChannelsCreate(4);
    for (int i = 0; i < 3; ++i) WriteTone((root / "sound" / ("bird" + std::to_string(i) + ".wav")).string(), 500);
    TAmbientSounds ambient;
    game->Paths.SetSoundPath((root / "sound").string());
    ambient.Fill("bird", 3, ".wav");
    ASSERT_EQ(ambient.TotalSounds, 3);
    EXPECT_EQ(ambient.Sounds[2]->name, "BIRD2");

    ambient.Init(50, 0);  // 10 ticks, never
    EXPECT_EQ(ambient.SoundCounterMax, 10);
    // Thirty ticks run the ten-tick timer out three times, yet with a chance of 0 nothing plays.
    for (int i = 0; i < 30; ++i) ambient.Manage();
    EXPECT_EQ(game->Audio.Channels()->CountPlaying(), 0);

    ambient.Init(50, 100);  // 10 ticks, always
    for (int i = 0; i < 9; ++i) ambient.Manage();
    EXPECT_EQ(game->Audio.Channels()->CountPlaying(), 0);
    // The tenth tick ends the timer, and with a chance of 100 one sound starts.
    ambient.Manage();
    EXPECT_EQ(game->Audio.Channels()->CountPlaying(), 1);
    EXPECT_FLOAT_EQ(ambient.SoundCounter, 10.0f);

    // AddSound stops accepting sounds at MAX_SOUNDS, so thirty more additions cap the total
    // instead of growing it.
    for (int i = 0; i < 30; ++i) ambient.AddSound(ambient.Sounds[0]);
    EXPECT_EQ(ambient.TotalSounds, TAmbientSounds::MAX_SOUNDS);
    // Kill empties the list and resets the total to 0.
    ambient.Kill();
    EXPECT_EQ(ambient.TotalSounds, 0);
}
