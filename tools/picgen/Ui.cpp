/*
 * Paints the shared interface pieces: buttons in four states, wooden planks, recessed insets,
 * parchment, and the TextStyle presets. DrawButton sets a body from DrawButtonBody inside a 4 px
 * margin, then draws the caption twice through DrawTextCentred: first an embossed copy 1 px lower,
 * composited at reduced alpha, then the main text on top. The ButtonState tints the colours:
 * lighter for Over, darker and 1.5 px lower for Down, greyed for Disabled. It also chooses a glow
 * for Over, a shadow for Normal and Disabled, and nothing for Down.
 */
#include "Ui.h"

#include <cmath>

#include "Noise.h"

// The gold look is the ButtonLook defaults.
ButtonLook GoldButton() { return ButtonLook{}; }
// Green and red bodies stay light enough under dark letters to read as well as the gold
// ones; white letters on their middle tones did not.
ButtonLook GreenButton() { return ButtonLook{Hex(0xDAF8BC), Hex(0x6CC04E), Hex(0x1E4A10), Hex(0x143A08)}; }
ButtonLook RedButton() { return ButtonLook{Hex(0xFFD8C4), Hex(0xE88062), Hex(0x5A140A), Hex(0x4A0804)}; }

namespace {
Rgb Grey(Rgb c) {
    // Luma with weights 0.3, 0.59 and 0.11; the colour is then mixed with that grey using weight
    // 0.85.
    const double l = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
    return Mix(c, Rgb{l, l, l}, 0.85);
}
}  // namespace

void DrawButtonBody(cairo_t* cr, double x, double y, double w, double h, ButtonState state, const ButtonLook& look) {
    Rgb top = look.top, bottom = look.bottom, rim = look.rim;
    if (state == ButtonState::Over) {
        top = Lighten(top, 0.35);
        bottom = Lighten(bottom, 0.1);
    } else if (state == ButtonState::Down) {
        top = Darken(top, 0.12);
        bottom = Darken(bottom, 0.2);
        // Down lowers the body by 1.5 px, matching the dy that DrawButton gives the caption.
        y += 1.5;
    } else if (state == ButtonState::Disabled) {
        top = Grey(top);
        bottom = Grey(bottom);
        rim = Grey(rim);
    }
    // Half the height, capped at 14: a 20 px tall button gets r = 10 and becomes a pill, while a
    // 40 px one gets 14.
    const double r = std::min(h / 2, 14.0);
    cairo_save(cr);
    if (state == ButtonState::Over) {
        // Warm halo around the whole button: the mouse-over state reads at a glance.
        cairo_surface_t* target = cairo_get_target(cr);
        // The glow and shadow work on layers the size of the whole target image, with the shape
        // drawn into them by the lambdas.
        SoftGlow(cr, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target), [&](cairo_t* m) {
            RoundedRect(m, x - 1, y - 1, w + 2, h + 2, r + 1);
            cairo_fill(m);
        }, 5, 0.95, Hex(0xFFE27A));
    } else if (state != ButtonState::Down) {
        cairo_surface_t* target = cairo_get_target(cr);
        SoftShadow(cr, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target), [&](cairo_t* m) {
            RoundedRect(m, x, y, w, h, r);
            cairo_fill(m);
        }, 1, 2, 2, 0.4);
    }
    // A full-size rim fill, with the gradient inset 2 px on top of it, leaves a 2 px rim all
    // round.
    RoundedRect(cr, x, y, w, h, r);
    SetColour(cr, rim);
    cairo_fill(cr);
    RoundedRect(cr, x + 2, y + 2, w - 4, h - 4, r - 2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(g, 0, top);
    AddStop(g, 0.5, Mix(top, bottom, 0.6));
    AddStop(g, 1, bottom);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (state == ButtonState::Down) {
        RoundedRect(cr, x + 2, y + 2, w - 4, h - 4, r - 2);
        // Down has a dark inner shade over the top 40% of the face instead of the gloss.
        cairo_pattern_t* s = cairo_pattern_create_linear(0, y, 0, y + h * 0.4);
        AddStop(s, 0, Rgb{0, 0, 0}, 0.3);
        AddStop(s, 1, Rgb{0, 0, 0}, 0);
        cairo_set_source(cr, s);
        cairo_fill(cr);
        cairo_pattern_destroy(s);
    } else {
        // Glossy upper half, as if lit from above.
        RoundedRect(cr, x + 4, y + 3, w - 8, h * 0.42, r - 3);
        cairo_pattern_t* s = cairo_pattern_create_linear(0, y + 3, 0, y + 3 + h * 0.42);
        // The gloss is dimmer for Disabled: 0.25 instead of 0.6 at the top.
        AddStop(s, 0, Rgb{1, 1, 1}, state == ButtonState::Disabled ? 0.25 : 0.6);
        AddStop(s, 1, Rgb{1, 1, 1}, 0.05);
        cairo_set_source(cr, s);
        cairo_fill(cr);
        cairo_pattern_destroy(s);
    }
    cairo_restore(cr);
}

