#pragma once
// The headless game with the built pictures, sounds, fonts and texts, for screen tests.
#include <filesystem>
#include <string>

#include "../app/GameFixture.h"
#include "resources/ProgramRandom.h"
#include "resources/Assets.h"
#include "resources/ShippedFiles.h"
#include "resources/LogicClock.h"

class ScreenDataFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        const std::string build = std::string(QUELLMARCH_BUILD_DIR) + "/";
        if (!std::filesystem::exists(build + "Data/graphics/scrollbody.png")) GTEST_SKIP() << "no built data";
        SeedRnd(7);
        Delta = 1.0f;
        game->Paths.SetDataPrefix(build);
        game->Paths.SetDefaultPaths();
        SetAssets(&assets);
        ASSERT_TRUE(assets.LoadFonts(TAssetRequest::Font(shipped::GameFont().name, 0)));
    }
    void TearDown() override {
        SetImageFont(nullptr);
        SetAssets(nullptr);
        Delta = 1.0f;
        GameFixture::TearDown();
    }
    float T(int ms) { return LogicClock().TicksForMs(ms); }
    // A quick click of the first button where the pointer is, seen by the next update.
    void MouseHit() {
        game->Input.SetButton(1, 0, 1);
    }
};
