// The art kit's templates for the C++ generators (battlefiles, storyart):
// tools/artkit/battle_kit.json, written by tools/artkit/redraw.py --battle,
// holds drawing lists in the movie format whose colours may be tokens
// ("$main", "$skin", ...); these helpers fill the tokens and paint a list
// into a picture.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

#include "platform/codec/Json.h"

namespace artkit {

// The kit file; throws std::runtime_error when it is missing or not JSON.
platform::JsonValue loadKit(const std::filesystem::path& file);

// `items` with every "$token" colour replaced by palette[token].
platform::JsonValue fillTokens(const platform::JsonValue& items, const platform::JsonValue& palette);

// Paints a drawing list (rect, roundRect, circle, ellipse, path with points or
// contours; fill with fillAlpha, line) at the current transform.
void paint(cairo_t* cr, const platform::JsonValue& items);

// A w x h picture of a drawing list (transparent where nothing is drawn).
cairo_surface_t* picture(int w, int h, const platform::JsonValue& items);

// The look of appearance or speaker `id`: a named character of the kit when
// it has one (the same look wherever the character shows), else one of the
// kit's silhouettes and palettes chosen by the id; a pet is the kit's pet.
struct Appearance {
    std::string silhouette;
    platform::JsonValue palette;
};
Appearance appearance(const platform::JsonValue& kit, int id);

// The head picture items of `id` from one of the kit's head lists ("heads"
// 64 x 64, "lineups" 141 x 79, "portraits" 200 x 240), colours filled.
platform::JsonValue headItems(const platform::JsonValue& kit, const std::string& list, int id);

// Writes a picture as PNG (creating its folder); throws on failure.
void writePng(const std::filesystem::path& file, cairo_surface_t* surface);

}  // namespace artkit
