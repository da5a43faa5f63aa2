// iconart DRAWING.json SIZE OUT.png
// Paints the game's icon (a drawing list of the art kit, written by
// tools/art/icon_art.py, {"size": design size, "items": [...]}) as a SIZE x
// SIZE picture with a transparent ground: the build makes the desktop's
// icon sizes and the window's icon with it.
#include <cairo.h>

#include <charconv>
#include <exception>
#include <iostream>
#include <string_view>

#include "platform/codec/Json.h"
#include "tools/artkit/KitArt.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: iconart DRAWING.json SIZE OUT.png\n";
        return 2;
    }
    const std::string_view sizeText = argv[2];
    int size = 0;
    const auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    if (ec != std::errc() || end != sizeText.data() + sizeText.size() || size < 8 || size > 1024) {
        std::cerr << "iconart: SIZE must be a whole number from 8 to 1024, not \"" << sizeText << "\"\n";
        return 2;
    }
    cairo_surface_t* surface = nullptr;
    try {
        const platform::JsonValue drawing = artkit::loadKit(argv[1]);
        if (!drawing.is_object() || !drawing.contains("size") || !drawing["size"].is_number() ||
            !drawing.contains("items") || !drawing["items"].is_array())
            throw std::runtime_error(std::string(argv[1]) + " is not a drawing of a size and its items");
        const double design = drawing["size"].get<double>();
        if (design <= 0) throw std::runtime_error(std::string(argv[1]) + ": the design size must be positive");
        surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(surface);
        cairo_scale(cr, size / design, size / design);
        artkit::paint(cr, drawing["items"]);
        cairo_destroy(cr);
        artkit::writePng(argv[3], surface);
        cairo_surface_destroy(surface);
        return 0;
    } catch (const std::exception& e) {
        if (surface) cairo_surface_destroy(surface);
        std::cerr << "iconart: " << e.what() << "\n";
        return 1;
    }
}
