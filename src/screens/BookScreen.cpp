/*
 * Shows the story book before a level or after the introduction. There is an optional picture
 * page, then text pages typed out letter by letter, with an arrow to turn pages and OK on the last
 * page. Load finds the campaign place from the starting profile, takes the title and passage from
 * the text table and story file, and cuts the passage into pages. Start resets the page counters,
 * Logic turns a page on any click, and Finish picks the next screen, which can be the instructions
 * before level one.
 */
#include "screens/BookScreen.h"

#include <algorithm>
#include <ostream>

#include "app/FixedRateLogic.h"
#include "app/MousePointer.h"
#include "app/Navigator.h"
#include "app/PlayerRecords.h"
#include "app/ScreenAudio.h"
#include "app/ScreenContext.h"
#include "app/TextTable.h"
#include "app/ScreenHost.h"
#include "app/Globals.h"
#include "media/Files.h"
#include "media/Graphics.h"
#include "persistence/GameText.h"
#include "persistence/Profile.h"
#include "persistence/StoryText.h"
#include "resources/Assets.h"
#include "resources/TextDraw.h"
#include "screens/OKButton.h"
#include "ui/Button.h"
#include "resources/ResourceRegistry.h"
#include "resources/ShippedFiles.h"
#include "resources/LogicClock.h"

namespace {
constexpr int ARROW_W = 95, ARROW_H = 40, ARROW_FRAMES = 19, ARROW_MS = 1000;
// The arrow sits BUTTON_DX right of centre and BUTTON_DY above its bottom spot; OK is handed the
// same offsets plus 15 more to the right.
constexpr float BUTTON_DX = 11, BUTTON_DY = -30, OK_FURTHER_RIGHT = 15;
constexpr float TITLE_X = 410, TITLE_Y = 65;
constexpr float PAGE_LEFT = 245, FIRST_LINE_Y = 152;
constexpr int INK_R = 58, INK_G = 38, INK_B = 24;
constexpr int HINT_INSTRUCTIONS_SHOWN = 15;  // the profile's flag: the instructions were shown

const std::shared_ptr<TImageFont>& TitleFont(const TAssets& assets) { return assets.Fonts().Font40; }
// A level's name longer than the page is wide (in some languages) is set a size smaller.
const std::shared_ptr<TImageFont>& SmallTitleFont(const TAssets& assets) { return assets.Fonts().Font31; }
// Title width in pixels, measured with the large font, beyond which the title is set in the
// smaller font.
constexpr int TITLE_ROOM = 420;
const std::shared_ptr<TImageFont>& BodyFont(const TAssets& assets) { return assets.Fonts().Font20; }

// Centres the arrow across the screen and lifts it by its own height plus 15 from the bottom edge,
// then shifts it by BUTTON_DX and BUTTON_DY.
std::shared_ptr<TButton> PageArrow() {
    auto button = std::make_shared<TButton>();
    button->UseMenuPath = 1;
    button->Load("arrowright", "arrowrightMO", "buttonMO", "buttonclick", ARROW_W, ARROW_H, ARROW_FRAMES);
    button->SetupAnim(ARROW_FRAMES, ARROW_MS);
    button->OKButton = 1;
    button->MoveTo((ScreenWidth - button->w) / 2.0f + BUTTON_DX, ScreenHeight - 15 - button->h + BUTTON_DY);
    return button;
}
}  // namespace

TBookScreen::TBookScreen(TScreenContext& context) : TScreen(context) { name = "book"; }

