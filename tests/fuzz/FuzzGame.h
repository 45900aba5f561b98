#pragma once
#include <memory>

#include "app/Game.h"
#include "app/Globals.h"
#include "media/Clock.h"
#include "media/Events.h"
#include "media/Graphics.h"
#include "media/Input.h"
#include "media/Platform.h"
#include "persistence/ErrorMessage.h"

// The application object in the headless back-end on a manual clock, made once per fuzz
// process for the readers that feed it (settings, level files, replays). Errors a reader
// reports are the expected outcome of bad input: they are noted, not fatal.
class FuzzGame {
public:
    static TGame& Get() {
        static FuzzGame instance;
        return *instance.game_;
    }

private:
    FuzzGame() {
        MediaInit(MediaBackend::Headless);
        UseManualClock(&clock_);
        Graphics(800, 600, 0, 60);
        game_ = std::make_unique<TGame>();
        game_->FixedRateLogic->Create();
        game_->FixedRateLogic->Init();
        game_->Display.ClsColor = nullptr;
        SetErrorHandler([](const std::string&, int) {});
        // The board logs what it works around; a folder that does not exist drops those
        // entries, so a long run neither fills the disk nor writes into the current folder.
        SetErrorLogFolder("/nonexistent/quellmarch-fuzz/");
    }

    ManualClock clock_{1000};
    std::unique_ptr<TGame> game_;
};
