/*
 * Tests TAssets, the cache that loads pictures, animation strips and sounds from a temporary data
 * tree through a TResourceRegistry. The fixture starts the headless media backend and an 800x600
 * display, writes three PNGs and one WAV under the tree, and collects error messages in errors,
 * tagging fatal ones. The tests cover reuse by request and by name, and which misses are fatal.
 * They also cover how EndScreen drops what a screen loaded while SharedLoads scopes keep their
 * loads, the plan that feeds a loading bar, and unreadable decoration that goes to a log file
 * instead of the handler.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/TestTempDir.h"
#include "media/Audio.h"
#include "media/Graphics.h"
#include "media/HeadlessGraphics.h"
#include "media/ImageCodec.h"
#include "media/Platform.h"
#include "media/SoundData.h"
#include "persistence/ErrorMessage.h"
#include "resources/Assets.h"
#include "resources/GameImage.h"
#include "resources/GameSound.h"

namespace fs = std::filesystem;

namespace {
// Global so the capture-less handler lambda can reach it; cleared at the end of SetUp and before
// each case that inspects it.
std::vector<std::string> errors;

// A data tree with a few pictures and sounds, and an asset owner on it.
class AssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The headless backend and a display come first; TearDown removes the handler and ends
        // graphics.
        ASSERT_TRUE(MediaInit(MediaBackend::Headless));
        ASSERT_NE(Graphics(800, 600), nullptr);
        root = TestTempDir() + "assets/";
        // Removes what an earlier run left, so read counts and missing-file cases start from a
        // known tree.
        fs::remove_all(root);
        // Assigned in place rather than replaced, because assets was built with this registry's
        // address before SetUp ran.
        registry = TResourceRegistry(root);
        Picture("Data/graphics/gems.png", 100, 50);
        Picture("Data/graphics/Localised/go.png", 33, 17);
        Picture("Data/menus/ok.png", 40, 20);
        Tone("Data/sound/click.wav");
        errors.clear();
        // Fatal reports get a " (fatal)" suffix, so tests can tell them apart by text alone.
        SetErrorHandler([](const std::string& text, int fatal) { errors.push_back(text + (fatal ? " (fatal)" : "")); });
    }
    void TearDown() override {
        SetErrorHandler(nullptr);
        EndGraphics();
    }
    void Picture(const std::string& file, int w, int h) {
        fs::create_directories(fs::path(root + file).parent_path());
        ASSERT_TRUE(SavePixmapPNG(TPixmap::Create(w, h), root + file));
    }
    void Tone(const std::string& file) {
        fs::create_directories(fs::path(root + file).parent_path());
        SoundData data;
        data.sampleRate = 8000;
        // 800 samples at 8000 Hz make a tenth of a second at a constant non-zero level.
        data.samples.assign(800, 1000);
        ASSERT_TRUE(SaveWav(data, root + file));
    }

    std::string root;
    TResourceRegistry registry;
    // Members initialise in declaration order, so registry exists before assets takes its address.
    TAssets assets{&registry};
};
}  // namespace

TEST_F(AssetsTest, EachAssetIsReadOnceAndFoundByItsName) {
    // gems.png is 100 pixels wide, so 50-pixel frames give the two frames checked below; the last
    // argument is the mid-handle setting, 0 here.
    const auto gems = assets.Picture(TAssetRequest::Strip("gems", 50, 50, 2, 0));
    ASSERT_TRUE(gems && gems->image);
    EXPECT_EQ(gems->FrameCount(), 2);
    const auto go = assets.Picture(TAssetRequest::Localised("go"));
    ASSERT_TRUE(go && go->image);
    EXPECT_EQ(go->w, 33);
    const auto click = assets.Sound(TAssetRequest::Sound("click"));
    ASSERT_TRUE(click && click->sound);
    // Three distinct files, three reads.
    EXPECT_EQ(assets.FilesRead(), 3u);

    // Asked again, the same objects come back without a read.
    EXPECT_EQ(assets.Picture(TAssetRequest::Strip("gems", 50, 50, 2, 0)), gems);
    // "go.png" names the same file as "go", so the extension does not change which held object
    // answers.
    EXPECT_EQ(assets.Picture(TAssetRequest::Localised("go.png")), go);
    EXPECT_EQ(assets.Sound(TAssetRequest::Sound("click.wav")), click);
    EXPECT_EQ(assets.FilesRead(), 3u);
    // Named without folder or extension, in any case.
    EXPECT_EQ(assets.HeldPicture("Go"), go);
    EXPECT_EQ(assets.HeldSound("CLICK"), click);

    // Cut or handled differently, it is another picture; the handle is as each asks.
    const auto whole = assets.Picture(TAssetRequest::Picture("gems", 1));
    EXPECT_NE(whole, gems);
    EXPECT_EQ(whole->FrameCount(), 1);
    EXPECT_EQ(whole->midhandled, 1);
    EXPECT_EQ(gems->midhandled, 0);
    EXPECT_EQ(assets.FilesRead(), 4u);
    // A looping sound is another sample: the plain one handed out before must not start to loop.
    const auto looping = assets.Sound(TAssetRequest::Sound("click").Looping());
    ASSERT_TRUE(looping && looping->sound);
    EXPECT_NE(looping, click);
    EXPECT_TRUE(looping->sound->Looped());
    EXPECT_FALSE(click->sound->Looped());
    EXPECT_EQ(assets.Sound(TAssetRequest::Sound("click").Looping()), looping);
    EXPECT_EQ(assets.FilesRead(), 5u);
    // The streamed front() is only built when the check fails, and then errors is not empty.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AssetsTest, AMissingRequiredAssetIsFatalAndAMissingOptionalOneIsSurvived) {
    struct Case {
        TAssetRequest request;
        const char* error;  // "" for none
    };
    // IfPresent silences a miss, and a missing sound is silent even without it. "../menus/ok"
    // exists but leaves the picture folder, so it does not load: silently with IfPresent, fatally
    // without.
    const Case cases[] = {
        {TAssetRequest::Picture("nothing").IfPresent(), ""},
        {TAssetRequest::Sound("nothing").IfPresent(), ""},
        {TAssetRequest::Sound("nothing"), ""},  // sound effects are decoration
        {TAssetRequest::Picture("ok").From(ResourceKind::Menu).IfPresent(), ""},
        {TAssetRequest::Picture("../menus/ok").IfPresent(), ""},
        {TAssetRequest::Picture("nothing"), "Data/graphics/nothing.png"},
        {TAssetRequest::Picture("../menus/ok"), "Error loading file ../menus/ok.png (fatal)"},
    };
    for (const auto& c : cases) {
        errors.clear();
        // Only the request that names the Menu folder points at a file the loader accepts.
        const bool present = c.request.folder == ResourceKind::Menu;
        // Each call is made twice; for the fatal cases the first report stays at errors.front().
        const bool loaded = c.request.kind == AssetKind::Sound ? assets.Sound(c.request) && assets.Sound(c.request)->sound
                                                               : assets.Picture(c.request) && assets.Picture(c.request)->image;
        EXPECT_EQ(loaded, present) << c.request.name;
        // An empty expected string means no report at all.
        if (*c.error == '\0') {
            EXPECT_TRUE(errors.empty()) << c.request.name << ": " << errors.front();
        } else {
            ASSERT_FALSE(errors.empty()) << c.request.name;
            EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();
            // Every expected report in the table is fatal.
            EXPECT_NE(errors.front().find("(fatal)"), std::string::npos) << errors.front();
        }
    }
    // A name never loaded is fatal unless switched off.
    errors.clear();
    // HeldPicture never reads a file; a name absent from the cache is reported as fatal, using the
    // upper-cased name.
    EXPECT_EQ(assets.HeldPicture("nothing"), nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{"Image 'NOTHING' was Not found in the ImageBank (fatal)"});
    errors.clear();
    // With FatalWhenMissing off, a lookup miss gives nullptr and no report.
    assets.FatalWhenMissing = false;
    EXPECT_EQ(assets.HeldSound("nothing"), nullptr);
    EXPECT_TRUE(errors.empty());
}

TEST_F(AssetsTest, WhatAScreenLoadedLeavesWhenItEndsAndSharedAssetsStay) {
    std::shared_ptr<TGameImage> gems;
    {
        // Loads made while a SharedLoads object lives survive EndScreen; the scope closes at the
        // brace.
        TAssets::SharedLoads shared(assets);
        gems = assets.Picture(TAssetRequest::Picture("gems"));
    }
    auto go = assets.Picture(TAssetRequest::Localised("go"));
    auto click = assets.Sound(TAssetRequest::Sound("click"));
    // Asked again while shared loads are open, a screen's asset becomes shared.
    std::shared_ptr<TGameImage> ok = assets.Picture(TAssetRequest::Picture("ok").From(ResourceKind::Menu));
    {
        TAssets::SharedLoads shared(assets);
        // Asking again inside a shared scope returns the held object without a read and makes it
        // shared.
        EXPECT_EQ(assets.Picture(TAssetRequest::Picture("ok").From(ResourceKind::Menu)), ok);
    }
    EXPECT_EQ(assets.FilesRead(), 4u);
    // gems, go, click and ok: four files read, four held.
    EXPECT_EQ(assets.Held(), 4u);

    // EndScreen drops the screen's assets, go and click; gems and ok, both loaded under
    // SharedLoads, remain.
    assets.EndScreen();
    EXPECT_EQ(assets.Held(), 2u);
    EXPECT_TRUE(assets.Holds("gems"));
    EXPECT_TRUE(assets.Holds("ok"));
    EXPECT_FALSE(assets.Holds("go"));
    EXPECT_FALSE(assets.Holds("click"));
    // What the screen still holds lives on; asked for again, it is read afresh.
    EXPECT_TRUE(go->image);
    // go is read afresh, taking the read count from 4 to 5, while gems is still a hit.
    EXPECT_NE(assets.Picture(TAssetRequest::Localised("go")), go);
    EXPECT_EQ(assets.Picture(TAssetRequest::Picture("gems")), gems);
    EXPECT_EQ(assets.FilesRead(), 5u);
}

TEST_F(AssetsTest, ThePlanGivesTheLoadingBarOneStepPerAssetAndKeepsThemForTheRun) {
    // Plan records requests without reading; a repeated request is merged, giving the loading bar
    // one step per distinct asset.
    assets.Plan(TAssetRequest::Strip("gems", 50, 50, 2, 0));
    assets.Plan(TAssetRequest::Localised("go"));
    assets.Plan(TAssetRequest::Sound("click"));
    assets.Plan(TAssetRequest::Localised("go"));  // asked twice, loaded once
    ASSERT_EQ(assets.Planned(), 3u);
    // Only picture files are listed, in planned order; the sound is left out.
    EXPECT_EQ(assets.PlannedPictureFiles(),
              (std::vector<std::string>{root + "Data/graphics/gems.png", root + "Data/graphics/Localised/go.png"}));
    EXPECT_EQ(assets.Held(), 0u);  // nothing read before its step

    // Each step reads one asset: three steps, three reads.
    for (std::size_t step = 0; step < assets.Planned(); ++step) assets.LoadPlanned(step);
    EXPECT_EQ(assets.FilesRead(), 3u);
    assets.EndScreen();
    // Planned assets stay past EndScreen for the rest of the run.
    EXPECT_EQ(assets.Held(), 3u);
    // What is held is the two-frame strip the plan asked for.
    EXPECT_EQ(assets.HeldPicture("gems")->FrameCount(), 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(AssetsTest, DecorationThatCannotBeReadIsLeftOutAndLoggedOncePerFile) {
    const std::string log = root + "log/";
    fs::create_directories(log);
    SetErrorLogFolder(log);
    fs::create_directories(root + "Data/graphics");
    // spark.png holds text, so the file exists but cannot be decoded.
    std::ofstream(root + "Data/graphics/spark.png") << "not a picture";
    // Data/sound already exists from SetUp, so this file is created.
    std::ofstream(root + "Data/sound/pop.wav") << "not a sound";
    const TAssetRequest cases[] = {
        TAssetRequest::Picture("spark").AsDecoration(),        // damaged
        TAssetRequest::Strip("spark", 8, 8, 2, 1).AsDecoration(),
        TAssetRequest::Picture("nothing").AsDecoration(),      // missing
        TAssetRequest::Sound("pop"),
        TAssetRequest::Sound("nothing"),
    };
    // The second round must add no log lines; the plain and strip requests for spark.png also
    // share one line.
    for (int round = 0; round < 2; ++round)
        for (const auto& request : cases) {
            if (request.kind == AssetKind::Sound) EXPECT_EQ(assets.Sound(request), nullptr) << request.name;
            else EXPECT_EQ(assets.Picture(request), nullptr) << request.name;
        }
    SetErrorLogFolder("");
    EXPECT_TRUE(errors.empty()) << errors.front();
    // Nothing that failed is held.
    EXPECT_EQ(assets.Held(), 0u);

    std::ifstream in(log + "ErrorLog.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.find("Error loading") != std::string::npos) lines.push_back(line);
    // One line per file, in the order first met, ending with how the game carries on without it.
    const std::vector<std::string> expected = {
        root + "Data/graphics/spark.png: drawn without it", root + "Data/graphics/nothing.png: drawn without it",
        root + "Data/sound/pop.wav: played as silence", root + "Data/sound/nothing.wav: played as silence"};
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find(expected[i]), std::string::npos) << lines[i];

    // Decoration that is there loads as any picture does.
    const auto go = assets.Picture(TAssetRequest::Localised("go").AsDecoration());
    ASSERT_TRUE(go && go->image);
    // Held under the upper-cased base name, like any picture.
    EXPECT_EQ(go->name, "GO");
    EXPECT_EQ(go->w, 33);
    EXPECT_EQ(assets.HeldPicture("go"), go);
}
