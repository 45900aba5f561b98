#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "media/FrameLedger.h"
#include "media/SpriteBatch.h"

struct SDL_Window;
struct TImage;
class TPixmap;

namespace media {

class TextureHandle;

// The SDL window with its OpenGL context (GL 2.1 / GLSL 1.20, which Mesa's software
// renderer runs), one shader for every blend mode, and streamed vertex buffers. A frame's
// clears and draws are held in a ledger until it ends, and a frame the screen already shows
// is neither drawn nor presented again.
class GLRenderer final : public BatchSink, private FrameLedger::Executor {
public:
    static constexpr int MIN_WINDOW_W = 320, MIN_WINDOW_H = 240;
    // A display of width x height in a window of windowW x windowH (0: the display's size).
    // Null when the window or context cannot be made.
    static std::unique_ptr<GLRenderer> Open(int width, int height, bool fullScreen, const std::string& title,
                                            int windowW = 0, int windowH = 0);
    ~GLRenderer() override;

    SDL_Window* Window() const { return window_; }
    int Generation() const { return generation_; }
    int DrawableWidth() const { return drawableW_; }
    int DrawableHeight() const { return drawableH_; }
    int MaxTextureSize() const { return maxTextureSize_; }
    int RefreshHertz() const;

    void Submit(const TextureHandle* texture, int blend, const Vertex* vertices, int vertexCount,
                const std::uint16_t* indices, int indexCount) override;

    // The virtual screen that covers the whole back buffer, and the display size.
    void SetProjection(float virtualWidth, float virtualHeight, int displayWidth, int displayHeight);
    // Clip rectangle in display pixels, top-left origin.
    void SetClip(int x, int y, int w, int h);
    void Clear(int r, int g, int b);
    // Sends the frames of `image` into `texture`, creating the GL texture when needed.
    void Upload(TextureHandle& texture, const TImage& image);
    void DeleteTexture(unsigned name);
    // Reads display pixels into an RGBA8 pixmap, top row first.
    void ReadPixels(int x, int y, int w, int h, TPixmap& out);
    // A position in window coordinates to display pixels; one in a border reads as the
    // nearest edge of the display.
    void WindowToDisplay(int& x, int& y) const;
    // Ends the frame: true when it has been drawn and is to be presented, false when the
    // screen already shows it.
    bool EndFrame() { return ledger_.End(*this); }
    // The screen lost the last presented picture (exposed): the next frame is presented.
    void ScreenLost() { ledger_.Invalidate(); }
    // Waits until the drawn frame is finished (a read of one pixel).
    void FinishDrawing();
    // Presents the frame; returns false when the swap interval could not be set.
    bool Swap(int interval);
    // Follows the window's drawable when the window system resized it.
    void SyncDrawableSize();

private:
    // Writes the one-texel border around a frame at (x, y) of the bound texture.
    void UploadFrameBorder(int x, int y, int frameWidth, int frameHeight, const TPixmap& pixmap);
    GLRenderer() = default;
    bool Init();
    // Compiles and links the vertex shader with `fragmentSource`; 0 on failure.
    unsigned Link(const char* fragmentSource, int& uScale);
    void ApplyBlend(int blend);
    // Brings the GL scissor and projection to `state`.
    void ApplyState(const FrameLedger::State& state);
    void RunClear(const FrameLedger::State& state, int r, int g, int b) override;
    void RunDraw(const FrameLedger::State& state, unsigned texture, int blend, const Vertex* vertices,
                 int vertexCount, const std::uint16_t* indices, int indexCount) override;
    void ToWindow(int& x, int& y, int& w, int& h) const;
    void Layout();
    void ClearBars();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int generation_ = 0;
    int displayW_ = 0, displayH_ = 0;
    int drawableW_ = 0, drawableH_ = 0;
    int clip_[4] = {0, 0, 0, 0};  // display pixels
    int outX_ = 0, outY_ = 0, outW_ = 1, outH_ = 1;  // where the display lands in the drawable
    int maxTextureSize_ = 2048;
    unsigned program_ = 0, maskProgram_ = 0, currentProgram_ = 0, vbo_ = 0, ibo_ = 0, white_ = 0;
    int uScale_ = -1, uMaskScale_ = -1;
    int currentBlend_ = -1;
    int swapInterval_ = -2;
    bool swapIntervalOk_ = true;
    FrameLedger ledger_;
    FrameLedger::State state_;    // what commands recorded now run under
    FrameLedger::State applied_;  // what GL has
    bool appliedKnown_ = false;
    std::vector<std::uint8_t> border_;  // one frame's edge row or column while uploading
};

}  // namespace media
