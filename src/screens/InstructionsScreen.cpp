#include "screens/InstructionsScreen.h"

#include "app/MousePointer.h"
#include "app/Navigator.h"
#include "app/ScreenAudio.h"
#include "app/ScreenContext.h"
#include "app/TextTable.h"
#include "app/ScreenHost.h"
#include "app/Globals.h"
#include "board/BoardAssets.h"
#include "board/BoardPictures.h"
#include "media/Graphics.h"
#include "resources/Assets.h"
#include "resources/GameImage.h"
#include "persistence/GameText.h"
#include "resources/ShippedFiles.h"
#include "resources/TextDraw.h"
#include "resources/TextShadowStyle.h"
#include "screens/OKButton.h"
#include "ui/Button.h"
#include "ui/Menu.h"
#include "resources/LogicClock.h"

namespace {
constexpr float HEADER_Y = 58;
constexpr float OK_DY = -10;
// The four lessons' blocks, as the page's picture frames them. Each caption stands above
// its block: freed creatures and crumbling bricks fall out of the block's bottom row and
// must not cross the words.
constexpr float DEMO_POSITIONS[4][2] = {{158, 184}, {518, 184}, {158, 384}, {518, 384}};
constexpr float GAUGE_EMPTY_X = 358, GAUGE_FULL_X = 470, GAUGE_Y = 434;
constexpr float CAPTION_WIDTH = 262, CAPTION_LINE = 20, CAPTION_GAP = 14;
// Three lines either side of OK on the parchment's foot, between the lower lessons' frames
// (which end at 490) and the parchment's lower edge (566): the controller's, the board's
// keys and the menus' keys. Each line's letters take about 20 px below its top.
constexpr float KEYS_X[2] = {218, 582};
constexpr float CONTROLLER_LINES_Y = 494;
constexpr float KEYS_Y = 517;
constexpr float MENU_KEYS_Y = 540;
constexpr float CAPTION_LINE_TIGHT = 18, CAPTION_GAP_TIGHT = 16;  // the last line where two lines put it
constexpr int INK_R = 74, INK_G = 48, INK_B = 28;
}  // namespace

TInstructionsScreen::TInstructionsScreen(TScreenContext& context) : TScreen(context) { name = "instructions"; }

void TInstructionsScreen::Load() {
    Closing = 0;
    ImageLoad("background.jpg", 0, 1);
    HeaderLoad("Localised/instructions", ScreenWidth / 2.0f, HEADER_Y, 1);
    Menu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 10);
    auto ok = MakeOKButton(0, OK_DY);
    ok->SoundMouseOver = Menu->SoundMouseOver;
    ok->SoundClick = Menu->SoundClick;
    Menu->AddButton(ok);
    KeyFocus.Clear();
    KeyFocus.AddMenu(*Menu);
    // From the title the board's pictures and sounds may not be loaded yet.
    LoadBoardPictures();
    LoadBoardSounds();
    GaugeEmpty = Context().Assets.Picture(TAssetRequest::Picture("XInactive"));
    GaugeFull = Context().Assets.Picture(TAssetRequest::Picture("XActive2"));
    for (int i = 0; i < 4; ++i) {
        Demos[i] = std::make_unique<TInstructionDemo>(static_cast<TInstructionDemo::Kind>(i), DEMO_POSITIONS[i][0],
                                                      DEMO_POSITIONS[i][1]);
        Demos[i]->Setup(Context().Assets);
    }
    WuzzetLength = LogicClock().TicksForMs(CREATURE_CYCLE_MS);
    LoadCaptions();
    // From the story book the music goes on into the level and fades with this page;
    // elsewhere the page keeps whatever plays.
    FromStoryBook = StoryBook && Context().Host.PreviousScreen() == StoryBook;
    if (!FromStoryBook) Context().Audio.MusicFadesWithScreen(false);
}

void TInstructionsScreen::LoadCaptions() {
    const auto text = Context().Texts.Current();
    SetImageFont(Context().Assets.Fonts().Font20);
    for (int i = 0; i < 4; ++i) {
        const std::string words = text ? text->FindString("Instructions " + std::to_string(i + 1)) : std::string();
        Captions[i] = WrapLines(SplitLines(words), CAPTION_WIDTH);
    }
    for (int i = 0; i < 2; ++i) {
        KeyLines[i] = text ? text->FindString("Instructions Keys " + std::to_string(i + 1)) : std::string();
        MenuKeyLines[i] = text ? text->FindString("Instructions Keys " + std::to_string(i + 3)) : std::string();
        PadLines[i] = text ? text->FindString("Instructions Pad " + std::to_string(i + 1)) : std::string();
    }
    SetImageFont(nullptr);
}

