// storyart OUTDIR ID...
// Writes a placeholder story portrait for each creature id below OUTDIR (the
// resource folder), in the path the story dialogues load it from:
//   creature/<id>/99007.png
// Each is a half-length figure (head and shoulders) in a colour of its own,
// on a dark frame, with one stripe per decimal digit of the id, so that a
// screenshot shows which speaker stands on which side.
#include <cairo.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr int W = 200;
constexpr int H = 240;

void colourOf(int id, double& r, double& g, double& b) {
    const unsigned h = static_cast<unsigned>(id) * 2654435761u;
    r = 0.35 + ((h >> 8) & 255) / 255.0 * 0.6;
    g = 0.35 + ((h >> 16) & 255) / 255.0 * 0.6;
    b = 0.35 + ((h >> 24) & 255) / 255.0 * 0.6;
}

void writePortrait(const fs::path& file, int id) {
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    auto* cr = cairo_create(surface);
    double r = 0, g = 0, b = 0;
    colourOf(id, r, g, b);
    // Background and frame.
    cairo_set_source_rgba(cr, r * 0.25, g * 0.25, b * 0.25, 0.9);
    cairo_paint(cr);
    // Shoulders and head.
    cairo_set_source_rgb(cr, r, g, b);
    cairo_move_to(cr, 20, H);
    cairo_curve_to(cr, 20, 170, 60, 150, W / 2.0, 150);
    cairo_curve_to(cr, W - 60.0, 150, W - 20.0, 170, W - 20.0, H);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_arc(cr, W / 2.0, 95, 48, 0, 2 * 3.14159265358979);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 3);
    cairo_rectangle(cr, 1.5, 1.5, W - 3, H - 3);
    cairo_stroke(cr);
    const std::string digits = std::to_string(id);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int d = digits[i] - '0';
        cairo_rectangle(cr, 8 + static_cast<double>(i) * 14, 8, 8, 4 + d * 3);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    fs::create_directories(file.parent_path());
    const auto status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: storyart OUTDIR ID..." << std::endl;
        return 2;
    }
    try {
        const fs::path out = argv[1];
        for (int i = 2; i < argc; ++i) {
            const int id = std::stoi(argv[i]);
            if (id <= 0) throw std::runtime_error(std::string("not a creature id: ") + argv[i]);
            writePortrait(out / "creature" / std::to_string(id) / "99007.png", id);
        }
    } catch (const std::exception& e) {
        std::cerr << "storyart: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
