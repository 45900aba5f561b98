/*
 * Plans every board picture and sound, the screen pictures and the scroll sound in the asset bank.
 * It then wraps each planned load as its own step, adding one more step for the title music when a
 * player is given, so the loading screen can run them one at a time and advance its bar.
 */
#include "screens/GameLoader.h"

#include <string>
#include <string_view>

#include "app/ScreenAudio.h"
#include "board/BoardAssets.h"
#include "board/BoardPictures.h"
#include "resources/Assets.h"

namespace {
// What the game screen and the level results ask the bank for, asked the same way.
struct ScreenPicture {
    const char* file;
    int mid;
};
// Each entry's second value is passed unchanged into its picture request.
constexpr ScreenPicture SCREEN_PICTURES[] = {
    {"UI", 0},    {"BrickRoad", 0},  {"Time", 1},         {"Level", 1},        {"XInactive", 1},
    {"XActive1", 1}, {"XActive2", 1}, {"Localised/go", 1}, {"Localised/welldone", 1},
    {"scrollbody", 1}, {"scrolltop", 1}, {"scrollbottom", 1}, {"click", 1}, {"Localised/levelcomplete", 1},
};
}  // namespace

TGameLoad GameLoadSteps(TAssets& assets, TScreenAudio* titleMusic) {
    for (const auto& picture : BoardPictureList()) assets.Plan(BoardPictureRequest(picture));
    constexpr std::string_view localised = "Localised/";
    for (const auto& picture : SCREEN_PICTURES) {
        const std::string_view file = picture.file;
        // Names starting with "Localised/" are asked for as localised pictures with the prefix
        // removed: "Localised/go" asks for "go".
        assets.Plan(file.starts_with(localised)
                        ? TAssetRequest::Localised(std::string(file.substr(localised.size())), picture.mid)
                        : TAssetRequest::Picture(std::string(file), picture.mid));
    }
    for (const auto& name : BoardSoundNames()) assets.Plan(TAssetRequest::Sound(name));
    assets.Plan(TAssetRequest::Sound("scroll"));
    TGameLoad load;
    // The picture list is taken from the plan before any step runs, so it matches the steps'
    // order.
    load.pictures = assets.PlannedPictureFiles();
    for (std::size_t step = 0; step < assets.Planned(); ++step)
        load.steps.emplace_back([&assets, step] { assets.LoadPlanned(step); });
    if (titleMusic) load.steps.emplace_back([titleMusic] { titleMusic->LoadMusic("title.ogg"); });
    return load;
}
