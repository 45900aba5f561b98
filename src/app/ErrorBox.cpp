#include "app/ErrorBox.h"

#include <cstdio>
#include <cstdlib>

#include "app/Game.h"
#include "app/Globals.h"
#include "media/Audio.h"
#include "media/Clock.h"
#include "media/Events.h"
#include "media/Graphics.h"
#include "media/Input.h"
#include "media/Platform.h"
#include "persistence/ErrorMessage.h"
#include "persistence/GameText.h"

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

void Present() {
    if (Game) Game->PresentFrame(1);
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

void ErrorBox(const std::string& text, int width, int height) {
    if (!CurrentGraphics()) return;
    SetBlend(SOLIDBLEND);
    SetAlpha(1.0f);
    SetColor(255, 255, 255);
    SetImageFont(nullptr);
    SetRotation(0);
    SetScale(1, 1);
    const std::vector<std::string> lines = WrapErrorText(text, width - 20);
    FlushHits();
    const float x = (LOGICAL_WIDTH - width) / 2.0f;
    const float y = (LOGICAL_HEIGHT - height) / 2.0f;
    const bool headless = CurrentMediaBackend() == MediaBackend::Headless;
    bool closing = false;
    for (;;) {
        SetBlend(SOLIDBLEND);
        SetColor(0, 0, 0);
        DrawRect(x + 4, y + 4, static_cast<float>(width), static_cast<float>(height));
        SetColor(150, 150, 150);
        DrawRect(x, y, static_cast<float>(width), static_cast<float>(height));
        SetColor(220, 220, 200);
        DrawLine(x, y, x + width, y);
        DrawLine(x + width, y, x + width, y + height);
        DrawLine(x + width, y + height, x, y + height);
        DrawLine(x, y + height, x, y);
        // The glyphs keep their shape: only their solid texels are drawn.
        SetBlend(MASKBLEND);
        SetColor(0, 220, 220);
        const int lineHeight = TextHeight();
        for (std::size_t i = 0; i < lines.size(); ++i)
            DrawCentred(lines[i], y + 10 + static_cast<float>(i * lineHeight));
        SetColor(0, 220, 0);
        DrawCentred("<press any key>", y + height - lineHeight - 10);
        Present();
        if (headless) break;
        closing = CloseRequested() || closing;
        if (AnyHit() || closing) break;
        Delay(10);
    }
    if (closing && Game) Game->TerminatedEvent = 1;
    SetColor(255, 255, 255);
    FlushHits();
}

void GameErrorHandler(const std::string& text, int fatal) {
    const int wasPolled = PolledInput;
    if (GraphicsOpen && CurrentGraphics()) {
        PolledInput = 1;
        ErrorBox(text, 600, 100);
    } else {
        Notify(GAME_TITLE, text, fatal != 0);
    }
    ErrorLogWrite(text);
    if (fatal) EndAfterFatalError();
    if (wasPolled) {
        PolledInput = 1;
    } else {
        PolledInput = 0;
        FlushEvents();
    }
}
