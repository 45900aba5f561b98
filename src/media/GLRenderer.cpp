#include "media/GLRenderer.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "media/DisplayLayout.h"
#include "media/Graphics.h"
#include "media/Image.h"
#include "media/TextureHandle.h"

namespace media {
namespace {

int nextGeneration = 1;

constexpr const char* kVertexShader = R"(#version 120
attribute vec2 a_pos;
attribute vec2 a_uv;
attribute vec4 a_col;
uniform vec2 u_scale;
varying vec2 v_uv;
varying vec4 v_col;
void main() {
    gl_Position = vec4(a_pos.x * u_scale.x - 1.0, 1.0 - a_pos.y * u_scale.y, 0.0, 1.0);
    v_uv = a_uv;
    v_col = a_col;
}
)";

// Two fragment shaders: the mask blend's alpha test needs `discard`, and a shader that may
// discard keeps a software renderer off its fast paths for opaque and blended spans, so
// every other blend mode draws with the plain one.
constexpr const char* kFragmentShader = R"(#version 120
uniform sampler2D u_tex;
varying vec2 v_uv;
varying vec4 v_col;
void main() {
    gl_FragColor = texture2D(u_tex, v_uv) * v_col;
}
)";

constexpr const char* kMaskFragmentShader = R"(#version 120
uniform sampler2D u_tex;
varying vec2 v_uv;
varying vec4 v_col;
void main() {
    vec4 c = texture2D(u_tex, v_uv) * v_col;
    if (c.a <= 0.5) discard;
    gl_FragColor = c;
}
)";

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        SDL_Log("shader: %s", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<GLRenderer> GLRenderer::Open(int width, int height, bool fullScreen,
                                             const std::string& title, int windowW, int windowH) {
    if (width <= 0 || height <= 0) return nullptr;
    if (windowW <= 0 || windowH <= 0) {
        windowW = width;
        windowH = height;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    std::unique_ptr<GLRenderer> r(new GLRenderer());
    r->displayW_ = width;
    r->displayH_ = height;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    // The window stays hidden while the context and shaders are made (a software renderer
    // takes a few hundred milliseconds there), so it appears ready to draw, not black.
    // Any size the player gives the window keeps the game's shape, drawn at the display's
    // own pixel size (sharp on a HiDPI display too).
    Uint32 windowFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullScreen) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    r->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  windowW, windowH, windowFlags);
    if (!r->window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(r->window_, MIN_WINDOW_W, MIN_WINDOW_H);
    r->context_ = SDL_GL_CreateContext(r->window_);
    if (!r->context_ || !r->Init()) return nullptr;  // the destructor closes what was made
    SDL_ShowWindow(r->window_);
    return r;
}

GLRenderer::~GLRenderer() {
    // After SDL_Quit the window system has already taken the window and context down.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (context_) {
        if (program_) glDeleteProgram(program_);
        if (maskProgram_) glDeleteProgram(maskProgram_);
        if (vbo_) glDeleteBuffers(1, &vbo_);
        if (ibo_) glDeleteBuffers(1, &ibo_);
        if (white_) glDeleteTextures(1, &white_);
        SDL_GL_DeleteContext(context_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

unsigned GLRenderer::Link(const char* fragmentSource, int& uScale) {
    const GLuint vs = Compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glBindAttribLocation(program, 0, "a_pos");
    glBindAttribLocation(program, 1, "a_uv");
    glBindAttribLocation(program, 2, "a_col");
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        glDeleteProgram(program);
        return 0;
    }
    glUseProgram(program);
    uScale = glGetUniformLocation(program, "u_scale");
    glUniform1i(glGetUniformLocation(program, "u_tex"), 0);
    return program;
}

bool GLRenderer::Init() {
    if (epoxy_gl_version() < 20) return false;
    generation_ = nextGeneration++;
    SDL_GL_GetDrawableSize(window_, &drawableW_, &drawableH_);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);

    program_ = Link(kFragmentShader, uScale_);
    maskProgram_ = Link(kMaskFragmentShader, uMaskScale_);
    if (!program_ || !maskProgram_) return false;
    glUseProgram(program_);
    currentProgram_ = program_;

    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    // Sized once for a full batch; each draw call streams into the start of the buffers.
    glBufferData(GL_ARRAY_BUFFER, SpriteBatch::kMaxVertices * sizeof(Vertex), nullptr, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, SpriteBatch::kMaxIndices * sizeof(std::uint16_t), nullptr,
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, r)));

    const std::uint32_t white = 0xFFFFFFFFu;
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &white);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    Layout();
    SetProjection(static_cast<float>(displayW_), static_cast<float>(displayH_), displayW_, displayH_);
    SetClip(0, 0, displayW_, displayH_);
    ApplyBlend(MASKBLEND);
    return glGetError() == GL_NO_ERROR;
}

