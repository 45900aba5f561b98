/*
 * Exercises the player manager, which lists the saved player profiles in a folder and lets the
 * player choose, create or delete one. The fixture writes profiles to disk with Player. Open then
 * builds a manager whose callbacks play the application's part: they return and replace the
 * fixture's current profile and record each chosen name. Tests drive the manager either by calling
 * its actions directly or by feeding pointer and key events and running Manage. They then check
 * the list, the dialogs opened, the files left on disk and which profile ends up current.
 */
#include <filesystem>
#include <fstream>

#include "../ui/MenuFolderFixture.h"
#include "media/Image.h"
#include "ui/PlayerManager.h"
#include "resources/GameImage.h"
#include "persistence/Profile.h"
#include "ui/Box.h"
#include "ui/Button.h"
#include "ui/DialogOK.h"
#include "ui/DialogTextInput.h"
#include "ui/DialogYesNo.h"
#include "ui/ListBox.h"
#include "ui/Menu.h"
#include "ui/TextInput.h"

namespace {
// The player manager over a profiles folder of its own, with the application's part played
// by the test: `current` is the current profile and `chosen` the names remembered.
class PlayerManagerTest : public MenuFolderFixture {
protected:
    void SetUp() override {
        MenuFolderFixture::SetUp();
        // Pictures named for the create and delete buttons and their mouse-over forms, each 100 by
        // 40.
        for (const char* name : {"Create", "CreateMO", "Delete", "DeleteMO"}) Picture(name, 100, 40);
        folder = Shared() + "profiles/";
        std::filesystem::create_directories(folder);
    }
    void Player(const std::string& name, int level = 1) {
        auto profile = TProfile::Create(name, folder);
        profile->CurrentLevel = level;
        // ASSERT ends only this helper, with a fatal failure, if Save does not return 1.
        ASSERT_EQ(profile->Save(), 1);
    }
    std::shared_ptr<TPlayerManager> Open(const std::string& currentName, int limit = 6) {
        // An empty name leaves current as it was, so the manager starts with whatever profile the
        // fixture already holds.
        if (!currentName.empty()) {
            current = TProfile::Create(currentName, folder);
            current->Load();
        }
        auto manager = std::make_shared<TPlayerManager>();
        manager->CurrentProfileFunc = [this] { return current; };
        manager->ProfileChosenFunc = [this](const std::string& name) { chosen.push_back(name); };
        manager->CreateProfileFunc = [this](const std::string& name) {
            current = TProfile::Create(name, folder);
            current->Load();
        };
        // Builds the name prompt the manager asks for; the check fails the test if the manager
        // asks without a Cancel choice (withCancel other than 1).
        manager->EnterNamePromptFunc = [](int withCancel) {
            auto prompt = std::make_shared<TDialogTextInput>();
            prompt->Init("Name?", nullptr, 300);
            prompt->InitInput("", 30, 200);
            EXPECT_EQ(withCancel, 1);
            return prompt;
        };
        // The box is as large as the game's picture, with the list between the caption and buttons.
        manager->Create(" ", TGameImage::CreateFromImage(CreateImage(600, 450, 1, 0), "box", 0), nullptr, limit, folder);
        manager->Start();
        return manager;
    }
    std::vector<std::string> Names(TPlayerManager& manager) { return manager.ListBox->Strings; }
    bool OnDisk(const std::string& name) { return std::filesystem::exists(folder + name + ".dat"); }
    // A quick click at a list line, read by the manager in one logic update.
    void ClickLine(TPlayerManager& manager, int line) {
        const TListBox& list = *manager.ListBox;
        // Aims 20 pixels into the box and at the middle of the given line: with lines h high, line
        // n's middle is n × h + h / 2 below the box's top.
        Tap(static_cast<int>(list.Box->X) + 20, static_cast<int>(list.Box->Y) + list.LineHeight * line + list.LineHeight / 2);
        // Old hits are cleared so the only click counted is the one DoPeekEvent reads from the
        // queued tap.
        game->Input.ClearButtonHits();
        game->DoPeekEvent();
        manager.Manage();
        // Clearing afterwards keeps the next update from reading the same tap again.
        game->Input.Clear();
    }

    std::string folder;
    std::shared_ptr<TProfile> current;
    std::vector<std::string> chosen;
};
}  // namespace

TEST_F(PlayerManagerTest, ListsThePlayersSortedIgnoringCaseAndHighlightsTheCurrentOne) {
    for (const char* name : {"zoe", "Bob", "anna", "Carl"}) Player(name);
    // Files that are not profiles, including odd names ending in .dat and a folder named dir.dat,
    // must stay out of the list.
    for (const char* stray : {"notes.txt", " .dat", "x..dat"}) std::ofstream(folder + stray) << "x";
    std::filesystem::create_directories(folder + "dir.dat");
    auto manager = Open("Carl");
    // The sort ignores case, so "anna" comes before "Bob".
    EXPECT_EQ(Names(*manager), (std::vector<std::string>{"anna", "Bob", "Carl", "zoe"}));
    EXPECT_EQ(manager->ListBox->Value, "Carl");
}

