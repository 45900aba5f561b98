/*
 * Registers the generators for small effect pictures: glowing sparkles and a ring, a turning
 * chain-link strip, leaf and brick fragments, floating score numbers and tumbling gem shards. Each
 * Add call pairs a picture path with a lambda that renders the entry through DrawSingle or
 * DrawStrip, using the local helpers RadialGlow, Shard and ScoreStyle. Strip generators receive
 * the frame index and turn their subject by f * 2pi / frames, so the last frame leads smoothly
 * back to the first.
 */
#include <cmath>

#include "Art.h"
#include "Noise.h"
#include "Registry.h"
#include "Text.h"

namespace {
const double kTau = 2 * kPi;

// Fills a disc of radius r with a radial gradient: a0 at the centre, 45% of a0 at the fraction mid
// of the radius, and transparent at the rim.
void RadialGlow(cairo_t* cr, double cx, double cy, double r, Rgb c, double a0, double mid) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(g, 0, c, a0);
    AddStop(g, mid, c, a0 * 0.45);
    AddStop(g, 1, c, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, r, 0, kTau);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A gem splinter: a faceted triangle in the gem's colours, turned by `angle`.
void Shard(cairo_t* cr, int colour, double cx, double cy, double angle) {
    // Facet colours come from the gem palette; the saved transform confines rotation and squash to
    // this shard.
    const GemColour& pal = GemPalette(colour);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, 1, 0.55 + 0.45 * std::fabs(std::cos(angle * 1.5)));  // tumbling in depth
    // Outer corners a, b and c plus an inner point m; each facet joins two corners with m, and the
    // three facets take the light, base and dark shades.
    const Pt a{-8, -7}, b{9, -3}, c{-2, 9}, m{0, -1};
    const Pt tri[3][3] = {{a, b, m}, {b, c, m}, {c, a, m}};
    const Rgb shades[3] = {pal.light, pal.base, pal.dark};
    for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, tri[i][0].x, tri[i][0].y);
        cairo_line_to(cr, tri[i][1].x, tri[i][1].y);
        cairo_line_to(cr, tri[i][2].x, tri[i][2].y);
        cairo_close_path(cr);
        SetColour(cr, shades[i]);
        cairo_fill(cr);
    }
    // Outlines the whole triangle over the facets in a darkened dark shade.
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    cairo_close_path(cr);
    SetColour(cr, Darken(pal.dark, 0.3));
    cairo_set_line_width(cr, 1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// The value 100 gets the larger pink style at size 30; the other scores get the gold style at size
// 27.
TextStyle ScoreStyle(bool creature) {
    TextStyle s;
    s.font = Font::Bold;
    s.size = creature ? 30 : 27;
    s.outlineWidth = 2.6;
    s.shadowAlpha = 0.5;
    s.shadowOffset = 1.5;
    if (creature) {
        s.top = Hex(0xFFFFFF);
        s.bottom = Hex(0xFF8AD8);
        s.outline = Hex(0x5A0E5A);
    } else {
        s.top = Hex(0xFFFBE0);
        s.bottom = Hex(0xFFC42E);
        s.outline = Hex(0x5A2A06);
    }
    return s;
}
}  // namespace

