/*
 * Registers the menu button pictures and the animated left and right arrow strips with the
 * registry. Each row of the button table yields a normal and a mouse-over picture, plus pressed
 * and disabled ones when its extras flag is set; its caption is looked up through the words
 * callback and drawn by DrawButton in the row's colour scheme. Each arrow picture is a strip of
 * frames; DrawStrip calls Arrow once per frame, and the left arrow is the right one mirrored.
 */
#include <cmath>
#include <string>

#include "Art.h"
#include "Registry.h"
#include "Ui.h"

namespace {
// The look is a function, called each time the picture is drawn to get the button's colours;
// textSize is the caption size handed to DrawButton.
struct ButtonSpec {
    const char* name;
    ButtonLook (*look)();
    double textSize;
    bool extras;  // ships pressed and disabled pictures too
};

// Each row registers menus/<name>.png and menus/<name>MO.png, and also the _down and _disabled
// pictures when extras is true.
const ButtonSpec kButtons[] = {
    {"changeplayer", GoldButton, 20, false},
    {"play", GreenButton, 32, false},
    {"titleoptions", GoldButton, 22, false},
    {"highscores", GoldButton, 20, false},
    {"exit", GoldButton, 22, false},
    {"Menu", GoldButton, 17, false},
    {"Hint", GoldButton, 17, false},
    {"OK", GreenButton, 24, true},
    {"OK2", GreenButton, 24, false},
    {"Yes", GreenButton, 24, false},
    {"No", RedButton, 24, false},
    {"Cancel", RedButton, 22, false},
    {"Create", GoldButton, 22, false},
    {"Delete", RedButton, 22, false},
    {"on", GreenButton, 20, false},
    {"off", RedButton, 20, false},
    {"credits", GoldButton, 22, false},
    {"resume", GreenButton, 24, false},
    {"options", GoldButton, 24, false},
    {"help", GoldButton, 24, false},
    {"restartlevel", GoldButton, 22, true},
    {"giveup", RedButton, 24, true},
    {"saveandexit", GoldButton, 22, false},
    {"clear", RedButton, 22, false},
};

// The map and book arrows: a golden plaque with an arrow that nudges in its direction
// while a shine sweeps across (a seamless loop of the strip's frames).
void Arrow(cairo_t* cr, int w, int h, bool right, int frame, int frames, ButtonState state) {
    // Phase runs from 0 up to just under 1 across the strip, so the frame after the last would
    // equal frame 0 and the loop joins up. For example, with 8 frames, frame 2 gives phase 0.25
    // and a nudge of 3 pixels.
    const double phase = static_cast<double>(frame) / frames;
    const double nudge = state == ButtonState::Disabled ? 0 : 3 * std::sin(phase * 2 * kPi);
    cairo_save(cr);
    // Mirrors about the box's vertical centre, so the right-pointing shape below points left
    // inside the same box.
    if (!right) {
        cairo_translate(cr, w, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_translate(cr, nudge, state == ButtonState::Down ? 1.5 : 0);
    // Arrow: a shaft with a broad head, pointing right.
    const double pts[] = {10, 13, 54, 13, 54, 5, 86, 20, 54, 35, 54, 27, 10, 27};
    auto shape = [&](cairo_t* c) {
        PolygonPath(c, pts, 7);
        cairo_fill(c);
    };
    ButtonLook look = GoldButton();
    Rgb top = look.top, bottom = look.bottom, rim = look.rim;
    if (state == ButtonState::Over) { top = Lighten(top, 0.5); bottom = Lighten(bottom, 0.3); }
    if (state == ButtonState::Down) { top = Darken(top, 0.15); bottom = Darken(bottom, 0.2); }
    if (state == ButtonState::Disabled) { top = Hex(0xD8D4CC); bottom = Hex(0x8A867E); rim = Hex(0x5A5650); }
    // Down gets neither glow nor shadow, so the pressed arrow sits flat on the page.
    if (state == ButtonState::Over) SoftGlow(cr, w, h, shape, 5, 1.0, Hex(0xFFE27A));
    else if (state != ButtonState::Down) SoftShadow(cr, w, h, shape, 1.5, 2, 2, 0.45);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The rim is stroked before the fill, so the fill covers its inner half and leaves 1.5 pixels
    // showing outside.
    PolygonPath(cr, pts, 7);
    cairo_set_line_width(cr, 3);
    SetColour(cr, rim);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 5, 0, 35);
    AddStop(g, 0, top);
    AddStop(g, 1, bottom);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (state != ButtonState::Disabled) {
        // Shine band sweeping along the arrow.
        cairo_save(cr);
        PolygonPath(cr, pts, 7);
        cairo_clip(cr);
        // The band spans sx to sx + 22, so at phase 0 (x -20 to 2) and near phase 1 (about x 110)
        // it lies off the arrow, and the sweep loops without a jump.
        const double sx = -20 + phase * 130;
        cairo_move_to(cr, sx, 40);
        cairo_line_to(cr, sx + 12, 0);
        cairo_line_to(cr, sx + 22, 0);
        cairo_line_to(cr, sx + 10, 40);
        cairo_close_path(cr);
        SetColour(cr, Rgb{1, 1, 1}, 0.55);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Upper gloss.
    cairo_move_to(cr, 12, 15);
    cairo_line_to(cr, 56, 15);
    cairo_line_to(cr, 56, 9);
    SetColour(cr, Rgb{1, 1, 1}, state == ButtonState::Disabled ? 0.3 : 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}
}  // namespace

void RegisterButtons(Registry& r, const PictureWords& words) {
    for (const auto& b : kButtons) {
        // "OK2" is the second picture of the OK button.
        const std::string caption = words(std::string("button ") + (std::string(b.name) == "OK2" ? "OK" : b.name));
        const std::string base = std::string("menus/") + b.name;
        auto add = [&](const std::string& suffix, ButtonState state) {
            // Captures by value, so the drawer keeps its own copies of the row, caption and state
            // once this loop iteration ends.
            r.Add(base + suffix + ".png", [b, caption, state](const PictureEntry& e) {
                return DrawSingle(e, [&](cairo_t* cr) {
                    DrawButton(cr, e.width, e.height, caption, state, b.look(), b.textSize);
                });
            });
        };
        add("", ButtonState::Normal);
        add("MO", ButtonState::Over);
        if (b.extras) {
            add("_down", ButtonState::Down);
            add("_disabled", ButtonState::Disabled);
        }
    }
    for (bool right : {false, true}) {
        const std::string base = right ? "menus/arrowright" : "menus/arrowleft";
        const std::pair<const char*, ButtonState> variants[] = {
            {"", ButtonState::Normal}, {"MO", ButtonState::Over}, {"_down", ButtonState::Down},
            {"_disabled", ButtonState::Disabled}};
        for (const auto& [suffix, state] : variants) {
            // The init-capture copies the state into the closure, since a structured binding can't
            // be captured directly before C++20.
            r.Add(base + suffix + ".png", [right, st = state](const PictureEntry& e) {
                return DrawStrip(e, [&](cairo_t* cr, int f) { Arrow(cr, e.width, e.height, right, f, e.frames, st); });
            });
        }
    }
}
