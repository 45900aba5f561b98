#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../support/TestTempDir.h"
#include "GameFixture.h"
#include "app/SplashScreen.h"
#include "media/Audio.h"
#include "media/ImageCodec.h"
#include "media/SoundData.h"
#include "resources/ResourceRegistry.h"

namespace fs = std::filesystem;

// A splash's picture and sound come from the data folder; the sound through the asset owner.
class SplashSoundTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        const std::string root = TestTempDir() + "splash_data/";
        fs::remove_all(root);
        fs::create_directories(root + "Data");
        ASSERT_TRUE(SavePixmapPNG(TPixmap::Create(64, 32), root + "Data/logo.png"));
        SoundData tone;
        tone.sampleRate = 8000;
        tone.samples.assign(800, 1000);
        ASSERT_TRUE(SaveWav(tone, root + "Data/chime.wav"));
        registry = TResourceRegistry(root);
        SetResources(&registry);
        logo = root + "Data/logo.png";
    }
    void TearDown() override {
        SetResources(nullptr);
        GameFixture::TearDown();
    }
    TResourceRegistry registry;
    std::string logo;
};

TEST_F(SplashSoundTest, AFadingSoundLoopsAPlainOnePlaysOnceAndAMissingOneIsSilence) {
    const struct {
        const char* sound;
        int fadeSound;
        bool plays, loops;
    } cases[] = {
        {"chime.wav", 1, true, true},   // follows the fade for as long as the picture shows
        {"chime.wav", 0, true, false},  // once at full volume
        {"", 0, false, false},
        {"missing.wav", 1, false, false},
    };
    for (const auto& c : cases) {
        TSplashScreen splash(*context);
        splash.Init(logo, c.sound, 1, c.fadeSound, 10, 10, 10);
        ASSERT_NE(splash.Image, nullptr) << c.sound;
        EXPECT_EQ(splash.Sample != nullptr, c.plays) << c.sound;
        if (splash.Sample) {
            EXPECT_EQ(splash.Sample->Looped(), c.loops) << c.sound;
        }
    }
    EXPECT_EQ(lastError, "");  // a missing sound is no error box
}
