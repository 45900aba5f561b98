#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/GameScreenServices.h"
#include "app/Globals.h"
#include "media/Clock.h"
#include "media/Events.h"
#include "media/Graphics.h"
#include "media/Input.h"
#include "media/Platform.h"
#include "persistence/ErrorMessage.h"
#include "resources/Assets.h"

// A screen that notes what the machinery does to it.
class RecordingScreen : public TScreen {
public:
    RecordingScreen(TScreenContext& context, std::string screenName) : TScreen(context) { name = std::move(screenName); }
    int loads = 0, starts = 0, kills = 0, logics = 0;
    std::vector<float> deltas;
    void Load() override { ++loads; }
    void Start() override {
        ++starts;
        TScreen::Start();
    }
    void Kill() override {
        ++kills;
        TScreen::Kill();
    }
    void Logic() override {
        ++logics;
        deltas.push_back(Delta);
    }
};

// An application object that counts flipped frames instead of showing them; given a clock,
// each flip moves it on as a display frame does.
class CountingGame : public TGame {
public:
    int flips = 0;
    ManualClock* clockPerFlip = nullptr;
    int PresentFrame(int sync) override {
        ++flips;
        if (clockPerFlip) clockPerFlip->Advance(17);
        return TGame::PresentFrame(sync);
    }
};

// The application object in the headless back-end on a manual clock.
class GameFixture : public ::testing::Test {
protected:
    // The game and its screens' context exist from the start, so that a test's screens can
    // be members made with them.
    GameFixture()
        : game(std::make_unique<CountingGame>()),
          services(std::make_unique<TGameScreenServices>(*game)),
          context(std::make_unique<TScreenContext>(services->Context(assets))) {}
    void SetUp() override {
        MediaInit(MediaBackend::Headless);
        FlushEvents();
        FlushKeys();
        FlushMouse();
        UseManualClock(&clock);
        Graphics(800, 600, 0, 60);
        game->FixedRateLogic->Create();
        game->FixedRateLogic->Init();
        game->Display.ClsColor = nullptr;
        first.PreStart();
        game->Input.Clear();
        lastError.clear();
        SetErrorHandler([](const std::string& text, int fatal) {
            lastError = text;
            lastErrorFatal = fatal;
        });
    }
    void TearDown() override {
        SetErrorHandler(nullptr);
        context.reset();
        services.reset();
        game.reset();
        UseManualClock(nullptr);
        EndGraphics();
    }
    // One logic update at Delta 1.
    int Update() {
        game->FixedRateLogic->SetDelta(1.0f);
        return game->LogicWrapper();
    }
    void PressKey(int code) {
        TEvent down;
        down.id = EVENT_KEYDOWN;
        down.data = code;
        EmitEvent(down);
    }

    ManualClock clock{1000};
    // What the game's screens are made with: this game's services.
    TAssets assets;
    std::unique_ptr<CountingGame> game;
    std::unique_ptr<TGameScreenServices> services;
    std::unique_ptr<TScreenContext> context;
    RecordingScreen first{*context, "first"};
    RecordingScreen second{*context, "second"};
    static inline std::string lastError;
    static inline int lastErrorFatal = 0;
};
