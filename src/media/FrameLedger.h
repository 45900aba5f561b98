#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "media/SpriteBatch.h"

namespace media {

// What one frame asks of the display, held back until the frame ends: its clears and draw
// calls, each with the state it runs under. A frame identical to the one on screen is then
// neither drawn nor presented. A software renderer fills every pixel of a frame on the
// processor, and a screen at rest would otherwise pay that sixty times a second for the
// same picture. Commands run in the order and under the state they were given, so a frame
// that is drawn comes out as it did when every call went to the display at once.
class FrameLedger {
public:
    // The state a command runs under: the scissor rectangle (window pixels, bottom-left
    // origin) and the projection's scale.
    struct State {
        int scissor[4] = {0, 0, 0, 0};
        float scaleX = 0.0f, scaleY = 0.0f;
        bool operator==(const State&) const = default;
    };
    enum class Kind : int { Clear, Draw };
    struct Command {
        Kind kind = Kind::Draw;
        State state;
        unsigned texture = 0;  // texture name of a draw
        int value = 0;         // a draw's blend mode, a clear's packed colour
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool operator==(const Command&) const = default;
    };
    // Carries commands out on the display.
    class Executor {
    public:
        virtual ~Executor() = default;
        virtual void RunClear(const State& state, int r, int g, int b) = 0;
        virtual void RunDraw(const State& state, unsigned texture, int blend, const Vertex* vertices,
                             int vertexCount, const std::uint16_t* indices, int indexCount) = 0;
    };

    FrameLedger();
    void Clear(const State& state, int r, int g, int b);
    void Draw(const State& state, unsigned texture, int blend, const Vertex* vertices, int vertexCount,
              const std::uint16_t* indices, int indexCount);
    // Runs the commands held so far; called before anything they use changes (a texture's
    // pixels, the window's size) or is read (the back buffer). A frame that ran any command
    // early is presented.
    void Commit(Executor& executor);
    // The screen no longer shows the last presented frame as it was drawn (the window was
    // exposed or resized, a texture changed): the next frame is presented whatever it holds.
    void Invalidate() { invalid_ = true; }
    // Ends the frame: true when it is to be presented (its commands have then all run),
    // false when the screen already shows it (its commands are dropped).
    bool End(Executor& executor);

private:
    struct Frame {
        std::vector<Command> commands;
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
        void Reset();
        bool SameAs(const Frame& other) const;
    };
    void Run(Executor& executor, std::size_t from);

    Frame pending_, shown_;
    std::size_t committed_ = 0;  // commands of the pending frame that have run
    bool invalid_ = true;        // nothing presented yet
};

}  // namespace media
