#include "persistence/SaveFailure.h"

#include "persistence/ErrorMessage.h"

namespace {
SaveFailureListener listener = nullptr;
}  // namespace

void SetSaveFailureListener(SaveFailureListener newListener) { listener = newListener; }

void ReportSaveFailure(const std::string& path, const std::string& reason) {
    ErrorLogWrite("Failed to save file " + path + ": " + reason);
    if (listener) listener(path, reason);
}

std::string SaveFailureMessage(const std::string& path, const std::string& reason) {
    return "Your progress could not be saved: " + reason + " (" + path + ")";
}
