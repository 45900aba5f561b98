/*
 * Lays a story passage out as lines and pages. CutStoryPages wraps the paragraphs and drops blank
 * lines at the top of each page. The page methods then slice Lines in steps of LinesPerPage,
 * clamping every page number to the passage.
 */
#include "resources/StoryPages.h"

#include <algorithm>

#include "media/FontText.h"
#include "resources/TextDraw.h"

int TStoryPages::PageCount() const {
    const int lines = static_cast<int>(Lines.size());
    // Rounds up: 27 lines at 13 a page give (27 + 12) / 13 = 3 pages, and no lines still give 1.
    return std::max(1, (lines + LinesPerPage - 1) / LinesPerPage);
}

int TStoryPages::PageStart(int page) const {
    const int lines = static_cast<int>(Lines.size());
    if (page <= 0) return 0;
    // Past the end before multiplying, so that a huge page number cannot overflow.
    if (page >= PageCount()) return lines;
    // For 27 lines, page 2 starts at 26 and page 1 at 13.
    return std::min(lines, page * LinesPerPage);
}

std::vector<std::string> TStoryPages::PageLines(int page) const {
    // For an empty passage, page 0 is in range and yields no lines.
    if (page < 0 || page >= PageCount()) return {};
    const int first = PageStart(page);
    const int last = std::min(static_cast<int>(Lines.size()), first + LinesPerPage);
    return {Lines.begin() + first, Lines.begin() + last};
}

TStoryPages CutStoryPages(const std::vector<std::string>& paragraphs, float pageWidth,
                          const std::function<float(const std::string&)>& measure, int linesPerPage) {
    TStoryPages pages;
    // The clamp keeps the division in PageCount and the loop step below away from zero.
    pages.LinesPerPage = std::max(1, linesPerPage);
    pages.Lines = WrapLinesMeasured(paragraphs, pageWidth, measure);
    // Page by page, so that a drop at one page start moves the next page's lines up first.
    const std::size_t perPage = static_cast<std::size_t>(pages.LinesPerPage);
    // Trace with 27 lines and Lines[13] blank: at top 13 the blank is erased, leaving 26 lines;
    // top 26 is then past the end, so the passage takes 2 pages. A run of blanks at a page top is
    // erased whole.
    for (std::size_t top = perPage; top < pages.Lines.size(); top += perPage) {
        while (top < pages.Lines.size() && pages.Lines[top].empty())
            pages.Lines.erase(pages.Lines.begin() + static_cast<long>(top));
    }
    return pages;
}

TStoryPages CutStoryPages(const std::vector<std::string>& paragraphs, float pageWidth, TImageFont& bodyFont,
                          int linesPerPage) {
    // The font is measured only during this call, since the lambda holds it by reference.
    return CutStoryPages(
        paragraphs, pageWidth,
        [&](const std::string& text) { return static_cast<float>(media::MeasureText(bodyFont, text)); },
        linesPerPage);
}
