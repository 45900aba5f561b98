#pragma once
#include "app/Screen.h"
#include "board/BoardHost.h"

// A plain screen that plays the levels one after another: it loads level 1, plays it on the
// chapter's background and loads the next level when one ends (after level 5, or at the
// first missing level file, it starts again from level 1). A dead board restarts the level.
// It stands in for the full game screen with its HUD and level flow.
class TPlayScreen : public TScreen, public TBoardHost {
public:
    int Level = 1;
    int Score = 0;
    int Chapter = 0;
    float OutroCounter = 0.0f;  // ticks left of the level's outro; 0 = none
    float OutroLength = 0.0f;
    int RestartPending = 0;

    TPlayScreen();
    void Load() override;
    void Start() override;
    void Kill() override;
    void Logic() override;
    void Draw() override;

    virtual void LevelStart();
    virtual void NextLevelEnd();

    // --- TBoardHost ---
    void ScoreAdd(int points) override { Score += points; }
    int PlayerLevel() override { return Level; }
    int NextLevel() override;
    int OutroRunning() override { return OutroCounter > 0 ? 1 : 0; }
    // A dead board: the board plays its burst, then asks for the restart.
    void Quit() override;
    void RestartLevel() override { RestartPending = 1; }
};
