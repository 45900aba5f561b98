#pragma once
#include <string>
#include <vector>

#include "../app/GameFixture.h"
#include "board/Board.h"
#include "board/BoardHost.h"
#include "board/Cell.h"
#include "board/GameGrid.h"
#include "board/Gem.h"
#include "board/GemList.h"

// Records what the board asks of its screen.
class RecordingHost : public TBoardHost {
public:
    int score = 0, kills = 0, freed = 0, levelEnds = 0, quits = 0;
    int level = 1;
    int outro = 0;  // the level end starts the outro, as on the game screen
    void ScoreAdd(int points) override { score += points; }
    void KillsAdd(int n) override { kills += n; }
    void WuzzetFreed() override { ++freed; }
    int PlayerLevel() override { return level; }
    int NextLevel() override {
        ++levelEnds;
        outro = 1;
        return 1;
    }
    int OutroRunning() override { return outro; }
    void Quit() override { ++quits; }
};

// A board in the headless back-end without pictures or sounds.
class BoardFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Board.Seed(1234);
        Board.SetHost(&host);
        Delta = 1.0f;
        Board.NewGrid();
        Board.Gems = std::make_unique<TGemList>(Board);
    }
    void TearDown() override {
        Board.SetHost(nullptr);
        Board.Reset();
        Delta = 1.0f;
        GameFixture::TearDown();
    }
    int LoadLevel(const std::string& text) { return Board.Grid->LoadFromText(text, "test.txt"); }
    // A board whose rows are given as strings: a digit is a gem colour, '.' an empty
    // playing cell, '#' a hole, 'L' + digit (two characters) is not used; use Lock().
    void Layout(const std::vector<std::string>& rows) {
        const int height = static_cast<int>(rows.size()), width = static_cast<int>(rows[0].size());
        std::string text = "60\n0\n" + std::to_string(width) + "," + std::to_string(height) + "\n0,0\n";
        for (const auto& row : rows) {
            for (int x = 0; x < width; ++x) text += std::string(x ? "," : "") + (row[x] == '#' ? "0" : "-1");
            text += "\n";
        }
        ASSERT_EQ(LoadLevel(text), 1);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const char c = rows[y][x];
                if (c < '1' || c > '9') continue;
                Board.Rules.PlaceGem(x, y, c - '0');
            }
        Board.TakeRulesEvents();
    }
    // The board is laid out through its rules; the view shows them at once.
    std::shared_ptr<TGem> Put(int x, int y, int type) {
        Board.Rules.PlaceGem(x, y, type);
        Board.TakeRulesEvents();
        return Board.Cells[x][y]->Gem;
    }
    // A brick (and with two layers armour over it) under [x, y].
    void Brick(int x, int y, int layers = 1) {
        TRulesCell& cell = Board.Rules.cells[x][y];
        Board.Rules.gold += layers - cell.gold - cell.armour;
        cell.gold = 1;
        cell.armour = layers > 1 ? 1 : 0;
        Board.TakeRulesEvents();
    }
    // Chains the gem at [x, y] (or frees it).
    void Lock(int x, int y, bool on = true) {
        TRulesGem& gem = *Board.Rules.cells[x][y].gem;
        if (gem.locked != (on ? 1 : 0)) Board.Rules.locked += on ? 1 : -1;
        gem.locked = on ? 1 : 0;
        Board.TakeRulesEvents();
    }
    // Clears the runs on the board now, as a landing does.
    int ClearRuns() {
        const int cleared = Board.Rules.ClearRunsNow();
        Board.TakeRulesEvents();
        return cleared;
    }
    // A bonus item the level lets cleared gems leave.
    void AllowBonus(int type) { Board.Rules.bonusTypes[Board.Rules.bonusTypeCount++] = type; }
    // Nothing new drops in: what falls is only what was there.
    void NoRefill() { Board.Rules.makeNewGems = 0; }
    int TypeAt(int x, int y) {
        const TCell* c = Board.CellAt(x, y);
        return c && c->Gem ? c->Gem->GemType : 0;
    }
    // Pointer on the centre of a cell, left button held or not; one board update.
    void Pointer(int x, int y, bool down) {
        pointer = TPointerInput{Board.Grid->sx + 50 * x + 25, Board.Grid->sy + 50 * y + 25, down, false};
        Board.Grid->Manage(pointer);
    }
    void Click(int x, int y) {
        Pointer(x, y, true);
        Pointer(x, y, false);
    }
    // Runs board updates until it rests (or the limit passes); the number run.
    int RunUntilRest(int limit = 5000) {
        int frames = 0;
        do {
            Board.Grid->Manage(pointer);
            ++frames;
        } while ((Board.Grid->BlockInput || Board.Grid->SwapCounter > 0) && frames < limit);
        return frames;
    }

    TBoard Board;
    RecordingHost host;
    TPointerInput pointer;  // where the last Pointer() left it
};