TEST_F(PlayerManagerTest, LimitAndLastPlayerMessages) {
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) Player(name);
    auto full = Open("A");
    // Six profiles against a limit of 6: CreateProfile returns 0 and shows the limit message
    // instead of the name prompt.
    EXPECT_EQ(full->CreateProfile(), 0);
    ASSERT_TRUE(full->DialogOK) << "the limit message";
    EXPECT_FALSE(full->EnterName) << "and no prompt";
    full->Kill();

    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Player("Solo");
    auto alone = Open("Solo");
    alone->DeleteProfileCheck();
    ASSERT_TRUE(alone->DialogOK) << "the last-player message";
    EXPECT_FALSE(alone->DialogYesNo);
    EXPECT_TRUE(OnDisk("Solo"));
}

TEST_F(PlayerManagerTest, DeletingAsksFirstAndKeepsASelection) {
    for (const char* name : {"Ann", "Bea", "Cy"}) Player(name);
    auto manager = Open("Ann");
    manager->ListBox->SetIndex(2);
    manager->DeleteProfileCheck();
    ASSERT_TRUE(manager->DialogYesNo);
    manager->DialogYesNo->Close(TDialog::RESULT_NO);
    manager->Manage();
    EXPECT_TRUE(OnDisk("Cy")) << "No keeps the player";
    manager->DeleteProfileCheck();
    manager->DialogYesNo->Close(TDialog::RESULT_YES);
    manager->Manage();
    EXPECT_FALSE(OnDisk("Cy"));
    EXPECT_EQ(Names(*manager), (std::vector<std::string>{"Ann", "Bea"}));
    EXPECT_EQ(manager->ListBox->Value, "Bea") << "the last line gone, the one before it is selected";
}

TEST_F(PlayerManagerTest, CancelAfterDeletingTheCurrentPlayerChoosesTheFirstListed) {
    for (const char* name : {"Ann", "Bea", "Cy"}) Player(name);
    Player("Bea", 9);
    auto manager = Open("Cy");
    manager->DeleteProfile();  // Cy, the current player, selected
    EXPECT_FALSE(OnDisk("Cy"));
    EXPECT_EQ(current->Name, "Cy") << "deleting alone leaves the current profile";
    // Escape makes Manage return -1. With the current player's file gone, the first listed
    // profile, Ann, becomes current and is passed to ProfileChosenFunc.
    Key(KEY_ESCAPE, 27);
    game->DoPeekEvent();
    EXPECT_EQ(manager->Manage(), -1);
    EXPECT_EQ(current->Name, "Ann");
    EXPECT_EQ(chosen, std::vector<std::string>{"Ann"}) << "and the settings remember it";
}

TEST_F(PlayerManagerTest, ChangingPlayerTakesNothingFromThePreviousOne) {
    Player("Ann");
    // Bea's file holds only her level (a short file): the rest must be Bea's defaults.
    auto bea = TProfile::Create("Bea", folder);
    bea->CurrentLevel = 4;
    // Only the first four bytes of Bea's encoding reach the file; everything after them is
    // missing.
    std::string bytes = bea->Encode().substr(0, 4);
    std::ofstream(folder + "Bea.dat", std::ios::binary) << bytes;
    auto manager = Open("Ann");
    // Marks Ann's profile so that any value carried over to Bea would show.
    current->Score = 9999;
    current->LockedLevel = 30;
    current->HintsShown[3] = 1;
    manager->ListBox->SetIndex(1);
    EXPECT_EQ(manager->OKClick(), 1);
    EXPECT_EQ(current->Name, "Bea");
    EXPECT_EQ(current->CurrentLevel, 4);
    EXPECT_EQ(current->Score, 0);
    EXPECT_LT(current->LockedLevel, 30);
    EXPECT_EQ(current->HintsShown[3], 0);
    EXPECT_EQ(chosen, std::vector<std::string>{"Bea"});
    EXPECT_EQ(manager->Active, 0);
}

TEST_F(PlayerManagerTest, DoubleClickChoosesAndCreateAddsAndChooses) {
    for (const char* name : {"Ann", "Bea"}) Player(name);
    auto manager = Open("Ann");
    ClickLine(*manager, 1);
    EXPECT_EQ(manager->ListBox->Value, "Bea");
    EXPECT_EQ(manager->Active, 1) << "one click only selects";
    Tap(static_cast<int>(manager->ListBox->Box->X) + 20,
        static_cast<int>(manager->ListBox->Box->Y) + manager->ListBox->LineHeight * 3 / 2);
    game->Input.ClearButtonHits();
    game->DoPeekEvent();
    EXPECT_EQ(manager->Manage(), 1) << "a second click on the same line closes as OK";
    EXPECT_EQ(current->Name, "Bea");

    auto again = Open("Bea");
    ASSERT_EQ(again->CreateProfile(), 1);
    // Types the name straight into the prompt's field and closes the prompt with OK, as the player
    // would.
    again->EnterName->TextInput->Text = "Cy";
    again->EnterName->Close(TDialog::RESULT_OK);
    EXPECT_EQ(again->Manage(), 1) << "a new player closes the manager at once";
    EXPECT_TRUE(OnDisk("Cy"));
    EXPECT_EQ(current->Name, "Cy");
}
