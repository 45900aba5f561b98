#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "media/Image.h"
#include "resources/LogicalScreen.h"

class TSprite;
class TMenu;
struct TScreenContext;

// Base of every state of the application (title, map, game, ...). Exactly one screen is
// current; all screens are created once at start and reused: starting a screen loads its
// resources and killing it releases them.
class TScreen {
public:
    // Every screen is made with the services it works with.
    explicit TScreen(TScreenContext& context) : context_(&context) {}
    virtual ~TScreen() = default;

    std::shared_ptr<TImage> Image;
    std::shared_ptr<TSprite> Header;
    std::string Ext = ".png";
    std::shared_ptr<TMenu> Menu;
    std::string name;
    int StopKill = 0;   // leaving does not kill the screen
    int StopInit = 0;   // entering skips Load and Start and only runs CoreStart
    TScreen* Destination = nullptr;
    // The size of the plain page that stands in for a background that cannot be read: the
    // screen's, unless the screen's picture is larger (a map that scrolls).
    int PlainWidth = ScreenWidth, PlainHeight = ScreenHeight;

    // The screen's background: a picture the game can do without (see LoadDecorativeImage).
    virtual void ImageLoad(const std::string& file, int flags, int precache);
    virtual void HeaderLoad(const std::string& file, float x, float y, int precache);
    virtual void PreStart();
    virtual void ResetStops();
    virtual void Load();
    virtual void Start();
    virtual void CoreStart();
    virtual void PostFadeIn();
    virtual void PostFadeOut();
    virtual void Kill();
    virtual void Logic();
    virtual void Draw();
    // What Escape does here: sets the destination and returns the fade length in
    // milliseconds (0 = the standard length). The base ends the program.
    virtual int SetEscDestination();
    virtual void SpecificKeys();
    // Nothing on the screen moves but decoration, which may then be drawn less often. The
    // base says no: a screen that does not know always shows its motion in full.
    virtual bool AtRest() { return false; }
    // How many times a second the screen is drawn while at rest.
    virtual int RestHertz() const { return 10; }
    // One line of what the screen holds (a choice, a typed name), written to the run's
    // trace so that scripted runs can check it; "" for nothing.
    virtual std::string TraceSummary() const { return ""; }
    // A digest of the logic state the screen owns (a board, say), for recordings to check
    // replays against; 0 for a screen whose state its name tells.
    virtual std::uint64_t StateDigest() const { return 0; }
    // Lines of the screen's own state for the --trace file; none by default.
    virtual void TraceState(std::ostream& /*out*/) const {}

protected:
    // Only the way out is made without: it is a name, never started.
    TScreen() = default;
    // The services this screen was made with.
    TScreenContext& Context() const { return *context_; }

private:
    TScreenContext* context_ = nullptr;
};

// Naming it as the destination ends the program.
class TExitScreen : public TScreen {};
