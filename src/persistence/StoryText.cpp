#include "persistence/StoryText.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

#include "media/Files.h"
#include "persistence/GameText.h"

namespace {

constexpr std::size_t npos = std::string::npos;
constexpr int LEVELS_PER_CHAPTER = 5;
constexpr std::string_view HEADING = "Chapter";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The first "Chapter" + number at or after `from`. A match that runs on into more digits is
// another chapter's heading: without this check a file missing "Chapter1" would show
// chapter ten's passages in its place.
std::size_t FindHeading(const std::string& text, int chapter, std::size_t from) {
    const std::string heading = std::string(HEADING) + std::to_string(chapter);
    for (std::size_t at = text.find(heading, from); at != npos; at = text.find(heading, at + 1)) {
        const std::size_t after = at + heading.size();
        if (after >= text.size() || !IsDigit(text[after])) return at;
    }
    return npos;
}

std::string LevelMarker(int level) { return std::to_string(level) + ")"; }

// Where the passage starting at `start` stops: at whichever marker or heading comes first.
// In a sound file that is the next level's marker (or the next heading after the fifth);
// in a damaged one it keeps another passage out of this one.
std::size_t PassageEnd(const std::string& text, std::size_t start, std::size_t chapterEnd) {
    std::size_t end = chapterEnd;
    for (int level = 1; level <= LEVELS_PER_CHAPTER; ++level)
        end = std::min(end, text.find(LevelMarker(level), start));
    return end;
}

}  // namespace

TStoryText TStoryText::Load(const std::string& path) {
    std::optional<std::string> text = LoadText(path);
    return TStoryText(text ? std::move(*text) : std::string());
}

TStoryText::TStoryText(std::string text) : text_(std::move(text)) {}

std::string TStoryText::Passage(int chapter, int level) const {
    if (chapter < 1 || level < 1 || level > LEVELS_PER_CHAPTER) return {};
    const std::size_t heading = FindHeading(text_, chapter, 0);
    if (heading == npos) return {};
    const std::size_t afterHeading = heading + HEADING.size() + std::to_string(chapter).size();
    // The chapter ends at the next heading of any kind ("Chapter END" closes the last one).
    std::size_t chapterEnd = text_.find(HEADING, afterHeading);
    if (chapterEnd == npos) chapterEnd = text_.size();

    const std::size_t marker = text_.find(LevelMarker(level), afterHeading);
    if (marker == npos || marker >= chapterEnd) return {};  // a marker past the heading is another chapter's

    // The passage begins on the line after its marker: skip the marker's line break (CR LF,
    // as the file is written, but a lone LF or CR is taken too).
    std::size_t start = marker + LevelMarker(level).size();
    if (start < chapterEnd && text_[start] == '\r') ++start;
    if (start < chapterEnd && text_[start] == '\n') ++start;

    // And it stops short of the line break before the next marker.
    std::size_t end = PassageEnd(text_, start, chapterEnd);
    if (end > start && text_[end - 1] == '\n') --end;
    if (end > start && text_[end - 1] == '\r') --end;
    return text_.substr(start, end - start);
}

std::vector<std::string> TStoryText::PassageLines(int chapter, int level) const {
    return SplitTextLines(Passage(chapter, level));
}

std::string TStoryText::Epilogue() const {
    const std::string last = std::string(HEADING) + " END";
    const std::size_t heading = text_.find(last);
    if (heading == npos) return {};
    std::size_t start = text_.find('\n', heading);
    if (start == npos) return {};
    ++start;
    std::size_t end = text_.size();
    while (end > start && (text_[end - 1] == '\n' || text_[end - 1] == '\r')) --end;
    return text_.substr(start, end - start);
}

std::vector<std::string> TStoryText::EpilogueLines() const { return SplitTextLines(Epilogue()); }
