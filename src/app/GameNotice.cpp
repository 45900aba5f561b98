// A message for the player over whatever screen is up: the first save that fails after the
// game starts is told here, once, in the game's own dialog. Play waits while it is open.
#include "app/Game.h"
#include "app/Globals.h"
#include "persistence/SaveFailure.h"
#include "resources/Color.h"
#include "resources/GameFonts.h"
#include "resources/Shadow.h"
#include "ui/DialogOK.h"

namespace {
constexpr int NOTICE_WRAP = 460;

void TellSaveFailure(const std::string& path, const std::string& reason) {
    if (Game) Game->SaveFailed(path, reason);
}
}  // namespace

void TGame::ListenForSaveFailures() { SetSaveFailureListener(TellSaveFailure); }

void TGame::SaveFailed(const std::string& path, const std::string& reason) {
    if (SaveFailureTold) return;
    SaveFailureTold = 1;
    PendingNotice = SaveFailureMessage(path, reason);
}

int TGame::ManageNotice() {
    if (!PendingNotice.empty() && GraphicsOpen && Font20 && !(Notice && Notice->Active)) {
        auto box = std::make_shared<TDialogOK>();
        box->Init(PendingNotice, Font20, NOTICE_WRAP);
        box->SetupCaption(TColor::Create(255, 255, 255), TShadow::Create(2, 2, 0.6f));
        box->DimBackground = 0.5f;
        box->Start();
        Notice = std::move(box);
        LastNotice = std::move(PendingNotice);
        PendingNotice.clear();
        ++NoticesShown;
    }
    if (!Notice || !Notice->Active) return 0;
    Notice->Manage();
    return 1;
}

void TGame::DrawNotice() {
    if (Notice && Notice->Active) Notice->Draw();
}
