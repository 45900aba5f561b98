/*
 * Tests TButton in a temporary menu folder. SetUp writes blank PNG pictures and short tones, then
 * empties the headless audio log. Each test sets the pointer in game->Input, calls Manage once per
 * tick and reads the button's state fields. What Draw did is read from media::CurrentFrameDraws,
 * either through Shown, which returns the single image drawn, or by filtering the records
 * directly. Plays counts sound cues by file name.
 */
#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "../app/TempFolderFixture.h"
#include "media/HeadlessAudio.h"
#include "media/HeadlessGraphics.h"
#include "media/ImageCodec.h"
#include "media/KeyCodes.h"
#include "media/Pixmap.h"
#include "resources/Color.h"
#include "resources/GameImage.h"
#include "resources/GameSound.h"
#include "resources/Shadow.h"
#include "ui/Button.h"

namespace {

// Buttons in a temporary menu folder, managed with the pointer set directly in game->Mouse
// the way the logic update leaves it, at Delta 1 (5 ms per tick).
class ButtonTest : public TempFolderFixture {
protected:
    void SetUp() override {
        TempFolderFixture::SetUp();
        // At Delta 1 each Manage call is one tick, so 200 ms is 40 ticks and 300 ms is 60.
        Delta = 1.0f;
        menus = Program() + "Data/menus/";
        std::filesystem::create_directories(menus);
        std::filesystem::create_directories(Program() + "Data/sound");
        game->Paths.SetMenuPath(menus);
        game->Paths.SetSoundPath(Program() + "Data/sound");
        // At (100, 200), a 100 x 40 picture covers x 100 to 199 and y 200 to 239.
        for (const char* name : {"ok", "okMO", "ok_down", "ok_disabled", "plain"}) Picture(name, 100, 40);
        Picture("strip", 30, 20);  // 3 cells of 10 x 20
        Picture("strip_down", 30, 20);
        WriteTone(Program() + "Data/sound/over.wav", 50);
        WriteTone(Program() + "Data/sound/click.wav", 50);
        WriteTone(Program() + "Data/sound/click2.wav", 50);
        // Cleared last, so Plays counts only the cues the test itself causes.
        ClearAudioLog();
    }
    void TearDown() override {
        // DraggedButton is shared by all buttons; clearing it stops a drag from one test carrying
        // into the next.
        DraggedButton = nullptr;
        TempFolderFixture::TearDown();
    }
    void Picture(const std::string& name, int w, int h) {
        ASSERT_TRUE(SavePixmapPNG(TPixmap::Create(w, h), menus + name + ".png"));
    }
    // A menu button "ok" at (100, 200), 100 x 40, with the extras a menu gives it.
    std::shared_ptr<TButton> OkButton() {
        auto button = std::make_shared<TButton>();
        button->UseMenuPath = 1;
        // The arguments are the normal and mouse-over picture names, then the hover and click
        // sound names.
        button->Load("ok", "okMO", "over", "click");
        button->LoadDisabled("ok_disabled");
        // The pressed picture shows for 200 ms, which is 40 ticks here.
        button->LoadMouseClick("ok_down", 200);
        button->MoveTo(100, 200);
        return button;
    }
    // down means left button held, hit means a new left press in this update, and down2 means the
    // second button held without a new press.
    void Pointer(int px, int py, int down = 0, int hit = 0, int down2 = 0) {
        game->Input.MovePointer(px, py);
        game->Input.SetButton(1, down, hit);
        game->Input.SetButton(2, down2, 0);
    }
    // Cues of the sound file `name` since the log was cleared.
    static int Plays(const std::string& name) {
        // Matching "/click.wav" at the end keeps "click2.wav" from being counted as "click".
        const std::string file = "/" + name + ".wav";
        return static_cast<int>(std::count_if(AudioLog().begin(), AudioLog().end(), [&](const AudioRecord& r) {
            return r.op == AudioOp::Cue && r.sound.ends_with(file);
        }));
    }
    // The one picture a draw of the button shows.
    static const TImage* Shown(TButton& button) {
        // Draw appends to the frame's draw list, so only the records after `before` belong to this
        // draw.
        const std::size_t before = media::CurrentFrameDraws().size();
        button.Draw();
        const auto draws = media::CurrentFrameDraws().subspan(before);
        const TImage* shown = nullptr;
        int pictures = 0;
        for (const auto& draw : draws)
            if (draw.kind == media::DrawKind::Image) {
                shown = draw.image;
                ++pictures;
            }
        // Returns null when no picture or more than one was drawn, so comparing it against one
        // particular image fails instead of matching by chance.
        return pictures == 1 ? shown : nullptr;
    }

