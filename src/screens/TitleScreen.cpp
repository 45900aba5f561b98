/*
 * Runs the main menu. PreStart picks one of three ways in: the program's first opening, with music
 * and a player lookup; the first arrival from the loading screen, whose music already plays; or a
 * later return. Every way in runs SpecialLoad, which builds the menu and its layout, and then
 * SpecialStart. Each frame, Logic serves only what is open: the first player's name prompt, the
 * player manager, or the menu. Menu clicks and keys go through Leave to destinations set from
 * outside, or play the invalid sound when none is set. Kill keeps a summary of the last state so
 * tracing can still report it afterwards.
 */
#include "screens/TitleScreen.h"

#include <algorithm>

#include "app/FixedRateLogic.h"
#include "app/Navigator.h"
#include "app/PlayerRecords.h"
#include "app/ScreenAudio.h"
#include "app/ScreenContext.h"
#include "app/TextTable.h"
#include "app/ScreenHost.h"
#include "app/Settings.h"
#include "app/Globals.h"
#include "app/Version.h"
#include "media/Graphics.h"
#include "media/KeyCodes.h"
#include "ui/InputSnapshot.h"
#include "persistence/ErrorMessage.h"
#include "persistence/GameText.h"
#include "ui/PlayerManager.h"
#include "persistence/Profile.h"
#include "persistence/ProfileFolder.h"
#include "resources/Assets.h"
#include "resources/Color.h"
#include "resources/Font.h"
#include "resources/GameImage.h"
#include "resources/GameSound.h"
#include "resources/Label.h"
#include "resources/Shadow.h"
#include "resources/TextDraw.h"
#include "resources/TextShadowStyle.h"
#include "screens/NamePrompt.h"
#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/DialogOK.h"
#include "ui/DialogYesNo.h"
#include "ui/ListBox.h"
#include "ui/Menu.h"
#include "ui/TextInput.h"
#include "resources/ShippedFiles.h"

namespace {
constexpr int FIREFLIES_AT_START = 6;
// Passed to the player manager as the most players it lets exist.
constexpr int PLAYER_LIMIT = 6;
// The first column button's top; each next one goes below the last by its height plus COLUMN_GAP.
constexpr float COLUMN_Y = 178.0f;  // the column of small buttons under the logo
constexpr float COLUMN_GAP = 6.0f;
constexpr float PLAY_Y = 490.0f;
// The welcome line sits on a dark band of its own above the logo: the sky behind it is
// too light for white letters, and the logo begins 48 pixels down.
constexpr float WELCOME_Y = 4.0f, WELCOME_BAND_PAD = 14.0f;
// The version corner's band uses the same darkness, so the two bands match.
constexpr float WELCOME_BAND_ALPHA = 0.6f;

// Puts ", " only between names: {"A", "B"} gives "A, B", and an empty list gives "".
std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}
}  // namespace

TTitleScreen::TTitleScreen(TScreenContext& context) : TScreen(context) { name = "title"; }

// A missing text table or an empty entry shows the key itself, so an untranslated string still
// reads as something.
std::string TTitleScreen::FindString(const std::string& key) const {
    const std::string text = Text ? Text->FindString(key) : std::string();
    return text.empty() ? key : text;
}

// Only the very first opening, with no screen before it, asks for a player; later arrivals never
// pass `first`.
void TTitleScreen::PreStart() {
    const TScreen* from = Context().Host.PreviousScreen();
    if (!loaded_ && !from) {
        // The program opens here.
        SpecialLoad(1, 1);
        SpecialStart(1);
        return;
    }
    if (!loaded_ && from == OpenedFrom) {
        SpecialLoad(1, 0);
        SpecialStart(0);
        return;
    }
    // Coming back from a screen in KeepMusicFrom, the title music is neither loaded nor started
    // again; from any other screen both happen.
    const bool keepMusic = std::find(KeepMusicFrom.begin(), KeepMusicFrom.end(), from) != KeepMusicFrom.end();
    SpecialLoad(0, keepMusic ? 0 : 1);
    SpecialStart(keepMusic ? 0 : 1);
}

