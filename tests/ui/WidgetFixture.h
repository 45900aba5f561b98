#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "media/Graphics.h"
#include "media/HeadlessGraphics.h"
#include "media/Image.h"
#include "media/Platform.h"
#include "resources/GameImage.h"
#include "ui/WidgetHost.h"

// The widgets on their own: a headless display and a plain host whose pointer, keys and
// clock the test sets directly. No application object exists.
class WidgetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MediaInit(MediaBackend::Headless));
        ASSERT_NE(Graphics(800, 600), nullptr);
        SetWidgetHost(&host);
    }
    void TearDown() override {
        SetWidgetHost(nullptr);
        EndGraphics();
    }
    // The pointer at (x, y); held: the left button is down; tapped: a press came this update.
    void Pointer(int x, int y, int held = 0, int tapped = 0) {
        host.input.MovePointer(x, y);
        host.input.SetButton(1, held, tapped);
    }
    void Press(int key) {
        host.input.PressKey(key);
    }
    static std::shared_ptr<TGameImage> Picture(int w, int h) {
        return TGameImage::CreateFromImage(CreateImage(w, h, 1, 0), "picture", 0);
    }

    TWidgetHost host;
};
