#pragma once
#include <memory>
#include <string>

#include "screens/RunSummary.h"

class TButton;
class TGameText;
class TImageFont;
struct TGameFonts;
class TProfile;
class THighScoreList;
class TTextInput;

// The name field the game-over screen shows when the run's score earns a place in the
// high-score table. The run goes into the table once, whether Enter finishes the name, the
// OK button is pressed, or both.
class THighScoreEntry {
public:
    static constexpr int MaxNameLength = 10;
    static constexpr float FieldWidth = 320.0f, FieldHeight = 46.0f;

    std::shared_ptr<TTextInput> InputName;  // the name field, while the run qualifies
    int HighScore = 0;  // 1 when the run qualifies
    int Added = 0;      // 1 once the run is in the table
    int AddedRow = -1;  // its row in the table, from 0
    int TopY = 330;     // y of the first message line
    // The two lines over the name field, in the player's language.
    std::string GotWords = "You got a High Score!", AskWords = "Please enter your name:";
    TRunSummary Run;
    std::shared_ptr<THighScoreList> Table;
    std::shared_ptr<TButton> OKButton;  // the owning screen's OK
    // The message over the field, the question under it; the field has the first.
    std::shared_ptr<TImageFont> GotFont, AskFont;

    // A run that ends where no name can be asked (the program is closing, the player left):
    // it goes into the table under the player's own name when it qualifies.
    static void EnterUnasked(const std::shared_ptr<THighScoreList>& table, const TRunSummary& run);
    // A lost run closed as the game-over screen closes it: the profile's run is reset (its
    // level kept, so the next run tries it again) and saved, and the run entered unasked.
    static void CloseLostRun(const std::shared_ptr<TProfile>& profile, const std::shared_ptr<THighScoreList>& table,
                             const TRunSummary& run);
    // The profile's run reset for a new game on the level it was lost on, and saved.
    static void ResetLostRun(const std::shared_ptr<TProfile>& profile);

    // Decides whether the run qualifies and, when it does, opens the name field; `text`
    // words it in the player's language (English without it); `fonts` sets it.
    void Create(const std::shared_ptr<THighScoreList>& table, const TRunSummary& run,
                const std::shared_ptr<TButton>& okButton, const TGameText* text, const TGameFonts& fonts);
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