void DrawButton(cairo_t* cr, int w, int h, const std::string& caption, ButtonState state, const ButtonLook& look,
                double textSize) {
    const double m = 4;  // room for the glow and the shadow
    // The body sits at (4, 3), one pixel above centre, leaving more room below for the offset
    // shadow.
    DrawButtonBody(cr, m, m - 1, w - 2 * m, h - 2 * m, state, look);
    TextStyle t;
    t.font = Font::Bold;
    t.size = textSize;
    t.outlineWidth = 0;
    t.shadowAlpha = 0;
    Rgb text = look.text;
    if (state == ButtonState::Disabled) text = Mix(Grey(look.text), Hex(0x9A9A9A), 0.5);
    // Dark text is darkened by 0.2 on mouse-over; text with a red channel above 0.5 is left as it
    // is.
    if (state == ButtonState::Over) text = Darken(text, look.text.r > 0.5 ? 0 : 0.2);
    t.top = text;
    t.bottom = text;
    const double dy = state == ButtonState::Down ? 1.5 : 0;
    // Light text (channel sum of at least 1.5) gets a thin outline taken from the darkened bottom
    // colour, except when Disabled.
    const bool lightText = look.text.r + look.text.g + look.text.b >= 1.5;
    if (lightText && state != ButtonState::Disabled) {
        t.outlineWidth = 1.3;
        t.outline = Darken(look.bottom, 0.55);
    }
    // An engraved look: a light line under the dark letters (or a dark one under light letters).
    TextStyle emboss = t;
    const bool darkText = look.text.r + look.text.g + look.text.b < 1.5;
    emboss.top = emboss.bottom = darkText ? Rgb{1, 1, 0.9} : Rgb{0.2, 0.1, 0};
    const double alpha = state == ButtonState::Disabled ? 0.3 : 0.55;
    emboss.top = Mix(Rgb{0, 0, 0}, emboss.top, 1);
    // Drawing the emboss into a group and painting it at one alpha keeps its overlapping outline
    // and fill from doubling in strength.
    cairo_push_group(cr);
    // 8 px of padding inside the body on each side.
    DrawTextCentred(cr, caption, w / 2.0, h / 2.0 + dy + 1, emboss, w - 2 * m - 16);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
    DrawTextCentred(cr, caption, w / 2.0, h / 2.0 + dy, t, w - 2 * m - 16);
}

// The plank is clipped to its rounded shape and painted with a vertical gradient. Grain streaks
// are then added, one per 3 px of height, so a 30 px plank gets 10. Each streak is sampled every
// 20 px along a sine plus noise, and its colour and width are picked by Hash01 from the streak
// index and seed.
void DrawWoodPlank(cairo_t* cr, double x, double y, double w, double h, double radius, std::uint32_t seed) {
    cairo_save(cr);
    RoundedRect(cr, x, y, w, h, radius);
    cairo_clip(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(g, 0, Hex(0x9A5E2E));
    AddStop(g, 0.45, Hex(0x7A4420));
    AddStop(g, 1, Hex(0x4E2810));
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    // Grain: long wavy streaks.
    for (int i = 0; i < static_cast<int>(h / 3); ++i) {
        const double yy = y + 2 + i * 3 + Hash01(i, 1, seed) * 2;
        cairo_move_to(cr, x, yy);
        for (double xx = x; xx <= x + w; xx += 20)
            cairo_line_to(cr, xx, yy + 1.5 * std::sin(xx / 60 + i) + (Fbm(xx / 90, i, 2, seed) - 0.5) * 3);
        SetColour(cr, Hash01(i, 2, seed) > 0.5 ? Hex(0x3A1A08) : Hex(0xC08850), 0.18);
        cairo_set_line_width(cr, 1 + Hash01(i, 3, seed));
        cairo_stroke(cr);
    }
    // Restoring drops the clip before the trim, so the outer half of each stroke is not cut off.
    cairo_restore(cr);
    // Gold trim and a bevel.
    RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, radius);
    cairo_set_line_width(cr, 2.2);
    cairo_pattern_t* t = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(t, 0, Hex(0xFFF0B0));
    AddStop(t, 0.5, Hex(0xE0A638));
    AddStop(t, 1, Hex(0x8A5A16));
    cairo_set_source(cr, t);
    cairo_stroke(cr);
    cairo_pattern_destroy(t);
    // A 1 px dark outline just inside the edge, drawn after the gold trim.
    RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
    cairo_set_line_width(cr, 1);
    SetColour(cr, Hex(0x2A1406));
    cairo_stroke(cr);
}

