#include <cmath>
#include <string>

#include "Art.h"
#include "Registry.h"
#include "Ui.h"

namespace {
struct ButtonSpec {
    const char* name;
    const char* caption;
    ButtonLook (*look)();
    double textSize;
    bool extras;  // ships pressed and disabled pictures too
};

const ButtonSpec kButtons[] = {
    {"changeplayer", "Change Player", GoldButton, 20, false},
    {"play", "Play", GreenButton, 32, false},
    {"titleoptions", "Options", GoldButton, 22, false},
    {"highscores", "High Scores", GoldButton, 20, false},
    {"exit", "Exit", GoldButton, 22, false},
    {"Menu", "Menu", GoldButton, 17, false},
    {"Hint", "Hint", GoldButton, 17, false},
    {"OK", "OK", GreenButton, 24, true},
    {"OK2", "OK", GreenButton, 24, false},
    {"Yes", "Yes", GreenButton, 24, false},
    {"No", "No", RedButton, 24, false},
    {"Cancel", "Cancel", RedButton, 22, false},
    {"Create", "Create", GoldButton, 22, false},
    {"Delete", "Delete", RedButton, 22, false},
    {"on", "On", GreenButton, 20, false},
    {"off", "Off", RedButton, 20, false},
    {"credits", "Credits", GoldButton, 22, false},
    {"resume", "Resume", GreenButton, 24, false},
    {"options", "Options", GoldButton, 24, false},
    {"help", "Help", GoldButton, 24, false},
    {"restartlevel", "Restart Level", GoldButton, 22, true},
    {"giveup", "Give Up", RedButton, 24, true},
    {"saveandexit", "Save and Exit", GoldButton, 22, false},
    {"clear", "Clear", RedButton, 22, false},
};

// The map and book arrows: a golden plaque with an arrow that nudges in its direction
// while a shine sweeps across (a seamless loop of the strip's frames).
void Arrow(cairo_t* cr, int w, int h, bool right, int frame, int frames, ButtonState state) {
    const double phase = static_cast<double>(frame) / frames;
    const double nudge = state == ButtonState::Disabled ? 0 : 3 * std::sin(phase * 2 * kPi);
    cairo_save(cr);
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
    if (state == ButtonState::Over) SoftGlow(cr, w, h, shape, 5, 1.0, Hex(0xFFE27A));
    else if (state != ButtonState::Down) SoftShadow(cr, w, h, shape, 1.5, 2, 2, 0.45);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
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

void RegisterButtons(Registry& r) {
    for (const auto& b : kButtons) {
        const std::string base = std::string("menus/") + b.name;
        auto add = [&](const std::string& suffix, ButtonState state) {
            r.Add(base + suffix + ".png", [b, state](const PictureEntry& e) {
                return DrawSingle(e, [&](cairo_t* cr) {
                    DrawButton(cr, e.width, e.height, b.caption, state, b.look(), b.textSize);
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
            r.Add(base + suffix + ".png", [right, st = state](const PictureEntry& e) {
                return DrawStrip(e, [&](cairo_t* cr, int f) { Arrow(cr, e.width, e.height, right, f, e.frames, st); });
            });
        }
    }
}
