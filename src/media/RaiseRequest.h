#pragma once
#include <string>

// A copy started while another runs asks the running one to show its window instead of
// opening a second: the running copy listens on a socket beside its single-instance lock
// (a folder only this user can reach), and answers each request once it has raised its
// window.

// Starts listening beside `lockFile`; call only while holding the lock (so a socket left
// there by a crash can be taken over). False when it cannot be done: requests are not heard.
bool ListenForRaiseRequests(const std::string& lockFile);
// Takes one waiting request, if any, and answers it; never blocks. True when there was one:
// the caller then raises its window.
bool TakeRaiseRequest();
// Asks the copy holding `lockFile` to raise its window. True when it answered within
// `timeoutMs`; false when nothing listens or no answer came.
bool AskRunningCopyToRaise(const std::string& lockFile, int timeoutMs);
