/*
 * Checks the menu of buttons: how it stacks and pairs its buttons and centres them on the screen,
 * how it answers questions by button name, and how a base screen drives a menu it owns. The
 * fixture supplies the button pictures. The tests create menus directly, give the input system a
 * pointer position and button state, then call Manage before asking Clicked or MouseOver. The last
 * test goes through a TScreen subclass, whose Logic calls the base Logic first so that the menu
 * has read the input before the subclass asks what was clicked.
 */
#include "MenuFolderFixture.h"
#include "media/HeadlessGraphics.h"
#include "ui/Button.h"
#include "ui/Menu.h"

namespace {
class MenuTest : public MenuFolderFixture {};

// A screen that keeps the base screen's menu handling.
class MenuScreen : public TScreen {
public:
    explicit MenuScreen(TScreenContext& context) : TScreen(context) { name = "menu"; }
    void Load() override {
        Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
        Menu->AddQuick("play");
        Menu->AddQuick("exit");
        Menu->Centre();
    }
    void Logic() override {
        // The base handling comes first, so the menu has read this update's input before Clicked
        // is asked.
        TScreen::Logic();
        // Asked as "PLAY" though added as "play": button names match without regard to case, as
        // FindButton("Leave") shows below.
        if (Menu->Clicked("PLAY")) ++plays;
        if (Menu->Clicked("exit")) ++exits;
    }
    int plays = 0, exits = 0;
};
}  // namespace

TEST_F(MenuTest, StackingPairingAndCentring) {
    auto menu = TMenu::Create("", "", 0, 0, 10);
    EXPECT_EQ(menu->CalcWidth(), -20000);
    menu->Centre();  // an empty menu stays where it is
    EXPECT_EQ(menu->x, 0.0f);
    for (const char* name : {"play", "options", "exit"}) menu->AddQuick(name);
    // Buttons are 100 by 40 with a gap of 10, so three stacked buttons take 3 × 40 + 2 × 10 = 140.
    EXPECT_EQ(menu->h, 140);
    const float stacked[] = {0, 50, 100}, centred[] = {230, 280, 330};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(menu->Buttons[i]->y, stacked[i]);
        EXPECT_EQ(menu->Buttons[i]->x, 350.0f) << "each centred across the screen";
    }
    // Centring moves the block vertically: (600 − 140) / 2 = 230 for the first button, then steps
    // of 50.
    menu->Centre();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(menu->Buttons[i]->y, centred[i]);
    EXPECT_EQ(menu->Buttons[1]->ImageMouseOver, menu->Buttons[1]->image) << "no optionsMO picture: the normal one";
    EXPECT_NE(menu->Buttons[0]->ImageMouseOver, menu->Buttons[0]->image);

    auto pair = TMenu::Create("", "", 0, 0, 10);
    pair->AddPair("Yes", "No", 20, "");
    pair->AddPair("OK", "Cancel", 20, "ask");
    ASSERT_EQ(pair->Buttons.size(), 4u);
    // Each pair puts its second button 100 plus the gap of 20 to the right of the first, on the
    // same row.
    EXPECT_EQ(pair->Buttons[1]->x, pair->Buttons[0]->x + 100 + 20);
    EXPECT_EQ(pair->Buttons[1]->y, pair->Buttons[0]->y);
    EXPECT_EQ(pair->Buttons[2]->y, 50.0f);
    EXPECT_EQ(pair->h, 90) << "each pair adds one row";
    EXPECT_TRUE(pair->FindButton("askcancel"));
    // Laying all four buttons in one row with gaps of 10 gives 4 × 100 + 3 × 10 = 430, centred at
    // (800 − 430) / 2 = 185.
    pair->MakeRow(10);
    EXPECT_EQ(pair->CalcWidth(), 4 * 100 + 3 * 10);
    EXPECT_EQ(pair->x, (800 - 430) / 2);
}

TEST_F(MenuTest, NamesAnswerOnceAndUnknownNamesAreIgnored) {
    auto menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    auto play = menu->AddQuickAuto("play");
    menu->AddQuick("exit", "leave");
    EXPECT_TRUE(play->ImageDisabled);
    EXPECT_TRUE(play->ImageMouseClick);
    EXPECT_FALSE(menu->FindButton("exit")) << "added under another name";
    EXPECT_TRUE(menu->FindButton("Leave"));
    game->Input.MovePointer(static_cast<int>(play->x) + 5, static_cast<int>(play->y) + 5);
    game->Input.SetButton(1, 0, 1);  // a press counted from the events, the button already up again
    EXPECT_EQ(menu->Manage(0, 0), 1);
    EXPECT_EQ(menu->Clicked("nothing"), 0);
    EXPECT_EQ(menu->MouseOver("play"), 1);
    EXPECT_EQ(menu->Clicked("play"), 1);
    EXPECT_EQ(menu->Clicked("play"), 0) << "a click is reported once";
    for (const char* unknown : {"", "nothing", "PLAYX"}) {
        menu->RemoveButton(unknown);
        menu->SetPairX(unknown, "play", 10);
        EXPECT_FALSE(menu->FindButton(unknown));
    }
    EXPECT_EQ(menu->Buttons.size(), 2u);
    menu->RemoveButton("leave");
    EXPECT_EQ(menu->Buttons.size(), 1u);

    // While the screen fades the menu reports nothing and keeps what it had.
    menu->ClickedName = "PLAY";
    game->GameFade->Init(500, 1, nullptr, 1, 0, nullptr);
    EXPECT_EQ(menu->Manage(0, 0), 0);
    EXPECT_EQ(menu->ClickedName, "PLAY");
}

TEST_F(MenuTest, TheBaseScreenRunsDrawsAndReleasesItsMenu) {
    MenuScreen screen(*context);
    screen.PreStart();
    ASSERT_TRUE(screen.Menu);
    auto play = screen.Menu->FindButton("play");
    const int px = static_cast<int>(play->x) + 50, py = static_cast<int>(play->y) + 20;
    Tap(px, py);  // the quick click of a touchpad
    Update();
    EXPECT_EQ(screen.plays, 1);
    Update();
    EXPECT_EQ(screen.plays, 1) << "one click, one report";
    screen.Draw();
    bool drawn = false;
    for (const auto& draw : media::CurrentFrameDraws())
        drawn |= draw.kind == media::DrawKind::Image && draw.x == play->x && draw.y == play->y;
    EXPECT_TRUE(drawn);
    screen.Kill();
    EXPECT_FALSE(screen.Menu);
}
