/*
 * Records one frame's clears and draws into the pending frame, copying each draw's vertices and
 * indices into the frame's own arrays, and replays them through an Executor only when needed.
 * Commit runs what has been recorded so far and remembers how far it got, so End runs only the
 * rest. End compares the pending frame with the last presented one and runs and presents it only
 * if something differs, a command already ran or the screen was invalidated; the two frames then
 * trade places, so each keeps its grown buffers.
 */
#include "media/FrameLedger.h"

#include <cstring>
#include <utility>

namespace media {
namespace {
// Room for a busy screen's frame, so that steady drawing never grows the buffers.
constexpr std::size_t kReservedVertices = 16384;
constexpr std::size_t kReservedCommands = 512;
}  // namespace

FrameLedger::FrameLedger() {
    for (Frame* frame : {&pending_, &shown_}) {
        frame->commands.reserve(kReservedCommands);
        frame->vertices.reserve(kReservedVertices);
        // Six indices for every four vertices, two triangles per quad: 16384 / 4 * 6 = 24576.
        frame->indices.reserve(kReservedVertices / 4 * 6);
    }
}

void FrameLedger::Frame::Reset() {
    commands.clear();
    vertices.clear();
    indices.clear();
}

bool FrameLedger::Frame::SameAs(const Frame& other) const {
    // Vertices and indices are plain numbers: equal bytes draw equal pixels.
    return commands == other.commands && vertices.size() == other.vertices.size() &&
           indices.size() == other.indices.size() &&
           (vertices.empty() ||
            std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0) &&
           (indices.empty() ||
            std::memcmp(indices.data(), other.indices.data(), indices.size() * sizeof(std::uint16_t)) == 0);
}

void FrameLedger::Clear(const State& state, int r, int g, int b) {
    Command& c = pending_.commands.emplace_back();
    c.kind = Kind::Clear;
    c.state = state;
    // One byte per channel, red lowest: r=1, g=2, b=3 packs to 0x030201, which Run unpacks with
    // shifts and masks.
    c.value = r | (g << 8) | (b << 16);
}

void FrameLedger::Draw(const State& state, unsigned texture, int blend, const Vertex* vertices, int vertexCount,
                       const std::uint16_t* indices, int indexCount) {
    Command& c = pending_.commands.emplace_back();
    c.kind = Kind::Draw;
    c.state = state;
    c.texture = texture;
    c.value = blend;
    // Offsets into the frame's shared arrays rather than pointers, so they stay valid when the
    // vectors reallocate as later draws append.
    c.firstVertex = static_cast<int>(pending_.vertices.size());
    c.vertexCount = vertexCount;
    c.firstIndex = static_cast<int>(pending_.indices.size());
    c.indexCount = indexCount;
    pending_.vertices.insert(pending_.vertices.end(), vertices, vertices + vertexCount);
    pending_.indices.insert(pending_.indices.end(), indices, indices + indexCount);
}

void FrameLedger::Run(Executor& executor, std::size_t from) {
    for (std::size_t i = from; i < pending_.commands.size(); ++i) {
        const Command& c = pending_.commands[i];
        if (c.kind == Kind::Clear)
            executor.RunClear(c.state, c.value & 0xFF, (c.value >> 8) & 0xFF, (c.value >> 16) & 0xFF);
        else
            executor.RunDraw(c.state, c.texture, c.value, pending_.vertices.data() + c.firstVertex, c.vertexCount,
                             pending_.indices.data() + c.firstIndex, c.indexCount);
    }
    // Later Commit or End calls start here, so no command runs twice.
    committed_ = pending_.commands.size();
}

void FrameLedger::Commit(Executor& executor) { Run(executor, committed_); }

bool FrameLedger::End(Executor& executor) {
    // A committed command has already changed the back buffer, so that frame must be presented
    // even if its contents equal the shown one.
    const bool present = invalid_ || committed_ > 0 || !pending_.SameAs(shown_);
    if (present) {
        Run(executor, committed_);
        // The frame just drawn becomes the one the next frame is compared with; pending_ receives
        // the old buffers and is emptied below.
        std::swap(pending_, shown_);
        invalid_ = false;
    }
    pending_.Reset();
    committed_ = 0;
    return present;
}

}  // namespace media
