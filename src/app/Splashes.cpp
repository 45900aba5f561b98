/*
 * Builds the opening splashes out of TSplashScreen, each its own object shown to the end before
 * the next is made. Pictures are looked up in the data folder, PNG before JPEG. StartSplashes and
 * FolderSplashes drop each splash's result, so a player cutting one short still sees the rest.
 */
#include "app/Splashes.h"

#include <optional>

#include "app/FrameLoop.h"
#include "app/RunSession.h"
#include "app/ScreenContext.h"
#include "app/Settings.h"
#include "app/SplashScreen.h"
#include "media/Files.h"
#include "media/Graphics.h"
#include "persistence/ErrorMessage.h"
#include "resources/ResourceRegistry.h"
#include "resources/ShippedFiles.h"

namespace {
// The picture `base` of the data folder as PNG, else as JPEG; nullopt when neither is there.
std::optional<std::string> PictureFile(const std::string& base) {
    if (auto png = Resources().Optional(ResourceKind::Data, base + ".png")) return png;
    return Resources().Optional(ResourceKind::Data, base + ".jpg");
}
}  // namespace

int MakerSplash(TScreenContext& context, int soundOn, int withBackground) {
    const TResourceRegistry& data = Resources();
    TSplashScreen splash(context);
    // The chime is given with fadeSound 1, so it loops and follows the fade, and it plays at 0.9
    // of its normal rate.
    splash.Init(data.Locate(shipped::MakerPicture()).value_or(""), shipped::MakerChime().name, soundOn, 1, 1750, 750,
                1500);
    splash.SampleRate = 0.9f;
    const auto background = withBackground ? data.Locate(shipped::MakerBackground()) : std::nullopt;
    if (background) {
        splash.background = LoadImage(*background);
        splash.BackgroundXSpeed = 20.0f;
        splash.BackgroundYSpeed = 10.0f;
        splash.BackgroundZoomSpeed = 0.02f;
        splash.BackgroundFadeTime = 250.0f;
    }
    return splash.DoSplash();
}

int PublisherSplash(TScreenContext& context, const std::string& imageFile, const std::string& soundFile, int soundOn, int fadeSound,
                    int timeIn, int timeFull, int timeOut) {
    const TResourceRegistry& data = Resources();
    TSplashScreen splash(context);
    splash.Init(data.Path(ResourceKind::Data, imageFile), soundFile, soundOn, fadeSound, timeIn, timeFull, timeOut);
    return splash.DoSplash();
}

int ShowPortalSplash(TScreenContext& context, int timeIn, int timeFull, int timeOut, int number, int required) {
    // A number of 0 gives "portallogo", and 2 gives "portallogo2".
    const std::string base = "portallogo" + (number ? std::to_string(number) : "");
    auto file = PictureFile(base);
    if (!file) {
        if (required) return 0;
        file = Resources().Path(ResourceKind::Data, base + ".png");  // reported as missing by the loader
    }
    TSplashScreen splash(context);
    splash.Init(*file, "", 0, 0, timeIn, timeFull, timeOut);
    // The splash's own result is dropped, so 1 means only that a picture was attempted, even if
    // the player cut it short.
    splash.DoSplash();
    return 1;
}

void FolderSplashes(TScreenContext& context, const std::string& folder, int timeIn, int timeFull, int timeOut) {
    const std::string path = Resources().Path(ResourceKind::Data, folder) + "/";
    if (!ReadDir(path)) {
        ErrorMessage("Failed to read splash folder '" + path + "'", 1);
        return;
    }
    // The numbers must run without a gap: with splash1, splash2 and splash4 present, the loop
    // stops at 3 and splash4 never shows.
    for (int n = 1;; ++n) {
        const auto file = PictureFile(folder + "/splash" + std::to_string(n));
        if (!file) return;
        TSplashScreen splash(context);
        splash.Init(*file, "", 0, 0, timeIn, timeFull, timeOut);
        splash.DoSplash();
    }
}

void StartSplashes(TScreenContext& context) {
    const TSettings& settings = context.Settings;
    // All-zero times keep TSplashScreen's defaults of 2000, 1000 and 2000 ms.
    if (settings.PortalSplash) ShowPortalSplash(context, 0, 0, 0, 0, 0);
    FolderSplashes(context, shipped::BrandingFolder().name, 750, 750, 750);
    if (settings.Fade) {
        // The publisher's jingle plays once at full volume whatever the sound switch.
        PublisherSplash(context, shipped::PublisherPicture().name, shipped::PublisherJingle().name, 1, 0, 750, 1000, 750);
        MakerSplash(context, settings.Sound, 0);
    }
    // Cleared once every splash is over, since each Init set it to the picture being opened.
    if (TRunSession* run = context.Frames.Run()) run->SetOpening("");
}
