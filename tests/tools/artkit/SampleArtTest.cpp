// The sample art a player sees: no movie of the sample resources draws a
// placeholder box (the crossed box of art not made yet), the battle's effects
// and fog keep to their target's size, the kit's sheet shows every piece
// inside its frame, and the kit's painter fills and draws its templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/codec/Json.h"
#include "platform/codec/ZipArchive.h"
#include "platform/display/Stage.h"
#include "platform/movie/SymbolTable.h"
#include "platform/render/StageRenderer.h"
#include "tests/support/Screenshot.h"
#include "tools/artkit/KitArt.h"

namespace fs = std::filesystem;
using platform::JsonValue;

namespace {

JsonValue movieOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    platform::ZipArchive zip(std::move(bytes));
    const auto description = zip.read("movie.json");
    if (!description) return {};
    return platform::Json::parse(
        std::string(reinterpret_cast<const char*>(description->data()), description->length()));
}

std::vector<fs::path> movies(const fs::path& under) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(under))
        if (e.is_regular_file() && e.path().extension() == ".vmv") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

void placeholders(const JsonValue& v, const std::string& where, std::vector<std::string>& found) {
    if (v.is_object()) {
        if (v.contains("placeholder")) found.push_back(where + " " + v.value("name", std::string("(unnamed)")));
        for (const auto& [key, child] : v.items()) placeholders(child, where, found);
    } else if (v.is_array()) {
        for (const auto& child : v) placeholders(child, where, found);
    }
}

// The width and height that a drawing list covers.
std::pair<double, double> extent(const JsonValue& items) {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    auto add = [&](double x, double y) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    };
    for (const auto& it : items) {
        const std::string type = it.at("type");
        if (type == "circle") {
            const double r = it.at("radius");
            add(it.at("x").get<double>() - r, it.at("y").get<double>() - r);
            add(it.at("x").get<double>() + r, it.at("y").get<double>() + r);
        } else if (type == "path") {
            for (const auto& outline :
                 it.contains("contours") ? it.at("contours") : JsonValue::array({it.at("points")}))
                for (const auto& p : outline) add(p[0], p[1]);
        } else {
            add(it.at("x"), it.at("y"));
            add(it.at("x").get<double>() + it.at("width").get<double>(),
                it.at("y").get<double>() + it.at("height").get<double>());
        }
    }
    return {x1 - x0, y1 - y0};
}

}  // namespace

TEST(SampleArt, NoMovieAPlayerSeesDrawsAPlaceholderBox) {
    std::vector<std::string> found;
    int checked = 0;
    for (const auto& file : movies(VELMORA_RESOURCE_DIR)) {
        // The platform's demo scene shows what a placeholder looks like.
        if (file.filename() == "demo.vmv") continue;
        placeholders(movieOf(file), fs::relative(file, VELMORA_RESOURCE_DIR).string(), found);
        ++checked;
    }
    EXPECT_GT(checked, 20) << "the sample resources' movies were found";
    EXPECT_TRUE(found.empty()) << found.size() << " placeholder boxes, the first: " << found.front();
}

// Effects and the fog are drawn about their target (never a box over the
// screen), translucent, and every look of a battle clip carries its caption
// hidden: the client shows it in debug mode only.
TEST(SampleArt, BattleEffectsKeepToTheirTargetAndHideTheirCaptions) {
    const fs::path root = VELMORA_RESOURCE_DIR;
    struct Case {
        fs::path file;
        double maxWidth, maxHeight;
    } cases[] = {
        {root / "effects/others/fog/fog.vmv", 420, 130},
        {root / "skill/1000/1000.vmv", 200, 220},
        {root / "creature/7/fight.vmv", 260, 260},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(fs::exists(c.file)) << c.file;
        const JsonValue movie = movieOf(c.file);
        int looks = 0;
        for (const auto& symbol : movie.at("symbols")) {
            for (const auto& child : symbol.value("children", JsonValue::array())) {
                if (child.value("name", "") == "caption") {
                    EXPECT_FALSE(child.value("visible", true)) << c.file;
                }
                if (!child.contains("shape")) continue;
                ++looks;
                const auto [w, h] = extent(child.at("shape"));
                EXPECT_LE(w, c.maxWidth) << c.file << " " << symbol.at("name");
                EXPECT_LE(h, c.maxHeight) << c.file << " " << symbol.at("name");
                if (c.file.filename() != "fight.vmv")
                    for (const auto& item : child.at("shape"))
                        if (item.contains("fill")) {
                            EXPECT_LT(item.value("fillAlpha", 1.0), 1.0) << c.file;
                        }
            }
        }
        EXPECT_GT(looks, 2) << c.file;
    }
}

