/*
 * Writes the current page letter by letter. Begin and NextPage start at the page's first line with
 * letters, Manage spends the gathered ticks one character at a time and passes over blank lines,
 * and CompletePage marks every line done. LineAt answers an empty line for any index off the page,
 * so the loops never read past it.
 */
#include "screens/StoryWriter.h"

#include <algorithm>

#include "media/Utf8.h"

namespace {
const std::string kNoLine;
}

void TStoryWriter::Begin(TStoryPages pages, float letterTicks) {
    Pages = std::move(pages);
    // Without this floor a zero step would let the loop in Manage write the whole page in one
    // call, and NewestAlpha would divide by zero.
    LetterTicks = std::max(letterTicks, 0.01f);
    Page = 0;
    NextWrittenLine(0);
}

int TStoryWriter::LinesOnPage() const {
    const int first = Pages.PageStart(Page);
    // The last page may be short: with 10 lines, 4 per page and the page starting at 8, it holds
    // 2.
    return std::min(Pages.LinesPerPage, static_cast<int>(Pages.Lines.size()) - first);
}

const std::string& TStoryWriter::LineAt(int index) const {
    const int line = Pages.PageStart(Page) + index;
    if (index < 0 || line >= static_cast<int>(Pages.Lines.size())) return kNoLine;
    return Pages.Lines[static_cast<std::size_t>(line)];
}

void TStoryWriter::NextWrittenLine(int from) {
    CurrentLine = from;
    CurrentChar = NewestChar = 0;
    CharCounter = 0.0f;
    const int lines = LinesOnPage();
    while (CurrentLine < lines && LineAt(CurrentLine).empty()) ++CurrentLine;
    Writing = CurrentLine < lines ? 1 : 0;
}

void TStoryWriter::Manage(float delta) {
    if (!Writing) return;
    CharCounter += delta;
    // Each pass spends one letter's ticks, so a delta of 12 with 5 ticks a letter writes two
    // letters and keeps 2 ticks.
    while (Writing && CharCounter >= LetterTicks) {
        CharCounter -= LetterTicks;
        const std::string& line = LineAt(CurrentLine);
        if (static_cast<std::size_t>(CurrentChar) >= line.size()) {
            // The line is done: on to the next one with letters on it.
            const float left = CharCounter;
            NextWrittenLine(CurrentLine + 1);
            CharCounter = left;
            if (!Writing) break;
        }
        const std::string& now = LineAt(CurrentLine);
        std::size_t next = static_cast<std::size_t>(CurrentChar);
        // Moves over one whole UTF-8 character, so a letter of several bytes shows at once; the
        // min keeps the count within the line.
        media::NextCodePoint(now, next);
        NewestChar = CurrentChar;
        CurrentChar = static_cast<int>(std::min(next, now.size()));
        // The page's last letter ends the writing.
        if (static_cast<std::size_t>(CurrentChar) >= now.size()) {
            int rest = CurrentLine + 1;
            while (rest < LinesOnPage() && LineAt(rest).empty()) ++rest;
            // Only blank lines are left below, so the page ends now instead of on a later tick.
            if (rest >= LinesOnPage()) CompletePage();
        }
    }
}

void TStoryWriter::CompletePage() {
    Writing = 0;
    CurrentLine = LinesOnPage();
    CurrentChar = NewestChar = 0;
    CharCounter = 0.0f;
}

bool TStoryWriter::NextPage() {
    if (LastPage()) return false;
    ++Page;
    NextWrittenLine(0);
    return true;
}

float TStoryWriter::NewestAlpha() const { return std::clamp(CharCounter / LetterTicks, 0.0f, 1.0f); }
