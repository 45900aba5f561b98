#pragma once
#include <filesystem>
#include <string>

#include "../app/TempFolderFixture.h"
#include "media/ImageCodec.h"
#include "media/Pixmap.h"

// The application object with a temporary menu folder of button pictures, each given
// name 100 x 40 with its mouse-over picture, and the two menu sounds.
class MenuFolderFixture : public TempFolderFixture {
protected:
    void SetUp() override {
        TempFolderFixture::SetUp();
        Delta = 1.0f;
        menus = Program() + "Data/menus/";
        std::filesystem::create_directories(menus);
        std::filesystem::create_directories(Program() + "Data/sound");
        game->Paths.SetMenuPath(menus);
        game->Paths.SetSoundPath(Program() + "Data/sound");
        for (const char* name : {"play", "playMO", "options", "exit", "Yes", "YesMO", "No", "NoMO", "OK", "OKMO",
                                 "Cancel", "CancelMO", "play_down", "play_disabled"})
            Picture(name, 100, 40);
        WriteTone(Program() + "Data/sound/buttonMO.wav", 50);
        WriteTone(Program() + "Data/sound/buttonclick.wav", 50);
    }
    void Picture(const std::string& name, int w, int h) {
        ASSERT_TRUE(SavePixmapPNG(TPixmap::Create(w, h), menus + name + ".png"));
    }
    // Events as the window system delivers them; they are read at the next logic update.
    void Emit(int id, int data = 0, int x = 0, int y = 0) {
        TEvent event;
        event.id = id;
        event.data = data;
        event.x = x;
        event.y = y;
        EmitEvent(event);
    }
    // A quick click: move, press and release in the same update.
    void Tap(int x, int y) {
        Emit(EVENT_MOUSEMOVE, 0, x, y);
        Emit(EVENT_MOUSEDOWN, 1, x, y);
        Emit(EVENT_MOUSEUP, 1, x, y);
    }
    void Key(int code, int character = 0) {
        Emit(EVENT_KEYDOWN, code);
        if (character) Emit(EVENT_KEYCHAR, character);
        Emit(EVENT_KEYUP, code);
    }

    std::string menus;
};
