// Checks the screenshot of the demo scene that `client --headless --frames 30
// --screenshot FILE` writes: a stage-sized picture on the scene's background
// showing the panel, the landed title and the start button; with a second
// file, that both runs drew the very same pixels (the run is deterministic).
//
//   demo_shot_check FIRST.png [SECOND.png]
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "app/DemoScene.h"
#include "platform/image/Image.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb rgbOf(std::uint32_t argb) {
    return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF), static_cast<int>(argb & 0xFF)};
}

bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

int failures = 0;
void check(bool ok, const std::string& what) {
    if (!ok) {
        std::cerr << "demo_shot_check: " << what << "\n";
        ++failures;
    }
}

void checkScene(const platform::Image& image) {
    check(image.width == 1136 && image.height == 640,
          "the picture is " + std::to_string(image.width) + "x" + std::to_string(image.height) + ", not 1136x640");
    if (image.width < 1136 || image.height < 640) return;

    const Rgb background = rgbOf(app::DemoScene::kBackground);
    check(near(rgbOf(image.pixel(0, 0)), background, 0), "the corner is not the scene's background");

    int drawn = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) drawn += near(rgbOf(image.pixel(x, y)), background, 0) ? 0 : 1;
    }
    // The panel alone covers a fifth of the stage.
    check(drawn > image.width * image.height / 6,
          "only " + std::to_string(drawn) + " pixels differ from the background");

    // The start button (488, 360; 160 x 48) in its up colour, left of its label.
    check(near(rgbOf(image.pixel(495, 384)), {0x3A, 0x6E, 0xA5}, 3), "the start button is not where it belongs");
    // The panel's fill below the button.
    const Rgb panel = rgbOf(image.pixel(330, 430));
    check(!near(panel, background, 4) && panel.b > panel.r, "the panel is missing");
    // The title has landed: white glyphs in its box (308, 175; 520 x 48).
    int white = 0;
    for (int y = 175; y < 223; ++y) {
        for (int x = 308; x < 828; ++x) {
            const Rgb p = rgbOf(image.pixel(x, y));
            white += (p.r > 235 && p.g > 235 && p.b > 235) ? 1 : 0;
        }
    }
    check(white > 300, "the title's text is not in its place (" + std::to_string(white) + " white pixels)");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: demo_shot_check FIRST.png [SECOND.png]\n";
        return 2;
    }
    try {
        const platform::Image first = platform::loadImageFile(argv[1]);
        checkScene(first);
        if (argc == 3) {
            const platform::Image second = platform::loadImageFile(argv[2]);
            check(second.width == first.width && second.height == first.height && second.rgba == first.rgba,
                  "two runs of the same length drew different pictures");
        }
    } catch (const std::exception& e) {
        std::cerr << "demo_shot_check: " << e.what() << "\n";
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
