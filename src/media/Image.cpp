/*
 * Builds TImage objects from decoded pixmaps or files, cutting animation strips into equal cells,
 * and manages when an image's CPU-side pixels may be dropped and read back from the file. NewImage
 * stamps each new image with the mask colour and auto-mid-handle setting in force at that moment.
 * PrepareFrame converts every frame to RGBA8 and masks it. Images loaded from a file record their
 * source, so ReleasePixels can empty the frames and RestorePixels can cut them again from that
 * file. LockImage goes through KeepPixels, which restores the pixels and clears the path, so a
 * locked image is never released again.
 */
#include <algorithm>
#include <utility>

#include "media/Graphics.h"
#include "media/GraphicsInternal.h"
#include "media/ImageCodec.h"

namespace {

// Layer-wide defaults for images loaded from now on.
int maskRed = 0, maskGreen = 0, maskBlue = 0;
bool autoMidHandle = false;

// Images loaded with flags -1 are masked and filtered.
constexpr int kDefaultFlags = MASKEDIMAGE | FILTEREDIMAGE;

// Only -1 selects the defaults; any other value, 0 included, is used exactly as given.
int EffectiveFlags(int flags) { return flags == -1 ? kDefaultFlags : flags; }

// Reads alpha at byte 3 of each 4-byte pixel, so it expects RGBA8, and steps rows by pitch rather
// than width * 4. A pixmap of zero size counts as opaque.
bool FullyOpaque(const TPixmap& pixmap) {
    for (int y = 0; y < pixmap.height; ++y) {
        const std::uint8_t* row = pixmap.pixels.data() + static_cast<std::size_t>(y) * pixmap.pitch;
        for (int x = 0; x < pixmap.width; ++x)
            if (row[x * 4 + 3] != 255) return false;
    }
    return true;
}

// The frame pixmap in the working format, with the mask colour turned transparent when
// the image is masked. A picture that already carries transparency keeps its alpha:
// masking it would punch holes into opaque pixels that happen to have the mask colour
// (black outlines, with the game's black mask).
TPixmap PrepareFrame(TPixmap pixmap, const TImage& image) {
    if (pixmap.format != PixelFormat::RGBA8) pixmap = pixmap.Convert(PixelFormat::RGBA8);
    if ((image.flags & MASKEDIMAGE) && FullyOpaque(pixmap)) pixmap.MaskColour(image.mask_r, image.mask_g, image.mask_b);
    return pixmap;
}

// The layer-wide settings are copied at creation, so later SetMaskColor or AutoMidHandle calls
// leave existing images as they are. For example, 64 x 32 with auto mid handle gives the handle
// (32, 16).
std::shared_ptr<TImage> NewImage(int width, int height, int flags) {
    auto image = std::make_shared<TImage>();
    image->width = width;
    image->height = height;
    image->flags = EffectiveFlags(flags);
    image->mask_r = maskRed;
    image->mask_g = maskGreen;
    image->mask_b = maskBlue;
    if (autoMidHandle) {
        image->handle_x = width * 0.5f;
        image->handle_y = height * 0.5f;
    }
    return image;
}

}  // namespace

namespace {
// The decoded picture becomes the image's frame without a copy: a second full-size picture
// alive at once would only raise the peak while pictures load.
std::shared_ptr<TImage> ImageOwning(TPixmap pixmap, int flags) {
    // An empty decode yields a null image rather than an image with no frames.
    if (pixmap.Empty()) return nullptr;
    auto image = NewImage(pixmap.width, pixmap.height, flags);
    image->pixmaps.push_back(PrepareFrame(std::move(pixmap), *image));
    return image;
}
}  // namespace

std::shared_ptr<TImage> LoadImage(const std::string& path, int flags) {
    std::optional<TPixmap> pixmap = LoadPixmap(path);
    if (!pixmap) return nullptr;
    auto image = ImageOwning(std::move(*pixmap), flags);
    // The path is set only on success and only for file loads. Images built from a pixmap in
    // memory keep an empty path, and ReleasePixels never lets their pixels go.
    if (image) image->source.path = path;
    return image;
}

// The caller's pixmap is copied into ImageOwning's by-value parameter, unlike the file path, which
// moves the decoded picture.
std::shared_ptr<TImage> LoadImage(const TPixmap& pixmap, int flags) { return ImageOwning(pixmap, flags); }

std::shared_ptr<TImage> LoadAnimImage(const std::string& path, int cellWidth, int cellHeight, int first,
                                      int count, int flags) {
    std::optional<TPixmap> pixmap = LoadPixmap(path);
    if (!pixmap) return nullptr;
    auto image = LoadAnimImage(*pixmap, cellWidth, cellHeight, first, count, flags);
    // The cell layout is kept so RestorePixels can cut the same cells from the file again.
    if (image) image->source = {path, cellWidth, cellHeight, first};
    return image;
}

