/*
 * Runs the chapter map where the player chooses what to play next. Start reads the run from the
 * starting profile into Run and Place, then zooms the camera in on the run's chapter marker. Logic
 * dispatches on Phase. ZoomingIn ends in Browsing, where BrowseLogic handles edge scrolling,
 * marker hover, the two arrow buttons and marker clicks. A choice goes through LevelSelected,
 * which writes the profile and starts ZoomingOut; when that zoom ends, the screen moves on to Book
 * or Play and sits in Leaving. Draw scales the map by the camera and adds clouds, markers and the
 * refusal message only while browsing.
 */
#include "screens/LevelSelectScreen.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "ui/InputSnapshot.h"
#include "app/FixedRateLogic.h"
#include "app/MousePointer.h"
#include "app/Navigator.h"
#include "app/PlayerRecords.h"
#include "app/ScreenAudio.h"
#include "app/ScreenContext.h"
#include "app/TextTable.h"
#include "app/ScreenHost.h"
#include "app/Globals.h"
#include "media/Graphics.h"
#include "media/KeyCodes.h"
#include "persistence/GameText.h"
#include "persistence/Profile.h"
#include "resources/Assets.h"
#include "resources/GameImage.h"
#include "resources/GameSound.h"
#include "resources/TextDraw.h"
#include "resources/TextShadowStyle.h"
#include "screens/BookScreen.h"
#include "screens/SoftBand.h"
#include "sprites/Animation.h"
#include "sprites/Sprite.h"
#include "ui/Button.h"
#include "resources/ShippedFiles.h"
#include "resources/LogicClock.h"

namespace {
// Each arrow is a 95×40 sprite of 19 frames that loops once a second. The arrows sit 60 px in from
// the sides and 80 px above the bottom.
constexpr int ARROW_W = 95, ARROW_H = 40, ARROW_FRAMES = 19, ARROW_MS = 1000;
constexpr float BUTTON_MARGIN = 60, BUTTON_BOTTOM = 80;
constexpr float CAPTION_Y = 520;
constexpr float CAPTION_BAND_ALPHA = 0.65f, CAPTION_BAND_FEATHER = 10;  // the dark under the map's words: white reads at 5:1 on its lightest grass
constexpr float TITLE_TOP = 90;      // a chapter's name above this would run into the header
constexpr float POINTER_RIGHT = 20;  // where the pointer waits after the zoom, right of the marker
constexpr float MESSAGE_MS = 2500, MESSAGE_Y = 470, MESSAGE_PAD = 12;

// Replaces only the first occurrence of place; a text without it comes back unchanged. For chapter
// 4, LockedText has "{n}" filled with 4 and then "{m}" filled with 3.
std::string Filled(std::string text, const std::string& place, int value) {
    if (const auto at = text.find(place); at != std::string::npos) text.replace(at, place.size(), std::to_string(value));
    return text;
}

// Arrows start disabled, and ZoomLogic enables them when the zoom-in ends.
std::shared_ptr<TButton> Arrow(const std::string& name, float x) {
    auto button = std::make_shared<TButton>();
    button->UseMenuPath = 1;
    button->Load(name, name + "MO", "buttonMO", "buttonclick", ARROW_W, ARROW_H, ARROW_FRAMES);
    button->SetupAnim(ARROW_FRAMES, ARROW_MS);
    button->MoveTo(x, ScreenHeight - BUTTON_BOTTOM - button->h);
    button->Disabled = 1;
    return button;
}

}  // namespace

// Marker centres in map-image pixels, indexed by chapter minus one. MarkerOnScreen moves them
// through the camera.
const std::array<TAccuratePoint, MAX_CHAPTERS> TLevelSelectScreen::Coords = {{{879, 137}, {783, 185}, {650, 200},
                                                                              {529, 234}, {400, 298}, {135, 358},
                                                                              {373, 160}, {354, 228}, {381, 445},
                                                                              {675, 565}}};
// Star offsets in screen pixels from the current marker's centre, one per level of the chapter.
// They fan out below the marker and are not scaled by the camera.
const std::array<TAccuratePoint, LEVELS_PER_CHAPTER> TLevelSelectScreen::StarCoords = {
    {{-40, 0}, {-25, 24}, {0, 35}, {25, 24}, {40, 0}}};

// With no previous screen, this is false.
bool TLevelSelectScreen::CameFrom(const char* from) const {
    const TScreen* previous = Context().Host.PreviousScreen();
    return previous && previous->name == from;
}

