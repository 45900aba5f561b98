#pragma once
#include <benchmark/benchmark.h>

#include "media/Graphics.h"
#include "media/Platform.h"

// Opens a display of the given back-end for one benchmark case and closes it after.
// The real back-end needs an X server (DISPLAY); without one the case is skipped.
class BenchmarkDisplay {
public:
    BenchmarkDisplay(benchmark::State& state, MediaBackend backend, int width = 800, int height = 600) {
        if (!MediaInit(backend) || !Graphics(width, height, 0, 0)) {
            state.SkipWithError("cannot open the display (is DISPLAY set?)");
            return;
        }
        open_ = true;
    }
    ~BenchmarkDisplay() {
        EndGraphics();
        MediaShutdown();
    }
    bool Open() const { return open_; }

private:
    bool open_ = false;
};
