#pragma once
#include <string>

// Local date as "%d %b %Y" ("07 Mar 2026") and time as "%H:%M:%S".
std::string CurrentDate();
std::string CurrentTime();