TLevelSelectScreen::TLevelSelectScreen(TScreenContext& context) : TScreen(context) {
    name = "levelselect";
    // A plain stand-in for the map keeps the map's size, so every chapter marker can still
    // be scrolled to and clicked.
    PlainWidth = 1200;
    PlainHeight = 900;
}

void TLevelSelectScreen::Load() {
    Context().Host.ShowLoadingIndicator();
    // Back from a level the title music starts again; from the title it plays on.
    if (!CameFrom("title") && !CameFrom("book")) Context().Audio.LoadMusic("title.ogg");
    ImageLoad("levelselect.jpg", 0, 1);
    HeaderLoad("Localised/selectlevel", ScreenWidth / 2.0f, 50, 0);
    BackButton = Arrow("arrowleft", BUTTON_MARGIN);
    StartButton = Arrow("arrowright", ScreenWidth - ARROW_W - BUTTON_MARGIN);
    KeyFocus.Clear();
    KeyFocus.AddButton(BackButton);
    KeyFocus.AddButton(StartButton);
    // The right arrow holds the key focus first.
    KeyFocus.Focus(StartButton.get());
    Locked = Context().Assets.Picture(TAssetRequest::Picture("starinactive"));
    Unlocked = Context().Assets.Picture(TAssetRequest::Picture("staractive"));
    for (int i = 0; i < TMapClouds::MAX_CLOUD_IMAGES; ++i)
        Clouds.Images[static_cast<std::size_t>(i)] = Context().Assets.Picture(TAssetRequest::Picture("clouds" + std::to_string(i + 1)).AsDecoration());
    ZoomSound = Context().Assets.Sound(TAssetRequest::Sound("tornadomap"));
    Invalid = Context().Assets.Sound(TAssetRequest::Sound("invalid"));
    if (auto text = Context().Texts.Current()) {
        ChapterLabel = text->FindString("Chapter");
        SaveAndExitLabel = text->FindString("Save and Exit");
        PlayNextLabel = text->FindString("Play Next Level");
        // The locked and replay texts are replaced only by non-empty table entries; otherwise they
        // keep their defaults.
        if (const std::string locked = text->FindString("Chapter Locked"); !locked.empty()) LockedText = locked;
        if (const std::string replay = text->FindString("Chapter Replay"); !replay.empty()) ReplayText = replay;
        // "Chapter N" holds the number's line and then the chapter's name.
        for (int i = 0; i < MAX_CHAPTERS; ++i) {
            const auto lines = text->Find("Chapter " + std::to_string(i + 1));
            // An entry with two or more lines gives its last line as the name. A single-line or
            // missing entry gives an empty name, and DrawMarkers then draws no name line and
            // reserves no height for it.
            ChapterNames[static_cast<std::size_t>(i)] = lines.size() > 1 ? lines.back() : std::string();
        }
    }
    Message.clear();
    MessageLeft = 0;
    Glow.Init(0, 180, 1.0f);
    Glow2.Init(0, 180, 0.5f);
    // The camera is sized to the loaded map image.
    Camera = TMapCamera(static_cast<float>(ImageWidth(Image)), static_cast<float>(ImageHeight(Image)));
    Camera.ScreenW = static_cast<float>(ScreenWidth);
    Camera.ScreenH = static_cast<float>(ScreenHeight);
    Zoom = TAnimation::Create(ZOOM_MS);
    // -1 stands for no marker pointed at and none chosen.
    MOIndex = ClickedIndex = -1;
}

void TLevelSelectScreen::Start() {
    TScreen::Start();
    // Plays only under the same condition under which Load loaded the music.
    if (!CameFrom("title") && !CameFrom("book")) Context().Audio.PlayMusic(true);
    Run.InitStats();
    Run.ReadProfile(Context().Players.StartProfile(), 0);
    // Place is derived from the run's level and unlocked count. It gives the current chapter, its
    // sub-level and the highest open chapter.
    Place = TCampaignPlace::Of(Run.Level, Run.Unlocked);
    // The map first titles the run's own chapter.
    LastMOIndex = Place.Chapter - 1;
    Phase = ZoomingIn;
    Zoom->Start();
    Context().Audio.PlayOnOwnChannel(ZoomSound);
    const auto& marker = Coords[static_cast<std::size_t>(Place.Chapter - 1)];
    // Puts the camera at ratio 1 on the run's marker before the first update.
    Camera.ZoomIn(1.0f, marker.X, marker.Y);
    Context().Timing.Init();
}