void TInstructionsScreen::DrawCaptions() const {
    // Dark ink on the parchment, the lines' last one just above the lesson's frame.
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    const TTextShadowStyle shadow{1, 1, 0.15f};
    SetColor(INK_R, INK_G, INK_B);
    SetImageFont(Context().Assets.Fonts().Font20);
    for (int i = 0; i < 4; ++i) {
        const float centreX = DEMO_POSITIONS[i][0] + TInstructionDemo::COLUMNS * TInstructionDemo::CELL / 2.0f;
        // Three lines (German, Polish) close up so that they stay below the page's top
        // edge and clear of the block above.
        const bool tight = Captions[i].size() > 2;
        const float lineGap = tight ? CAPTION_LINE_TIGHT : CAPTION_LINE, gap = tight ? CAPTION_GAP_TIGHT : CAPTION_GAP;
        float y = DEMO_POSITIONS[i][1] - gap - lineGap * static_cast<float>(Captions[i].size());
        for (const auto& line : Captions[i]) {
            DrawTextCentred(line, centreX, y, &shadow);
            y += lineGap;
        }
    }
    for (int i = 0; i < 2; ++i) {
        DrawTextCentred(PadLines[i], KEYS_X[i], CONTROLLER_LINES_Y, &shadow);
        DrawTextCentred(KeyLines[i], KEYS_X[i], KEYS_Y, &shadow);
        DrawTextCentred(MenuKeyLines[i], KEYS_X[i], MENU_KEYS_Y, &shadow);
    }
    SetImageFont(nullptr);
    SetColor(255, 255, 255);
}

void TInstructionsScreen::Start() {
    TScreen::Start();
    LoopCounter = 0;
    Phase = 0;
    WuzzetCounter = 0;
    for (auto& demo : Demos) {
        demo->Board.ClearParticles();
        demo->Restart();
    }
}

void TInstructionsScreen::Kill() {
    finalSummary_ = TraceSummary();
    for (auto& demo : Demos) demo.reset();
    GaugeEmpty.reset();
    GaugeFull.reset();
    TScreen::Kill();
}

float TInstructionsScreen::PhaseLength(int phase) const {
    static constexpr int LENGTHS[3] = {WAIT_MS, SWAP_MS, BURST_MS};
    return LogicClock().TicksForMs(LENGTHS[phase]);
}

float TInstructionsScreen::PhaseTicks() const {
    float ticks = LoopCounter;
    for (int p = 0; p < Phase; ++p) ticks -= PhaseLength(p);
    return ticks;
}

void TInstructionsScreen::AdvanceLoop() {
    LoopCounter += Delta;
    const float total = PhaseLength(0) + PhaseLength(1) + PhaseLength(2);
    if (LoopCounter >= total) {
        LoopCounter -= total;
        for (auto& demo : Demos) demo->Restart();
    }
    int phase = 0;
    for (float edge = PhaseLength(0); phase < 2 && LoopCounter >= edge; edge += PhaseLength(phase)) ++phase;
    if (phase == 2 && Phase != 2)
        for (auto& demo : Demos) demo->Burst();
    Phase = phase;
}

void TInstructionsScreen::Logic() {
    if (Closing) return;
    KeyFocus.Manage();
    TScreen::Logic();
    for (auto& demo : Demos) demo->Manage();
    AdvanceLoop();
    WuzzetCounter += Delta;
    if (WuzzetCounter >= WuzzetLength) WuzzetCounter -= WuzzetLength;
    if (Menu && Menu->Clicked("OK")) {
        Close();
    } else if (Context().Input.ButtonHits(1) > 0 && !Context().Host.Fading()) {
        // A click anywhere on the page is as good as OK.
        if (auto ok = Menu ? Menu->FindButton("OK") : nullptr) ok->PlayClick();
        Close();
    }
}

void TInstructionsScreen::Close() {
    Closing = 1;
    Context().Navigator.GoTo(Destination, {.fadeMusic = FromStoryBook != 0});
    Context().Audio.MusicFadesWithScreen(true);
}

int TInstructionsScreen::SetEscDestination() {
    Context().Navigator.SetDestination(Destination);
    if (FromStoryBook) Context().Audio.MusicFadesWithScreen(true);
    return 0;
}

void TInstructionsScreen::Draw() {
    TScreen::Draw();
    DrawCaptions();
    const float phaseTicks = PhaseTicks();
    const float progress = phaseTicks / PhaseLength(Phase);
    const float creatureRatio = WuzzetLength > 0 ? WuzzetCounter / WuzzetLength : 0.0f;
    for (const auto& demo : Demos) demo->Draw(Phase, progress, phaseTicks, creatureRatio);
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    if (GaugeEmpty) GaugeEmpty->Draw(GAUGE_EMPTY_X, GAUGE_Y);
    if (GaugeFull) GaugeFull->Draw(GAUGE_FULL_X, GAUGE_Y);
    for (auto& demo : Demos) demo->DrawEffects();
    KeyFocus.Draw();
    SetBlend(ALPHABLEND);
    SetColor(255, 255, 255);
    SetAlpha(1);
}

std::string TInstructionsScreen::TraceSummary() const {
    if (!Demos[0]) return finalSummary_;
    int captioned = 0;
    for (const auto& caption : Captions) captioned += caption.empty() ? 0 : 1;
    return "lessons=" + std::to_string(Demos[0]->Bursts) + " captions=" + std::to_string(captioned);
}
