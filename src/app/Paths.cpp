#include "app/Paths.h"

#include "media/Files.h"
#include "media/Platform.h"

std::string AddSlash(const std::string& path) {
    if (!path.empty() && (path.back() == '/' || path.back() == '\\')) return path;
    return path + "/";
}

std::string SpecialFolderPath(int) { return UserDataRoot(); }

std::string ProgramFileName() {
    std::string file = AppFile();
    // A debug build of the program shares the settings of the normal one.
    const std::string marker = ".debug";
    if (file.size() >= marker.size() && file.compare(file.size() - marker.size(), marker.size(), marker) == 0)
        file.erase(file.size() - marker.size());
    return file;
}
