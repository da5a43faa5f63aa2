// storyart OUTDIR --kit=KIT.json ID...
// Writes a placeholder story portrait for each creature id below OUTDIR (the
// resource folder), in the path the story dialogues load it from:
//   creature/<id>/99007.png
// Each is the art kit's half-length figure (head and shoulders) of the
// silhouette and palette the battle art gives that appearance, on a clear
// background, so the dialogue's own frame shows around it.
#include <cairo.h>

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/artkit/KitArt.h"

namespace fs = std::filesystem;

namespace {

constexpr int W = 200;
constexpr int H = 240;

const platform::JsonValue& pick(const platform::JsonValue& list, int n) {
    return list.at(static_cast<std::size_t>(n) % list.size());
}

void writePortrait(const fs::path& file, const platform::JsonValue& kit, int id) {
    const std::string silhouette = pick(kit.at("silhouettes"), id).get<std::string>();
    auto* surface =
        artkit::picture(W, H, artkit::fillTokens(kit.at("portraits").at(silhouette), pick(kit.at("palettes"), id)));
    artkit::writePng(file, surface);
    cairo_surface_destroy(surface);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::string(argv[2]).rfind("--kit=", 0) != 0) {
        std::cerr << "usage: storyart OUTDIR --kit=KIT.json ID..." << std::endl;
        return 2;
    }
    try {
        const fs::path out = argv[1];
        const platform::JsonValue kit = artkit::loadKit(std::string(argv[2]).substr(6));
        for (int i = 3; i < argc; ++i) {
            const int id = std::stoi(argv[i]);
            if (id <= 0) throw std::runtime_error(std::string("not a creature id: ") + argv[i]);
            writePortrait(out / "creature" / std::to_string(id) / "99007.png", kit, id);
        }
    } catch (const std::exception& e) {
        std::cerr << "storyart: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
