#include "app/ErrorBox.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/ErrorWords.h"
#include "app/Game.h"
#include "app/Globals.h"
#include "app/RunSession.h"
#include "media/Audio.h"
#include "media/Clock.h"
#include "media/Events.h"
#include "media/Graphics.h"
#include "media/Input.h"
#include "media/Platform.h"
#include "persistence/ErrorMessage.h"
#include "persistence/GameText.h"
#include "resources/Assets.h"

namespace {
constexpr int LOGICAL_WIDTH = 800, LOGICAL_HEIGHT = 600;

void FlushHits() {
    FlushKeys();
    FlushMouse();
}

bool AnyHit() {
    bool hit = false;
    // Every counter is read so that none is left over for the game.
    for (int code = 0; code < 256; ++code) hit = KeyHit(code) || hit;
    for (int button = 1; button <= 3; ++button) hit = MouseHit(button) || hit;
    return hit;
}

// A close request ends the box; the game sees it afterwards.
bool CloseRequested() {
    bool close = false;
    while (PollEvent() != EVENT_NONE) {
        const int id = CurrentEvent().id;
        if (id == EVENT_WINDOWCLOSE || id == EVENT_APPTERMINATE) close = true;
    }
    return close;
}

void DrawCentred(const std::string& line, float y) {
    DrawText(line, LOGICAL_WIDTH / 2.0f - TextWidth(line) / 2.0f, y);
}

void Present(TGame* game) {
    if (game) game->PresentFrame(1);
    else Flip(1);
}

[[noreturn]] void EndAfterFatalError() {
    ShowMouse();
    EndGraphics();
    ShutdownAudio();
    std::fflush(nullptr);
    std::_Exit(1);
}
}  // namespace

std::vector<std::string> WrapErrorText(const std::string& text, int width) {
    std::vector<std::string> wrapped;
    for (const std::string& line : SplitTextLines(text)) {
        std::string current;
        std::size_t at = 0;
        bool any = false;
        while (at <= line.size()) {
            const std::size_t space = line.find(' ', at);
            const std::string word = line.substr(at, space == std::string::npos ? std::string::npos : space - at);
            const std::string candidate = any ? current + " " + word : word;
            if (any && TextWidth(candidate) > width) {
                wrapped.push_back(current);
                current = word;
            } else {
                current = candidate;
            }
            any = true;
            if (space == std::string::npos) break;
            at = space + 1;
        }
        wrapped.push_back(current);
    }
    return wrapped;
}

namespace {
// The colours of the game's own pages: light ink on the dark of its frames.
void InkColour() { SetColor(240, 226, 190); }
void HeadingColour() { SetColor(255, 204, 96); }
void PageColour() { SetColor(42, 33, 24); }

// The game's own text font once it is loaded; the built-in one before (an error while the
// fonts load). Image fonts are smoothed and blend; the built-in one keeps its solid texels.
void UseTextFont(const std::shared_ptr<TImageFont>& font) {
    SetImageFont(font);
    SetBlend(font ? ALPHABLEND : MASKBLEND);
}

// Shows what `draw` draws until a key or button is hit or the window is asked to close; in
// the headless back-end one frame only.
template <typename Draw>
void ShowUntilHit(TGame* game, Draw draw) {
    SetAlpha(1.0f);
    SetRotation(0);
    SetScale(1, 1);
    FlushHits();
    const bool headless = CurrentMediaBackend() == MediaBackend::Headless;
    bool closing = false;
    for (;;) {
        draw();
        Present(game);
        if (headless) break;
        closing = CloseRequested() || closing;
        if (AnyHit() || closing) break;
        Delay(10);
    }
    if (closing && game) game->TerminatedEvent = 1;
    SetImageFont(nullptr);
    SetBlend(SOLIDBLEND);
    SetColor(255, 255, 255);
    FlushHits();
}
}  // namespace

void ErrorBox(const std::string& text, int width, int height, TGame* game) {
    if (!CurrentGraphics()) return;
    const TErrorWords words = TErrorWords::InPlayersLanguage();
    UseTextFont(Assets().Fonts().Font20);
    const std::vector<std::string> lines = WrapErrorText(text, width - 40);
    const int lineHeight = TextHeight() + 4;
    height = std::max(height, static_cast<int>(lines.size() + 2) * lineHeight + 30);
    const float x = (LOGICAL_WIDTH - width) / 2.0f;
    const float y = (LOGICAL_HEIGHT - height) / 2.0f;
    ShowUntilHit(game, [&] {
        SetBlend(SOLIDBLEND);
        SetColor(0, 0, 0);
        DrawRect(x + 4, y + 4, static_cast<float>(width), static_cast<float>(height));
        PageColour();
        DrawRect(x, y, static_cast<float>(width), static_cast<float>(height));
        HeadingColour();
        DrawLine(x, y, x + width, y);
        DrawLine(x + width, y, x + width, y + height);
        DrawLine(x + width, y + height, x, y + height);
        DrawLine(x, y + height, x, y);
        UseTextFont(Assets().Fonts().Font20);
        InkColour();
        for (std::size_t i = 0; i < lines.size(); ++i)
            DrawCentred(lines[i], y + 15 + static_cast<float>(i * lineHeight));
        HeadingColour();
        DrawCentred(words.GoOn, y + height - lineHeight - 10);
    });
}

void FatalErrorPage(const std::string& text, TGame* game) {
    if (!CurrentGraphics()) return;
    std::string folder = ErrorLogFolder();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    const TErrorWords words = TErrorWords::InPlayersLanguage();
    const std::string advice = words.AdviceFor(folder), heading = words.Heading(GAME_TITLE);
    UseTextFont(Assets().Fonts().Font20);
    const int width = LOGICAL_WIDTH - 160;
    const std::vector<std::string> message = WrapErrorText(text, width);
    const std::vector<std::string> next = WrapErrorText(advice, width);
    const int lineHeight = TextHeight() + 6;
    ShowUntilHit(game, [&] {
        SetBlend(SOLIDBLEND);
        PageColour();
        DrawRect(0, 0, LOGICAL_WIDTH, LOGICAL_HEIGHT);
        UseTextFont(Assets().Fonts().Font31 ? Assets().Fonts().Font31 : Assets().Fonts().Font20);
        HeadingColour();
        DrawCentred(heading, 120);
        UseTextFont(Assets().Fonts().Font20);
        InkColour();
        float y = 200;
        for (const std::string& line : message) {
            DrawCentred(line, y);
            y += static_cast<float>(lineHeight);
        }
        y += static_cast<float>(lineHeight);
        for (const std::string& line : next) {
            DrawCentred(line, y);
            y += static_cast<float>(lineHeight);
        }
        HeadingColour();
        DrawCentred(words.Close, LOGICAL_HEIGHT - 100);
    });
}

void GameErrorHandler(const std::string& text, int fatal, TGame* game, TRunSession* run) {
    // Logged first: the player may end the program any way while the message waits.
    ErrorLogWrite(text);
    if (fatal && run) run->MarkFailed();
    if (GraphicsOpen && CurrentGraphics()) {
        if (fatal) FatalErrorPage(text, game);
        else ErrorBox(text, 600, 100, game);
    } else {
        Notify(GAME_TITLE, text, fatal != 0);
    }
    if (fatal) EndAfterFatalError();
    // What was pressed to close the message must not reach the game as well.
    FlushEvents();
}
