#pragma once
#include <string>
#include <vector>

// The story the book tells before each level: one passage per level, five levels to a
// chapter, all in one text file that a translator can rewrite without touching the program.
//
// The file is searched, not parsed. Its layout, with CR LF line breaks:
//
//     Chapter1            "Chapter" and the chapter's number, no space; chapters in order
//     The Brick Road      anything between a heading and its first marker is ignored
//     1)                  the level within the chapter and ")", alone on its line
//     First passage, one paragraph a line.
//     2)
//     ...
//     5)
//     Fifth passage.
//     Chapter2
//     ...
//     Chapter END         a last heading closes the last chapter's fifth passage
//     The closing words,  the epilogue, told once the last level is won: every line
//     one paragraph a line. after the last heading to the end of the file
//
// A passage runs from the line after its marker to the line break before the next marker
// or heading (or to the end of the file). No passage may contain "1)" .. "5)" or the word
// "Chapter": they would be found as markers.
//
// Every file may be damaged, and none is fatal: a missing file, heading or marker gives an
// empty passage; markers out of order or LF-only line breaks give a shorter passage at
// worst. Passage() always returns a piece of the file's text (or "").
//
// Use: the book loads the story once, then asks for the current level's lines and cuts them
// into pages in the body font (resources/StoryPages.h):
//
//     const TStoryText story = TStoryText::Load(path);
//     const TStoryPages pages = CutStoryPages(story.PassageLines(chapter, level), 340, *bodyFont);
class TStoryText {
public:
    // Reads and decodes the file (by its byte-order mark, as the text table is). A file that
    // cannot be read gives an empty story, so that the book shows empty pages.
    static TStoryText Load(const std::string& path);

    explicit TStoryText(std::string text = {});

    // The passage of `level` (1..5) in `chapter` (1 and up), without the line breaks that
    // frame it; "" when it cannot be found or either number is out of range.
    std::string Passage(int chapter, int level) const;
    // The passage cut at its line breaks: one paragraph a line, blank lines kept.
    std::vector<std::string> PassageLines(int chapter, int level) const;
    // The story's closing words, after "Chapter END" to the end of the file, without the
    // line breaks that frame them; "" without that heading.
    std::string Epilogue() const;
    std::vector<std::string> EpilogueLines() const;

    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