void DrawInset(cairo_t* cr, double x, double y, double w, double h, double radius) {
    RoundedRect(cr, x, y, w, h, radius);
    // A part-transparent dark fill, so the background shows faintly through the recess.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(g, 0, Hex(0x1E0E04), 0.85);
    AddStop(g, 1, Hex(0x3A1E0C), 0.75);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Light catches the lower edge of the recess; the upper edge is in shadow.
    RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, radius);
    cairo_set_line_width(cr, 1);
    cairo_pattern_t* e = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(e, 0, Rgb{0, 0, 0}, 0.6);
    AddStop(e, 1, Hex(0xFFD890), 0.6);
    cairo_set_source(cr, e);
    cairo_stroke(cr);
    cairo_pattern_destroy(e);
}

// Draws into its own w x h surface and paints it onto cr at the origin, so x and y place the paper
// within that surface.
void DrawParchment(cairo_t* cr, int w, int h, double x, double y, double pw, double ph, std::uint32_t seed) {
    Surface paper(w, h);
    cairo_t* p = paper.cr();
    cairo_rectangle(p, x, y, pw, ph);
    SetColour(p, Hex(0xF3E2B8));
    cairo_fill(p);
    // Blotches and darker, browned edges.
    cairo_rectangle(p, x, y, pw, ph);
    // Rings run from 0.3 of the shorter side to 0.62 of the longer one: light in the middle, clear
    // at 70%, brown at the rim. For a 200 x 100 sheet the radii are 30 and 124.
    cairo_pattern_t* v = cairo_pattern_create_radial(x + pw / 2, y + ph / 2, std::min(pw, ph) * 0.3, x + pw / 2,
                                                     y + ph / 2, std::max(pw, ph) * 0.62);
    AddStop(v, 0, Hex(0xFFF6DC), 0.5);
    AddStop(v, 0.7, Hex(0xE8C890), 0.0);
    AddStop(v, 1, Hex(0xB07A3A), 0.6);
    cairo_set_source(p, v);
    cairo_fill(p);
    cairo_pattern_destroy(v);
    // Two grain passes with different arguments and the seeds seed and seed + 9.
    PaintGrain(paper.surface(), 0.05, 24, seed);
    PaintGrain(paper.surface(), 0.04, 4, seed + 9);
    cairo_set_source_surface(cr, paper.surface(), 0, 0);
    cairo_paint(cr);
}

TextStyle HeadlineStyle(double size) {
    TextStyle s;
    s.font = Font::Display;
    s.size = size;
    s.top = Hex(0xFFFBE6);
    s.bottom = Hex(0xFFBE2E);
    s.outline = Hex(0x5A2406);
    // The outline and shadow grow with the size, with floors of 2.5 and 2; at size 62 they are
    // 4.34 and 3.1.
    s.outlineWidth = std::max(2.5, size * 0.07);
    s.shadowAlpha = 0.5;
    s.shadowOffset = std::max(2.0, size * 0.05);
    return s;
}

TextStyle InkLabelStyle(double size) {
    // Dark brown letters with a pale rim, for labels written straight on the parchment: the
    // golden label style all but vanishes into the cream paper without its outline.
    TextStyle s = LabelStyle(size);
    s.top = Hex(0x6A3A12);
    s.bottom = Hex(0x3A1A04);
    s.outline = Hex(0xFFF4D6);
    // Size 20 gives max(1.5, 1.2), so the floor of 1.5 applies.
    s.outlineWidth = std::max(1.5, size * 0.06);
    s.shadowAlpha = 0.25;
    s.shadowOffset = 1.5;
    return s;
}

TextStyle LabelStyle(double size) {
    TextStyle s;
    s.font = Font::Bold;
    s.size = size;
    s.top = Hex(0xFFF8E0);
    s.bottom = Hex(0xF6CE6A);
    s.outline = Hex(0x4A2208);
    // At 26 the outline is 1.82; below about 25.7 the 1.8 floor applies.
    s.outlineWidth = std::max(1.8, size * 0.07);
    s.shadowAlpha = 0.45;
    s.shadowOffset = 2;
    return s;
}
