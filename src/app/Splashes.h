#pragma once
#include <string>

struct TScreenContext;

// The pictures shown before the game loads, each on its own loop (TSplashScreen). A key or
// click ends the splash on screen; the next one still shows.

// The studio's logo with its looping chime (played when soundOn).
int MakerSplash(TScreenContext& context, int soundOn, int withBackground);
// The publisher's picture and jingle, files of the data folder.
int PublisherSplash(TScreenContext& context, const std::string& imageFile, const std::string& soundFile, int soundOn, int fadeSound,
                    int timeIn, int timeFull, int timeOut);
// "portallogoN" of the data folder as PNG or JPEG; 0 without showing anything when neither file is there
// and `required` is set, else 1.
int ShowPortalSplash(TScreenContext& context, int timeIn, int timeFull, int timeOut, int number, int required);
// "splash1", "splash2", ... (PNG or JPEG) of the data folder's FOLDER in order, up to the first
// missing number. A folder that cannot be read is a fatal error.
void FolderSplashes(TScreenContext& context, const std::string& folder, int timeIn, int timeFull, int timeOut);
// The whole sequence the game opens with: portal (when switched on), branding, then the
// publisher and the studio when fades are on.
void StartSplashes(TScreenContext& context);
