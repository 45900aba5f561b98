#pragma once
#include <array>
#include <memory>

#include "media/Pixmap.h"

class TAssets;
class TGameImage;
class TGameSound;

// The pictures and sounds one board draws and plays, looked up from the asset owner once
// the board's pictures and sounds are loaded. A board without them (rules tests, the level
// checker) draws and plays nothing.
struct TBoardArt {
    // The cells.
    std::shared_ptr<TGameImage> BrickImage, ArmourImage, CellImage, CellRightSideImage, CellBottomImage,
        CellCornerImage, CellPaneImage;
    // The gems, indexed by colour or bonus type (1..14).
    std::shared_ptr<TGameImage> GemsImage, ChainStripImage, LockImage, RingImage;
    std::array<std::shared_ptr<TGameImage>, 15> WuzzetImages, WuzzetFallingImages, WuzzetRunningImages,
        ShardImages, BonusIdleImages, BonusActivateImages;
    std::array<std::shared_ptr<TGameSound>, 8> WuzzetSounds;
    // The effects.
    std::shared_ptr<TGameImage> ArmourMid, ArmourPiece, BrickMid, Spark, Puff, ChainLink;
    std::array<std::shared_ptr<TGameImage>, 9> ScorePictures;  // 10, 20, .. 80, 100
    // The sounds of moves, matches, bonus items, the gauge and the end of moves.
    std::shared_ptr<TGameSound> ClickSound, ClickReverseSound, InvalidSound, SwapSound, FailedSound,
        MatchSound, MatchNoBrickSound, LockedSound, UnlockSound, LandSound, HintSound, ExplodeSound,
        StarSound, BrushSound, BrushInvalidSound, PaintpotSound, HornSound, TornadoSound,
        SoundNoMore, SoundExplode, SoundGaugeFull, SoundGaugeEmpty;
    // Where a diagonal drag counts inside a cell (non-zero pixels).
    TPixmap DiagonalMask;

    // What `assets` holds of the board's pictures and sounds (see LoadBoardPictures).
    static TBoardArt From(const TAssets& assets);
    // Colour gems, their chains and creatures drawn from their centre (1) or top left (0).
    void MidHandleGems(int on) const;
};