void TLevelSelectScreen::Kill() {
    Clouds.Clear();
    KeyFocus.Clear();
    BackButton.reset();
    StartButton.reset();
    Zoom.reset();
    TScreen::Kill();
}

float TLevelSelectScreen::ZoomLeft() const {
    // Clamped to 0..1; without an animation, the zoom counts as finished.
    return Zoom ? std::clamp(Zoom->GetRatio(), 0.0f, 1.0f) : 0.0f;
}

TAccuratePoint TLevelSelectScreen::MarkerOnScreen(int index) const {
    // Out-of-range indices are clamped, so -1 maps to chapter 1. For example, marker (879, 137) at
    // scale 0.5 with scroll (-200, -50) lands at (239.5, 18.5).
    const auto& marker = Coords[static_cast<std::size_t>(std::clamp(index, 0, MAX_CHAPTERS - 1))];
    const float s = Camera.DrawScale();
    return {Camera.ScrollX + marker.X * s, Camera.ScrollY + marker.Y * s};
}

int TLevelSelectScreen::MarkerAt(float x, float y) const {
    for (int i = 0; i < MAX_CHAPTERS; ++i) {
        const auto at = MarkerOnScreen(i);
        // The hit box is 120 px wide and runs from 50 above the centre to 25 below it. Where boxes
        // overlap, the lower chapter wins; with no hit, the result is -1.
        if (x >= at.X - 60 && x < at.X + 60 && y >= at.Y - 50 && y < at.Y + 25) return i;
    }
    return -1;
}

void TLevelSelectScreen::Logic() {
    // Once leaving, nothing moves while the navigator takes over.
    if (Phase == Leaving) return;
    if (Phase == ZoomingIn || Phase == ZoomingOut) {
        ZoomLogic();
        return;
    }
    BrowseLogic();
}

void TLevelSelectScreen::ZoomLogic() {
    // Manage returns non-zero on the update in which the zoom ends.
    const bool ended = Zoom->Manage() != 0;
    const auto& marker = Coords[static_cast<std::size_t>(Place.Chapter - 1)];
    if (Phase == ZoomingIn) {
        if (!ended) {
            Camera.ZoomIn(ZoomLeft(), marker.X, marker.Y);
            Context().Input.Clear();  // nothing answers while the map grows
            return;
        }
        // The zoom-in has ended: the camera settles on the marker, the arrows come alive, and the
        // pointer is placed 20 px right of the marker.
        Camera.Settle(marker.X, marker.Y);
        BackButton->Disabled = 0;
        StartButton->Disabled = 0;
        const auto at = MarkerOnScreen(Place.Chapter - 1);
        Context().Mouse.MoveTo(static_cast<int>(at.X + POINTER_RIGHT), static_cast<int>(at.Y));
        Clouds.Create();
        Phase = Browsing;
        Context().Input.Clear();
        return;
    }
    // The closing zoom heads for the chapter chosen.
    Camera.ZoomOut(ended ? 0.0f : ZoomLeft(), marker.X, marker.Y, static_cast<float>(LastX), static_cast<float>(LastY));
    if (!ended) return;
    Phase = Leaving;
    // With a book screen set, the way to Play goes through the book, without its tornado.
    if (Book) {
        Book->FinalDestination = Play;
        Book->ShowTornado = 0;
        Context().Navigator.GoTo(Book);
    } else {
        Context().Navigator.GoTo(Play);
    }
}

