// quellmarch-buttoncheck: the game's widgets on screen.
//
//   quellmarch-buttoncheck <data folder> <output folder>
// draws the menu buttons in a real window in each state they can show (normal, mouse-over,
// pressed, disabled), an animated strip button, a zoomed and a glowing button and a
// captioned one, saved as "YYYY-MM-DD HHNNSS screenshot.png" in the output folder through
// the game's own screenshot operation. The states are reached by managing each button with
// the pointer placed on or off it, as a logic update would.
//
//   quellmarch-buttoncheck --gallery [the game's options: --input, --screenshot, --trace ...]
// runs the game's own loop on the widget gallery: a menu whose buttons open each kind of
// dialog, a list of names, a slider and a typing field, played by mouse and keys.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "GalleryScreen.h"
#include "app/Game.h"
#include "program/ProgramEntry.h"
#include "app/Globals.h"
#include "media/Files.h"
#include "media/Graphics.h"
#include "media/Platform.h"
#include "resources/Color.h"
#include "resources/Assets.h"
#include "resources/ShippedFiles.h"
#include "resources/GameImage.h"
#include "resources/Shadow.h"
#include "resources/TextDraw.h"
#include "resources/TextShadowStyle.h"
#include "ui/Button.h"
#include "resources/ResourceRegistry.h"

namespace {

enum State { NORMAL, MOUSE_OVER, PRESSED, DISABLED };

void Background() {
    SetBlend(SOLIDBLEND);
    for (int y = 0; y < ScreenHeight; y += 4) {
        const float t = static_cast<float>(y) / ScreenHeight;
        SetColor(static_cast<int>(36 + 30 * t), static_cast<int>(58 + 20 * t), static_cast<int>(70 + 10 * t));
        DrawRect(0, static_cast<float>(y), static_cast<float>(ScreenWidth), 4);
    }
    SetColor(255, 255, 255);
    SetBlend(ALPHABLEND);
}

// A plain 160 x 40 picture with a lighter rim, for captioned buttons.
std::shared_ptr<TGameImage> PlainPicture(std::uint32_t argb) {
    auto image = CreateImage(160, 40, 1, FILTEREDIMAGE);
    TPixmap& pixels = LockImage(image);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 160; ++x) {
            const bool rim = x < 2 || y < 2 || x > 157 || y > 37;
            pixels.WritePixel(x, y, rim ? 0xFFDDEEFFu : argb);
        }
    UnlockImage(image);
    return TGameImage::CreateFromImage(image, "plain", 0);
}

void Pointer(TInputSnapshot& input, int x, int y, int press) {
    input.MovePointer(x, y);
    input.SetButton(1, press, press);
}