// Emptying the kept summary matters little while loaded, as TraceSummary then reads the live
// state.
void TTitleScreen::SpecialLoad(int first, int checkMusic) {
    loaded_ = 1;
    finalSummary_.clear();
    Context().Host.ShowLoadingIndicator();
    if (checkMusic) Context().Audio.LoadMusic("title.ogg");
    ImageLoad("title.jpg", 0, 0);
    Text = Context().Texts.Current();
    SoundInvalid = Context().Assets.Sound(TAssetRequest::Sound("invalid"));
    Fireflies.Image = Context().Assets.Picture(TAssetRequest::Picture("particle2").AsDecoration());

    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    Menu->AddQuick("changeplayer");
    Menu->AddNew("play", "playMO", "", 0, 0, 1)->OKButton = 1;
    Menu->AddQuick("titleoptions");
    Menu->AddQuick("highscores");
    Menu->AddQuick("exit");
    // Centre places the buttons first; each is then moved by hand, and CalcCoords runs after the
    // moves.
    Menu->Centre();
    // The big Play button below the meadow, the others in a column under the logo.
    const auto play = Menu->FindButton("play");
    // Centred across the screen: an 800-wide screen and a 200-wide button give x = 300.
    play->MoveTo((ScreenWidth - play->w) / 2.0f, PLAY_Y);
    float y = COLUMN_Y;
    for (const char* column : {"changeplayer", "titleoptions", "highscores", "exit"}) {
        const auto button = Menu->FindButton(column);
        button->MoveTo((ScreenWidth - button->w) / 2.0f, y);
        y += button->h + COLUMN_GAP;
    }
    Menu->CalcCoords();
    // SpecialLoad runs on every arrival with a new menu, so the old menu's buttons are cleared
    // from key focus before the new ones are added.
    KeyFocus.Clear();
    KeyFocus.AddMenu(*Menu);
    KeyFocus.Focus(play.get());
    // The next screen change fades the title music with the picture.
    Context().Audio.MusicFadesWithScreen(true);
    if (first) PromptForName();
}

// A folder that cannot be read shows an error and selects no player; an empty folder opens the
// name prompt; otherwise a player is selected without asking.
void TTitleScreen::PromptForName() {
    const auto names = ListProfiles(Context().Players.ProfileFolder());
    if (!names) {
        ErrorMessage("Failed to read directory '" + Context().Players.ProfileFolder() + "'", 1);
        return;
    }
    if (names->empty()) {
        SetupPrompt();
        return;
    }
    // The remembered player, or the first listed when that one is gone (or never was).
    const bool remembered = std::find(names->begin(), names->end(), Context().Settings.ProfileName) != names->end();
    Context().Players.SelectProfile(remembered ? Context().Settings.ProfileName : names->front());
}

void TTitleScreen::SetupPrompt() {
    // The 0 leaves the prompt without a cancel button, as the player manager's own prompts take it
    // through withCancel, so a first player must be named.
    EnterName = CreateNamePrompt(Context(), 0);
    Context().Timing.Init();
}

// With no current player the welcome stays absent and Draw skips its band. The label's X is its
// middle, as DrawWelcome spans the band from X minus half the width.
void TTitleScreen::SetupWelcome() {
    Welcome.reset();
    if (!Context().Players.Profile()) return;
    Welcome = TLabel::CreateSpecial(FindString("Welcome") + " " + Context().Players.Profile()->Name, ScreenWidth / 2.0f + 15,
                                    WELCOME_Y, 1);
    Welcome->ImageFont = Context().Assets.Fonts().Font31;
    Welcome->Color = TColor::Create(255, 255, 255);
    Welcome->Shadow = TShadow::Create(3, 3, 0.5f);
}

// The prompt, when one is set up, starts instead of the welcome line; each start adds six
// fireflies, and Kill clears them, so every visit begins with that many.
void TTitleScreen::SpecialStart(int playMusic) {
    TScreen::Start();
    if (playMusic) Context().Audio.PlayMusic(true);
    if (EnterName) EnterName->Start();
    else SetupWelcome();
    for (int i = 0; i < FIREFLIES_AT_START; ++i) Fireflies.Create();
    Context().Timing.Init();
}

