// quellmarch-picgen: draws every picture of data/pictures.tsv from code into the data folder,
// plus review sheets (contact sheet and colour-vision simulations) that the game never loads.
//
// Usage: quellmarch-picgen MANIFEST DATA_DIR REVIEW_DIR [--only SUBSTRING] [--groups] [--words FILE]
//        quellmarch-picgen --icons FOLDER   (the desktop icons: PNG at every size and SVG)
//   --only    draws just the pictures whose path contains SUBSTRING (for quick iteration); the
//             review sheets take the other pictures from DATA_DIR
//   --groups  also writes one larger review sheet per manifest group
//   --words   the table of words painted into pictures (default: words.tsv beside the sources)
//   --language LL  draws only the pictures with words, lettered from --words, into the
//             language's folders (graphics/Localised/LL/go.png, menus/LL/play.png); no
//             review sheets
#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "GameMock.h"
#include "Hints.h"
#include "Icon.h"
#include "Manifest.h"
#include "Paint.h"
#include "Registry.h"
#include "Text.h"
#include "media/Files.h"
#include "media/ImageCodec.h"
#include "persistence/WordedFiles.h"

namespace fs = std::filesystem;

namespace {
bool Save(const TPixmap& pixmap, const fs::path& path, bool jpeg) {
    fs::create_directories(path.parent_path());
    // Full-screen backgrounds are JPEG at high quality; everything else lossless PNG.
    return jpeg ? SavePixmapJPEG(pixmap, path.string(), 92) : SavePixmapPNG(pixmap, path.string(), 6);
}
}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--icons") return WriteIcons(argv[2]) ? 0 : 1;
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s MANIFEST DATA_DIR REVIEW_DIR [--only SUBSTRING] [--groups]\n", argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const fs::path dataDir = argv[2], reviewDir = argv[3];
    std::string only, language;
    bool groupSheets = false;
    for (int i = 4; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--only" && i + 1 < argc) only = argv[++i];
        else if (arg == "--groups") groupSheets = true;
        else if (arg == "--words") ++i;
        else if (arg == "--language" && i + 1 < argc) language = argv[++i];
    }
    auto manifest = ReadManifest(argv[1]);
    if (!manifest) return 1;

    // The words painted into pictures, from the table beside this program's sources, or the
    // table a language's catalogue made (--words).
    std::string wordsPath = QUELLMARCH_PICTURE_WORDS, wordsError;
    for (int i = 4; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--words") wordsPath = argv[i + 1];
    const auto words = PictureWords::Read(wordsPath, wordsError);
    if (!words) {
        std::fprintf(stderr, "picgen: %s\n", wordsError.c_str());
        return 1;
    }

    Registry registry;
    RegisterGems(registry);
    RegisterCreatures(registry);
    RegisterBonuses(registry);
    RegisterBoard(registry);
    RegisterParticles(registry);
    RegisterBackgrounds(registry);
    RegisterMap(registry, *words);
    RegisterBook(registry);
    RegisterScrolls(registry, *words);
    RegisterHints(registry, *words);
    RegisterHud(registry);
    RegisterButtons(registry, *words);
    RegisterScreens(registry, *words);

    // A language redraws the pictures that carry words: the worded pictures of the picture
    // folder and the buttons (the arrows have none).
    auto worded = [](const std::string& path) {
        const std::string graphics = "graphics/", menus = "menus/";
        if (path.rfind(menus, 0) == 0) return path.find("arrow") == std::string::npos;
        return path.rfind(graphics, 0) == 0 && IsWordedPicture(path.substr(graphics.size()));
    };
    auto target = [&](const PictureEntry& entry) {
        return language.empty() ? dataDir / entry.path : dataDir / InLanguageFolder(entry.path, language);
    };
    std::vector<const PictureEntry*> todo;
    for (const auto& entry : *manifest)
        if ((only.empty() || entry.path.find(only) != std::string::npos) && (language.empty() || worded(entry.path)))
            todo.push_back(&entry);
    // Two workers share the list (the machines have two cores). Each picture is drawn on its
    // own surfaces, so the results do not depend on which worker drew what.
    std::vector<std::optional<GeneratedPicture>> results(todo.size());
    std::atomic<std::size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex printing;
    auto work = [&] {
        for (std::size_t i = next++; i < todo.size(); i = next++) {
            const PictureEntry& entry = *todo[i];
            const PictureFn* draw = registry.Find(entry.path);
            if (!draw) {
                std::lock_guard<std::mutex> lock(printing);
                std::fprintf(stderr, "picgen: no drawing code for %s\n", entry.path.c_str());
                ++failures;
                continue;
            }
            TPixmap pixmap = (*draw)(entry);
            if (pixmap.width != entry.PictureWidth() || pixmap.height != entry.height) {
                std::lock_guard<std::mutex> lock(printing);
                std::fprintf(stderr, "picgen: %s drawn at %dx%d, manifest says %dx%d\n", entry.path.c_str(),
                             pixmap.width, pixmap.height, entry.PictureWidth(), entry.height);
                ++failures;
                continue;
            }
            if (!Save(pixmap, target(entry), entry.IsJpeg())) {
                std::lock_guard<std::mutex> lock(printing);
                std::fprintf(stderr, "picgen: cannot write %s\n", target(entry).c_str());
                ++failures;
                continue;
            }
            results[i] = GeneratedPicture{entry, std::move(pixmap)};
        }
    };
    PrepareFonts();
    std::thread helper(work);
    work();
    helper.join();
    if (!language.empty()) {
        std::printf("picgen: %zu %s pictures\n", todo.size(), language.c_str());
        return failures.load() ? 1 : 0;
    }
    // A partial run reviews its new pictures among the ones already in the data folder, so
    // the game mock and the colour sheets still show the whole board.
    std::vector<GeneratedPicture> generated;
    std::size_t done = 0;
    for (const auto& entry : *manifest) {
        if (done < todo.size() && todo[done] == &entry) {
            if (auto& r = results[done++]) generated.push_back(std::move(*r));
        } else if (auto pixmap = LoadPixmap((dataDir / entry.path).string())) {
            generated.push_back({entry, std::move(*pixmap)});
        }
    }
    // The game stops when it cannot list the branding folder, even when it holds no splash.
    fs::create_directories(dataDir / "branding");

    const double drawSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("picgen: pictures drawn and saved in %.2f s\n", drawSeconds);
    fs::create_directories(reviewDir);
    const TPixmap sheet = MakeContactSheet(generated, "", true);
    SavePixmapPNG(sheet, (reviewDir / "contact.png").string(), 3);
    // Colour-vision checks of the pieces a player must tell apart by colour.
    std::vector<GeneratedPicture> tellApart;
    for (const auto& g : generated)
        if (g.entry.path == "graphics/gems.png" || g.entry.path.find("wuzzet") != std::string::npos ||
            g.entry.path.find("shard") != std::string::npos || g.entry.path == "graphics/chainstrip.png")
            tellApart.push_back(g);
    if (!tellApart.empty()) {
        const TPixmap gems = MakeContactSheet(tellApart);
        SavePixmapPNG(gems, (reviewDir / "gems.png").string(), 3);
        SavePixmapPNG(SimulateVision(gems, Vision::Greyscale), (reviewDir / "gems-greyscale.png").string(), 3);
        SavePixmapPNG(SimulateVision(gems, Vision::Deuteranopia), (reviewDir / "gems-deuteranopia.png").string(), 3);
        SavePixmapPNG(SimulateVision(gems, Vision::Protanopia), (reviewDir / "gems-protanopia.png").string(), 3);
        SavePixmapPNG(SimulateVision(gems, Vision::Tritanopia), (reviewDir / "gems-tritanopia.png").string(), 3);
    }
    const TPixmap surfaces = MakeSurfaceSheet(generated);
    if (!surfaces.Empty()) {
        const std::pair<const char*, Vision> simulations[] = {{"greyscale", Vision::Greyscale},
                                                              {"deuteranopia", Vision::Deuteranopia},
                                                              {"protanopia", Vision::Protanopia},
                                                              {"tritanopia", Vision::Tritanopia}};
        SavePixmapPNG(surfaces, (reviewDir / "surfaces.png").string(), 3);
        for (const auto& [name, vision] : simulations)
            SavePixmapPNG(SimulateVision(surfaces, vision), (reviewDir / ("surfaces-" + std::string(name) + ".png")).string(), 3);
    }
    // The game screen put together from the pieces, on four chapters' backgrounds (day, dusk, mountains, night).
    for (int chapter : {1, 6, 8, 9}) {
        const TPixmap mock = MakeGameMock(generated, chapter);
        if (!mock.Empty())
            SavePixmapPNG(mock, (reviewDir / ("game" + std::to_string(chapter) + ".png")).string(), 3);
    }
    // One sheet per group, small enough to look at closely.
    std::string lastGroup;
    int index = 0;
    for (const auto& g : generated) {
        if (!groupSheets) break;
        if (g.entry.group == lastGroup) continue;
        lastGroup = g.entry.group;
        char name[32];
        std::snprintf(name, sizeof name, "group%02d.png", index++);
        SavePixmapPNG(MakeContactSheet(generated, lastGroup), (reviewDir / name).string(), 3);
    }

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("picgen: %zu pictures in %.2f s%s\n", generated.size(), seconds, failures.load() ? " (with failures)" : "");
    return failures.load() ? 1 : 0;
}
