#include "app/Splashes.h"

#include "app/Game.h"
#include "app/RunSession.h"
#include "app/SplashScreen.h"
#include "media/Files.h"
#include "media/Graphics.h"
#include "persistence/ErrorMessage.h"

namespace {
bool Exists(const std::string& path) { return FileType(ResolvePath(path)) == 1; }

// The picture of that name as PNG, else as JPEG; "" when neither is there.
std::string PictureFile(const std::string& base) {
    if (Exists(base + ".png")) return base + ".png";
    if (Exists(base + ".jpg")) return base + ".jpg";
    return "";
}
}  // namespace

int MakerSplash(int soundOn, int withBackground) {
    const std::string prefix = Game->DataPrefix;
    TSplashScreen splash;
    splash.Init(prefix + "data/ZorvaneGames.png", prefix + "data/SplashSound.wav", soundOn, 1, 1750, 750, 1500);
    splash.SampleRate = 0.9f;
    if (withBackground && Exists(prefix + "data/splashbg.jpg")) {
        splash.background = LoadImage(prefix + "data/splashbg.jpg");
        splash.BackgroundXSpeed = 20.0f;
        splash.BackgroundYSpeed = 10.0f;
        splash.BackgroundZoomSpeed = 0.02f;
        splash.BackgroundFadeTime = 250.0f;
    }
    return splash.DoSplash();
}

int PublisherSplash(const std::string& imageFile, const std::string& soundFile, int soundOn, int fadeSound,
                    int timeIn, int timeFull, int timeOut) {
    TSplashScreen splash;
    splash.Init(Game->DataPrefix + imageFile, soundFile.empty() ? "" : Game->DataPrefix + soundFile, soundOn,
                fadeSound, timeIn, timeFull, timeOut);
    return splash.DoSplash();
}

int ShowPortalSplash(int timeIn, int timeFull, int timeOut, int number, int required) {
    const std::string base = Game->DataPrefix + "data/portallogo" + (number ? std::to_string(number) : "");
    std::string file = PictureFile(base);
    if (file.empty()) {
        if (required) return 0;
        file = base + ".png";  // reported as missing by the loader
    }
    TSplashScreen splash;
    splash.Init(file, "", 0, 0, timeIn, timeFull, timeOut);
    splash.DoSplash();
    return 1;
}

void FolderSplashes(const std::string& folder, int timeIn, int timeFull, int timeOut) {
    const std::string path = Game->DataPrefix + "data/" + folder + "/";
    if (!ReadDir(ResolvePath(path))) {
        ErrorMessage("Failed to read splash folder '" + path + "'", 1);
        return;
    }
    for (int n = 1;; ++n) {
        const std::string file = PictureFile(path + "splash" + std::to_string(n));
        if (file.empty()) return;
        TSplashScreen splash;
        splash.Init(file, "", 0, 0, timeIn, timeFull, timeOut);
        splash.DoSplash();
    }
}

void StartSplashes() {
    if (Game->PortalSplash) ShowPortalSplash(0, 0, 0, 0, 0);
    FolderSplashes("branding", 750, 750, 750);
    if (Game->Fade) {
        // The publisher's jingle plays once at full volume whatever the sound switch.
        PublisherSplash("Data/TandrySplash.jpg", "data/tandrysound.wav", 1, 0, 750, 1000, 750);
        MakerSplash(Game->Sound, 0);
    }
    if (Session) Session->SetOpening("");
}
