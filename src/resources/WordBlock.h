#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class TImageFont;

// Words set on a page of art (a hint scroll, a chapter page): wrapped to the room's width
// and centred, in the first of the offered fonts, largest first, whose lines fit the room,
// so a long translation steps down a size instead of running off the art.
class TWordBlock {
public:
    std::shared_ptr<TImageFont> Font;
    std::vector<std::string> Lines;
    float LineGap = 0;
    // 0 when even the smallest size leaves a line too wide or too many lines (it is then set
    // at the smallest size all the same).
    int Fits = 0;

    // `text` may hold line breaks of its own; `lineGap` is the gap between lines as a share
    // of the font's height. The room is `width` wide and `height` high.
    static TWordBlock Set(const std::string& text, const std::vector<std::shared_ptr<TImageFont>>& sizes, float width,
                          float height, float lineGap = 1.0f);
    float Height() const { return LineGap * static_cast<float>(Lines.size()); }
    // The widest line, in pixels.
    int Width() const;
    // The lines centred on `cx`, the first line's top at `top`, in the current colour.
    void Draw(float cx, float top) const;
};

// The game's text font at each of `pixels`, from the asset owner.
std::vector<std::shared_ptr<TImageFont>> GameFontsAt(std::initializer_list<int> pixels);
