#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Screen.h"
#include "resources/WordBlock.h"
#include "ui/KeyFocus.h"
#include "screens/CampaignPlace.h"
#include "screens/StoryWriter.h"

class TButton;
class TImageFont;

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
    // The chapter page's words, under its picture on the left-hand page centred at x 416:
    // "Chapter N" above the chapter's name; the introduction's page has the game's name
    // painted there and the name of its chapter lower down.
    static constexpr float CHAPTER_X = 416;
    static constexpr float HEADING_Y = 430, HEADING_W = 380, HEADING_H = 36;
    static constexpr float NAME_Y = 484, NAME_W = 390, NAME_H = 66;
    static constexpr float INTRO_NAME_Y = 500, INTRO_NAME_W = 380, INTRO_NAME_H = 44;
    static constexpr int HEADING_PIXELS[] = {24, 20}, NAME_PIXELS[] = {40, 31, 24}, INTRO_NAME_PIXELS[] = {31, 24};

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
    // The picture page's words from the text table's "Chapter N": its heading and its name.
    TWordBlock ChapterHeading, ChapterName;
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

    // "Chapter N" of a text table (heading, then name) set in the chapter page's rooms, in
    // the game's font at the sizes above; chapter 0 is the introduction's, a name alone.
    static TWordBlock SetChapterHeading(const std::vector<std::string>& title, int chapter,
                                        const std::vector<std::shared_ptr<TImageFont>>& fonts);
    static TWordBlock SetChapterName(const std::vector<std::string>& title, int chapter,
                                     const std::vector<std::shared_ptr<TImageFont>>& fonts);

private:
    void DrawTextPage();
    void DrawChapterWords();
    bool OnLastPage() const { return Page >= TotalPages - 1; }
};
