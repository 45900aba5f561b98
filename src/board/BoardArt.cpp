/*
 * Builds a TBoardArt by looking up, by name, each picture and sound the board uses from a TAssets
 * owner, and offers one pass that switches the draw handle of the gem pictures. Pictures come only
 * from what the owner already holds, so From must run after the board's pictures are loaded or
 * those slots stay null. Sounds are asked for under the upper-cased name.
 */
#include "board/BoardArt.h"

#include <string>

#include "board/BoardAssets.h"
#include "resources/Assets.h"
#include "persistence/GameText.h"
#include "resources/GameImage.h"
#include "rules/RulesLimits.h"

TBoardArt TBoardArt::From(const TAssets& assets) {
    TBoardArt art;
    // Only what is held: a board of a tool or test without pictures stays bare.
    auto picture = [&assets](const std::string& name) {
        return assets.Holds(name) ? assets.HeldPicture(name) : nullptr;
    };
    // Sounds are looked up by the upper-cased name, so "click" is asked for as "CLICK"; the
    // lower-case names match those BoardSoundNames loads.
    auto sound = [&assets](const std::string& name) { return assets.NamedSound(UpperCase(name)); };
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
    // Colours run 1..7, so slot 0 of each 15-slot array and of the 8-slot sound array is never
    // filled; callers index by colour directly.
    for (int n = 1; n <= 7; ++n) {
        const std::string w = "wuzzet" + std::to_string(n);
        art.WuzzetImages[n] = picture(w);
        art.WuzzetFallingImages[n] = picture(w + "falling");
        art.WuzzetRunningImages[n] = picture(w + "running");
        art.WuzzetSounds[n] = sound(w);
        art.ShardImages[n] = picture("shard" + std::to_string(n));
    }
    // Bonus slots are indexed by bonus type, FIRST_BONUS_TYPE..LAST_BONUS_TYPE; the tornado gets
    // no activate picture here, so its BonusActivateImages slot stays null.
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
    // Index i maps to the i-th name: 0 is score10, 7 is score80 and 8 is score100, so 100 points
    // use index 8.
    for (int i = 0; i < 9; ++i) art.ScorePictures[i] = picture(scores[i]);
    art.ClickSound = sound("click");
    art.ClickReverseSound = sound("clickrev");
    art.InvalidSound = sound("invalid");
    art.SwapSound = sound("swap");
    art.FailedSound = sound("failed");
    art.MatchSound = sound("matchbrick");
    art.MatchNoBrickSound = sound("matchnobrick");
    art.LockedSound = sound("lockedclick");
    art.UnlockSound = sound("unlock");
    art.LandSound = sound("land");
    art.HintSound = sound("hint");
    art.ExplodeSound = sound("lion");
    art.StarSound = sound("star");
    art.BrushSound = sound("axebrick");
    art.BrushInvalidSound = sound("axenobrick");
    art.PaintpotSound = sound("paintpot");
    art.HornSound = sound("horn");
    art.TornadoSound = sound("tornado");
    art.SoundNoMore = sound("alarm");
    art.SoundExplode = sound("echopop");
    art.SoundGaugeFull = sound("gaugefull1");
    art.SoundGaugeEmpty = sound("gaugeempty");
    // The mask file is read only when the cell picture is held, so a board without pictures skips
    // the file read and keeps an empty mask.
    if (art.CellImage) art.DiagonalMask = BoardPixmap("diagonalmask.png");
    return art;
}

// Applies the same handle switch to the gem strip, the chain strip, the padlock and the seven
// creature pictures, skipping any null one; slot 0 is never touched.
void TBoardArt::MidHandleGems(int on) const {
    auto handle = [on](const std::shared_ptr<TGameImage>& image) {
        if (image) image->MidHandle(on);
    };
    handle(GemsImage);
    handle(ChainStripImage);
    handle(LockImage);
    for (int n = 1; n <= 7; ++n) handle(WuzzetImages[n]);
}