    std::string menus;
};

TEST_F(ButtonTest, WalksFromNormalThroughMouseOverToPressedAndBack) {
    auto button = OkButton();
    EXPECT_EQ(button->name, "OK");
    EXPECT_EQ(button->w, 100);
    Pointer(10, 10);
    button->Manage();
    EXPECT_EQ(Shown(*button), button->image->image.get());

    Pointer(150, 220);
    // Five ticks of hovering, to show the sound is tied to entering the button.
    for (int i = 0; i < 5; ++i) button->Manage();
    EXPECT_EQ(button->MouseOver, 1);
    EXPECT_EQ(button->Clicked, 0);
    EXPECT_EQ(Plays("over"), 1);  // once per entry, not every frame
    EXPECT_EQ(Shown(*button), button->ImageMouseOver->image.get());

    Pointer(150, 220, 1, 1);  // the press arrives
    button->Manage();
    EXPECT_EQ(button->Clicked, 1);
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_FLOAT_EQ(button->MouseClickCounter, 40.0f - 1.0f);  // 200 ms, one tick already gone
    EXPECT_EQ(Shown(*button), button->ImageMouseClick->image.get());

    Pointer(150, 220, 1, 0);  // held: no second click
    button->Manage();
    EXPECT_EQ(button->Clicked, 0);
    Pointer(150, 220, 0, 1);  // a new press while the pressed picture shows is ignored
    button->Manage();
    EXPECT_EQ(button->Clicked, 0);
    EXPECT_EQ(Plays("click"), 1);

    Pointer(150, 220);
    // The pressed picture had 39 ticks left after the press; the ticks at the two earlier Manage
    // calls take it to 37, so these 37 reach exactly 0.
    for (int i = 0; i < 37; ++i) button->Manage();
    EXPECT_EQ(button->MouseClickCounter, 0.0f);
    EXPECT_EQ(Shown(*button), button->ImageMouseOver->image.get());
    EXPECT_EQ(Plays("over"), 1);

    Pointer(400, 400);  // leave and come back: the mouse-over sound again
    button->Manage();
    EXPECT_EQ(button->MouseOver, 0);
    Pointer(101, 201);
    button->Manage();
    EXPECT_EQ(Plays("over"), 2);
}

// The pointer arriving as window events through the logic update.
TEST_F(ButtonTest, ClicksFromWindowEventsThroughTheLogicUpdate) {
    auto button = OkButton();
    auto emit = [](int id, int data, int x, int y) {
        TEvent event;
        event.id = id;
        event.data = data;
        event.x = x;
        event.y = y;
        EmitEvent(event);
    };
    emit(EVENT_MOUSEMOVE, 0, 150, 220);
    // Update moves the queued events into game->Input, and only then does Manage see them.
    Update();
    button->Manage();
    EXPECT_EQ(button->MouseOver, 1);
    EXPECT_EQ(button->Clicked, 0);
    emit(EVENT_MOUSEDOWN, 1, 150, 220);
    Update();
    button->Manage();
    EXPECT_EQ(button->Clicked, 1);
    Update();  // still held, no new press
    button->Manage();
    EXPECT_EQ(button->Clicked, 0);
    emit(EVENT_MOUSEUP, 1, 150, 220);
    // Release and move are queued before the same Update, so the button sees both at once.
    emit(EVENT_MOUSEMOVE, 0, 400, 400);
    Update();
    button->Manage();
    EXPECT_EQ(button->MouseOver, 0);
}

TEST_F(ButtonTest, PressOutsideOrWithoutANewPressDoesNotClick) {
    auto button = OkButton();
    // x 99 lies one pixel left of the button, so this press misses.
    Pointer(99, 220, 1, 1);
    button->Manage();
    EXPECT_EQ(button->Clicked, 0);
    Pointer(150, 220, 1, 0);  // dragged in with the button already down
    button->Manage();
    EXPECT_EQ(button->Clicked, 0);
    EXPECT_EQ(button->MouseOver, 1);
    EXPECT_EQ(Plays("click"), 0);
}

TEST_F(ButtonTest, ClickWhenDownAcceptsClicksDuringThePressedPicture) {
    auto button = OkButton();
    button->ClickWhenDown = 1;
    Pointer(150, 220, 1, 1);
    button->Manage();
    button->Manage();  // the same press read again is a repeat click in this frame
    EXPECT_EQ(button->Clicked, 1);
    // Held with no new press, then a fresh press while the pressed picture still runs; with
    // ClickWhenDown this clicks again.
    Pointer(150, 220, 1, 0);
    button->Manage();
    Pointer(150, 220, 1, 1);
    button->Manage();
    EXPECT_EQ(button->Clicked, 1);
    EXPECT_EQ(Plays("click"), 2);  // not for the re-read while Clicked stayed 1
}

TEST_F(ButtonTest, HitTestIncludesLeftAndTopEdgesOnly) {
    auto button = OkButton();
    struct Case {
        int x, y, over;
    } cases[] = {{100, 200, 1}, {199, 239, 1}, {200, 220, 0}, {150, 240, 0}, {99, 220, 0}, {150, 199, 0}};
    for (const Case& c : cases) {
        Pointer(c.x, c.y);
        button->Manage();
        EXPECT_EQ(button->MouseOver, c.over) << c.x << "," << c.y;
    }
    // A hit box replaces the picture's rectangle and moves with the button.
    button->SetBoundingBoxAuto(0.5f, 0.5f);  // the central 50 x 20
    // The central 50 x 20 box spans x 125 to 174 and y 210 to 229, so (110, 205) is outside it and
    // (125, 210) is its top-left corner.
    Pointer(110, 205);
    button->Manage();
    EXPECT_EQ(button->MouseOver, 0);
    Pointer(125, 210);
    button->Manage();
    EXPECT_EQ(button->MouseOver, 1);
    // The box becomes x 225 to 274, which leaves the pointer at 125 outside it.
    button->MoveBy(100, 0);
    button->Manage();
    EXPECT_EQ(button->MouseOver, 0);
    Pointer(225, 210);
    button->Manage();
    EXPECT_EQ(button->MouseOver, 1);
    // The veto makes the mouse count as elsewhere.
    button->MouseOverUserFunction = [](TButton*) { return 1; };
    button->Manage();
    EXPECT_EQ(button->MouseOver, 0);
}

TEST_F(ButtonTest, DisabledButtonsLookDisabledAndClickOnlyWhenAllowed) {
    // Only the clickDisabled 1 pass clicks and hovers, so each sound is expected exactly once at
    // the end.
    game->Audio.ChannelsCreate(4);  // the sounds go through the application's pool here
    for (int clickDisabled : {0, 1}) {
        auto button = OkButton();
        button->Disabled = 1;
        button->ClickDisabled = clickDisabled;
        Pointer(150, 220, 1, 1);
        button->Manage();
        EXPECT_EQ(button->Clicked, clickDisabled);
        EXPECT_EQ(button->MouseOver, clickDisabled);
        Pointer(10, 10);
        button->Manage();
        // One tick at 680 plus these 40 cover the 40-tick pressed picture.
        for (int i = 0; i < 40; ++i) button->Manage();  // let the pressed picture go
        EXPECT_EQ(Shown(*button), button->ImageDisabled->image.get()) << clickDisabled;
    }
    EXPECT_EQ(Plays("click"), 1);
    EXPECT_EQ(Plays("over"), 1);
}

TEST_F(ButtonTest, InactiveButtonsAreNeitherManagedNorDrawnUnlessAlwaysDrawn) {
    auto button = OkButton();
    button->Active = 0;
    Pointer(150, 220, 1, 1);
    button->Manage();
    EXPECT_EQ(button->Clicked, 0);
    // An inactive button draws nothing; AlwaysDraw then brings back the normal picture.
    EXPECT_EQ(button->DrawButton(), 0);
    button->AlwaysDraw = 1;
    EXPECT_EQ(Shown(*button), button->image->image.get());
}

TEST_F(ButtonTest, OkButtonAnswersEnterAndSpaceWhereverTheMouseIs) {
    auto button = OkButton();
    Pointer(10, 10);
    struct Case {
        int ok, useSpace, key, clicked;
    } cases[] = {{1, 1, KEY_ENTER, 1}, {1, 1, KEY_SPACE, 1}, {1, 0, KEY_SPACE, 0}, {1, 0, KEY_ENTER, 1}, {0, 1, KEY_ENTER, 0}};
    for (const Case& c : cases) {
        button->OKButton = c.ok;
        button->OKButtonUseSpace = c.useSpace;
        // Cleared so that a previous case's pressed picture, during which presses are ignored,
        // cannot swallow this key.
        button->MouseClickCounter = 0;
        game->Input.FlushKeys();
        game->Input.PressKey(c.key);
        button->Manage();
        EXPECT_EQ(button->Clicked, c.clicked) << c.ok << c.useSpace << c.key;
        button->Manage();
        EXPECT_EQ(button->Clicked, 0);  // only in the frame of the key
    }
}

TEST_F(ButtonTest, ZoomStartsAfterTheHoverDelayAndShrinksBackWhenLeft) {
    auto button = OkButton();
    // The zoom grows 0.03 per tick up to 1.2 and shrinks 0.01 per tick; 300 ms is 60 ticks.
    button->SetupScaleOnMO(1.2f, 0.03f, 0.01f, 300);  // 60 ticks of hovering first
    EXPECT_EQ(button->ScaleOnMODelayFrames, 60);
    Pointer(150, 220);
    for (int i = 0; i < 59; ++i) button->Manage();
    EXPECT_EQ(button->ScaleOnMO, 1.0f);
    // The 60th hovering tick takes the first step.
    button->Manage();
    EXPECT_FLOAT_EQ(button->ScaleOnMO, 1.03f);
    // Six steps reach 1.18, and the seventh would give 1.21, which is capped.
    for (int i = 0; i < 5; ++i) button->Manage();
    EXPECT_LT(button->ScaleOnMO, 1.2f);
    button->Manage();  // the seventh step reaches the cap
    EXPECT_FLOAT_EQ(button->ScaleOnMO, 1.2f);

    // Drawn zoomed about the centre: 120 x 48 shown from (90, 196).
    const std::size_t before = media::CurrentFrameDraws().size();
    button->Draw();
    const auto& draw = media::CurrentFrameDraws()[before];
    // 100 x 1.2 = 120 wide, so x = 100 - (120 - 100) / 2 = 90; height 48 gives y = 200 - 4 = 196.
    EXPECT_NEAR(draw.x, 90.0f, 1e-3);
    EXPECT_NEAR(draw.y, 196.0f, 1e-3);
    EXPECT_NEAR(draw.scaleX, 1.2f, 1e-5);
    EXPECT_EQ(button->x, 100.0f);  // restored after the draw

    Pointer(10, 10);
    button->Manage();
    // One tick away takes off 0.01 and resets the hover delay. The remaining 0.19 needs 19 ticks,
    // so 30 is more than enough.
    EXPECT_FLOAT_EQ(button->ScaleOnMO, 1.19f);
    EXPECT_EQ(button->ScaleOnMODelayCounter, 0.0f);
    for (int i = 0; i < 30; ++i) button->Manage();
    EXPECT_EQ(button->ScaleOnMO, 1.0f);
}

TEST_F(ButtonTest, HeldMouseRepeatsAfterTheInitialDelayThenEveryPeriod) {
    auto button = OkButton();
    button->ImageMouseClick.reset();  // no pressed picture to swallow the repeats
    button->SoundClick2 = TGameSound::Create(Program() + "Data/sound/click2.wav", 0);
    // 400 ms is 80 ticks and 100 ms is 20, so within 130 ticks the clicks come at 0, 80, 100 and
    // 120.
    button->SetupMouseRepeat(400, 100);  // 80 ticks, then every 20
    Pointer(150, 220, 1, 1);
    std::vector<int> fired;
    for (int tick = 0; tick < 130; ++tick) {
        button->Manage();
        if (button->Clicked) fired.push_back(tick);
        // From the second tick on, the button stays held without a new press.
        Pointer(150, 220, 1, 0);
    }
    EXPECT_EQ(fired, (std::vector<int>{0, 80, 100, 120}));
    EXPECT_EQ(Plays("click"), 4);

    // Let go, then hold the second button: an alternate click with its own sound.
    Pointer(150, 220);
    button->Manage();
    EXPECT_EQ(button->Clicked, 0);
    // Holding the second button clicks and plays SoundClick2 rather than the click sound.
    Pointer(150, 220, 0, 0, 1);
    button->Manage();
    EXPECT_EQ(button->Clicked, 1);
    EXPECT_EQ(Plays("click2"), 1);
    EXPECT_EQ(Plays("click"), 4);
}

TEST_F(ButtonTest, OnlyTheFirstGrabbedOfTwoOverlappingButtonsIsDragged) {
    auto first = OkButton(), second = OkButton();
    first->Draggable = second->Draggable = 1;
    Pointer(150, 220, 1, 1);
    first->Manage();
    second->Manage();
    EXPECT_EQ(DraggedButton, first.get());
    EXPECT_EQ(first->Clicked, 0);  // a draggable button never clicks
    Pointer(170, 250, 1, 0);
    first->Manage();
    second->Manage();
    // The pointer moved by (20, 30), and the grabbed button followed it from (100, 200).
    EXPECT_EQ(first->x, 120.0f);
    EXPECT_EQ(first->y, 230.0f);
    EXPECT_EQ(second->x, 100.0f);
    EXPECT_EQ(second->Dragging, 0);

    // A button switched off in mid-drag lets go, so others can be grabbed again.
    first->Active = 0;
    // Manage on the inactive button releases DraggedButton.
    first->Manage();
    EXPECT_EQ(DraggedButton, nullptr);
    Pointer(170, 250, 0, 0);
    second->Manage();
    EXPECT_EQ(DraggedButton, nullptr);
}

TEST_F(ButtonTest, LoadingFollowsThePictureNamingRules) {
    // Without a mouse-over file the normal picture stands in.
    auto plain = std::make_shared<TButton>();
    plain->UseMenuPath = 1;
    plain->Load("plain", "plainMO", "", "");
    // Here ImageMouseOver is the very same object as image.
    EXPECT_EQ(plain->ImageMouseOver, plain->image);
    EXPECT_EQ(plain->SoundMouseOver, nullptr);
    // A missing mouse-over picture raises no error.
    EXPECT_TRUE(lastError.empty()) << lastError;

    // An animated button's pressed picture is cut into the same cells as the main one.
    auto strip = std::make_shared<TButton>();
    strip->UseMenuPath = 1;
    // A 30 x 20 strip with 10 x 20 cells and 3 frames; the button's width becomes one cell.
    strip->Load("strip", "stripMO", "", "", 10, 20, 3);
    EXPECT_EQ(strip->w, 10);
    strip->LoadMouseClick("strip_down", 200);
    EXPECT_EQ(strip->ImageMouseClick->w, 10);
    EXPECT_EQ(strip->ImageMouseClick->FrameCount(), 3);

    // A missing main picture is an error through the one error routine.
    auto missing = std::make_shared<TButton>();
    missing->UseMenuPath = 1;
    missing->Load("nothere", "nothereMO", "", "");
    // The error names the missing file.
    EXPECT_NE(lastError.find("nothere"), std::string::npos) << lastError;
}

TEST_F(ButtonTest, CaptionTakesTheColourAndStyleOfEachState) {
    auto button = OkButton();
    // The fifth colour argument gives the mouse-over colour.
    button->SetupCaption("Go", nullptr, TColor::Create(200, 100, 50), nullptr, nullptr, TColor::Create(10, 20, 30));
    button->CaptionDisabledColor = TColor::Create(90, 90, 90);
    // The pressed caption uses colour (1, 2, 3), scale 1.0, and an offset of 4 across and 6 down.
    button->SetupCaptionDown(TColor::Create(1, 2, 3), 1.0f, 4, 6);
    auto caption = [&] {
        const std::size_t before = media::CurrentFrameDraws().size();
        button->Draw();
        for (const auto& draw : media::CurrentFrameDraws().subspan(before))
            if (draw.kind == media::DrawKind::Text) return draw;
        ADD_FAILURE() << "no caption drawn";
        return media::DrawRecord{};
    };
    Pointer(10, 10);
    button->Manage();
    const auto normal = caption();
    EXPECT_EQ(normal.text, "Go");
    EXPECT_EQ(std::tie(normal.r, normal.g, normal.b), std::make_tuple(200, 100, 50));
    Pointer(150, 220);
    button->Manage();
    const auto over = caption();
    EXPECT_EQ(std::tie(over.r, over.g, over.b), std::make_tuple(10, 20, 30));
    Pointer(150, 220, 1, 1);
    button->Manage();
    const auto down = caption();
    EXPECT_EQ(std::tie(down.r, down.g, down.b), std::make_tuple(1, 2, 3));
    EXPECT_NEAR(down.x - normal.x, 4.0f, 0.51f);  // the pressed caption is not rounded
    EXPECT_NEAR(down.y - normal.y, 6.0f, 0.51f);
    button->CaptionDownScale = 1.5f;
    EXPECT_FLOAT_EQ(caption().scaleX, 1.5f);
    button->Disabled = 1;
    // The counter is zeroed so that the pressed state left from the earlier press cannot hide the
    // disabled colour.
    button->MouseClickCounter = 0;
    Pointer(10, 10);
    button->Manage();
    const auto disabled = caption();
    EXPECT_EQ(std::tie(disabled.r, disabled.g, disabled.b), std::make_tuple(90, 90, 90));
    // The caption moves with its button.
    button->MoveBy(0, 50);
    EXPECT_NEAR(caption().y - disabled.y, 50.0f, 0.01f);
}

TEST_F(ButtonTest, ALargerPictureStandsInWhileZooming) {
    auto button = OkButton();
    Picture("okbig", 120, 48);
    auto big = TGameImage::Create(menus + "okbig.png", -1, 0);
    button->SetImageScaled(big);
    // 120 / 100, taken from the larger picture's width.
    EXPECT_FLOAT_EQ(button->ScaleOnMOMax, 1.2f);
    button->ScaleOnMO = 1.1f;
    // GetMOScale gives 1.1 / 1.2, so the 120-wide picture shows at 110.
    EXPECT_NEAR(button->GetMOScale() * big->w, 110.0f, 1e-3);  // shown as wide as 1.1 x the normal picture
    button->ScaleOnMO = 1.2f;
    const std::size_t before = media::CurrentFrameDraws().size();
    button->Draw();
    const auto& draw = media::CurrentFrameDraws()[before];
    EXPECT_EQ(draw.image, big->image.get());
    // At full zoom the larger picture is drawn unscaled at the same x of 90 that the zoomed normal
    // picture uses.
    EXPECT_NEAR(draw.scaleX, 1.0f, 1e-5);
    EXPECT_NEAR(draw.x, 90.0f, 1e-3);
}

}  // namespace

