#pragma once
#include <string>

// Writes `bytes` to a fresh temporary file beside `path`, flushes it to the disk, renames it
// over `path` and flushes the folder. A reader finds either the old file or the complete new
// one, never a torn one: a write that fails half-way leaves the old file as it was (and no
// temporary file). The temporary file is created new under a name nobody can guess, so a
// link planted beside the save cannot turn the save into a write elsewhere.
// A failure is reported through ReportSaveFailure (logged with its reason); `reason`, when
// given, receives it too.
bool SaveFileAtomically(const std::string& path, const std::string& bytes, std::string* reason = nullptr);

// Removes the temporary files a save left in `folder` when the program was killed half-way
// (".NAME.XXXXXX", as SaveFileAtomically names them): regular files of this user older than
// `minimumAgeSeconds`, so a save in progress is never touched. Returns how many went.
int RemoveStaleTemporaries(const std::string& folder, int minimumAgeSeconds = 60);
