#include "app/NoticeBoard.h"

#include "media/Files.h"
#include "persistence/SaveFailure.h"
#include "resources/Color.h"
#include "ui/DialogOK.h"

namespace {
constexpr int NOTICE_WRAP = 460;
}  // namespace

void TNoticeBoard::ListenForSaveFailures() { saveFailuresSeen_ = SaveFailures().count; }

void TNoticeBoard::Post(std::string message) { pending_ = std::move(message); }

bool TNoticeBoard::IsOpen() const { return open_ && open_->Active; }

int TNoticeBoard::Manage(const std::shared_ptr<TImageFont>& font) {
    // Every failure is in the error log already; the player hears of the first one.
    if (saveFailuresSeen_ >= 0 && SaveFailures().count > saveFailuresSeen_) {
        saveFailuresSeen_ = -1;
        pending_ = SaveFailureMessage(SaveFailures().path, SaveFailures().reason);
    }
    if (!pending_.empty() && font && !IsOpen()) {
        auto box = std::make_shared<TDialogOK>();
        box->Init(pending_, font, NOTICE_WRAP);
        // Dark ink on the parchment panel, as the book writes.
        box->SetupCaption(TColor::Create(62, 38, 16), nullptr);
        box->DimBackground = 0.5f;
        box->Start();
        open_ = std::move(box);
        last_ = std::move(pending_);
        pending_.clear();
        ++shown_;
    }
    if (!IsOpen()) return 0;
    open_->Manage();
    return 1;
}

void TNoticeBoard::Draw() {
    if (IsOpen()) open_->Draw();
}
