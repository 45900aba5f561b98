#pragma once
#include <functional>
#include <string>
#include <vector>

class TImageFont;

// A story passage laid out for the book: its paragraphs word-wrapped to the page width,
// then shown a fixed number of lines to a page.
//
// A page never starts with a blank line: where a paragraph gap falls at the top of a page it
// is dropped, so that a passage of 27 lines with a blank 14th line takes two pages, not
// three. An empty passage still has one (empty) page, which the book shows with only its
// title, so the book always has a page to turn.
//
//     const TStoryPages pages = CutStoryPages(story.PassageLines(chapter, level), 340, *bodyFont);
//     for (int page = 0; page < pages.PageCount(); ++page) Draw(pages.PageLines(page));
struct TStoryPages {
    std::vector<std::string> Lines;  // every line of the passage, as it is drawn
    int LinesPerPage = 13;

    // At least 1.
    int PageCount() const;
    // Index in Lines of the first line of `page`; Lines.size() for a page past the end.
    int PageStart(int page) const;
    // The lines of `page` (from 0); none for a page outside the passage.
    std::vector<std::string> PageLines(int page) const;
};

// `paragraphs` wrapped to `pageWidth` pixels as `measure` gives the width of a text;
// `linesPerPage` below 1 counts as 1.
TStoryPages CutStoryPages(const std::vector<std::string>& paragraphs, float pageWidth,
                          const std::function<float(const std::string&)>& measure, int linesPerPage = 13);
// The same in the font the passage is drawn in.
TStoryPages CutStoryPages(const std::vector<std::string>& paragraphs, float pageWidth, TImageFont& bodyFont,
                          int linesPerPage = 13);
