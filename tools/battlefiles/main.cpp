// battlefiles OUTDIR [--background=ID]... BATTLE.json...
//
// Writes placeholder battle art below OUTDIR (the resource folder) for every
// appearance, pet appearance, effect id and background id of the given battle
// descriptions, in the paths and with the clip names and frame labels the
// battle art package and the engine use:
//   creature/<appr>/fight.vmv       clips d04, d10 ... d59 (attack "A(1", "A(1|Z1")
//   creature/<appr>/99006.png       head image
//   creature/<appr>/99001.png       lineup picture of the head-up display
//   skill/<id>/<id>.vmv             clips a (cast, "A(1", "A(1|Z2"), h (hit), f (extra)
//   effects/buff/<id>/<|id|>.vmv    clips eff, a, h
//   effects/others/fog/fog.vmv      clip action ("OK", "UP")
//   ui/dialog/fightui/background/<bg>.jpg
// Each movie figure is a labelled box in a colour of its own, so screenshots
// show which appearance or effect is playing; pictures carry the id as
// stripes. Each --background=ID adds a background picture that no battle
// names (the campaign stories' backgrounds).
#include <cairo.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "client/GameLogic/protocols/battle/BattleRecords.h"
#include "platform/codec/Json.h"
#include "tools/battlerecord/BattleRecordBuilder.h"
#include "tools/moviepack/MoviePack.h"

// jpeglib needs size_t and FILE declared first.
#include <jpeglib.h>

namespace fs = std::filesystem;

