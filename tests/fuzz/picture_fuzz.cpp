// Pictures in all four formats (PNG, JPEG, BMP, TGA), chosen by their first bytes.
#include <cstdint>
#include <cstdlib>

#include "media/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto pixmap = DecodeImage({data, size});
    if (!pixmap) return 0;
    // A decoded picture holds every pixel its size promises.
    if (pixmap->width <= 0 || pixmap->height <= 0 ||
        pixmap->pixels.size() < static_cast<std::size_t>(pixmap->pitch) * pixmap->height)
        std::abort();
    volatile std::uint32_t corner = pixmap->ReadPixel(pixmap->width - 1, pixmap->height - 1);
    (void)corner;
    return 0;
}
