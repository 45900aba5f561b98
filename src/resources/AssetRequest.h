#pragma once
#include <string>

#include "resources/ResourceRegistry.h"

// What a loaded asset is used as, which decides the object it becomes.
enum class AssetKind {
    Picture,  // a TGameImage: one picture, or a strip of equal cells
    Sound,    // a TGameSound
    Font,     // a TImageFont: an outline font drawn at one pixel size
};

// One asset asked of the asset owner: its kind, the folder it lies in, its name there (as
// shipped; ".png" or ".wav" is added to a picture or sound without an extension), whether
// the game can do without it, for pictures how it is cut and where its handle is, and for
// fonts their size.
struct TAssetRequest {
    AssetKind kind = AssetKind::Picture;
    ResourceKind folder = ResourceKind::Picture;
    std::string name;
    ResourceNeed need = ResourceNeed::Required;
    int mid = 1;                           // pictures: handled at the centre (0: top left)
    int cellW = 0, cellH = 0, frames = 0;  // pictures: a strip of `frames` cells (0: one picture)
    int pixels = 0;                        // fonts: the size it is drawn at
    bool loop = false;                     // sounds: played over and over until stopped

    static TAssetRequest Picture(const std::string& name, int mid = 1) {
        return {AssetKind::Picture, ResourceKind::Picture, name, ResourceNeed::Required, mid};
    }
    static TAssetRequest Strip(const std::string& name, int cellW, int cellH, int frames, int mid) {
        return {AssetKind::Picture, ResourceKind::Picture, name, ResourceNeed::Required, mid, cellW, cellH, frames};
    }
    // A picture that carries words in the player's language, from the folder of those.
    static TAssetRequest Localised(const std::string& name, int mid = 1) {
        return {AssetKind::Picture, ResourceKind::Localised, name, ResourceNeed::Required, mid};
    }
    // Sound effects are decoration: a missing or broken one plays as silence.
    static TAssetRequest Sound(const std::string& name) {
        return {AssetKind::Sound, ResourceKind::Sound, name, ResourceNeed::Decorative, 0};
    }
    // The outline font `name` (with its extension, as shipped) at `pixels` pixels.
    static TAssetRequest Font(const std::string& name, int pixels) {
        return {AssetKind::Font, ResourceKind::Font, name, ResourceNeed::Required, 0, 0, 0, 0, pixels};
    }
    TAssetRequest From(ResourceKind where) const {
        TAssetRequest copy = *this;
        copy.folder = where;
        return copy;
    }
    TAssetRequest IfPresent() const {
        TAssetRequest copy = *this;
        copy.need = ResourceNeed::Optional;
        return copy;
    }
    // A sound that starts again from the top whenever it ends, until its channel is stopped.
    TAssetRequest Looping() const {
        TAssetRequest copy = *this;
        copy.loop = true;
        return copy;
    }
    // The game plays on without it; a missing or broken one is logged once and comes back null.
    TAssetRequest AsDecoration() const {
        TAssetRequest copy = *this;
        copy.need = ResourceNeed::Decorative;
        return copy;
    }
};
