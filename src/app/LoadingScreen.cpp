/*
 * Runs the game's loader behind a progress screen. SpecialLoad reads the pictures, and RunLoader
 * calls each loading step and advances the bar so it fills in step with the work, drawing frames
 * along the way. Logic then leads on to Destination when the click-here button, another click or
 * Escape is pressed, or at its first call when there is no button. Kill resets the bar and drops
 * the button.
 */
#include "app/LoadingScreen.h"

#include "app/FrameLoop.h"
#include "app/Globals.h"
#include "app/MousePointer.h"
#include "app/Navigator.h"
#include "app/RunSession.h"
#include "app/ScreenContext.h"
#include "app/ScreenHost.h"
#include "app/Settings.h"
#include "media/Files.h"
#include "media/Graphics.h"
#include "media/PicturePrefetch.h"
#include "persistence/ErrorMessage.h"
#include "resources/ResourceRegistry.h"
#include "ui/Button.h"

namespace {
constexpr int PICTURES_DECODED_AHEAD = 4;

// A picture that fails to load is reported through ErrorMessage, and whatever LoadImage gave is
// returned.
std::shared_ptr<TImage> RequiredPicture(const std::string& file) {
    const std::string path = Resources().Path(ResourceKind::Picture, file);
    auto picture = LoadImage(path);
    if (!picture) ErrorMessage("Error loading bitmap " + path, 1);
    return picture;
}

// A picture absent from the resources gives null with no error.
std::shared_ptr<TImage> OptionalPicture(const std::string& file) {
    const auto path = Resources().Optional(ResourceKind::Picture, file);
    return path ? LoadImage(*path) : nullptr;
}
}  // namespace

TLoadingScreen::TLoadingScreen(TScreenContext& context) : TScreen(context) { name = "loading"; }

void TLoadingScreen::SpecialLoad(const std::string& backgroundFile, const std::string& barFile,
                                 const std::string& textFile) {
    name = "loading";
    ImageLoad(backgroundFile, 0, 1);
    const std::string base = StripExt(barFile);
    const std::string ext = ExtractExt(barFile);
    auto bar = RequiredPicture(barFile);
    // The optional pictures take "empty" or "final" between the bar file's base name and its
    // extension.
    auto empty = OptionalPicture(base + "empty." + ext);
    auto final = OptionalPicture(base + "final." + ext);
    LoadingBar->Init(bar, empty, final);
    LoadingTextImage = RequiredPicture(textFile);
    if (LoadingTextImage) MidHandleImage(LoadingTextImage);
    LoadingX = ScreenWidth / 2;
    LoadingY = ScreenHeight / 2;
    Finished = 0;
}

void TLoadingScreen::SetSteps(int n) { LoadingBar->SetSteps(n); }

void TLoadingScreen::SetClickHereButton(const std::string& image, const std::string& imageMouseOver,
                                        const std::string& soundMouseOver, const std::string& soundClick,
                                        int buttonY) {
    ClickHereButton = TButton::CreateSpecial(image, imageMouseOver, soundMouseOver, soundClick);
    ClickHereButton->CentreX(static_cast<float>(buttonY));
    ClickHereButton->OKButton = 1;
}

// Input is cleared once the bar is full so that presses made during loading are not read by Logic
// as the click that leads on.
void TLoadingScreen::Progress() {
    LoadingBar->Progress();
    Finished = LoadingBar->Finished;
    if (Finished) {
        Context().Input.Clear();
        Context().Mouse.UpdateCoords();
    }
}

