#pragma once
#include <string>
#include <vector>

#include "resources/StoryPages.h"

// The story book's pen: it writes a passage's page letter by letter, one letter each
// `LetterTicks` logic ticks, passes over blank lines at once, and stops when the page (or
// the passage) is full. A click completes the page at once; the next page starts writing
// from its top.
class TStoryWriter {
public:
    TStoryPages Pages;
    int Page = 0;            // text page shown, from 0
    int CurrentLine = 0;     // lines of the page already complete
    int CurrentChar = 0;     // bytes of the current line written (whole characters)
    int NewestChar = 0;      // where the letter still fading in starts
    float CharCounter = 0.0f;
    float LetterTicks = 5.0f;
    int Writing = 1;

    // Starts on the first page; `letterTicks` below a small fraction counts as that.
    void Begin(TStoryPages pages, float letterTicks);
    // One logic step of `delta` ticks.
    void Manage(float delta);
    // Shows the rest of the page at once.
    void CompletePage();
    // Turns to the next page and starts writing it; false when this was the last page.
    bool NextPage();
    bool LastPage() const { return Page >= Pages.PageCount() - 1; }

    std::vector<std::string> PageLines() const { return Pages.PageLines(Page); }
    // How visible the letter being written is, 0..1.
    float NewestAlpha() const;

private:
    int LinesOnPage() const;
    const std::string& LineAt(int index) const;
    // Moves to the next line with something on it; stops writing past the page's end.
    void NextWrittenLine(int from);
};