namespace {

std::string colourOf(int n) {
    static const char* palette[] = {"#E05050", "#50A0E0", "#60C060", "#E0B040", "#B070E0", "#40C0C0",
                                    "#E07830", "#F0E060", "#8080FF", "#FF80C0", "#A0E040", "#806040"};
    return palette[static_cast<unsigned>(n < 0 ? -n : n) % 12];
}

struct ClipSpec {
    std::string name;
    int frames;
    std::string labels;  // JSON object
};

// A clip symbol: a labelled box that bobs from frame to frame. The box is a
// clip of its own, so every frame holds exactly one child, as the bitmap clips
// of the battle (frame caches) capture a frame: one clip, shape or picture.
// Its label is the box's child "caption", which the bitmap clips draw the
// right way round when a fighter faces left.
std::string clipSymbol(const ClipSpec& c, const std::string& colour, const std::string& caption, int w, int h) {
    std::ostringstream keys;
    for (int f = 1; f <= c.frames; ++f)
        keys << (f > 1 ? "," : "") << R"({"frame":)" << f << R"(,"y":)" << (-h - (f % 4) * 2) << "}";
    const std::string box = c.name + "_box";
    constexpr int lineHeight = 18;
    std::ostringstream s;
    s << R"({"name":")" << box << R"(","kind":"clip","frameCount":1,"children":[{"name":"box","placeholder":{"width":)"
      << w << R"(,"height":)" << h << R"(,"color":")" << colour << R"(","label":""}},)"
      << R"({"name":"caption","y":)" << (h - lineHeight) / 2 << R"(,"text":{"width":)" << w << R"(,"height":)"
      << lineHeight << R"(,"text":")" << caption << R"(","format":{"size":12,"color":"#000000","align":"center"}}}]},)";
    s << R"({"name":")" << c.name << R"(","kind":"clip","frameCount":)" << c.frames << R"(,"labels":)" << c.labels
      << R"(,"children":[{"name":"box","symbol":")" << box << R"(","x":)" << -w / 2 << R"(,"keys":[)" << keys.str()
      << "]}]}";
    return s.str();
}

void writeMovie(const fs::path& file, const std::vector<ClipSpec>& clips, const std::string& colour,
                const std::string& prefix, int w, int h) {
    std::string symbols = "[";
    for (std::size_t i = 0; i < clips.size(); ++i)
        symbols += (i ? "," : "") + clipSymbol(clips[i], colour, prefix + " " + clips[i].name, w, h);
    symbols += "]";
    const std::string description =
        R"({"format":"velmora-movie","version":1,"symbols":)" + symbols + R"(,"root":{"children":[]}})";
    const auto bytes = platform::buildMovieArchive(description, {});
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

cairo_surface_t* picture(int w, int h, const std::string& colour, const std::string& caption) {
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    auto* cr = cairo_create(surface);
    const unsigned rgb = static_cast<unsigned>(std::strtoul(colour.c_str() + 1, nullptr, 16));
    const double r = ((rgb >> 16) & 255) / 255.0, g = ((rgb >> 8) & 255) / 255.0, b = (rgb & 255) / 255.0;
    auto* gradient = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(gradient, 0, r * 0.4, g * 0.4, b * 0.4);
    cairo_pattern_add_color_stop_rgb(gradient, 1, r, g, b);
    cairo_set_source(cr, gradient);
    cairo_paint(cr);
    cairo_pattern_destroy(gradient);
    // A white frame and one stripe per decimal digit of the id (no text: the
    // toy font API would pull in the font configuration).
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 2);
    cairo_rectangle(cr, 1, 1, w - 2, h - 2);
    cairo_stroke(cr);
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const int digit = caption[i] >= '0' && caption[i] <= '9' ? caption[i] - '0' : 0;
        cairo_rectangle(cr, 4 + static_cast<double>(i) * w / 8.0, 4, w / 16.0, 4 + digit * (h / 20.0));
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

void writeJpeg(const fs::path& file, cairo_surface_t* surface) {
    fs::create_directories(file.parent_path());
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) throw std::runtime_error("cannot write " + file.string());
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(cairo_image_surface_get_width(surface));
    info.image_height = static_cast<JDIMENSION>(cairo_image_surface_get_height(surface));
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 85, TRUE);
    jpeg_start_compress(&info, TRUE);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::vector<unsigned char> row(info.image_width * 3);
    while (info.next_scanline < info.image_height) {
        const auto* px = reinterpret_cast<const std::uint32_t*>(data + info.next_scanline * stride);
        for (JDIMENSION x = 0; x < info.image_width; ++x) {
            row[x * 3] = static_cast<unsigned char>(px[x] >> 16);
            row[x * 3 + 1] = static_cast<unsigned char>(px[x] >> 8);
            row[x * 3 + 2] = static_cast<unsigned char>(px[x]);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(out);
}

std::vector<ClipSpec> creatureClips() {
    std::vector<ClipSpec> clips = {
        {"d04", 12, "{}"},
        {"d10", 10, "{}"},
        {"d11", 8, "{}"},
        {"d12", 8, "{}"},
        {"d13", 14, R"({"A(1":6,"A(1|Z1":10})"},
        {"d14", 8, "{}"},
        {"d15", 10, "{}"},
        {"d16", 10, "{}"},
        {"d17", 10, "{}"},
        {"d18", 12, "{}"},
        {"d19", 12, "{}"},
        {"d20", 6, "{}"},
        {"d21", 10, "{}"},
        {"d22", 8, "{}"},
        {"d23", 8, "{}"},
        {"d24", 10, "{}"},
        {"d05", 8, "{}"},
        {"d06", 8, "{}"},
    };
    for (int s = 51; s <= 59; ++s) clips.push_back({"d" + std::to_string(s), 16, "{}"});
    clips.push_back({"d61", 12, "{}"});
    return clips;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: battlefiles OUTDIR [--background=ID]... BATTLE.json...\n";
        return 2;
    }
    const fs::path out = argv[1];
    std::set<int> apprs, heads, effects = {1000}, backgrounds;
    try {
        for (int i = 2; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg.rfind("--background=", 0) == 0) {
                backgrounds.insert(std::stoi(arg.substr(13)));
                continue;
            }
            std::ifstream in(argv[i], std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            platform::ByteArray bytes = battlerecord::buildRecord(platform::JsonValue::parse(text.str()));
            battle::proto::ReadContext ctx;
            ctx.random = [](int lo, int) { return lo; };
            const battle::proto::RecordReadResult read = battle::proto::readBattleRecord(bytes, ctx);
            if (!read.ok()) throw std::runtime_error(std::string(argv[i]) + ": " + read.error);
            for (const auto& entry : read.entries) {
                if (!entry->startInfo) continue;
                const auto& start = *entry->startInfo;
                backgrounds.insert(start.bgID);
                for (int id : start.effectList)
                    if (id != 0) effects.insert(id);
                for (const auto& f : start.allFighterList) {
                    apprs.insert(f->appr);
                    heads.insert(f->appr);
                    if (f->hasPet) apprs.insert(f->petAppr);
                }
            }
        }
        for (int a : apprs)
            writeMovie(out / "creature" / std::to_string(a) / "fight.vmv", creatureClips(), colourOf(a),
                       std::to_string(a), 80, 150);
        for (int a : heads) {
            auto* s = picture(64, 64, colourOf(a), std::to_string(a));
            fs::create_directories(out / "creature" / std::to_string(a));
            cairo_surface_write_to_png(s, (out / "creature" / std::to_string(a) / "99006.png").c_str());
            cairo_surface_destroy(s);
            auto* lineup = picture(141, 79, colourOf(a), std::to_string(a));
            cairo_surface_write_to_png(lineup, (out / "creature" / std::to_string(a) / "99001.png").c_str());
            cairo_surface_destroy(lineup);
        }
        for (int id : effects) {
            const std::string colour = colourOf(id + 3);
            if (id > 0) {
                writeMovie(out / "skill" / std::to_string(id) / (std::to_string(id) + ".vmv"),
                           {{"a", 16, R"({"A(1":8,"A(1|Z2":12})"}, {"h", 8, "{}"}, {"f", 8, "{}"}}, colour,
                           "skill " + std::to_string(id), 120, 60);
            } else {
                writeMovie(out / "effects" / "buff" / std::to_string(id) / (std::to_string(-id) + ".vmv"),
                           {{"eff", 12, "{}"}, {"a", 8, "{}"}, {"h", 8, "{}"}}, colour, "buff " + std::to_string(id),
                           90, 30);
            }
        }
        writeMovie(out / "effects" / "others" / "fog" / "fog.vmv", {{"action", 12, R"({"OK":4,"UP":9})"}}, "#C8C8D8",
                   "fog", 1136, 640);
        for (int bg : backgrounds) {
            auto* s = picture(1136, 640, colourOf(bg + 7), std::to_string(bg));
            writeJpeg(out / "ui" / "dialog" / "fightui" / "background" / (std::to_string(bg) + ".jpg"), s);
            cairo_surface_destroy(s);
        }
    } catch (const std::exception& e) {
        std::cerr << "battlefiles: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
