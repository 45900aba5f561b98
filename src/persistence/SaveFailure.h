#pragma once
#include <string>

// Every save that fails comes here: it is logged with its reason each time, and the
// listener (the application, which tells the player once) hears of it.
using SaveFailureListener = void (*)(const std::string& path, const std::string& reason);
void SetSaveFailureListener(SaveFailureListener listener);  // nullptr: log only

void ReportSaveFailure(const std::string& path, const std::string& reason);

// The player's words for a failed save.
std::string SaveFailureMessage(const std::string& path, const std::string& reason);