void TBookScreen::Load() {
    Context().Host.ShowLoadingIndicator();
    // The book counts as the introduction only when the screen shown just before was IntroFrom. It
    // then shows the introduction and leaves for IntroDestination.
    if (IntroFrom && Context().Host.PreviousScreen() == IntroFrom) {
        ShowTornado = 1;
        FinalDestination = IntroDestination;
    }
    const auto profile = Context().Players.StartProfile();
    // Without a starting profile the place is built from (1, 1).
    Place = profile ? TCampaignPlace::Of(profile->CurrentLevel, profile->LockedLevel - 1) : TCampaignPlace::Of(1, 1);
    // A picture page comes first for the introduction or at a chapter's start. It adds one to
    // TotalPages and makes page 1 the first text page.
    PicturePage = ShowTornado || Place.ChapterStart() ? 1 : 0;
    // The introduction's picture comes from the localised folder, and a chapter's comes from book/
    // by its number. A book without a picture page opens straight on the open-book picture.
    if (ShowTornado) ImageLoad("Localised/chpt 0.jpg", 0, 1);
    else if (PicturePage) ImageLoad("book/chpt " + std::to_string(Place.Chapter) + ".jpg", 0, 1);
    else ImageLoad("book/book open.jpg", 0, 1);
    Arrow = PageArrow();
    OKButton = MakeOKButton(BUTTON_DX + OK_FURTHER_RIGHT, BUTTON_DY);
    // Keyboard focus moves between both buttons; Logic keeps only one of them active at a time.
    KeyFocus.Clear();
    KeyFocus.AddButton(Arrow);
    KeyFocus.AddButton(OKButton);
    // Escape here leaves the music to the next screen (the title's plays on after the
    // introduction).
    Context().Audio.MusicFadesWithScreen(false);

    const auto text = Context().Texts.Current();
    std::vector<std::string> passage;
    if (ShowTornado) {
        if (text) passage = text->Find("Introduction Text");
        // Without a text table the title falls back to "Introduction".
        Title = text ? text->FindString("Introduction") : "Introduction";
    } else {
        // Without the story file the pages stay empty.
        if (const auto story = Resources().Locate(shipped::Story()))
            passage = TStoryText::Load(*story).PassageLines(Place.Chapter, Place.SubLevel);
        // A level's name is English in its file: another language shows its own words for
        // "Level" and the level's number unless its table names the level.
        const bool english = Resources().Language().empty() || Resources().Language() == "en";
        // The title is tried in order: the table's "Level Title N", then, in English, the REM name
        // in the level file, then the table's word for Level with chapter and sublevel, for
        // example "Level 3 - 2".
        Title = text ? text->FindString("Level Title " + std::to_string(Place.Level)) : std::string();
        if (Title.empty() && english) Title = LevelTitle(Place.Level);
        if (Title.empty())
            Title = (text ? text->FindString("Level") : std::string("Level")) + " " + std::to_string(Place.Chapter) +
                    " - " + std::to_string(Place.SubLevel);
    }
    ChapterHeading = {};
    ChapterName = {};
    // Chapter words are only set up for a picture page. The introduction uses chapter 0's entry
    // and font sizes of its own.
    if (PicturePage) {
        const int chapter = ShowTornado ? 0 : Place.Chapter;
        const auto title = text ? text->Find("Chapter " + std::to_string(chapter)) : std::vector<std::string>();
        ChapterHeading = SetChapterHeading(title, chapter, GameFontsAt({HEADING_PIXELS[0], HEADING_PIXELS[1]}));
        ChapterName = chapter == 0
                          ? SetChapterName(title, chapter, GameFontsAt({INTRO_NAME_PIXELS[0], INTRO_NAME_PIXELS[1]}))
                          : SetChapterName(title, chapter, GameFontsAt({NAME_PIXELS[0], NAME_PIXELS[1], NAME_PIXELS[2]}));
    }
    // TitleSmall is measured once here with the large font and read by DrawTextPage. The font is
    // unset again after measuring.
    TitleSmall = 0;
    if (TitleFont(Context().Assets)) {
        SetImageFont(TitleFont(Context().Assets));
        TitleSmall = TextWidth(Title) > TITLE_ROOM ? 1 : 0;
        SetImageFont(nullptr);
    }
    TStoryPages pages;
    // Without the body font, widths are estimated at 10 pixels per byte so pages still break: a
    // 30-byte line counts as 300 pixels.
    if (BodyFont(Context().Assets)) {
        pages = CutStoryPages(passage, PAGE_WIDTH, *BodyFont(Context().Assets));
    } else {
        pages = CutStoryPages(passage, PAGE_WIDTH, [](const std::string& line) { return 10.0f * line.size(); });
    }
    // The writer's per-letter delay of LETTER_MS is turned into logic ticks, so the typing speed
    // follows the logic rate.
    Writer.Begin(std::move(pages), LogicClock().TicksForMs(LETTER_MS));
    // For example, a chapter start with three text pages gives TotalPages 4, and the introduction
    // counts the same way.
    TotalPages = PicturePage + Writer.Pages.PageCount();
}

