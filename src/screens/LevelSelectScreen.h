#pragma once
#include <array>
#include <memory>
#include <string>

#include "app/Screen.h"
#include "ui/KeyFocus.h"
#include "screens/CampaignPlace.h"
#include "screens/MapCamera.h"
#include "screens/MapClouds.h"
#include "screens/Player.h"
#include "sprites/Points.h"
#include "sprites/SineCounter.h"

class TAnimation;
class TBookScreen;
class TButton;
class TGameImage;
class TGameSound;

// The campaign map: one marker per chapter on a large picture. It opens with a zoom onto
// the current chapter, whose marker carries the level number and five stars for the levels
// done. The player goes on with the current level ("Play Next Level", Space, Enter or a
// click on the chapter) or, once the whole campaign is open, starts any chapter from its
// first level. The choice is saved in the profile, the map zooms out and the story book
// leads into the level. "Save and Exit" keeps the run and leaves.
class TLevelSelectScreen : public TScreen {
public:
    enum TPhase { ZoomingIn, Browsing, ZoomingOut, Leaving };
    static constexpr int ZOOM_MS = 500;

    // Marker centres in map pixels, and the stars' offsets from a marker.
    static const std::array<TAccuratePoint, MAX_CHAPTERS> Coords;
    static const std::array<TAccuratePoint, LEVELS_PER_CHAPTER> StarCoords;

    TPlayer Run;  // the current player's run, as the profile holds it
    TCampaignPlace Place;
    TMapCamera Camera;
    TMapClouds Clouds;
    TPhase Phase = ZoomingIn;
    std::shared_ptr<TAnimation> Zoom;
    int LastX = 0, LastY = 0;  // the view when the closing zoom began
    TSineCounter Glow, Glow2;
    int MOIndex = -1;      // chapter (from 0) under the pointer
    int LastMOIndex = 0;   // chapter whose name is shown
    int ClickedIndex = -1; // chapter chosen
    std::shared_ptr<TGameImage> Locked, Unlocked;  // "starinactive", "staractive"
    std::shared_ptr<TGameSound> ZoomSound, Invalid;
    std::shared_ptr<TButton> BackButton, StartButton;
    TKeyFocus KeyFocus;  // Save and Exit and Play Next Level by keys, from Play Next Level
    std::string ChapterLabel = "Chapter", SaveAndExitLabel = "Save and Exit", PlayNextLabel = "Play Next Level";
    std::array<std::string, MAX_CHAPTERS> ChapterNames{};  // each chapter's own name, under its number
    // Said when a chapter cannot be played: "{n}" is the chapter clicked, "{m}" the one before.
    std::string LockedText = "Chapter {n} opens when you finish Chapter {m}.";
    std::string ReplayText = "Finish the whole journey to play Chapter {n} again.";
    std::string Message;          // what the last refused click said, shown for a while
    float MessageLeft = 0.0f;     // ticks it still shows

    // Where the map leads: the book, which then opens the game screen; and where "Save and
    // Exit" and Escape go (none: the program ends).
    TBookScreen* Book = nullptr;
    TScreen* Play = nullptr;
    TScreen* ExitDestination = nullptr;

    explicit TLevelSelectScreen(TScreenContext& context);
    void Load() override;
    void Start() override;
    void Kill() override;
    void Logic() override;
    void Draw() override;
    // Browsing with the view still and no refusal shown: only the clouds and the markers'
    // glow move.
    bool AtRest() override;
    // At rest the map's clouds drift, its marker glows and its arrows nudge: slow motions
    // that read the same at eight pictures a second, and each picture of the whole map
    // costs a software renderer more than the board's kept one.
    int RestHertz() const override { return 8; }
    int SetEscDestination() override;
    // "map chapter C sublevel S open O stars N scroll X Y"
    void TraceState(std::ostream& out) const override;

    // Saves the run at `level` and zooms out towards the book.
    virtual void LevelSelected(int level);
    // A click on chapter `index` (from 0).
    virtual void ChapterClicked(int index);
    // A chapter that cannot be played: the "invalid" sound and, for a while, why.
    void Refuse(const std::string& why);
    virtual void SaveAndExit();
    // The chapter (from 0) whose marker is under the screen position, or -1.
    int MarkerAt(float x, float y) const;
    // A marker's place on screen with the view as it is.
    TAccuratePoint MarkerOnScreen(int index) const;

private:
    // The screen before this one was the one called `name`.
    bool CameFrom(const char* name) const;
    void ZoomLogic();
    void BrowseLogic();
    void DrawMarkers();
    void DrawCaptions();
    void DrawMessage();
    float ZoomLeft() const;
    float restScrollX_ = 0.0f, restScrollY_ = 0.0f;  // the view when AtRest last looked
};
