#pragma once
#include <map>
#include <memory>
#include <string>

#include "resources/GameImage.h"

// Framework switch: a name missing from a bank is a fatal error (on, never turned off).
extern int FatalMissingResources;

// Every picture of the game, filed under its upper-cased name for the life of the program.
class TImageBank {
public:
    std::map<std::string, std::shared_ptr<TGameImage>> Entries;  // ordered by key
    std::string Path;
    std::string Ext = ".png";
    int defaultFlags = -1;  // flags used when a load passes -1; -1: none

    virtual ~TImageBank() = default;

    virtual long long CalcRAM() const;   // kilobytes
    virtual long long CalcVRAM() const;  // kilobytes
    virtual void SetPath(const std::string& path);
    // file may carry its own extension (".jpg"); without one the bank's Ext is used.
    // A non-empty name files the picture under that name instead of the file's. Asking
    // again for a picture the bank already holds from the same file, in the same way, gives
    // the one it holds (so a screen entered again, or loaded ahead, reads nothing).
    virtual std::shared_ptr<TGameImage> Load(const std::string& file, const std::string& name = "",
                                             int flags = -1, int mid = 1);
    virtual std::shared_ptr<TGameImage> LoadNoMid(const std::string& file, const std::string& name = "",
                                                  int flags = -1);
    virtual std::shared_ptr<TGameImage> LoadAnim(const std::string& file, int cellW, int cellH, int first,
                                                 int count, int flags = -1, int mid = 1);
    virtual std::shared_ptr<TGameImage> Find(const std::string& name) const;
    // The file Load reads for `file`: its own extension kept, else Ext added.
    std::string PathFor(const std::string& file) const;
    virtual std::shared_ptr<TImage> FindTImage(const std::string& name) const;
    virtual void Precache();

private:
    int EffectiveFlags(int flags) const;
    // The entry under `key` when it was loaded as `request` and still holds the file's pixels.
    std::shared_ptr<TGameImage> Held(const std::string& key, const std::string& request) const;
    std::map<std::string, std::string> requests_;  // key -> how its picture was loaded
};