// Built afresh on each Change Player click and dropped when it closes; its callbacks reach the
// players and settings through this screen's context.
void TTitleScreen::ShowPlayerManager() {
    PlayerManager = std::make_shared<TPlayerManager>();
    TPlayerManager& manager = *PlayerManager;
    manager.CurrentProfileFunc = [this] { return Context().Players.Profile(); };
    const auto background = Context().Assets.Picture(TAssetRequest::Localised("chooseplayer", 0));
    manager.Create(" ", background, Context().Assets.Fonts().Font20, PLAYER_LIMIT, Context().Players.ProfileFolder());
    manager.SetOKPictures("OK2", "OK2MO");
    manager.Caption->Color = TColor::Create(0, 255, 0);
    manager.Caption->Shadow = TShadow::Create(3, 3, 0.4f);
    manager.DrawHighlight = 0;
    manager.ButtonGap = 5;
    manager.DimWhenShowingDialogs = 1;
    manager.BoxBorderH = 150;
    manager.BoxBorderV = 50;
    TListBox& list = *manager.ListBox;
    // White names on a dark wooden well, the chosen one on an amber band: both read at
    // well over 4.5:1 on the parchment.
    list.SetupFont(Context().Assets.Fonts().Font31, TColor::Create(255, 255, 255), TShadow::Create(2, 2, 0.5f), nullptr);
    list.SetupBox(TColor::Create(45, 28, 12, 0.8f));
    list.Centred = 1;
    list.Gap = 2;
    list.HighlightCol = TColor::Create(150, 90, 18);
    list.HighlightUnder = 1;
    list.SetClickSound(Menu->SoundClick);
    manager.ErrorDialogFunc = [this](const std::string& message) { return CreateNameErrorDialog(Context().Assets, message); };
    manager.DialogYesNoFunc = [this](const std::string& message) { return CreateYesNoDialog(Context().Assets, message); };
    manager.EnterNamePromptFunc = [this](int withCancel) -> std::shared_ptr<TDialogTextInput> {
        return CreateNamePrompt(Context(), withCancel);
    };
    // Creating a player goes through SelectProfile, so a new player also becomes current.
    manager.CreateProfileFunc = [this](const std::string& name) { Context().Players.SelectProfile(name); };
    // The chosen name is written to the settings and saved, so PromptForName picks that player on
    // the next start.
    manager.ProfileChosenFunc = [this](const std::string& name) {
        Context().Settings.ProfileName = name;
        Context().Host.SaveSettings(false);
    };
    manager.MessageCannotCreate = FindString("Cannot Create");
    manager.MessageCannotDelete = FindString("Cannot Delete");
    manager.MessageConfirmDelete = FindString("Confirm Delete");
    manager.Start();
    Context().Timing.Init();
}

// While the prompt stays open nothing else runs. Once it closes, OK selects the typed name and
// greets that player; any other result keeps the player as it was. The menu's states are cleared
// before the menu takes input again.
void TTitleScreen::ManagePrompt() {
    EnterName->Manage();
    if (EnterName->Active) return;
    if (EnterName->CloseResult == TDialog::RESULT_OK) {
        Context().Players.SelectProfile(EnterName->TextInput->Text);
        SetupWelcome();
    }
    EnterName->Kill();
    EnterName.reset();
    Menu->ClearStates();
}

void TTitleScreen::ManagePlayerManager() {
    // A result of 0 means the manager is still open; any other closes it.
    if (PlayerManager->Manage() == 0) return;
    PlayerManager->Kill();
    PlayerManager.reset();
    Menu->ClearStates();
    // Every player was removed behind the game's back: as on a first start, a name first.
    const auto names = ListProfiles(Context().Players.ProfileFolder());
    // A folder that cannot be read is not taken as empty, so the welcome is set up as usual.
    if (names && names->empty()) {
        Welcome.reset();
        SetupPrompt();
        EnterName->Start();
        return;
    }
    SetupWelcome();
}

// An open prompt or manager takes the whole frame: key focus, the menu and the fireflies stand
// still and no click is read. During a screen fade the fireflies move but no button or key acts.
void TTitleScreen::Logic() {
    if (EnterName) {
        ManagePrompt();
        return;
    }
    if (PlayerManager) {
        ManagePlayerManager();
        return;
    }
    KeyFocus.Manage();
    TScreen::Logic();
    Fireflies.Manage();
    if (Context().Host.Fading()) return;

    if (Menu->Clicked("changeplayer")) {
        ShowPlayerManager();
    } else if (Menu->Clicked("play")) {
        const auto& profile = Context().Players.StartProfile();
        // A profile at level 1 counts as a new run. A new run, or a missing ContinueDestination,
        // goes to NewRunDestination; with that unset too, the invalid sound plays.
        const bool newRun = profile->CurrentLevel == 1;
        TScreen* destination = newRun || !ContinueDestination ? NewRunDestination : ContinueDestination;
        if (destination) Leave(destination, PlayFadesMusic);
        else Invalid();
    } else if (Menu->Clicked("titleoptions")) {
        if (OptionsDestination) {
            OptionsDestination->Destination = this;  // OK and Escape come back here
            Leave(OptionsDestination, 0);
        } else {
            Invalid();
        }
    } else if (Menu->Clicked("highscores") || Context().Input.KeyHit(KEY_H)) {
        if (HighScoresDestination) Leave(HighScoresDestination, 0);
        else Invalid();
    } else if (Context().Input.KeyHit(KEY_F1)) {
        if (InstructionsDestination) {
            InstructionsDestination->Destination = this;
            Leave(InstructionsDestination, 0);
        } else {
            Invalid();
        }
    } else if (Menu->Clicked("exit")) {
        // Exit always fades the music, unlike the other buttons, which pass 0.
        Leave(&Context().Navigator.ExitScreen(), 1);
    }
}

// The int becomes the navigator's fadeMusic option; only Play's case depends on PlayFadesMusic.
void TTitleScreen::Leave(TScreen* destination, int fadeMusic) {
    Context().Navigator.GoTo(destination, {.fadeMusic = fadeMusic != 0});
}

