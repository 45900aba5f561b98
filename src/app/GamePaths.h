#pragma once
#include <string>

class TResourceRegistry;

// Where the game's files lie: the read-only data folders (kept in the resource registry it
// is given) and the writable shared data folder with the players' profiles beside it.
class TGamePaths {
public:
    explicit TGamePaths(TResourceRegistry& resources) : resources_(resources) {}

    // The writable folder (settings, start-up markers, high scores, error log, screenshots),
    // ending in "/". A placeholder until SetSubPath names the real one.
    std::string SubPath = "ZorvaneGames/My Game/";
    // Every player's profile lies here, ending in "/".
    std::string ProfilePath;

    // The folder that holds "Data" ("" for the current folder); every data folder follows it.
    void SetDataPrefix(const std::string& prefix);
    // The standard data folders under the data prefix, and the profiles folder's name.
    void SetDefaultPaths();
    // The shared data folder: `path` under the machine's writable data root ("" for the root
    // itself); the profiles folder and the error log follow it.
    void SetSubPath(const std::string& path);
    // The default folders, then the shared data folder.
    void SetSubPathWrapper(const std::string& path);
    void ApplySubPath();
    // Point one kind of data at another folder (tests and tools do).
    void SetImagePath(const std::string& path);
    void SetSoundPath(const std::string& path);
    void SetMusicPath(const std::string& path);
    void SetSpeechPath(const std::string& path);
    void SetMenuPath(const std::string& path);
    void SetProfilePath(const std::string& path);
    void SetTextPath(const std::string& path);
    void SetLevelsPath(const std::string& path);
    void SetFontPath(const std::string& path);

    // Removes every profile file (".dat") in the profiles folder.
    void DeleteAllProfiles() const;
    // 1 when the profiles folder holds a profile file; a folder that cannot be read is fatal.
    int ProfileFolderInUse() const;

private:
    TResourceRegistry& resources_;
};
