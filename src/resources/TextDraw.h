#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/TextShadowStyle.h"

class TBitmapFont;

// Text drawing with the current image font, colour, alpha and scale; `shadow`, when given,
// draws a drop shadow first (null: none).
void DrawTextWithShadow(float x, float y, const std::string& text, const TTextShadowStyle& shadow, int centre = 0);
void DrawTextLinesWithShadow(float x, float y, const std::vector<std::string>& lines, const TTextShadowStyle& shadow,
                             int centre = 0, int lineHeight = 0);
void DrawTextLeft(const std::string& text, float x, float y, const TTextShadowStyle* shadow = nullptr, int round = 1);
void DrawTextCentred(const std::string& text, float x, float y, const TTextShadowStyle* shadow = nullptr,
                     int round = 1);
void DrawTextRight(const std::string& text, float x, float y, const TTextShadowStyle* shadow = nullptr, int round = 1);
// alignment 0 left, 1 centred, 2 right; other values draw nothing.
void DrawTextAligned(const std::string& text, float x, float y, const TTextShadowStyle* shadow, int alignment,
                     int round = 1);
void DrawTextCentredX(const std::string& text, float y, const TTextShadowStyle* shadow = nullptr, int round = 1);

// Lines of a text cut at "\n" ("\r\n" too); no empty line after a final "\n".
std::vector<std::string> SplitLines(const std::string& text);
// Word wrap: lines no wider than maxWidth (measured with the bitmap font when given, else
// the current image font, times scale); a word wider than that stands on its own line.
std::vector<std::string> WrapLines(const std::vector<std::string>& lines, float maxWidth,
                                   const TBitmapFont* bitmapFont = nullptr, float scale = 1.0f);
// The same wrap with the width of a piece of text given by `measure`, for text laid out in
// a font that is not the current one (or before any is set).
std::vector<std::string> WrapLinesMeasured(const std::vector<std::string>& lines, float maxWidth,
                                           const std::function<float(const std::string&)>& measure);
