/*
 * Draws debug lines from a position that moves down by linegap after each OutputNL.
 */
#include "resources/TextCursor.h"

#include "resources/TextDraw.h"

void TTextCursor::Init(int newX, int newY, int gap) {
    x = newX;
    y = newY;
    linegap = gap;
}

void TTextCursor::NewLine() { y += linegap; }

void TTextCursor::Output(const std::string& text) {
    // Any Shadow value other than 1 draws plain text; the style's defaults give the shadow, and
    // positions are not rounded.
    const TTextShadowStyle shadow;
    DrawTextLeft(text, static_cast<float>(x), static_cast<float>(y), Shadow == 1 ? &shadow : nullptr, 0);
}

void TTextCursor::OutputNL(const std::string& text) {
    Output(text);
    NewLine();
}
