#pragma once
#include <optional>
#include <string>
#include <vector>

// Where the game's read-only "Data" folder lies. The program works in the folder that holds
// it, so every data path stays relative ("Data/graphics/...") wherever the game is installed.

// The folders that may hold "Data", in the order they are tried: the program's own folder
// (a build folder), `installedData` relative to it ("../share/quellmarch" in an installed
// tree, wherever the tree was moved), then the folder that QUELLMARCH_DATA names
// (`environmentValue`, may be null; a relative one counts from the current folder).
std::vector<std::string> DataRootCandidates(const std::string& programFolder, const std::string& installedData,
                                            const char* environmentValue);

// The first candidate that holds a "Data" folder (spelled in any case); nullopt when none does.
std::optional<std::string> FindDataRoot(const std::vector<std::string>& candidates);

// The fatal error for a game without its data: it names every folder that was tried.
std::string MissingDataMessage(const std::vector<std::string>& candidates);