TEST_F(ButtonTest, CaptionFadesWithItsButtonAndKeepsItsColoursAlpha) {
    // The caption's alpha must be its colour's alpha times the button's, with or without a shadow.
    const struct {
        bool shadow;
        float colourAlpha, buttonAlpha;
    } cases[] = {{false, 1.0f, 0.5f}, {true, 1.0f, 0.5f}, {false, 0.8f, 0.5f}, {true, 0.8f, 0.5f}, {true, 0.8f, 1.0f}};
    for (const auto& c : cases) {
        auto button = OkButton();
        button->SetupCaption("Go", nullptr, TColor::Create(200, 100, 50, c.colourAlpha),
                             c.shadow ? TShadow::Create(1, 1, 0.5f) : nullptr);
        button->Alpha = c.buttonAlpha;
        Pointer(10, 10);
        button->Manage();
        const std::size_t before = media::CurrentFrameDraws().size();
        button->Draw();
        float textAlpha = -1;
        for (const auto& draw : media::CurrentFrameDraws().subspan(before))
            if (draw.kind == media::DrawKind::Text && draw.r == 200) textAlpha = draw.alpha;
        EXPECT_NEAR(textAlpha, c.colourAlpha * c.buttonAlpha, 0.001f)
            << "shadow " << c.shadow << ", colour alpha " << c.colourAlpha << ", button alpha " << c.buttonAlpha;
    }
}

