#include "app/ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

#include "app/Game.h"
#include "app/RunSession.h"
#include "media/Audio.h"
#include "media/Graphics.h"
#include "media/Input.h"
#include "media/Platform.h"

void EndProgram(int status) {
    TGame::MakeGoodExit();
    ShowMouse();
    if (Game) Game->Kill();
    if (Session) Session->Finish();
    EndGraphics();
    ShutdownAudio();
    MediaShutdown();
    std::fflush(nullptr);
    std::_Exit(status);
}
