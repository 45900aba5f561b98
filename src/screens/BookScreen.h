#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/Screen.h"
#include "ui/KeyFocus.h"
#include "screens/CampaignPlace.h"
#include "screens/StoryWriter.h"

class TButton;

// The story book between the map and a level: at a chapter's first level the chapter's
// picture page, then the level's passage written letter by letter on the open book, 13
// lines to a page. A click (or the arrow) completes the page being written, or turns to the
// next; on the last page the arrow becomes OK and leads on. A new run's book tells the
// introduction instead (ShowTornado) and leads to the map.
class TBookScreen : public TScreen {
public:
    static constexpr int PAGE_WIDTH = 340;
    static constexpr int LETTER_MS = 25;
    static constexpr int LINE_GAP = 26;

    TCampaignPlace Place;
    int Page = 0;        // page shown, from 0, the picture page counted
    int TextPage = 0;    // 0 on the picture page, 1 on text pages
    int TotalPages = 1;
    int PicturePage = 0; // the book opens on a picture page
    int ShowTornado = 0; // introduction mode, for a new run
    int Leaving = 0;
    TStoryWriter Writer;
    std::string Title;
    int TitleSmall = 0;  // 1 when the title is set a size smaller to fit the page
    std::shared_ptr<TButton> Arrow, OKButton;
    TKeyFocus KeyFocus;  // the page's one button by keys

    // Where the book leads: the game screen before a level, the map after the introduction.
    TScreen* FinalDestination = nullptr;
    // Opened from IntroFrom, the book tells the introduction and leads to IntroDestination.
    TScreen* IntroFrom = nullptr;
    TScreen* IntroDestination = nullptr;
    // Escape leaves the book for this screen (none: the program ends).
    TScreen* EscapeDestination = nullptr;
    // Before the very first level the instructions are shown once: given the screen they
    // should return to, it prepares them and answers the screen to fade to (none: no
    // instructions in this game).
    std::function<TScreen*(TScreen* then)> OpenInstructions;

    explicit TBookScreen(TScreenContext& context);
    void Load() override;
    void Start() override;
    void Kill() override;
    void Logic() override;
    void Draw() override;
    int SetEscDestination() override;
    // "book chapter C sublevel S intro I page P of T writing W"
    void TraceState(std::ostream& out) const override;

    virtual void NextPage();
    // The name the level's file gives it ("" when it has none).
    static std::string LevelTitle(int level);
    virtual void Finish();
    // The arrow gives way to OK once the last page is written.
    bool ShowsOK() const { return OnLastPage() && !(TextPage && Writer.Writing); }

private:
    void DrawTextPage();
    bool OnLastPage() const { return Page >= TotalPages - 1; }
};
