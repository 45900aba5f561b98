#pragma once
#include <memory>
#include <string_view>

#include "media/ImageFont.h"

namespace media {

// The built-in font, used whenever no image font is set. It needs no file.
const std::shared_ptr<TImageFont>& DefaultFont();
// Sum of the glyph advances of the text's characters, in whole pixels.
int MeasureText(TImageFont& font, std::string_view utf8);

}  // namespace media
