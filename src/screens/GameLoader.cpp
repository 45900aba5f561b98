#include "screens/GameLoader.h"

#include <string>

#include "app/Game.h"
#include "board/BoardAssets.h"
#include "board/BoardPictures.h"
#include "media/Graphics.h"
#include "resources/Assets.h"
#include "resources/GameImage.h"
#include "resources/ImageBank.h"
#include "resources/SoundBank.h"

namespace {
// What the game screen and the level results ask the bank for, asked the same way.
struct ScreenPicture {
    const char* file;
    int mid;
};
constexpr ScreenPicture SCREEN_PICTURES[] = {
    {"UI", 0},    {"BrickRoad", 0},  {"Time", 1},         {"Level", 1},        {"XInactive", 1},
    {"XActive1", 1}, {"XActive2", 1}, {"Localised/go", 1}, {"Localised/welldone", 1},
    {"scrollbody", 1}, {"scrolltop", 1}, {"scrollbottom", 1}, {"click", 1}, {"Localised/levelcomplete", 1},
};
}  // namespace

TGameLoad GameLoadSteps(bool titleMusic) {
    TGameLoad load;
    auto& steps = load.steps;
    for (const auto& picture : BoardPictureList()) {
        load.pictures.push_back(ImageBank->PathFor(picture.name));
        steps.emplace_back([picture] {
            TAssets::SharedLoads shared(Assets());
            LoadBoardPicture(picture);
            if (const auto image = BoardImage(picture.name)) image->Precache();
        });
    }
    for (const auto& picture : SCREEN_PICTURES) {
        load.pictures.push_back(ImageBank->PathFor(picture.file));
        steps.emplace_back([picture] { ImageBank->Load(picture.file, "", -1, picture.mid)->Precache(); });
    }
    for (const auto& name : BoardSoundNames())
        steps.emplace_back([name] {
            TAssets::SharedLoads shared(Assets());
            LoadBoardSound(name);
        });
    steps.emplace_back([] { SoundBank->Load("scroll"); });
    if (titleMusic) steps.emplace_back([] { Game->MusicLoad("title.ogg", 1); });
    return load;
}
