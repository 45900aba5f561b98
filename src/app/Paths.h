#pragma once
#include <string>

// path + "/" unless it already ends in "/" or "\".
std::string AddSlash(const std::string& path);
// The per-machine writable data root for a special-folder number, with a trailing "/";
// "" when there is none. Every number gives the user's data folder on this system.
std::string SpecialFolderPath(int id);
// The program's own file path; a name like "game.debug" counts as "game".
std::string ProgramFileName();
