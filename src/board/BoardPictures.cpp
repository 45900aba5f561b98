/*
 * Lists every picture the board uses with its strip layout, and loads those not yet held through
 * the global asset owner. Each entry gives a name, cell width and height, a frame count, a
 * mid-handle flag and, for effect particles, a decoration flag. A frame count of zero means a
 * single picture. TBoardArt::From later finds these pictures under the same names.
 */
#include "board/BoardPictures.h"

#include <string>
#include <utility>

#include "board/BonusAnimation.h"
#include "rules/RulesLimits.h"
#include "resources/Assets.h"

TAssetRequest BoardPictureRequest(const TBoardPicture& e) {
    const auto request = e.frames > 0 ? TAssetRequest::Strip(e.name, e.cellW, e.cellH, e.frames, e.mid)
                                      : TAssetRequest::Picture(e.name, e.mid);
    // The decoration mark is added on top of either kind of request.
    return e.decoration ? request.AsDecoration() : request;
}

void LoadBoardPicture(const TBoardPicture& e) {
    // One held already keeps the handle the board gave it.
    if (!Assets().Holds(e.name)) Assets().Picture(BoardPictureRequest(e));
}

void LoadBoardPictures() {
    for (const auto& picture : BoardPictureList()) LoadBoardPicture(picture);
}

std::vector<TBoardPicture> BoardPictureList() {
    std::vector<TBoardPicture> entries = {
        {"cursor", 0, 0, 0, 0},          {"BonusHighlight", 0, 0, 0, 0}, {"BonusHighlightMid", 0, 0, 0, 0},
        {"Brick", 0, 0, 0, 0},           {"armour", 0, 0, 0, 0},         {"Cell", 0, 0, 0, 0},
        {"CellPane", 0, 0, 0, 0},        {"CellRightSide", 0, 0, 0, 0},  {"CellBottom", 0, 0, 0, 0},
        {"CellCorner", 0, 0, 0, 0},      {"gems", 50, 50, 14, 0},        {"chainstrip", 50, 50, 7, 0},
        {"lock", 0, 0, 0, 0},
        // The effects' particles.
        {"particle1", 0, 0, 0, 1, true},  {"particle2", 0, 0, 0, 1, true},    {"particle11", 0, 0, 0, 1, true},
        {"particlering", 0, 0, 0, 1, true}, {"particlechainlink", 20, 20, 9, 1, true},
        {"armourmid", 0, 0, 0, 1, true},  {"armourparticle2", 0, 0, 0, 1, true}, {"brickmid", 0, 0, 0, 1, true},
    };
    // The tornado's strip is taller and the paint pot's splash covers three cells each way.
    const auto activateCell = [](int n) -> std::pair<int, int> {
        // Activate strips are 50 x 50 per frame except the tornado's 50 x 80 and the paint pot's
        // 150 x 150; frame counts come from BonusAnimation, so a bonus type's sizes live here and
        // its frames there.
        if (n == BONUS_TORNADO) return {50, 80};
        if (n == BONUS_PAINT) return {150, 150};
        return {50, 50};
    };
    for (int n = FIRST_BONUS_TYPE; n <= LAST_BONUS_TYPE; ++n) {
        const auto [cellW, cellH] = activateCell(n);
        entries.push_back({"Bonus" + std::to_string(n) + "Activate", cellW, cellH, BonusAnimation(n).ActivateFrames, 0});
    }
    for (int n = FIRST_BONUS_TYPE; n <= LAST_BONUS_TYPE; ++n)
        entries.push_back({"Bonus" + std::to_string(n) + "Idle", 50, 50, BonusAnimation(n).IdleFrames, 0});
    for (int n = 1; n <= 7; ++n) {
        const std::string w = "wuzzet" + std::to_string(n);
        // The resting creature is drawn from its top left, while the falling and running strips,
        // 60 x 60, are mid-handled to match their use as particles.
        entries.push_back({w, 50, 50, 23, 0});
        entries.push_back({w + "falling", 60, 60, 23, 1});
        entries.push_back({w + "running", 60, 60, 23, 1});
        entries.push_back({"shard" + std::to_string(n), 24, 24, 8, 1, true});
    }
    for (const char* s : {"score10", "score20", "score30", "score40", "score50", "score60", "score70", "score80",
                          "score100"})
        entries.push_back({s, 0, 0, 0, 1, true});
    return entries;
}