// A menu button with the extras, at (x, y), managed into `state`.
std::shared_ptr<TButton> MenuButton(TInputSnapshot& input, const std::string& name, int cellW, int cellH, int frames,
                                    float x, float y, State state) {
    auto button = std::make_shared<TButton>();
    button->UseMenuPath = 1;
    button->Load(name, name + "MO", "", "", cellW, cellH, frames);
    if (Resources().Optional(ResourceKind::Menu, name + "_disabled.png")) button->LoadDisabled(name + "_disabled");
    if (Resources().Optional(ResourceKind::Menu, name + "_down.png")) button->LoadMouseClick(name + "_down", 200);
    button->MoveTo(x, y);
    button->SetShadow(1, 3, 3, 0.5f);
    button->Disabled = state == DISABLED ? 1 : 0;
    const int inX = static_cast<int>(x) + button->w / 2, inY = static_cast<int>(y) + button->h / 2;
    if (state == MOUSE_OVER || state == PRESSED) Pointer(input, inX, inY, state == PRESSED ? 1 : 0);
    else Pointer(input, 0, 0, 0);
    button->Manage();
    return button;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string(argv[1]) == "--gallery") {
        // The gallery lies two folders below the data folder (build/tools/buttoncheck).
        std::vector<char*> args{argv[0]};
        args.insert(args.end(), argv + 2, argv + argc);
        ProgramSetup setup;
        setup.dataFromProgram = "../..";
        setup.firstScreen = [](TScreenContext& context) { return std::make_unique<TGalleryScreen>(context); };
        return RunGame(static_cast<int>(args.size()), args.data(), setup);
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: quellmarch-buttoncheck <data folder> <output folder>\n");
        return 2;
    }
    const std::string data = argv[1], output = argv[2];
    if (!MediaInit(MediaBackend::Real) || !Graphics(800, 600, 0, 60)) {
        std::fprintf(stderr, "quellmarch-buttoncheck: cannot open a window\n");
        return 1;
    }
    TGame game;
    game.Display.WindowWidth = GraphicsWidth();
    game.Display.WindowHeight = GraphicsHeight();
    game.Paths.SubPath = output + "/";
    game.Paths.SetMenuPath(data + "/menus");
    game.Paths.SetImagePath(data + "/graphics");
    Delta = 1.0f;
    game.Paths.SetFontPath(data + "/fonts");
    if (!Assets().LoadFonts(TAssetRequest::Font(shipped::GameFont().name, 0))) return 1;

    const char* headings[] = {"normal", "mouse-over", "pressed", "disabled"};
    const float columns[] = {20, 215, 410, 605};
    struct Row {
        const char* name;
        int cellW, cellH, frames;
    } rows[] = {{"OK", 0, 0, 1}, {"arrowright", 95, 40, 19}, {"credits", 0, 0, 1}, {"on", 0, 0, 1}};
    std::vector<std::shared_ptr<TButton>> buttons;
    float y = 60;
    for (const Row& row : rows) {
        for (int state = NORMAL; state <= DISABLED; ++state)
            buttons.push_back(MenuButton(game.Input, row.name, row.cellW, row.cellH, row.frames, columns[state], y,
                                         static_cast<State>(state)));
        y += 70;
    }

    // A zoomed button (hovered past its delay), a glowing one and one with a caption.
    auto zoomed = MenuButton(game.Input, "play", 0, 0, 1, 30, 420, NORMAL);
    zoomed->SetupScaleOnMO(1.2f, 0.03f, 0.01f, 100);
    Pointer(game.Input, 130, 450, 0);
    for (int i = 0; i < 40; ++i) zoomed->Manage();
    auto glowing = MenuButton(game.Input, "resume", 0, 0, 1, 290, 430, NORMAL);
    glowing->SetFixedGlowOnMO(0.6f, 0.01f, 0);
    Pointer(game.Input, 400, 450, 0);
    glowing->Manage();
    Pointer(game.Input, 0, 0, 0);
    for (int i = 0; i < 10; ++i) glowing->Manage();  // fading after the pointer left
    // Captions go on plain pictures: one in its own colour, one hovered in the inverse colour.
    std::vector<std::shared_ptr<TButton>> captioned;
    for (int hovered : {0, 1}) {
        auto button = std::make_shared<TButton>();
        button->SetImages(PlainPicture(0xFF2E6B8Eu), PlainPicture(0xFF3F8CB5u), nullptr);
        button->MoveTo(570, 410 + hovered * 55);
        button->SetupCaption(hovered ? "Hovered" : "Caption", Assets().Fonts().Font20, TColor::Create(255, 236, 160),
                             TShadow::Create(1, 1, 0.6f), nullptr, TColor::Create(255, 255, 255));
        Pointer(game.Input, hovered ? 600 : 0, hovered ? 480 : 0, 0);
        button->Manage();
        captioned.push_back(button);
    }

    // The headings have the captions' shadow.
    const TTextShadowStyle shadow{1, 1, 0.6f};
    for (int frame = 0; frame < 3; ++frame) {
        Cls();
        Background();
        SetImageFont(Assets().Fonts().Font20);
        for (int state = NORMAL; state <= DISABLED; ++state)
            DrawTextLeft(headings[state], columns[state], 24, &shadow);
        for (const auto& button : buttons) button->Draw();
        zoomed->Draw();
        glowing->Draw();
        for (const auto& button : captioned) button->Draw();
        SetImageFont(Assets().Fonts().Font20);
        DrawTextLeft("zoomed 1.2", 30, 520, &shadow);
        DrawTextLeft("fading glow", 290, 520, &shadow);
        DrawTextLeft("captions", 590, 530, &shadow);
        if (frame == 2) game.TakeScreenshot();
        Flip(1);
    }
    EndGraphics();
    return 0;
}