void TLevelSelectScreen::BrowseLogic() {
    // Nothing answers during a screen fade.
    if (Context().Host.Fading()) return;
    // Delta, the time of this update, drives the edge scroll and the message countdown.
    Camera.EdgeScroll(static_cast<float>(Context().Input.PointerX()), static_cast<float>(Context().Input.PointerY()), Delta);
    Glow.Manage();
    Glow2.Manage();
    BackButton->ManageAnim();
    StartButton->ManageAnim();
    KeyFocus.Manage();
    BackButton->Manage();
    StartButton->Manage();
    // Recomputed every update from the pointer, so a marker counts as hovered only while the
    // pointer is on it.
    MOIndex = MarkerAt(static_cast<float>(Context().Input.PointerX()), static_cast<float>(Context().Input.PointerY()));
    // The name shown is the chapter pointed at, and the run's own once the pointer leaves.
    LastMOIndex = MOIndex >= 0 ? MOIndex : Place.Chapter - 1;
    // Counts down in ticks and stops at 0; DrawMessage fades the message by what is left.
    if (MessageLeft > 0) MessageLeft = std::max(0.0f, MessageLeft - Delta);
    Clouds.Manage();
    // The back arrow is checked first, so it wins over a start in the same update.
    if (BackButton->Clicked) {
        BackButton->Clicked = 0;
        SaveAndExit();
        return;
    }
    // The start arrow, Space or Enter plays the run's current level in its own chapter.
    const bool start = StartButton->Clicked || Context().Input.KeyHit(KEY_SPACE) || Context().Input.KeyHit(KEY_ENTER);
    StartButton->Clicked = 0;
    if (start) {
        ClickedIndex = Place.Chapter - 1;
        LevelSelected(Place.Level);
        return;
    }
    // The hit is cleared so the click is not used again later in this update.
    if (MOIndex >= 0 && Context().Input.ButtonHits(1) > 0) {
        Context().Input.ClearButtonHits();
        ChapterClicked(MOIndex);
    }
}

void TLevelSelectScreen::ChapterClicked(int index) {
    const int chapter = index + 1;
    // Chapters past the highest open one are refused. With 3 open, clicking chapter 5 fills the
    // locked text with 5 and 4.
    if (chapter > Place.ChapterUnlocked) {
        Refuse(Filled(Filled(LockedText, "{n}", chapter), "{m}", chapter - 1));
        return;
    }
    // The current chapter resumes at the run's level. Another open chapter can be played only once
    // every campaign level is unlocked, and then from that chapter's first level.
    if (chapter == Place.Chapter) {
        LevelSelected(Place.Level);
    } else if (Run.Unlocked >= CAMPAIGN_LEVELS) {
        // Once every level is open, any chapter can be played again from its start.
        LevelSelected(TCampaignPlace::FirstLevelOf(chapter));
    } else {
        Refuse(Filled(ReplayText, "{n}", chapter));
        return;
    }
    // Recorded only when a level was actually selected.
    ClickedIndex = index;
}

void TLevelSelectScreen::Refuse(const std::string& why) {
    Context().Audio.PlayOnOwnChannel(Invalid);
    Message = why;
    // The message lasts 2500 ms, counted in logic ticks.
    MessageLeft = LogicClock().TicksForMs(MESSAGE_MS);
}

void TLevelSelectScreen::LevelSelected(int level) {
    Context().Audio.PlayOnOwnChannel(ZoomSound);
    Phase = ZoomingOut;
    // A fresh animation drives the closing zoom; the opening one is replaced.
    Zoom = TAnimation::Create(ZOOM_MS, 1);
    Zoom->Start();
    // The scroll is rounded to the nearest pixel; for example, -123.6 becomes -124.
    LastX = static_cast<int>(std::floor(Camera.ScrollX + 0.5f));
    LastY = static_cast<int>(std::floor(Camera.ScrollY + 0.5f));
    Run.Level = level;
    // The chosen level is saved before leaving, so the next screen reads it from the profile.
    Run.WriteProfile(Context().Players.Profile());
    // Recomputed so that ZoomLogic's closing zoom heads for the chosen chapter's marker.
    Place = TCampaignPlace::Of(Run.Level, Run.Unlocked);
    BackButton->Disabled = 1;
    StartButton->Disabled = 1;
    // Clouds are drawn only while browsing, so they are cleared once the zoom starts.
    Clouds.Clear();
}

void TLevelSelectScreen::SaveAndExit() {
    Run.WriteProfile(Context().Players.Profile());
    // Leaving is set before navigating, so Logic stops at once. Music fades only when there is no
    // exit destination.
    Phase = Leaving;
    // The title plays on with the map's music; only leaving the program fades it.
    Context().Navigator.GoTo(ExitDestination, {.fadeMusic = !ExitDestination});
}

int TLevelSelectScreen::SetEscDestination() {
    // The run on the map is the run in the profile; keep it as it stands.
    if (Phase != Leaving) Run.WriteProfile(Context().Players.Profile());
    // Returns 0. When there is an exit destination, the music does not fade with the screen.
    Context().Navigator.SetDestination(ExitDestination);
    if (ExitDestination) Context().Audio.MusicFadesWithScreen(false);
    return 0;
}

