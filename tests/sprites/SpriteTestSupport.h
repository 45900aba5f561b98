#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "app/Game.h"
#include "app/Globals.h"

// A bare application object for the duration conversions (5 ms per tick at normal
// speed) and Delta 1; no display.
class TickTest : public ::testing::Test {
protected:
    void SetUp() override {
        game = std::make_unique<TGame>();
        Delta = 1.0f;
    }
    void TearDown() override {
        Delta = 1.0f;
        game.reset();
    }
    std::unique_ptr<TGame> game;
};
