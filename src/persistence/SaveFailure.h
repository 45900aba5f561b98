#pragma once
#include <string>

// Every save that fails comes here: it is logged with its reason each time, and counted
// where the application looks for it (it tells the player once).
void ReportSaveFailure(const std::string& path, const std::string& reason);

// The player's words for a failed save.
std::string SaveFailureMessage(const std::string& path, const std::string& reason);
