/*
 * Logs each failed save with its path and reason, and hands it to NoteSaveFailure;
 * SaveFailureMessage words it for the player.
 */
#include "persistence/SaveFailure.h"

#include "media/Files.h"
#include "persistence/ErrorMessage.h"

void ReportSaveFailure(const std::string& path, const std::string& reason) {
    ErrorLogWrite("Failed to save file " + path + ": " + reason);
    NoteSaveFailure(path, reason);
}

std::string SaveFailureMessage(const std::string& path, const std::string& reason) {
    return "Your progress could not be saved: " + reason + " (" + path + ")";
}
