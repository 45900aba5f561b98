// The story file: searched for each level's passage, which is then cut into the book's
// pages. A passage is always a piece of the file, and every passage has a page.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "media/TextDecoding.h"
#include "persistence/StoryText.h"
#include "resources/StoryPages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const TStoryText story(DecodeText(std::vector<std::uint8_t>(data, data + size)));
    // A stand-in for the body font: the width of a text grows with its bytes.
    const auto measure = [](const std::string& text) { return 7.0f * static_cast<float>(text.size()); };
    for (int chapter = 0; chapter <= 11; ++chapter)
        for (int level = 0; level <= 6; ++level) {
            const std::string passage = story.Passage(chapter, level);
            if (story.Text().find(passage) == std::string::npos) std::abort();
            const TStoryPages pages = CutStoryPages(story.PassageLines(chapter, level), 340.0f, measure, level);
            if (pages.PageCount() < 1) std::abort();
            for (int page = -1; page <= pages.PageCount(); ++page) pages.PageLines(page);
        }
    return 0;
}