void RegisterParticles(Registry& r) {
    r.Add("graphics/particle1.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) {
            // A soft white halo under a four-point sparkle; outer radius 7.5 against inner 1.3
            // makes needle-thin rays.
            RadialGlow(cr, 8, 8, 8, Rgb{1, 1, 1}, 0.8, 0.3);
            StarPath(cr, 8, 8, 7.5, 1.3, 4, 0);
            SetColour(cr, Rgb{1, 1, 1});
            cairo_fill(cr);
        });
    });
    r.Add("graphics/particle2.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) { RadialGlow(cr, 16, 16, 16, Rgb{1, 0.98, 0.9}, 0.9, 0.45); });
    });
    r.Add("graphics/particle11.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) {
            RadialGlow(cr, 8, 8, 8, Hex(0xFFD860), 1.0, 0.4);
            RadialGlow(cr, 8, 8, 3.5, Rgb{1, 1, 1}, 1.0, 0.6);
        });
    });
    r.Add("graphics/particlering.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) {
            // The gradient runs from radius 30 to radius 50. Its first and last stops are fully
            // transparent, so painting the whole picture shows only a bright band between them.
            cairo_pattern_t* g = cairo_pattern_create_radial(50, 50, 30, 50, 50, 50);
            AddStop(g, 0, Hex(0xFFE8A0), 0);
            AddStop(g, 0.55, Hex(0xFFF6D8), 0.95);
            AddStop(g, 0.7, Hex(0xFFD060), 0.6);
            AddStop(g, 1, Hex(0xFFA020), 0);
            cairo_set_source(cr, g);
            cairo_paint(cr);
            cairo_pattern_destroy(g);
        });
    });
    r.Add("graphics/particlechainlink.png", [](const PictureEntry& e) {
        return DrawStrip(e, [&](cairo_t* cr, int f) {
            // This frame's angle, a full turn over e.frames frames. e is captured by reference,
            // which holds while DrawStrip runs.
            const double a = f * kTau / e.frames;
            cairo_translate(cr, 10, 10);
            cairo_rotate(cr, a);
            // Shrinking the height with |cos a|, down to 35% at a quarter turn, makes the link
            // seem to turn in depth.
            cairo_scale(cr, 1, 0.35 + 0.65 * std::fabs(std::cos(a)));
            RoundedRect(cr, -7, -4, 14, 8, 4);
            cairo_set_line_width(cr, 3.8);
            SetColour(cr, Hex(0x2A2A30));
            // A wide dark stroke that keeps the path, then a narrower light stroke over it, gives
            // an outlined metal link.
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 2.2);
            SetColour(cr, Hex(0xB8C0CC));
            cairo_stroke(cr);
        });
    });
    // Vines cut off a cell: a torn sprig of leaves, and single leaves.
    r.Add("graphics/armourmid.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) {
            cairo_move_to(cr, 3, 22);
            cairo_curve_to(cr, 8, 14, 14, 12, 22, 5);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_width(cr, 2.6);
            SetColour(cr, Hex(0x2A3A14));
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 1.2);
            SetColour(cr, Hex(0x6A7A32));
            cairo_stroke(cr);
            DrawLeaf(cr, 8, 16, 11, -2.2, 0);
            DrawLeaf(cr, 13, 12, 12, 0.5, 1);
            DrawLeaf(cr, 20, 7, 10, -1.2, 2);
        });
    });
    r.Add("graphics/armourparticle2.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) { DrawLeaf(cr, 2, 11, 11, -0.7, 2); });
    });
    r.Add("graphics/brickmid.png", [](const PictureEntry& e) {
        return DrawSingle(e, [](cairo_t* cr) {
            // Six vertices of a broken brick outline. The clip consumes the path, so the path is
            // rebuilt after the clip is reset in order to stroke the edge.
            const double pts[] = {2, 5, 12, 2, 20, 6, 19, 15, 13, 20, 4, 17};
            PolygonPath(cr, pts, 6);
            cairo_clip(cr);
            DrawBrickTile(cr, -3, -1, 50);
            cairo_reset_clip(cr);
            PolygonPath(cr, pts, 6);
            SetColour(cr, Hex(0x3E3028));
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        });
    });
    const int scores[] = {10, 20, 30, 40, 50, 60, 70, 80, 100};
    for (int s : scores) {
        // s is captured by value, so each generator keeps its own number after the loop moves on.
        r.Add("graphics/score" + std::to_string(s) + ".png", [s](const PictureEntry& e) {
            return DrawSingle(e, [&](cairo_t* cr) {
                DrawTextCentred(cr, std::to_string(s), e.width / 2.0, e.height / 2.0, ScoreStyle(s == 100),
                                e.width - 6);
            });
        });
    }
    for (int colour = 0; colour < 7; ++colour) {
        // Seven shard strips numbered from 1, one per gem colour; each frame turns the shard a
        // further 2pi / frames.
        r.Add("graphics/shard" + std::to_string(colour + 1) + ".png", [colour](const PictureEntry& e) {
            return DrawStrip(e, [&](cairo_t* cr, int f) {
                Shard(cr, colour, e.width / 2.0, e.height / 2.0, f * kTau / e.frames);
            });
        });
    }
}
