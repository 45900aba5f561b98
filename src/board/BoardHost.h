#pragma once
#include <memory>

struct TImage;

// What the board asks of the screen that plays it: the player's score and statistics, the
// level flow and the outro. The game screen implements it; without one the board plays on
// its own (tests, tools) and these calls do nothing.
class TBoardHost {
public:
    virtual ~TBoardHost() = default;
    virtual void ScoreAdd(int /*points*/) {}
    virtual void KillsAdd(int /*n*/) {}
    virtual void WuzzetFreed() {}
    // A freed creature's sparks fly from (x, y) to the gauge (the rules add its point a second later).
    virtual void GaugeStreak(float /*x*/, float /*y*/, int /*n*/) {}
    virtual int PlayerLevel() { return 1; }
    // A clearing happened (brick = 1 when a layer went); restarts the hint-button timer.
    virtual void ClearingDone(int /*brick*/) {}
    // Whether a level whose last layer went may end now (not while the screen's "go" still
    // plays, nor once the player is out); the rules wait for the next rest otherwise.
    virtual bool LevelMayEnd() { return true; }
    // The level's last layer is gone and the board rests: the level ends.
    virtual int NextLevel() { return 1; }
    virtual int OutroRunning() { return 0; }
    // The board has no move left: the player loses (and the board's dead-board sequence
    // is started, StartNoMoreMoves).
    virtual void Quit() {}
    // The dead board fades out over its first second, the music with it: share 1 is the
    // player's music volume, 0 silence.
    virtual void DeadBoardFade(float /*share*/) {}
    // The dead-board sequence is over: a fresh board of the same level, its music from the start.
    virtual void RestartLevel() {}
    // The gauge's fifth point arrived: one diagonal swap is granted.
    virtual void GaugeFull() {}
    // A diagonal swap used up the gauge.
    virtual void GaugeEmptied() {}
    // The pointer's look while a bonus item waits for its target (with the board's pictures
    // loaded): the small pointer carrying frame `frame` of `strip`; then only the carried
    // frame changes while the item's use plays on it; then the plain pointer again, when it
    // carries anything (`carrying`: the board still has an item on the pointer).
    virtual void PointerCarry(const std::shared_ptr<TImage>& /*strip*/, int /*frame*/) {}
    virtual void PointerCarriedFrame(const std::shared_ptr<TImage>& /*strip*/, int /*frame*/) {}
    virtual void PointerPlain(bool /*carrying*/) {}
};