// Every box that the art gives both an OK and a Cancel button places OK on
// the left: the order never changes from one box to the next.
TEST(SampleArt, OkStandsLeftOfCancelOnEveryBox) {
    int boxes = 0;
    for (const auto& file : movies(VELMORA_RESOURCE_DIR)) {
        const JsonValue movie = movieOf(file);
        if (!movie.contains("symbols")) continue;
        std::map<std::string, std::string> labelOf;  // symbol -> the text it shows
        for (const auto& symbol : movie.at("symbols"))
            for (const auto& child : symbol.value("children", JsonValue::array()))
                if (child.contains("text") && child.at("text").contains("text"))
                    labelOf[symbol.at("name")] += child.at("text").at("text").get<std::string>();
        for (const auto& symbol : movie.at("symbols")) {
            std::vector<double> ok, cancel;
            for (const auto& child : symbol.value("children", JsonValue::array())) {
                if (!child.contains("symbol")) continue;
                const std::string label = labelOf[child.at("symbol")];
                if (label == "确定") ok.push_back(child.value("x", 0.0));
                if (label == "取消") cancel.push_back(child.value("x", 0.0));
            }
            if (ok.empty() || cancel.empty()) continue;
            ++boxes;
            EXPECT_LT(*std::max_element(ok.begin(), ok.end()), *std::min_element(cancel.begin(), cancel.end()))
                << file.filename() << " " << symbol.at("name");
        }
    }
    EXPECT_GE(boxes, 2) << "the message box and the registration box";
}

// Nothing the art places covers a text a player must read: the opening
// comic's narration has no label over it, and the server badge ("火爆", "新")
// keeps clear of "点击换服".
TEST(SampleArt, NoLabelOrBadgeCoversTheTextBeneathIt) {
    struct Box {
        double x, y, w, h;
    };
    // The box a child covers: its text field's size, or a badge's 52 x 28.
    auto boxOf = [](const JsonValue& child) {
        const double x = child.value("x", 0.0), y = child.value("y", 0.0);
        if (child.contains("text")) return Box{x, y, child.at("text").at("width"), child.at("text").at("height")};
        return Box{x, y, 52, 28};
    };
    struct Case {
        const char* movie;
        const char* symbol;
        const char* text;  // the text that must stay clear
    } cases[] = {
        {"ui/dialog/chuangjian/create.vmv", "openGameEff", "endTxt"},
        {"ui/dialog/xuanfu/chooseservers.vmv", "SelectedArea", "change"},
    };
    for (const Case& c : cases) {
        const JsonValue movie = movieOf(fs::path(VELMORA_RESOURCE_DIR) / c.movie);
        ASSERT_TRUE(movie.contains("symbols")) << c.movie;
        const JsonValue* symbol = nullptr;
        for (const auto& s : movie.at("symbols"))
            if (s.at("name") == c.symbol) symbol = &s;
        ASSERT_NE(symbol, nullptr) << c.symbol;
        std::optional<Box> kept;
        for (const auto& child : symbol->at("children"))
            if (child.value("name", "") == c.text) kept = boxOf(child);
        ASSERT_TRUE(kept) << c.text;
        for (const auto& child : symbol->at("children")) {
            const std::string name = child.value("name", "");
            if (name == c.text || !(child.contains("text") || name.ends_with("_icon"))) continue;
            const Box b = boxOf(child);
            const bool overlap =
                b.x < kept->x + kept->w && kept->x < b.x + b.w && b.y < kept->y + kept->h && kept->y < b.y + b.h;
            EXPECT_FALSE(overlap) << c.symbol << ": " << name << " covers " << c.text;
        }
    }
}