void TLevelSelectScreen::TraceState(std::ostream& out) const {
    // The star count is SubLevel - 1, which matches the lit stars DrawMarkers draws.
    out << "map chapter " << Place.Chapter << " sublevel " << Place.SubLevel << " open " << Place.ChapterUnlocked
        << " stars " << Place.SubLevel - 1 << " scroll " << static_cast<int>(std::lround(Camera.ScrollX)) << " "
        << static_cast<int>(std::lround(Camera.ScrollY)) << "\n";
    // The chapter whose number and name stand over its marker.
    const int titled = std::clamp(LastMOIndex, 0, MAX_CHAPTERS - 1);
    out << "titled " << ChapterLabel << " " << titled + 1 << ": " << ChapterNames[static_cast<std::size_t>(titled)]
        << "\n";
    if (MessageLeft > 0) out << "map says " << Message << "\n";
}

bool TLevelSelectScreen::AtRest() {
    // The view scrolls on its own while the pointer rests near an edge.
    const bool viewStill = Camera.ScrollX == restScrollX_ && Camera.ScrollY == restScrollY_;
    // The stored scroll is updated on every call, so the result compares against the previous
    // call. The first call after any scroll is false, and a rest needs two unchanged calls in a
    // row.
    restScrollX_ = Camera.ScrollX;
    restScrollY_ = Camera.ScrollY;
    return Phase == Browsing && viewStill && MessageLeft <= 0;
}

void TLevelSelectScreen::Draw() {
    SetBlend(SOLIDBLEND);
    SetColor(255, 255, 255);
    SetAlpha(1);
    // The map is drawn solid at the camera's scale and offset; everything after it is
    // alpha-blended.
    if (Image) {
        SetScale(Camera.DrawScale(), Camera.DrawScale());
        DrawImage(Image, Camera.ScrollX, Camera.ScrollY, 0);
        SetScale(1, 1);
    }
    SetBlend(ALPHABLEND);
    if (Phase == Browsing) {
        // The clouds drift under the markers, so that none ever hides a place to play.
        Clouds.Draw();
        DrawMarkers();
    }
    DrawCaptions();
    if (Phase == Browsing) DrawMessage();
    // The arrows are drawn in every phase and stay disabled outside browsing.
    BackButton->Draw();
    StartButton->Draw();
    if (Phase == Browsing) KeyFocus.Draw();
    if (Header) Header->Draw();
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    SetScale(1, 1);
    SetColor(255, 255, 255);
}

