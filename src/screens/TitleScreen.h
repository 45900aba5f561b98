#pragma once
#include <memory>
#include <string>
#include <vector>

#include "app/Screen.h"
#include "screens/Fireflies.h"
#include "ui/KeyFocus.h"

class TGameSound;
class TGameText;
class TLabel;
class TNamePrompt;
class TPlayerManager;

// The game's main menu: it greets the current player and offers Change Player, Play,
// Options, High Scores and Exit, with fireflies drifting over the picture. When no player
// exists yet (the very first start) it asks for a name before anything else. The player
// manager opens over it as a modal box.
class TTitleScreen : public TScreen {
public:
    std::shared_ptr<TNamePrompt> EnterName;          // the first player's name prompt, while open
    std::shared_ptr<TLabel> Welcome;
    std::shared_ptr<TPlayerManager> PlayerManager;   // while open
    TFireflies Fireflies;
    TKeyFocus KeyFocus;  // the buttons by keys, starting on Play
    std::shared_ptr<const TGameText> Text;
    std::shared_ptr<TGameSound> SoundInvalid;

    // Where the title leads; a destination not set is a screen not built yet: its button
    // and key play "invalid" and do nothing else.
    TScreen* NewRunDestination = nullptr;       // Play at the start of a run
    TScreen* ContinueDestination = nullptr;     // Play with a run under way
    int PlayFadesMusic = 1;                     // Play leaves the title music (to the board)
    TScreen* OptionsDestination = nullptr;
    TScreen* InstructionsDestination = nullptr; // F1
    TScreen* HighScoresDestination = nullptr;   // the High Scores button and H
    // Coming back from these, the title music plays on instead of starting again.
    std::vector<TScreen*> KeepMusicFrom;
    // The loading screen the program opens through: coming from it is the program's start,
    // with the title's music already playing.
    TScreen* OpenedFrom = nullptr;

    explicit TTitleScreen(TScreenContext& context);
    void PreStart() override;
    virtual void SpecialLoad(int first, int checkMusic);
    // The first start: a name before anything else. Otherwise the remembered player (or the
    // first one listed, when that player is gone) becomes current.
    virtual void PromptForName();
    virtual void SetupPrompt();
    virtual void SetupWelcome();
    virtual void SpecialStart(int playMusic);
    virtual void ShowPlayerManager();
    void Kill() override;
    void Logic() override;
    void Draw() override;
    // Only the fireflies and a hovered button's glow move, with no dialog open.
    bool AtRest() override { return !EnterName && !PlayerManager; }
    // The welcome line on its dark band.
    void DrawWelcome();
    // "welcome NAME", "prompt [TYPED]" (with " refused" while a refusal shows) or
    // "players [A, B] selected A" (with the open question, message or prompt).
    std::string TraceSummary() const override;

    std::string FindString(const std::string& key) const;

private:
    void Leave(TScreen* destination, int fadeMusic);
    void Invalid();
    void DrawVersion();
    void ManagePrompt();
    void ManagePlayerManager();
    std::string Summary() const;
    std::string finalSummary_;
    int loaded_ = 0;
};
