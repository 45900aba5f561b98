#pragma once
#include <functional>
#include <map>
#include <string>

#include "Manifest.h"
#include "PictureWords.h"
#include "media/Pixmap.h"

// Maps each manifest path to the code that draws it. Every group of pictures adds its
// own entries; sizes always come from the manifest entry handed to the drawing code.
using PictureFn = std::function<TPixmap(const PictureEntry&)>;

class Registry {
public:
    void Add(const std::string& path, PictureFn fn) { fns_[path] = std::move(fn); }
    const PictureFn* Find(const std::string& path) const {
        auto it = fns_.find(path);
        return it == fns_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, PictureFn> fns_;
};

void RegisterGems(Registry& r);
void RegisterCreatures(Registry& r);
void RegisterBonuses(Registry& r);
void RegisterBoard(Registry& r);
void RegisterParticles(Registry& r);
void RegisterBackgrounds(Registry& r);
void RegisterMap(Registry& r, const PictureWords& words);
void RegisterBook(Registry& r);
void RegisterScrolls(Registry& r, const PictureWords& words);
void RegisterHud(Registry& r);
void RegisterButtons(Registry& r, const PictureWords& words);
void RegisterScreens(Registry& r, const PictureWords& words);