void TLevelSelectScreen::DrawMarkers() {
    // Both star images are needed, since they serve as markers and as level stars.
    if (!Locked || !Unlocked) return;
    for (int i = 0; i < MAX_CHAPTERS; ++i) {
        const int chapter = i + 1;
        const auto at = MarkerOnScreen(i);
        const bool current = chapter == Place.Chapter;
        // A chapter past the highest open one shows the locked image; the current chapter is drawn
        // 20% larger.
        const auto& marker = chapter > Place.ChapterUnlocked ? Locked : Unlocked;
        const float scale = current ? 1.2f : 1.0f;
        SetScale(scale, scale);
        SetAlpha(1);
        marker->Draw(at.X, at.Y);
        // The marker under the pointer pulses faster than the others.
        SetBlend(LIGHTBLEND);
        // The glow pass adds up to 60% of its pulse on top of the marker.
        SetAlpha((i == MOIndex ? Glow.ratio : Glow2.ratio) * 0.6f);
        marker->Draw(at.X, at.Y);
        SetBlend(ALPHABLEND);
        SetAlpha(1);
        SetScale(1, 1);
        if (current) {
            // The level stars go over the marker: under it they would hide behind its points.
            SetScale(0.5f, 0.5f);
            // Stars before the current sub-level are lit; at sub-level 3, stars 1 and 2 are lit
            // and stars 3 to 5 are not.
            for (int j = 1; j <= LEVELS_PER_CHAPTER; ++j) {
                const auto& star = StarCoords[static_cast<std::size_t>(j - 1)];
                (j < Place.SubLevel ? Unlocked : Locked)->Draw(at.X + star.X, at.Y + star.Y);
            }
            SetScale(1, 1);
            SetImageFont(Context().Assets.Fonts().Font31);
            SetColor(0, 0, 0);
            // The sub-level number sits near the marker's lower edge, 50 px above the bottom of
            // its scaled height.
            DrawTextCentred(std::to_string(Place.SubLevel), at.X, at.Y + marker->h * scale / 2 - 50);
            SetColor(255, 255, 255);
        }
    }
    // The name of the chapter last pointed at, above its marker.
    const auto at = MarkerOnScreen(LastMOIndex);
    SetImageFont(Context().Assets.Fonts().Font31);
    const TTextShadowStyle shadow{2, 2, 0.6f};
    // The number and, under it, the chapter's name: above the marker, unless the header is
    // there, then below it and its stars.
    const std::string& placeName = ChapterNames[static_cast<std::size_t>(std::clamp(LastMOIndex, 0, MAX_CHAPTERS - 1))];
    // Each height is measured in the font its line is drawn in. An empty name takes no height.
    SetImageFont(Context().Assets.Fonts().Font20);
    const float nameHeight = placeName.empty() ? 0.0f : TextHeight();
    SetImageFont(Context().Assets.Fonts().Font31);
    const float titleHeight = TextHeight();
    // Sits above the marker by 0.6 of its height plus both lines. If that would land above y 90,
    // the title goes below the marker at 0.75 of its height.
    float titleY = at.Y - Unlocked->h * 0.6f - nameHeight - titleHeight;
    if (titleY < TITLE_TOP) titleY = at.Y + Unlocked->h * 0.75f;
    // The map is light and busy; a soft dark band keeps the white words plain on any part.
    const std::string title = ChapterLabel + " " + std::to_string(LastMOIndex + 1);
    // The band takes the wider of the title and the name.
    float bandWidth = static_cast<float>(TextWidth(title));
    if (!placeName.empty()) {
        SetImageFont(Context().Assets.Fonts().Font20);
        bandWidth = std::max(bandWidth, static_cast<float>(TextWidth(placeName)));
        SetImageFont(Context().Assets.Fonts().Font31);
    }
    DrawSoftBand({at.X - bandWidth / 2, titleY + 2, bandWidth, titleHeight + nameHeight - 2, CAPTION_BAND_ALPHA,
                  CAPTION_BAND_FEATHER});
    // Pure white while the titled chapter is the one pointed at, and grey while it falls back to
    // the run's chapter.
    if (LastMOIndex == MOIndex) SetColor(255, 255, 255);
    else SetColor(220, 220, 220);
    DrawTextCentred(title, at.X, titleY, &shadow);
    if (!placeName.empty()) {
        SetImageFont(Context().Assets.Fonts().Font20);
        DrawTextCentred(placeName, at.X, titleY + titleHeight, &shadow);
    }
    SetColor(255, 255, 255);
    SetImageFont(nullptr);
}

void TLevelSelectScreen::DrawMessage() {
    if (MessageLeft <= 0 || Message.empty()) return;
    SetImageFont(Context().Assets.Fonts().Font20);
    const float width = static_cast<float>(TextWidth(Message)), height = static_cast<float>(TextHeight());
    // Fades over its last half second, on a dark band that keeps it plain on any part of the map.
    const float alpha = std::min(1.0f, MessageLeft / LogicClock().TicksForMs(500));
    SetColor(0, 0, 0);
    SetAlpha(0.65f * alpha);
    // The band extends 12 px beyond the text on each side and 6 px above and below it.
    DrawRect(ScreenWidth / 2.0f - width / 2 - MESSAGE_PAD, MESSAGE_Y - MESSAGE_PAD / 2, width + 2 * MESSAGE_PAD,
             height + MESSAGE_PAD);
    SetColor(255, 255, 255);
    SetAlpha(alpha);
    DrawTextCentred(Message, ScreenWidth / 2.0f, MESSAGE_Y, 0);
    SetAlpha(1);
    SetImageFont(nullptr);
}

void TLevelSelectScreen::DrawCaptions() {
    SetImageFont(Context().Assets.Fonts().Font20);
    const TTextShadowStyle shadow{2, 2, 0.35f};
    const float height = static_cast<float>(TextHeight());
    // Each caption is centred under its own arrow at y 520.
    for (const auto& [label, button] : {std::pair{&SaveAndExitLabel, BackButton.get()}, std::pair{&PlayNextLabel, StartButton.get()}}) {
        const float width = static_cast<float>(TextWidth(*label)), middle = button->x + button->w / 2.0f;
        // The band is inset 2 px from the top of the text line.
        DrawSoftBand({middle - width / 2, CAPTION_Y + 2, width, height - 2, CAPTION_BAND_ALPHA, CAPTION_BAND_FEATHER});
        SetColor(255, 255, 255);
        DrawTextCentred(*label, middle, CAPTION_Y, &shadow);
    }
    SetImageFont(nullptr);
}
