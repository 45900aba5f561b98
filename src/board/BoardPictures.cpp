#include "board/BoardPictures.h"

#include <string>

#include "rules/RulesLimits.h"
#include "resources/Assets.h"

TAssetRequest BoardPictureRequest(const TBoardPicture& e) {
    const auto request = e.frames > 0 ? TAssetRequest::Strip(e.name, e.cellW, e.cellH, e.frames, e.mid)
                                      : TAssetRequest::Picture(e.name, e.mid);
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
        {"Bonus8Activate", 50, 50, 4, 0}, {"Bonus9Activate", 50, 50, 11, 0}, {"Bonus10Activate", 50, 80, 14, 0},
        {"Bonus11Activate", 50, 50, 14, 0}, {"Bonus12Activate", 150, 150, 6, 0}, {"Bonus13Activate", 50, 50, 4, 0},
        {"Bonus14Activate", 50, 50, 4, 0},
    };
    const int idleFrames[] = {23, 11, 14, 23, 23, 21, 23};
    for (int n = FIRST_BONUS_TYPE; n <= LAST_BONUS_TYPE; ++n)
        entries.push_back({"Bonus" + std::to_string(n) + "Idle", 50, 50, idleFrames[n - FIRST_BONUS_TYPE], 0});
    for (int n = 1; n <= 7; ++n) {
        const std::string w = "wuzzet" + std::to_string(n);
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
