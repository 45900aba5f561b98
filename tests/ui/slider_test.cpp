#include "WidgetFixture.h"
#include "ui/Slider.h"

namespace {
class SliderTest : public WidgetFixture {};
}  // namespace

TEST_F(SliderTest, ValueFollowsThePointerWithinTheBorders) {
    // 200 wide with a border of 10 at x = 100.
    auto slider = TSlider::CreateFromPictures(Picture(200, 20), Picture(16, 20), 100, 300, 10);
    EXPECT_EQ(slider->Value, 50);
    const struct {
        int x, y, held, tapped, value, result;
    } cases[] = {
        {200, 310, 1, 0, 50, 1}, {105, 310, 1, 0, 0, 1}, {295, 310, 1, 0, 100, 1}, {155, 310, 1, 0, 25, 1},
        {92, 310, 1, 0, 0, 1},                            // left of the bar, still within reach
        {245, 310, 0, 1, 75, 1},                           // a quick click sets it too
        {200, 310, 0, 0, 75, 0},                           // hovering does not
        {200, 330, 1, 0, 75, 0},                           // below the bar and its 5 pixels
        {80, 310, 1, 0, 75, 0},                            // beyond the reach of 10
    };
    for (const auto& c : cases) {
        Pointer(c.x, c.y, c.held, c.tapped);
        EXPECT_EQ(slider->Manage(), c.result) << c.x << "," << c.y;
        EXPECT_EQ(slider->Value, c.value) << c.x << "," << c.y;
    }
    for (const auto& [set, want] : {std::pair{140, 100}, std::pair{-3, 0}, std::pair{60, 60}}) {
        slider->SetValue(set);
        EXPECT_EQ(slider->Value, want);
    }
    EXPECT_EQ(slider->DotX, static_cast<int>(100 + 10 + 0.6f * 180 - 8));
}

TEST_F(SliderTest, ABorderWiderThanTheBarCannotDivideByZero) {
    auto slider = TSlider::CreateFromPictures(Picture(20, 10), Picture(4, 10), 0, 0, 50);
    Pointer(10, 5, 1);
    EXPECT_EQ(slider->Manage(), 1);
    EXPECT_GE(slider->Value, 0);
    EXPECT_LE(slider->Value, 100);
}