std::shared_ptr<TImage> LoadAnimImage(const TPixmap& pixmap, int cellWidth, int cellHeight, int first,
                                      int count, int flags) {
    // Partial cells at the right and bottom edges are ignored. For a 100 x 50 sheet of 32 x 32
    // cells, columns = 3 and cells = 3: first 1 with count 2 passes, while first 2 with count 2 is
    // refused. A cell wider than the sheet gives 0 columns and 0 cells, so the request is refused
    // before any modulo by zero. The long long sum keeps first + count from overflowing.
    if (pixmap.Empty() || cellWidth <= 0 || cellHeight <= 0 || first < 0 || count <= 0) return nullptr;
    const int columns = pixmap.width / cellWidth;
    const int cells = columns * (pixmap.height / cellHeight);
    if (static_cast<long long>(first) + count > cells) return nullptr;
    auto image = NewImage(cellWidth, cellHeight, flags);
    image->pixmaps.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Cells are numbered row by row. With 3 columns, cell 4 sits in column 1 of row 1.
        const int cell = first + i;
        image->pixmaps.push_back(PrepareFrame(
            pixmap.Window((cell % columns) * cellWidth, (cell / columns) * cellHeight, cellWidth, cellHeight), *image));
    }
    return image;
}

std::shared_ptr<TImage> CreateImage(int width, int height, int frames, int flags) {
    if (width <= 0 || height <= 0 || frames <= 0) return nullptr;
    // DYNAMICIMAGE is always added, so ReleasePixels never drops these pixels. Each frame is a
    // copy of one blank RGBA8 pixmap and gets no masking.
    auto image = NewImage(width, height, EffectiveFlags(flags) | DYNAMICIMAGE);
    image->pixmaps.assign(frames, TPixmap::Create(width, height, PixelFormat::RGBA8));
    return image;
}

int ImageWidth(const std::shared_ptr<TImage>& image) { return image ? image->width : 0; }
int ImageHeight(const std::shared_ptr<TImage>& image) { return image ? image->height : 0; }

void SetImageHandle(const std::shared_ptr<TImage>& image, float x, float y) {
    if (!image) return;
    image->handle_x = x;
    image->handle_y = y;
}

// The handle goes to the exact centre, fractions kept: 33 x 20 gives (16.5, 10).
void MidHandleImage(const std::shared_ptr<TImage>& image) {
    if (image) SetImageHandle(image, image->width * 0.5f, image->height * 0.5f);
}

// Clamped to 0..255; only images created afterwards use the new colour.
void SetMaskColor(int r, int g, int b) {
    maskRed = std::clamp(r, 0, 255);
    maskGreen = std::clamp(g, 0, 255);
    maskBlue = std::clamp(b, 0, 255);
}

void AutoMidHandle(bool on) { autoMidHandle = on; }
bool AutoMidHandleOn() { return autoMidHandle; }

TPixmap& LockImage(const std::shared_ptr<TImage>& image, int frame) {
    // A single object is shared by every failed call. It is reset on each miss so that writes made
    // through an earlier miss do not show up here.
    static TPixmap nothing;  // for a missing image or frame: writes land nowhere
    if (!image || frame < 0 || frame >= image->FrameCount()) {
        nothing = TPixmap();
        return nothing;
    }
    // Released pixels are read back from the file first, and the path is cleared so the image is
    // never released again once written to. If the file has gone, the returned frame is empty.
    media::KeepPixels(*image);
    return image->pixmaps[frame];
}

void UnlockImage(const std::shared_ptr<TImage>& image, int frame) {
    // The dirty flag makes the back-end upload the frame again; an invalid image or frame is
    // ignored.
    if (image && frame >= 0 && frame < image->FrameCount()) image->dirty = true;
}

namespace media {

void ReleasePixels(TImage& image) {
    // Only pictures from a file that are not dynamic and not already released let their pixels go.
    if (image.source.path.empty() || (image.flags & DYNAMICIMAGE) || image.pixelsReleased) return;
    // The vector keeps its size, so FrameCount still tells RestorePixels how many frames to cut.
    for (TPixmap& pixmap : image.pixmaps) pixmap = TPixmap();
    image.pixelsReleased = true;
    Gfx().pixelsLetGo = true;
}

bool RestorePixels(TImage& image) {
    if (!image.pixelsReleased) return true;
    std::optional<TPixmap> pixmap = LoadPixmap(image.source.path);
    if (!pixmap) return false;  // the file went away: the frames stay empty
    const auto& source = image.source;
    const int count = image.FrameCount();
    // cellWidth 0 marks a single picture, so only frame 0 is rebuilt.
    if (source.cellWidth <= 0) {
        if (count > 0) image.pixmaps[0] = PrepareFrame(*pixmap, image);
    } else {
        // At least one column, so a file that has become narrower than one cell cannot cause a
        // modulo or division by zero.
        const int columns = std::max(1, pixmap->width / source.cellWidth);
        for (int i = 0; i < count; ++i) {
            const int cell = source.first + i;
            image.pixmaps[i] = PrepareFrame(pixmap->Window((cell % columns) * source.cellWidth,
                                                           (cell / columns) * source.cellHeight,
                                                           source.cellWidth, source.cellHeight),
                                            image);
        }
    }
    image.pixelsReleased = false;
    return true;
}

void KeepPixels(TImage& image) {
    // The result is ignored: if the file cannot be read, the frames stay empty but the path is
    // still cleared.
    RestorePixels(image);
    image.source.path.clear();
}

}  // namespace media
