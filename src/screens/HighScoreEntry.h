#pragma once
#include <memory>
#include <string>

#include "screens/RunSummary.h"

class TButton;
class THighScoreList;
class TTextInput;

// The name field the game-over screen shows when the run's score earns a place in the
// high-score table. The run goes into the table once, whether Enter finishes the name, the
// OK button is pressed, or both.
class THighScoreEntry {
public:
    static constexpr int MaxNameLength = 10;
    static constexpr float FieldX = 250.0f;

    std::shared_ptr<TTextInput> InputName;  // the name field, while the run qualifies
    int HighScore = 0;  // 1 when the run qualifies
    int Added = 0;      // 1 once the run is in the table
    int TopY = 330;     // y of the first message line
    TRunSummary Run;
    std::shared_ptr<THighScoreList> Table;
    std::shared_ptr<TButton> OKButton;  // the owning screen's OK

    // Decides whether the run qualifies and, when it does, opens the name field.
    void Create(const std::shared_ptr<THighScoreList>& table, const TRunSummary& run,
                const std::shared_ptr<TButton>& okButton);
    // One logic update of the name field; Enter finishes it and adds the run.
    void Manage();
    void FinishAndAdd();
    // The field stops taking the keyboard.
    void Finish();
    void AddToHighScores();
    // The name as typed so far.
    std::string Typed() const;
    // The name that goes into the table: the typed one made safe, or the player's own name
    // when nothing usable was typed.
    std::string EntryName() const;
    void Draw();
    bool Active() const;
};