void TBookScreen::Start() {
    TScreen::Start();
    Page = 0;
    // TextPage stays 0 while the picture page shows; NextPage sets it when page 1 is reached.
    TextPage = PicturePage ? 0 : 1;
    Leaving = 0;
    Context().Timing.Init();
}

void TBookScreen::Kill() {
    // Escape fades the music again on the screens after the book.
    Context().Audio.MusicFadesWithScreen(true);
    KeyFocus.Clear();
    Arrow.reset();
    OKButton.reset();
    TScreen::Kill();
}

void TBookScreen::Logic() {
    // Input is ignored once Finish has set Leaving or while the host fades, so a click during the
    // fade cannot turn a page or finish twice.
    if (Leaving || Context().Host.Fading()) return;
    // The writer only advances on a text page, so no letters are typed behind the chapter picture.
    if (TextPage) Writer.Manage(Delta);
    const auto& button = ShowsOK() ? OKButton : Arrow;
    // One button shows at a time: the arrow, and OK on the last page.
    Arrow->Active = ShowsOK() ? 0 : 1;
    OKButton->Active = ShowsOK() ? 1 : 0;
    KeyFocus.Manage();
    button->ManageAnim();
    button->Manage();
    // Clicked is read and then cleared, so one press is handled only once.
    const bool clicked = button->Clicked != 0;
    button->Clicked = 0;
    // Any button-1 hit counts like the button. The button's click is played by hand only when the
    // button itself was not the one clicked.
    if (clicked || Context().Input.ButtonHits(1) > 0) {
        // A click anywhere on the page does what the arrow does.
        if (!clicked) button->PlayClick();
        // Clearing the hits keeps the same press from turning another page on the next tick.
        Context().Input.ClearButtonHits();
        NextPage();
    }
}

std::string TBookScreen::LevelTitle(int level) {
    // The level file's first line names it: "REM,The Lion's Heart".
    const auto path = Resources().Optional(ResourceKind::Level, std::to_string(level) + ".txt");
    const auto text = path ? LoadText(*path) : std::nullopt;
    if (!text) return "";
    // Only the first line is read, up to the first CR or LF. A line without the "REM" prefix
    // before its comma gives an empty name.
    const std::string first = text->substr(0, text->find_first_of("\r\n"));
    const auto comma = first.find(',');
    if (comma == std::string::npos || first.substr(0, comma) != "REM") return "";
    return first.substr(comma + 1);
}

void TBookScreen::NextPage() {
    // A click while letters are still being typed completes the page instead of turning it, so
    // skipping a page takes two clicks.
    if (TextPage && Writer.Writing) {
        Writer.CompletePage();
        return;
    }
    ++Page;
    // Page counts from 0, so with TotalPages 4 the click from index 3 ends the book.
    if (Page >= TotalPages) {
        Finish();
        return;
    }
    // Leaving the picture page swaps in the open book and shows the writer's first page, which
    // Load already began; later turns ask the writer for its next page.
    if (PicturePage && Page == 1) {
        ImageLoad("book/book open.jpg", 0, 1);
        TextPage = 1;
    } else {
        Writer.NextPage();
    }
    Context().Timing.Init();
}

void TBookScreen::Finish() {
    Leaving = 1;
    // When no FinalDestination is set (outside the introduction), the navigator's exit screen
    // comes next.
    TScreen* next = FinalDestination ? FinalDestination : &Context().Navigator.ExitScreen();
    if (!ShowTornado) {
        const auto& profile = Context().Players.Profile();
        // A non-zero ShowHint result for the instructions flag, on level 1 with an
        // OpenInstructions hook, leads through the instructions screen. That screen is handed the
        // one that would have come next; a null answer keeps the plan.
        const int firstPass = profile ? profile->ShowHint(HINT_INSTRUCTIONS_SHOWN, 1) : 0;
        if (firstPass && Place.Level == 1 && OpenInstructions) {
            if (TScreen* instructions = OpenInstructions(next)) next = instructions;
        }
    }
    // The title's music goes on from the introduction to the map.
    Context().Navigator.GoTo(next, {.fadeMusic = !ShowTornado});
}

int TBookScreen::SetEscDestination() {
    // Escape leaves for EscapeDestination.
    Context().Navigator.SetDestination(EscapeDestination);
    return 0;
}

