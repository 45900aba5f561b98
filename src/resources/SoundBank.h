#pragma once
#include <map>
#include <memory>
#include <string>

#include "resources/GameSound.h"

// Every sound effect of the game, filed under its upper-cased name for the life of the program.
class TSoundBank {
public:
    virtual ~TSoundBank() = default;

    std::map<std::string, std::shared_ptr<TGameSound>> Entries;  // ordered by key
    std::string Path;
    std::string Ext = ".wav";

    static std::shared_ptr<TSoundBank> Create(const std::string& path);
    virtual void SetPath(const std::string& path);
    // file may carry its own extension (".ogg"); without one the bank's Ext is used. A
    // non-empty name files the sound under that name instead of the file's; a sound of the
    // same name is replaced.
    virtual std::shared_ptr<TGameSound> Load(const std::string& file, float pitch = 1.0f,
                                             float volume = 1.0f, const std::string& name = "",
                                             int flags = 0);
    // A missing name is a fatal error while FatalMissingResources is on, else null.
    virtual std::shared_ptr<TGameSound> Find(const std::string& name) const;
};
