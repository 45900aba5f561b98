#include <memory>

#include "../support/TestTempDir.h"
#include "GameFixture.h"
#include "app/RunSession.h"
#include "media/HeadlessGraphics.h"
#include "resources/GameImage.h"
#include "sprites/Sprite.h"

namespace {

class GameRest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        game->Pause.SetPicture(TGameImage::CreateFromImage(CreateImage(200, 100), "paused", 0));
        game->Mouse->Image = CreateImage(16, 16);
    }
    void Emit(int id) {
        TEvent event;
        event.id = id;
        EmitEvent(event);
    }
    // Runs `passes` draw phases; returns how many of them flipped.
    int Draws(int passes) {
        const int before = game->flips;
        for (int i = 0; i < passes; ++i) game->ScreenDraw();
        return game->flips - before;
    }
};

}  // namespace

TEST_F(GameRest, TheBackgroundDrawsThePausedPictureOnceAndThenNothingUntilTheGameIsBack) {
    EXPECT_EQ(Draws(3), 3);
    Emit(EVENT_APPSUSPEND);
    Update();
    ASSERT_EQ(game->Pause.Suspended, 1);
    game->ScreenDraw();
    // The last flipped frame: the screen dimmed under the paused picture, without the game's
    // pointer (the system's shows over the window instead).
    const auto frame = media::LastFrameDraws();
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_EQ(frame[0].kind, media::DrawKind::Rect);
    EXPECT_EQ(frame[1].image, game->Pause.Picture->image->image.get());
    EXPECT_EQ(Draws(5), 0);
    Emit(EVENT_APPRESUME);
    Update();
    EXPECT_EQ(Draws(3), 3);
    // A second trip to the background shows the picture again.
    Emit(EVENT_APPSUSPEND);
    Update();
    EXPECT_EQ(Draws(3), 1);
}

TEST_F(GameRest, APausedGameInFrontKeepsDrawingForThePointer) {
    PressKey(KEY_P);
    Update();
    ASSERT_EQ(game->Pause.Paused, 1);
    EXPECT_EQ(Draws(3), 3);
    EXPECT_EQ(media::LastFrameDraws().back().image, game->Mouse->Image.get());
}

TEST_F(GameRest, RestingPassesStillCountAsFramesAndAFrameToBeSavedIsDrawn) {
    RunOptions options;
    options.screenshots.emplace_back(4, TestTempDir() + "rest.png");
    TRunSession session(options);
    game->RunSession = &session;
    struct Reset {
        TGame& game;
        ~Reset() { game.RunSession = nullptr; }
    } reset{*game};
    Emit(EVENT_APPSUSPEND);
    Update();
    EXPECT_EQ(Draws(2), 1);  // frames 1 and 2: the picture once, then rest
    EXPECT_EQ(session.Frame(), 2);
    EXPECT_EQ(Draws(1), 0);
    EXPECT_EQ(Draws(1), 1);  // frame 4 is saved, so it is drawn
    EXPECT_EQ(Draws(1), 0);
    EXPECT_EQ(session.Frame(), 5);
}
