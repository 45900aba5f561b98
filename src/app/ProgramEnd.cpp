/*
 * Tears the program down in a fixed order and leaves through std::_Exit, which runs no destructors
 * or atexit handlers, so stdio is flushed by hand first.
 */
#include "app/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

#include "app/Game.h"
#include "app/RunSession.h"
#include "media/Audio.h"
#include "media/Graphics.h"
#include "media/Input.h"
#include "media/Platform.h"

void EndProgram(TGame* game, TRunSession* run, int status) {
    if (game) game->SettingsStore.MakeGoodExit();
    ShowMouse();
    if (game) game->Kill();
    if (run) run->Finish();
    EndGraphics();
    ShutdownAudio();
    MediaShutdown();
    std::fflush(nullptr);
    std::_Exit(status);
}
