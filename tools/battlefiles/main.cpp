// battlefiles OUTDIR --kit=KIT.json [--background=ID]... [--appearance=ID]... [--fighter=ID]... BATTLE.json...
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
// The pictures come from the art kit's templates (tools/artkit/battle_kit.json):
// each appearance is a fighter of one of the kit's silhouettes in a palette of
// its own (a named character of the kit keeps its own look), with a pose per
// action, and a pet is the kit's pet beast; effects are translucent glows, slashes and
// rings about their target's size; the fog is a low band of dust at the feet.
// Every frame carries a hidden caption naming the appearance or effect and the
// clip, which the client shows in debug mode only. Each --background=ID adds a
// background picture that no battle names (the campaign stories' backgrounds).
#include <cairo.h>

#include <algorithm>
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
#include "tools/artkit/KitArt.h"
#include "tools/battlerecord/BattleRecordBuilder.h"
#include "tools/moviepack/MoviePack.h"

// jpeglib needs size_t and FILE declared first.
#include <jpeglib.h>

namespace fs = std::filesystem;

namespace {

using platform::JsonValue;

// The palette of an appearance or effect: one of the kit's, by its id.
const JsonValue& pick(const JsonValue& list, int n) {
    return list.at(static_cast<std::size_t>(n < 0 ? -n : n) % list.size());
}

std::string quoted(const std::string& s) { return platform::Json::dump(JsonValue(s)); }

// One look of a clip: the kit's drawing list (starting at (0, 0)) and the
// hidden caption. A frame of a battle clip holds exactly one child (the frame
// caches capture one clip, shape or picture per frame and place it where it
// stands), so each look is a clip of its own, placed at the kit's x and y.
struct Look {
    std::string name;
    double x = 0, y = 0;
};

std::string lookSymbol(const std::string& name, const JsonValue& look, const JsonValue& palette,
                       const std::string& caption) {
    const double w = look.at("width").get<double>(), h = look.at("height").get<double>();
    std::ostringstream s;
    s << R"({"name":)" << quoted(name) << R"(,"kind":"clip","frameCount":1,"children":[{"name":"figure","shape":)"
      << platform::Json::dump(artkit::fillTokens(look.at("items"), palette))
      << R"(},{"name":"caption","visible":false,"y":)" << std::max(0.0, h / 2 - 9) << R"(,"text":{"width":)" << w
      << R"(,"height":18,"text":)" << quoted(caption)
      << R"(,"format":{"size":12,"color":"#000000","align":"center"}}}]})";
    return s.str();
}

struct ClipPlan {
    std::string name;
    int frames;
    std::string labels;       // JSON object
    std::vector<Look> looks;  // one per frame: the look shown and where
};

// A clip showing, on each of its frames, the look named for the frame (a run of
// frames with the same look is one child).
std::string clipSymbol(const ClipPlan& c) {
    std::ostringstream s;
    s << R"({"name":)" << quoted(c.name) << R"(,"kind":"clip","frameCount":)" << c.frames << R"(,"labels":)" << c.labels
      << R"(,"children":[)";
    bool first = true;
    for (int f = 1; f <= c.frames;) {
        const Look& look = c.looks[static_cast<std::size_t>(f - 1)];
        int last = f;
        while (last < c.frames && c.looks[static_cast<std::size_t>(last)].name == look.name) ++last;
        s << (first ? "" : ",") << R"({"name":"box","symbol":)" << quoted(look.name) << R"(,"x":)" << look.x
          << R"(,"y":)" << look.y << R"(,"frames":[)" << f << "," << last << "]}";
        first = false;
        f = last + 1;
    }
    s << "]}";
    return s.str();
}

void writeMovie(const fs::path& file, const std::vector<std::string>& symbols) {
    std::string list = "[";
    for (std::size_t i = 0; i < symbols.size(); ++i) list += (i ? "," : "") + symbols[i];
    list += "]";
    const std::string description =
        R"({"format":"velmora-movie","version":1,"symbols":)" + list + R"(,"root":{"children":[]}})";
    const auto bytes = platform::buildMovieArchive(description, {});
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A fighter: every action clip of the kit, each frame in its pose.
void writeFighter(const fs::path& file, const JsonValue& kit, int appr, bool pet) {
    const artkit::Appearance look = artkit::appearance(kit, appr);
    const JsonValue& palette = look.palette;
    const JsonValue& poses = pet ? kit.at("pet") : kit.at("poses").at(look.silhouette);
    std::vector<std::string> symbols;
    for (const auto& [clip, action] : kit.at("actions").items()) {
        ClipPlan plan{clip, action.at("frames").get<int>(), platform::Json::dump(action.at("labels")), {}};
        std::set<std::string> made;
        for (const auto& pose : action.at("poses")) {
            const std::string name = clip + "_" + pose.get<std::string>();
            const JsonValue& at = poses.at(pose.get<std::string>());
            plan.looks.push_back({name, at.at("x").get<double>(), at.at("y").get<double>()});
            if (made.insert(name).second)
                symbols.push_back(lookSymbol(name, at, palette, std::to_string(appr) + " " + clip));
        }
        symbols.push_back(clipSymbol(plan));
    }
    writeMovie(file, symbols);
}

// An effect movie: each clip shows the kit's three looks of its effect
// (growing, full, fading) over its frames.
struct EffectClip {
    std::string name;
    int frames;
    std::string labels;
    std::string effect;  // the kit's effect
};

void writeEffect(const fs::path& file, const JsonValue& looks3, const std::string& caption,
                 const std::vector<EffectClip>& clips, const JsonValue& palette) {
    std::vector<std::string> symbols;
    for (const auto& c : clips) {
        const JsonValue& looks = looks3.is_object() ? looks3.at(c.effect) : looks3;
        ClipPlan plan{c.name, c.frames, c.labels, {}};
        for (std::size_t i = 0; i < looks.size(); ++i)
            symbols.push_back(lookSymbol(c.name + "_" + std::to_string(i), looks[i], palette, caption + " " + c.name));
        for (int f = 0; f < c.frames; ++f) {
            const std::size_t i = static_cast<std::size_t>(f) * looks.size() / static_cast<std::size_t>(c.frames);
            plan.looks.push_back(
                {c.name + "_" + std::to_string(i), looks[i].at("x").get<double>(), looks[i].at("y").get<double>()});
        }
        symbols.push_back(clipSymbol(plan));
    }
    writeMovie(file, symbols);
}

// A head picture or lineup picture of an appearance.
void writeHead(const fs::path& file, const JsonValue& kit, const char* list, int appr, int w, int h) {
    auto* surface = artkit::picture(w, h, artkit::headItems(kit, list, appr));
    artkit::writePng(file, surface);
    cairo_surface_destroy(surface);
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

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr
            << "usage: battlefiles OUTDIR --kit=KIT.json [--background=ID]... [--appearance=ID]... [--fighter=ID]... "
               "BATTLE.json...\n";
        return 2;
    }
    const fs::path out = argv[1];
    std::set<int> apprs, pets, heads, effects = {1000}, backgrounds;
    try {
        JsonValue kit;
        for (int i = 2; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg.rfind("--kit=", 0) == 0) {
                kit = artkit::loadKit(arg.substr(6));
                continue;
            }
            if (arg.rfind("--background=", 0) == 0) {
                backgrounds.insert(std::stoi(arg.substr(13)));
                continue;
            }
            // The actions of a fighter no sample battle has (the climbing tower's climber).
            if (arg.rfind("--appearance=", 0) == 0) {
                apprs.insert(std::stoi(arg.substr(13)));
                continue;
            }
            // A fighter no sample battle has, drawn as a battle's fighter is: his actions and heads.
            if (arg.rfind("--fighter=", 0) == 0) {
                apprs.insert(std::stoi(arg.substr(10)));
                heads.insert(std::stoi(arg.substr(10)));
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
                    if (f->hasPet) pets.insert(f->petAppr);
                }
            }
        }
        if (kit.is_null()) throw std::runtime_error("no --kit=FILE given");
        // An appearance that some fighter has as its pet is drawn as the kit's pet beast.
        for (int a : apprs) writeFighter(out / "creature" / std::to_string(a) / "fight.vmv", kit, a, pets.contains(a));
        for (int a : pets)
            if (!apprs.contains(a)) writeFighter(out / "creature" / std::to_string(a) / "fight.vmv", kit, a, true);
        for (int a : heads) {
            writeHead(out / "creature" / std::to_string(a) / "99006.png", kit, "heads", a, 64, 64);
            writeHead(out / "creature" / std::to_string(a) / "99001.png", kit, "lineups", a, 141, 79);
        }
        const JsonValue& effectLooks = kit.at("effects");
        for (int id : effects) {
            JsonValue palette = JsonValue::object();
            palette["$fx"] = pick(kit.at("effectColours"), id);
            if (id > 0) {
                writeEffect(
                    out / "skill" / std::to_string(id) / (std::to_string(id) + ".vmv"), effectLooks,
                    "skill " + std::to_string(id),
                    {{"a", 16, R"({"A(1":8,"A(1|Z2":12})", "cast"}, {"h", 8, "{}", "hit"}, {"f", 8, "{}", "extra"}},
                    palette);
            } else {
                writeEffect(out / "effects" / "buff" / std::to_string(id) / (std::to_string(-id) + ".vmv"), effectLooks,
                            "buff " + std::to_string(id),
                            {{"eff", 12, "{}", "buff"}, {"a", 8, "{}", "buffCast"}, {"h", 8, "{}", "buffHit"}},
                            palette);
            }
        }
        writeEffect(out / "effects" / "others" / "fog" / "fog.vmv", kit.at("fog"), "fog",
                    {{"action", 12, R"({"OK":4,"UP":9})", ""}}, JsonValue::object());
        for (int bg : backgrounds) {
            auto* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1136, 640);
            auto* cr = cairo_create(s);
            artkit::paint(cr, pick(kit.at("backgrounds"), bg));
            cairo_destroy(cr);
            cairo_surface_flush(s);
            writeJpeg(out / "ui" / "dialog" / "fightui" / "background" / (std::to_string(bg) + ".jpg"), s);
            cairo_surface_destroy(s);
        }
    } catch (const std::exception& e) {
        std::cerr << "battlefiles: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