TEST_F(ButtonTest, AutoGlowPulsesAwayFromThePointerAndStripsWaitForSetupAnim) {
    auto button = OkButton();
    // With the pointer away from the button, five ticks are enough for the glow pass to draw as a
    // second picture.
    button->SetAutoGlow(0.8f, 0.2f, 0.05f, 1);
    Pointer(10, 10);
    for (int i = 0; i < 5; ++i) button->Manage();
    const std::size_t before = media::CurrentFrameDraws().size();
    button->Draw();
    int pictures = 0;
    for (const auto& draw : media::CurrentFrameDraws().subspan(before))
        pictures += draw.kind == media::DrawKind::Image;
    EXPECT_EQ(pictures, 2) << "the picture and its glow pass, with the pointer elsewhere";

    auto strip = std::make_shared<TButton>();
    strip->UseMenuPath = 1;
    strip->Load("strip", "stripMO", "", "", 10, 20, 3);
    // 500 ticks after Load alone, the strip still shows frame 0.
    for (int i = 0; i < 500; ++i) strip->Manage();
    EXPECT_EQ(strip->frame, 0) << "loading a strip does not set it cycling";
    strip->SetupAnim(3, 300);
    int frames = 0;
    // last starts at -1, so the first tick counts as a change; three changes in 120 ticks show the
    // strip is cycling.
    for (int i = 0, last = -1; i < 120; ++i) {
        strip->Manage();
        frames += strip->frame != last;
        last = strip->frame;
    }
    EXPECT_GE(frames, 3) << "SetupAnim does";
}