void TLoadingScreen::RunLoader(const std::vector<std::function<void()>>& steps, int shown,
                               const std::vector<std::string>& pictures) {
    // A few pictures ahead at most: decoded ones wait in memory until their step uploads them.
    media::PicturePrefetch prefetch(pictures, media::PicturePrefetch::DefaultThreads(), PICTURES_DECODED_AHEAD);
    const int total = static_cast<int>(steps.size());
    const int barSteps = static_cast<int>(LoadingBar->Steps);
    for (int done = 0; done < total;) {
        steps[done]();
        ++done;
        if (done == total)
            if (TRunSession* run = Context().Frames.Run()) run->MarkLoaded();
        // With 126 bar steps and 10 loader steps, the target is 12 after the first step (126 / 10
        // rounded down) and 126 after the last, so the bar is full exactly when the work ends.
        const int target = total > 0 ? done * barSteps / total : barSteps;
        // Frames are drawn every LOADING_STEPS_PER_FRAME steps, so a jump to 12 draws at steps 6
        // and 12. If the bar has no steps, the target stays 0 and the screen never finishes here.
        while (LoadingBar->CurrentStep < target) {
            Progress();
            if (shown && (LoadingBar->CurrentStep % LOADING_STEPS_PER_FRAME == 0 || Finished)) DrawFrame();
        }
    }
}

void TLoadingScreen::DrawFrame() {
    // Closing the window while the game loads ends the program here.
    Context().Frames.PumpEvents();
    Cls();
    Draw();
    Context().Frames.DrawPointer();
    // Loading is not slowed to the display's rate: the bar moves as fast as the work does.
    Context().Frames.Present(0);
}

void TLoadingScreen::DrawLoading(int mode) {
    if (mode) Cls();
    // Mode 0 always draws the text, but a frame of its own shows it only while the Music setting
    // is on.
    if (mode == 0 || Context().Settings.Music) {
        const auto& text = DrawLoadingTextImage2 && LoadingTextImage2 ? LoadingTextImage2 : LoadingTextImage;
        if (text) {
            SetBlend(ALPHABLEND);
            DrawImage(text, static_cast<float>(LoadingX), static_cast<float>(LoadingY));
        }
    }
    if (mode) {
        Context().Frames.DrawPointer();
        Context().Frames.Present(1);
    }
}

void TLoadingScreen::Start() {
    TScreen::Start();
    // With Escape ignored by the host, Logic takes Escape as the click.
    if (!EscapeCloses) Context().Host.IgnoreEscapeKey(true);
}

void TLoadingScreen::Logic() {
    // Finished is not checked here: with a button, a click leads on as soon as it is read.
    bool proceed = !ClickHereButton;
    if (ClickHereButton) {
        const int clicks = Context().Input.ButtonsHit();
        ClickHereButton->Manage();
        const bool byButton = ClickHereButton->Clicked != 0;
        const bool byOther = clicks > 0 || (!EscapeCloses && Context().Input.KeyHit(KEY_ESCAPE));
        // A click beside the button, or Escape, still shows the button being pressed.
        if (!byButton && byOther) ClickHereButton->SimulateClick();
        proceed = byButton || byOther;
    }
    if (!proceed) return;
    Context().Navigator.GoTo(Destination, {.fadeMusic = FadeMusic != 0, .animate = false});
}

void TLoadingScreen::Draw() {
    TScreen::Draw();
    if (Finished && ClickHereButton) {
        // The bar is drawn here only for its final picture; without one, the finished screen shows
        // just the button.
        if (LoadingBar->FinalImage) LoadingBar->Draw();
        ClickHereButton->Draw();
    } else {
        LoadingBar->Draw();
        if (!Finished) DrawLoading(0);
    }
    if (CustomDrawFunction) CustomDrawFunction();
}

void TLoadingScreen::Kill() {
    TScreen::Kill();
    // A fresh default bar replaces the old one, resetting its pictures, steps and colours.
    LoadingBar = std::make_unique<TLoadingBar>();
    LoadingTextImage2.reset();
    if (ClickHereButton) ClickHereButton->Kill();
    ClickHereButton.reset();
    if (CustomKillFunction) CustomKillFunction();
}

std::string TLoadingScreen::TraceSummary() const {
    return "bar " + std::to_string(LoadingBar->CurrentStep) + " of " +
           std::to_string(static_cast<int>(LoadingBar->Steps)) + (Finished ? " finished" : "");
}