void TTitleScreen::Invalid() { Context().Audio.PlayEffect(SoundInvalid); }

// The band reaches 10 pixels past the text's width from the right edge, and the text starts 5
// pixels in: a 60-wide version gets a 70-wide band and text at ScreenWidth - 65. The image font is
// set to none afterwards.
void TTitleScreen::DrawVersion() {
    SetImageFont(Context().Assets.Fonts().Font20);
    const std::string version = PROGRAM_VERSION;
    const float width = static_cast<float>(TextWidth(version));
    // On a small dark band like the welcome line's: the sky in that corner varies.
    SetColor(40, 24, 8);
    SetAlpha(WELCOME_BAND_ALPHA);
    DrawRect(ScreenWidth - width - 10, 0, width + 10, static_cast<float>(TextHeight()) + 2);
    SetAlpha(1);
    const TTextShadowStyle shadow{2, 2, 0.4f};
    SetColor(255, 255, 255);
    DrawTextLeft(version, ScreenWidth - width - 5, 1, &shadow);
    SetImageFont(nullptr);
}

// The band runs from the top edge to 2 pixels below the label and WELCOME_BAND_PAD past each side;
// white at full alpha is set again before the label draws.
void TTitleScreen::DrawWelcome() {
    const float width = Welcome->CalcWidth(), height = Welcome->CalcHeight();
    SetBlend(ALPHABLEND);
    SetColor(40, 24, 8);
    SetAlpha(WELCOME_BAND_ALPHA);
    DrawRect(Welcome->X - width / 2 - WELCOME_BAND_PAD, 0, width + 2 * WELCOME_BAND_PAD, WELCOME_Y + height + 2);
    SetColor(255, 255, 255);
    SetAlpha(1);
    Welcome->Draw(0, 0);
}

// With the prompt or the manager open, only the picture, the version and that dialog show; the
// welcome, the menu, the key focus and the fireflies wait until it closes.
void TTitleScreen::Draw() {
    if (Image) {
        SetBlend(SOLIDBLEND);
        DrawImage(Image, 0, 0, 0);
    }
    SetBlend(ALPHABLEND);
    DrawVersion();
    if (EnterName) EnterName->Draw();
    if (PlayerManager) PlayerManager->Draw();
    if (EnterName || PlayerManager) return;
    if (Welcome) DrawWelcome();
    if (Menu) Menu->Draw(0, 0);
    KeyFocus.Draw();
    Fireflies.Draw();
}

// The summary is taken before anything is torn down, since Summary reads the prompt, the manager
// and the welcome reset below.
void TTitleScreen::Kill() {
    finalSummary_ = Summary();
    TScreen::Kill();
    if (EnterName) EnterName->Kill();
    EnterName.reset();
    Welcome.reset();
    if (PlayerManager) PlayerManager->Kill();
    PlayerManager.reset();
    Fireflies.Clear();
    Text.reset();
}

// Reports the first of these that exists: the name prompt, then the player manager with its list,
// its selection ("-" when none) and any open prompt, question or message, then the welcome line;
// otherwise "".
std::string TTitleScreen::Summary() const {
    const auto typed = [](const std::shared_ptr<TDialogTextInput>& prompt) {
        std::string out = "prompt [";
        if (prompt->TextInput) out += prompt->TextInput->Text;
        out += "]";
        // What the player is told: why a key was refused, or why the name was.
        if (const auto* name = dynamic_cast<const TNamePrompt*>(prompt.get()); name && !name->Message.empty())
            out += " says \"" + name->Message + "\"";
        if (prompt->DialogOK && prompt->DialogOK->Active) {
            out += " refused";
            if (prompt->DialogOK->Caption) out += " \"" + prompt->DialogOK->Caption->Text + "\"";
        }
        return out;
    };
    if (EnterName) return typed(EnterName);
    if (PlayerManager) {
        const TPlayerManager& m = *PlayerManager;
        std::string out = "players [";
        out += Joined(m.ListBox->Strings);
        out += "] selected ";
        out += m.ListBox->Value.empty() ? std::string("-") : m.ListBox->Value;
        if (m.EnterName) {
            out += ' ';
            out += typed(m.EnterName);
        }
        const auto said = [](const std::shared_ptr<TDialog>& box) {
            return box && box->Caption ? " \"" + box->Caption->Text + "\"" : std::string();
        };
        if (m.DialogYesNo) out += " question" + said(m.DialogYesNo);
        if (m.DialogOK) out += " message" + said(m.DialogOK);
        return out;
    }
    if (!Welcome) return "";
    std::string out = "welcome ";
    out += Welcome->Text;
    return out;
}

// Reports the live state once the screen has loaded and holds a menu; before that, the summary
// kept at the last Kill.
std::string TTitleScreen::TraceSummary() const { return loaded_ && Menu ? Summary() : finalSummary_; }