int GLRenderer::RefreshHertz() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void GLRenderer::ApplyBlend(int blend) {
    if (blend == currentBlend_) return;
    currentBlend_ = blend;
    const unsigned program = blend == MASKBLEND ? maskProgram_ : program_;
    if (program != currentProgram_) {
        glUseProgram(program);
        currentProgram_ = program;
    }
    switch (blend) {
    case MASKBLEND:
        glDisable(GL_BLEND);
        break;
    case ALPHABLEND:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case LIGHTBLEND:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    case SHADEBLEND:
        glEnable(GL_BLEND);
        glBlendFunc(GL_DST_COLOR, GL_ZERO);
        break;
    case DOUBLESHADEBLEND:
        glEnable(GL_BLEND);
        glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR);
        break;
    default:  // solid, and any unknown value
        glDisable(GL_BLEND);
        break;
    }
}

void GLRenderer::Submit(const TextureHandle* texture, int blend, const Vertex* vertices,
                        int vertexCount, const std::uint16_t* indices, int indexCount) {
    ledger_.Draw(state_, texture && texture->glName ? texture->glName : white_, blend, vertices, vertexCount, indices,
                 indexCount);
}

void GLRenderer::ApplyState(const FrameLedger::State& state) {
    if (appliedKnown_ && state == applied_) return;
    if (!appliedKnown_ || state.scaleX != applied_.scaleX || state.scaleY != applied_.scaleY) {
        glUseProgram(maskProgram_);
        glUniform2f(uMaskScale_, state.scaleX, state.scaleY);
        glUseProgram(program_);
        glUniform2f(uScale_, state.scaleX, state.scaleY);
        if (currentProgram_ != program_) glUseProgram(currentProgram_);
    }
    glScissor(state.scissor[0], state.scissor[1], state.scissor[2], state.scissor[3]);
    applied_ = state;
    appliedKnown_ = true;
}

void GLRenderer::RunDraw(const FrameLedger::State& state, unsigned texture, int blend, const Vertex* vertices,
                         int vertexCount, const std::uint16_t* indices, int indexCount) {
    ApplyState(state);
    ApplyBlend(blend);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBufferSubData(GL_ARRAY_BUFFER, 0, vertexCount * sizeof(Vertex), vertices);
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, indexCount * sizeof(std::uint16_t), indices);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
}

void GLRenderer::RunClear(const FrameLedger::State& state, int r, int g, int b) {
    ApplyState(state);
    glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GLRenderer::SetProjection(float virtualWidth, float virtualHeight, int displayWidth,
                               int displayHeight) {
    displayW_ = displayWidth;
    displayH_ = displayHeight;
    state_.scaleX = 2.0f / virtualWidth;
    state_.scaleY = 2.0f / virtualHeight;
}

void GLRenderer::Layout() {
    // The display keeps its shape: scaled as large as the drawable allows and centred,
    // with black bars on the remaining sides (a resized window, desktop full screen).
    const TDisplayLayout layout = FitDisplay(displayW_, displayH_, drawableW_, drawableH_);
    outW_ = layout.w;
    outH_ = layout.h;
    outX_ = layout.x;
    outY_ = layout.y;
    glViewport(outX_, outY_, outW_, outH_);
}

void GLRenderer::ToWindow(int& x, int& y, int& w, int& h) const {
    // Display pixels to drawable pixels, then to GL's bottom-left origin.
    const double sx = static_cast<double>(outW_) / displayW_;
    const double sy = static_cast<double>(outH_) / displayH_;
    const int x0 = static_cast<int>(x * sx), x1 = static_cast<int>((x + w) * sx);
    const int y0 = static_cast<int>(y * sy), y1 = static_cast<int>((y + h) * sy);
    x = outX_ + x0;
    w = std::max(0, x1 - x0);
    h = std::max(0, y1 - y0);
    y = outY_ + outH_ - y1;
}

void GLRenderer::WindowToDisplay(int& x, int& y) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (ww <= 0 || wh <= 0) return;
    TDisplayLayout layout;
    layout.x = outX_;
    layout.y = drawableH_ - outY_ - outH_;  // GL counts from the bottom, the window from the top
    layout.w = outW_;
    layout.h = outH_;
    WindowToLogical(layout, displayW_, displayH_, ww, wh, drawableW_, drawableH_, x, y);
}