void TBookScreen::TraceState(std::ostream& out) const {
    // Page is capped at TotalPages, so a finished book reads "page N of N"; writing reads 0 on the
    // picture page.
    out << "book chapter " << Place.Chapter << " sublevel " << Place.SubLevel << " intro " << ShowTornado << " page "
        << std::min(Page + 1, TotalPages) << " of " << TotalPages << " writing " << (TextPage ? Writer.Writing : 0) << "\n";
}

TWordBlock TBookScreen::SetChapterHeading(const std::vector<std::string>& title, int chapter,
                                          const std::vector<std::shared_ptr<TImageFont>>& fonts) {
    // The introduction's page carries the game's name where a chapter's heading goes.
    if (chapter == 0 || title.empty()) return {};
    return TWordBlock::Set(title[0], fonts, HEADING_W, HEADING_H);
}

TWordBlock TBookScreen::SetChapterName(const std::vector<std::string>& title, int chapter,
                                       const std::vector<std::shared_ptr<TImageFont>>& fonts) {
    // The name is the entry's second line, and with fewer than two lines none is shown. The
    // introduction's name gets its own box size.
    if (title.size() < 2) return {};
    if (chapter == 0) return TWordBlock::Set(title[1], fonts, INTRO_NAME_W, INTRO_NAME_H);
    return TWordBlock::Set(title[1], fonts, NAME_W, NAME_H);
}

void TBookScreen::Draw() {
    TScreen::Draw();
    SetBlend(ALPHABLEND);
    if (TextPage) DrawTextPage();
    else DrawChapterWords();
    (ShowsOK() ? OKButton : Arrow)->Draw();
    KeyFocus.Draw();
    SetAlpha(1);
    SetColor(255, 255, 255);
}

void TBookScreen::DrawChapterWords() {
    SetColor(INK_R, INK_G, INK_B);
    // Heading and name are each centred vertically on their lines by half their own height.
    ChapterHeading.Draw(CHAPTER_X, HEADING_Y - ChapterHeading.Height() / 2);
    const float nameY = ShowTornado ? INTRO_NAME_Y : NAME_Y;
    ChapterName.Draw(CHAPTER_X, nameY - ChapterName.Height() / 2);
    SetColor(255, 255, 255);
}

void TBookScreen::DrawTextPage() {
    // The title in the story's ink, without a shadow: white letters vanish on the paper.
    SetColor(INK_R, INK_G, INK_B);
    SetImageFont(TitleSmall ? SmallTitleFont(Context().Assets) : TitleFont(Context().Assets));
    DrawTextCentred(Title, TITLE_X, TITLE_Y - TextHeight() / 2.0f, 0);
    // The page's painted flourish under the title divides it from the story: no second rule.
    // The story in dark ink: white letters would fade into the parchment.
    SetImageFont(BodyFont(Context().Assets));
    SetColor(INK_R, INK_G, INK_B);
    const auto lines = Writer.PageLines();
    // Lines before CurrentLine are complete. The count is capped at the page's line count, so a
    // counter past the end never reads beyond the lines.
    const int complete = std::min(Writer.CurrentLine, static_cast<int>(lines.size()));
    float y = FIRST_LINE_Y;
    for (int i = 0; i < complete; ++i, y += LINE_GAP) DrawTextLeft(lines[static_cast<std::size_t>(i)], PAGE_LEFT, y);
    // For the line being typed, letters before NewestChar are drawn solid and those from
    // NewestChar to CurrentChar at the fading alpha right after them. For example, NewestChar 5
    // and CurrentChar 6 on "Once upon" draws "Once " and then a faded "u".
    if (Writer.Writing && complete < static_cast<int>(lines.size())) {
        const std::string& line = lines[static_cast<std::size_t>(complete)];
        const std::string written = line.substr(0, static_cast<std::size_t>(Writer.NewestChar));
        DrawTextLeft(written, PAGE_LEFT, y);
        // The newest letter fades in where the written part ends.
        const std::string newest = line.substr(static_cast<std::size_t>(Writer.NewestChar),
                                               static_cast<std::size_t>(Writer.CurrentChar - Writer.NewestChar));
        SetAlpha(Writer.NewestAlpha());
        DrawTextLeft(newest, PAGE_LEFT + TextWidth(written), y);
        SetAlpha(1);
    }
    // Font, colour and alpha are reset so the button that Draw renders next is not inked or faded.
    SetImageFont(nullptr);
    SetColor(255, 255, 255);
    SetAlpha(1);
}
