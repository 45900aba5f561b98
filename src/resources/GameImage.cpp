/*
 * Wraps a media image with its single-frame size, a name key and a draw handle, and estimates its
 * memory cost. Load, LoadAnim and CreateFromImage all set the image first, then call GetSize, then
 * MidHandle, since the handle works on the loaded image. Without an image, w and h stay at zero.
 * Draw with a shadow changes the global colour and alpha and puts them back to white and 1 before
 * the real draw.
 */
#include "resources/GameImage.h"

#include "media/Files.h"
#include "media/Graphics.h"
#include "persistence/GameText.h"
#include "persistence/LoadWrappers.h"
#include "resources/Shadow.h"

int NextPowerOfTwo(int n) {
    int p = 1;
    while (p < n) p *= 2;
    return p;
}

namespace {
std::string KeyFromPath(const std::string& path) { return UpperCase(StripExt(StripDir(path))); }
}  // namespace

int TGameImage::FrameCount() const { return image ? image->FrameCount() : 0; }

// Four bytes a pixel for every frame: 100 x 50 with 3 frames is 100*4*50*3 = 60000 bytes; the
// first factor is widened so the product is computed in long long.
long long TGameImage::CalcRAM() const { return static_cast<long long>(w) * 4 * h * FrameCount(); }

long long TGameImage::CalcVRAM() const {
    // Each side is rounded up first, so a 100 x 50 frame counts as 128*4*64 = 32768 bytes.
    return static_cast<long long>(NextPowerOfTwo(w)) * 4 * NextPowerOfTwo(h) * FrameCount();
}

std::shared_ptr<TGameImage> TGameImage::Create(const std::string& path, int flags, int mid) {
    auto result = std::make_shared<TGameImage>();
    result->Load(path, flags, mid);
    return result;
}

std::shared_ptr<TGameImage> TGameImage::CreateAuto(const std::string& path, int cellW, int cellH, int first,
                                                   int count, int flags, int mid) {
    auto result = std::make_shared<TGameImage>();
    // A count below 2 loads the file as one frame and ignores the cell arguments.
    if (count < 2) result->Load(path, flags, mid);
    else result->LoadAnim(path, cellW, cellH, first, count, flags, mid);
    return result;
}

std::shared_ptr<TGameImage> TGameImage::CreateFromImage(const std::shared_ptr<TImage>& mediaImage,
                                                        const std::string& name, int mid) {
    auto result = std::make_shared<TGameImage>();
    result->image = mediaImage;
    result->name = name;
    result->GetSize();
    result->MidHandle(mid);
    return result;
}

void TGameImage::Draw(float x, float y, int frame, const TShadow* shadow) const {
    if (!image) return;
    if (shadow) {
        SetColor(0, 0, 0);
        SetAlpha(shadow->Alpha);
        DrawImage(image, x + shadow->X, y + shadow->Y, frame);
        SetAlpha(1.0f);
        SetColor(255, 255, 255);
    }
    DrawImage(image, x, y, frame);
}

void TGameImage::GetSize() {
    if (!image) return;
    w = image->width;
    h = image->height;
    // Integer division happens before the cast, so an odd width of 101 gives w2 = 50, not 50.5.
    w2 = static_cast<float>(w / 2);
    h2 = static_cast<float>(h / 2);
}

void TGameImage::Load(const std::string& path, int flags, int mid) {
    name = KeyFromPath(path);
    image = LoadImageChecked(path, flags);
    GetSize();
    MidHandle(mid);
}

void TGameImage::LoadAnim(const std::string& path, int cellW, int cellH, int first, int count, int flags,
                          int mid) {
    name = KeyFromPath(path);
    image = LoadAnimImageChecked(path, cellW, cellH, first, count, flags);
    GetSize();
    MidHandle(mid);
}

void TGameImage::MidHandle(int flag) {
    if (flag) {
        if (image) MidHandleImage(image);
        midhandled = 1;
    } else {
        if (image) SetImageHandle(image, 0, 0);
        midhandled = 0;
    }
}

void TGameImage::Precache() {
    if (image) PrecacheImage(image);
}