void GLRenderer::ClearBars() {
    if (outW_ == drawableW_ && outH_ == drawableH_) return;
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    const auto clear = [](int x, int y, int w, int h) {
        if (w <= 0 || h <= 0) return;
        glScissor(x, y, w, h);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    clear(0, 0, outX_, drawableH_);                                              // left
    clear(outX_ + outW_, 0, drawableW_ - outX_ - outW_, drawableH_);             // right
    clear(0, 0, drawableW_, outY_);                                              // bottom
    clear(0, outY_ + outH_, drawableW_, drawableH_ - outY_ - outH_);             // top
    appliedKnown_ = false;  // the scissor moved
}

void GLRenderer::SetClip(int x, int y, int w, int h) {
    clip_[0] = x;
    clip_[1] = y;
    clip_[2] = w;
    clip_[3] = h;
    ToWindow(x, y, w, h);
    state_.scissor[0] = x;
    state_.scissor[1] = y;
    state_.scissor[2] = w;
    state_.scissor[3] = h;
}

void GLRenderer::SyncDrawableSize() {
    // The window system may resize the window after it was made (desktop full screen,
    // a window manager's rules): follow it so the frame keeps covering the window.
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    if (w <= 0 || h <= 0 || (w == drawableW_ && h == drawableH_)) return;
    ledger_.Commit(*this);  // what was held so far lands where it was meant to
    ledger_.Invalidate();
    drawableW_ = w;
    drawableH_ = h;
    Layout();
    SetClip(clip_[0], clip_[1], clip_[2], clip_[3]);
}

void GLRenderer::Clear(int r, int g, int b) { ledger_.Clear(state_, r, g, b); }

void GLRenderer::Upload(TextureHandle& texture, const TImage& image) {
    // Draws held back may use the texture as it was; the picture on screen may show it.
    ledger_.Commit(*this);
    ledger_.Invalidate();
    const int w = texture.width, h = texture.height;
    const bool create = texture.glName == 0 || texture.contextGeneration != generation_;
    if (create) {
        glGenTextures(1, &texture.glName);
        texture.contextGeneration = generation_;
    }
    glBindTexture(GL_TEXTURE_2D, texture.glName);
    if (create) {
        const GLint mag = texture.filtered ? GL_LINEAR : GL_NEAREST;
        GLint min = mag;
        if (texture.mipmapped) min = texture.filtered ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    // Each frame goes straight from its pixmap, then a one-texel border copied from its own
    // edge so that filtering never reaches a neighbour. No texture-sized copy is made: the
    // renderer keeps its own, and a third one would only raise the peak while pictures load.
    for (int f = 0; f < image.FrameCount() && f < static_cast<int>(texture.frames.size()); ++f) {
        const TPixmap& pm = image.pixmaps[f];
        if (pm.format != PixelFormat::RGBA8 || pm.Empty()) continue;
        const FrameRect& fr = texture.frames[f];
        const int fw = std::min(pm.width, image.width), fh = std::min(pm.height, image.height);
        if (fr.x < 1 || fr.y < 1 || fr.x + fw + 1 > w || fr.y + fh + 1 > h) continue;
        glPixelStorei(GL_UNPACK_ROW_LENGTH, pm.pitch / 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, fr.x, fr.y, fw, fh, GL_RGBA, GL_UNSIGNED_BYTE, pm.pixels.data());
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        UploadFrameBorder(fr.x, fr.y, fw, fh, pm);
    }
    if (texture.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void GLRenderer::UploadFrameBorder(int x, int y, int fw, int fh, const TPixmap& pm) {
    const auto pixel = [&pm](int px, int py) {
        return pm.pixels.data() + static_cast<std::size_t>(py) * pm.pitch + static_cast<std::size_t>(px) * 4;
    };
    // The rows above and below, corners included.
    border_.resize(static_cast<std::size_t>(std::max(fw + 2, fh)) * 4);
    for (const int sy : {0, fh - 1}) {
        std::memcpy(border_.data(), pixel(0, sy), 4);
        std::memcpy(border_.data() + 4, pixel(0, sy), static_cast<std::size_t>(fw) * 4);
        std::memcpy(border_.data() + static_cast<std::size_t>(fw + 1) * 4, pixel(fw - 1, sy), 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x - 1, sy == 0 ? y - 1 : y + fh, fw + 2, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                        border_.data());
    }
    // The columns left and right.
    for (const int sx : {0, fw - 1}) {
        for (int row = 0; row < fh; ++row) std::memcpy(border_.data() + static_cast<std::size_t>(row) * 4, pixel(sx, row), 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, sx == 0 ? x - 1 : x + fw, y, 1, fh, GL_RGBA, GL_UNSIGNED_BYTE,
                        border_.data());
    }
}

void GLRenderer::DeleteTexture(unsigned name) {
    // Images may be released at exit, after the context is gone.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_GL_GetCurrentContext() != context_) return;
    ledger_.Commit(*this);  // draws held back may use it
    const GLuint n = name;
    glDeleteTextures(1, &n);
}

void GLRenderer::ReadPixels(int x, int y, int w, int h, TPixmap& out) {
    int wx = x, wy = y, ww = w, wh = h;
    ToWindow(wx, wy, ww, wh);
    out = TPixmap::Create(ww, wh, PixelFormat::RGBA8);
    if (ww <= 0 || wh <= 0) return;
    ledger_.Commit(*this);
    glReadBuffer(GL_BACK);
    glReadPixels(wx, wy, ww, wh, GL_RGBA, GL_UNSIGNED_BYTE, out.pixels.data());
    out.FlipVertically();  // GL rows start at the bottom
}

void GLRenderer::FinishDrawing() {
    std::uint8_t pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
}

bool GLRenderer::Swap(int interval) {
    if (interval != swapInterval_) {
        swapInterval_ = interval;
        swapIntervalOk_ = SDL_GL_SetSwapInterval(interval) == 0;
    }
    ClearBars();
    SDL_GL_SwapWindow(window_);
    SyncDrawableSize();
    return swapIntervalOk_;
}

}  // namespace media
