// A message for the player over whatever screen is up: the first save that fails after the
// game starts is told here, once, in the game's own dialog. Play waits while it is open.
#include "app/Game.h"
#include "app/Globals.h"
#include "media/Files.h"
#include "persistence/SaveFailure.h"
#include "resources/Color.h"
#include "resources/Assets.h"
#include "ui/DialogOK.h"

namespace {
constexpr int NOTICE_WRAP = 460;
}  // namespace

void TGame::ListenForSaveFailures() { SaveFailuresSeen = SaveFailures().count; }

int TGame::ManageNotice() {
    // Every failure is in the error log already; the player hears of the first one.
    if (SaveFailuresSeen >= 0 && SaveFailures().count > SaveFailuresSeen) {
        SaveFailuresSeen = -1;
        PendingNotice = SaveFailureMessage(SaveFailures().path, SaveFailures().reason);
    }
    if (!PendingNotice.empty() && GraphicsOpen && Assets().Fonts().Font20 && !(Notice && Notice->Active)) {
        auto box = std::make_shared<TDialogOK>();
        box->Init(PendingNotice, Assets().Fonts().Font20, NOTICE_WRAP);
        // Dark ink on the parchment panel, as the book writes.
        box->SetupCaption(TColor::Create(62, 38, 16), nullptr);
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