TEST(SampleArt, ThePainterFillsTokensAndDrawsTheList) {
    const JsonValue items =
        JsonValue::parse(R"([{"type": "rect", "x": 0, "y": 0, "width": 10, "height": 10, "fill": "$main"},
        {"type": "circle", "x": 15, "y": 5, "radius": 4, "fill": "#00FF00", "fillAlpha": 0.5}])");
    const JsonValue filled = artkit::fillTokens(items, JsonValue::parse(R"({"$main": "#FF0000"})"));
    EXPECT_EQ(filled[0]["fill"], "#FF0000");
    EXPECT_THROW(artkit::fillTokens(items, JsonValue::object()), std::runtime_error) << "an unknown colour token";
    cairo_surface_t* s = artkit::picture(20, 10, filled);
    const auto* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    auto pixel = [&](int x, int y) { return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4); };
    EXPECT_EQ(pixel(5, 5), 0xFFFF0000u);
    EXPECT_EQ(pixel(15, 5) >> 24, 0x80u) << "the circle is half transparent";
    EXPECT_EQ(pixel(19, 0), 0u) << "clear where nothing is drawn";
    cairo_surface_destroy(s);
}

// The role's own appearances (1 and 2, the two looks of the role creation)
// each have a head of their own, in the role bar's size and the small one.
TEST(SampleArt, EachOfTheRolesAppearancesHasItsOwnHead) {
    const fs::path creatures = fs::path(VELMORA_RESOURCE_DIR) / "creature";
    auto bytes = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    for (const char* kind : {"99001.png", "99006.png"}) {
        const std::string first = bytes(creatures / "1" / kind), second = bytes(creatures / "2" / kind);
        EXPECT_FALSE(first.empty()) << kind;
        EXPECT_FALSE(second.empty()) << kind;
        EXPECT_NE(first, second) << kind;
    }
}

// The kit's sheet (tools/artkit/sheet.py) shows every piece once, each
// within the sheet's frame; its picture goes to <build>/screenshots/kit_sheet.png
// (docs/kit-sheet.png is a copy).
TEST(SampleArt, KitSheetShowsEveryPieceInsideItsFrame) {
    const fs::path file = fs::path(VELMORA_RESOURCE_DIR) / "ui/kit/sheet.vmv";
    ASSERT_TRUE(fs::exists(file)) << file;
    std::ifstream in(file, std::ios::binary);
    platform::ByteArray bytes(
        std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    platform::SymbolTable table;
    auto movie = table.load(bytes, "ui/kit/sheet");
    auto stage = platform::Stage::create(1136, 1210);
    stage->addChild(movie->root());
    int pieces = 0;
    for (int i = 0; i < movie->root()->numChildren(); ++i) {
        const auto piece = movie->root()->getChildAt(i);
        const auto b = piece->getBounds(stage.get());
        EXPECT_GE(b.x, -1) << i;
        EXPECT_GE(b.y, -1) << i;
        EXPECT_LE(b.x + b.width, 1137) << i;
        EXPECT_LE(b.y + b.height, 1211) << i;
        ++pieces;
    }
    EXPECT_GT(pieces, 60) << "icons, pictograms, currencies, plates, buttons, tabs, marks";
    platform::StageRenderer renderer(*stage);
    renderer.render();
    testing_support::writeScreenshot(renderer, fs::path(VELMORA_BINARY_DIR) / "screenshots/kit_sheet.png");
}
