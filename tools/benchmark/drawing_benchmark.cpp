// Frame submission cost: 2,000 rotated, scaled, alpha-blended sprites from one animation
// strip plus 200 glyphs of text, through the GL back-end and through the headless one.
#include <cmath>
#include <memory>
#include <string>

#include "AllocationCounter.h"
#include "BenchmarkDisplay.h"
#include "media/Files.h"

namespace {

// Sprites drawn per frame, each with its own rotation, scale, alpha and colour.
constexpr int kSprites = 2000;
// Animation frames in the strip; sprite i uses frame i % 16.
constexpr int kFrames = 16;

TPixmap SpriteStrip() {
    // Sixteen 64 by 64 frames side by side make a strip 1024 by 64.
    TPixmap strip = TPixmap::Create(64 * kFrames, 64);
    for (int f = 0; f < kFrames; ++f)
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const float dx = x - 31.5f, dy = y - 31.5f;
                // Keeps a disc of radius 31 around the frame's centre; the corner pixels are left
                // as Create made them.
                if (dx * dx + dy * dy > 31.0f * 31.0f) continue;
                // Top byte 0xFF, then f × 15, x × 4 and y × 4 in the next three bytes. The largest
                // values, 225, 252 and 252, each fit in a byte, so no field spills into its
                // neighbour.
                strip.WritePixel(f * 64 + x, y, 0xFF000000u | (f * 15u << 16) | (x * 4u << 8) | (y * 4u));
            }
    return strip;
}

struct Scene {
    std::shared_ptr<TImage> strip;
    std::shared_ptr<TImageFont> font;
    // Five lines of 40 characters: 200 glyphs.
    std::string lines[5] = {"Score 0012345  Level 07  Time 03:25.50 ", "Swap two gems to line up three or more!",
                            "Bricks left: 27   Wuzzets freed: 4 of 9", "The quick brown fox jumps over the dog.",
                            "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklm"};

    Scene() {
        // Cuts the strip into 16 frames of 64 by 64, starting at frame 0.
        strip = LoadAnimImage(SpriteStrip(), 64, 64, 0, kFrames, FILTEREDIMAGE);
        MidHandleImage(strip);
        const std::string fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        // The font is loaded only where that file exists; otherwise font stays empty.
        if (FileType(fontFile) == FILETYPE_FILE) font = LoadImageFont(fontFile, 20);
        PrecacheImage(strip);
    }

    void DrawFrame(int tick) {
        Cls();
        SetBlend(ALPHABLEND);
        for (int i = 0; i < kSprites; ++i) {
            // Angles step by 7 degrees per sprite and turn one degree per tick. The x scale cycles
            // from 0.5 to 0.9 and the y scale from 0.5 to 0.7.
            SetTransform(static_cast<float>((i * 7 + tick) % 360), 0.5f + (i % 5) * 0.1f, 0.5f + (i % 3) * 0.1f);
            SetAlpha(0.3f + (i % 7) * 0.1f);
            SetColor(255, 128 + i % 128, 255);
            // Multiplying by 37 and 53 scatters the positions across 800 by 600.
            DrawImage(strip, static_cast<float>((i * 37) % 800), static_cast<float>((i * 53) % 600), i % kFrames);
        }
        // Resets transform, alpha and colour so that the text is drawn unrotated, opaque and
        // white.
        SetTransform(0, 1, 1);
        SetAlpha(1);
        SetColor(255, 255, 255);
        SetImageFont(font);
        for (int l = 0; l < 5; ++l) DrawText(lines[l], 10, 10 + l * 24.0f);
    }
};

void RunFrames(benchmark::State& state, MediaBackend backend) {
    BenchmarkDisplay display(state, backend);
    if (!display.Open()) return;
    Scene scene;
    int tick = 0;
    scene.DrawFrame(tick);  // glyphs rendered and textures sent before timing
    Flip(0);
    // The count starts after the warm-up frame, so first-use allocations are left out.
    const std::uint64_t allocationsBefore = AllocationCount();
    for (auto _ : state) {
        scene.DrawFrame(++tick);
        Flip(0);
    }
    // Allocations during the timed frames, divided by the number of frames.
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - allocationsBefore) / static_cast<double>(state.iterations());
    // Draw-call and quad counts come from the last frame only.
    const RenderStats stats = LastFrameStats();
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["quads"] = stats.quads;
    // kIsRate divides the iteration count by the elapsed time, giving frames per second.
    state.counters["frames_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                        benchmark::Counter::kIsRate);
}

void BM_SpritesAndText_GL(benchmark::State& state) { RunFrames(state, MediaBackend::Real); }
void BM_SpritesAndText_Headless(benchmark::State& state) { RunFrames(state, MediaBackend::Headless); }

}  // namespace

// Main-thread CPU time: what the game pays to submit a frame.
BENCHMARK(BM_SpritesAndText_GL)->Unit(benchmark::kMillisecond)->UseRealTime();
// CPU time of every thread, which includes Mesa's software rasteriser when there is no GPU.
BENCHMARK(BM_SpritesAndText_GL)->Name("BM_SpritesAndText_GL_AllThreads")->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()->UseRealTime();
// Headless runs keep the library's default measure, the CPU time of the main thread.
BENCHMARK(BM_SpritesAndText_Headless)->Unit(benchmark::kMillisecond);
