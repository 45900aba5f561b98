/*
 * Puts a language code in as a folder before a file's name, and tells, ignoring case, which
 * picture names carry words.
 */
#include "persistence/WordedFiles.h"

#include "persistence/GameText.h"

std::string InLanguageFolder(const std::string& name, const std::string& code) {
    const std::size_t slash = name.rfind('/');
    // Without a slash the code leads: "go.png" with "de" gives "de/go.png".
    const std::size_t file = slash == std::string::npos ? 0 : slash + 1;
    std::string path(name, 0, file);
    path += code;
    path += '/';
    path.append(name, file);
    return path;
}

bool IsWordedPicture(const std::string& name) {
    const std::string upper = UpperCase(name);
    if (upper == "LOCALISED/CHPT 0.JPG") return false;
    if (upper.rfind("LOCALISED/", 0) == 0) return true;
    return upper == "HINTS/HINT_VINES.PNG" || upper == "CLICK.PNG";
}
