#include "board/BoardArt.h"

#include <string>

#include "board/BoardAssets.h"
#include "resources/Assets.h"
#include "resources/GameImage.h"
#include "rules/RulesLimits.h"

TBoardArt TBoardArt::From(const TAssets& assets) {
    TBoardArt art;
    // Only what is held: a board of a tool or test without pictures stays bare.
    auto picture = [&assets](const std::string& name) {
        return assets.Holds(name) ? assets.HeldPicture(name) : nullptr;
    };
    art.BrickImage = picture("Brick");
    art.ArmourImage = picture("armour");
    art.CellImage = picture("Cell");
    art.CellRightSideImage = picture("CellRightSide");
    art.CellBottomImage = picture("CellBottom");
    art.CellCornerImage = picture("CellCorner");
    art.CellPaneImage = picture("CellPane");

    art.GemsImage = picture("gems");
    art.ChainStripImage = picture("chainstrip");
    art.LockImage = picture("lock");
    art.RingImage = picture("particlering");
    for (int n = 1; n <= 7; ++n) {
        const std::string w = "wuzzet" + std::to_string(n);
        art.WuzzetImages[n] = picture(w);
        art.WuzzetFallingImages[n] = picture(w + "falling");
        art.WuzzetRunningImages[n] = picture(w + "running");
        art.WuzzetSounds[n] = assets.Holds(w) ? assets.HeldSound(w) : nullptr;
        art.ShardImages[n] = picture("shard" + std::to_string(n));
    }
    for (int n = FIRST_BONUS_TYPE; n <= LAST_BONUS_TYPE; ++n) {
        art.BonusIdleImages[n] = picture("Bonus" + std::to_string(n) + "Idle");
        if (n != BONUS_TORNADO) art.BonusActivateImages[n] = picture("Bonus" + std::to_string(n) + "Activate");
    }

    art.ArmourMid = picture("armourmid");
    art.ArmourPiece = picture("armourparticle2");
    art.BrickMid = picture("brickmid");
    art.Spark = picture("particle1");
    art.Puff = picture("particle2");
    art.ChainLink = picture("particlechainlink");
    const char* scores[] = {"score10", "score20", "score30", "score40", "score50",
                            "score60", "score70", "score80", "score100"};
    for (int i = 0; i < 9; ++i) art.ScorePictures[i] = picture(scores[i]);
    if (art.CellImage) art.DiagonalMask = BoardPixmap("diagonalmask.png");
    return art;
}

void TBoardArt::MidHandleGems(int on) const {
    auto handle = [on](const std::shared_ptr<TGameImage>& image) {
        if (image) image->MidHandle(on);
    };
    handle(GemsImage);
    handle(ChainStripImage);
    handle(LockImage);
    for (int n = 1; n <= 7; ++n) handle(WuzzetImages[n]);
}
