// storyart OUTDIR --kit=KIT.json [--head=ID]... [--framedhead=ID]... [--items=ITEM.xml] [--creatures=FIGHTCONFIG.xml]
//          [--face=ID]... [--card=ID]... ID...
// Writes a placeholder story portrait for each creature id below OUTDIR (the
// resource folder), in the path the story dialogues and the stage detail
// load it from:
//   creature/<id>/99007.png
// and, for each --head=ID (an appearance no battle shows: the role's own),
// its head picture creature/<id>/99006.png and the role bar's head
// creature/<id>/99001.png, 84 x 84 in a gold frame (the role bar shows it at
// its own size over its head frame); for each --framedhead=ID only that framed
// head creature/<id>/99001.png (a fighter whose other pictures the battle art
// or --card gives, shown by a head in a list).
// With --items=ITEM.xml it also writes the icon archive zipfile/icon.zip: for
// every item of the table its picture <Icon编号>.png (64 x 64) of its kind
// (a currency also as <its negative id>.png, and the emblems -15 and the
// reputation -6)
// (currency, weapon, helmet, stone, gem, scroll, fragment, ...; a fighter
// card shows its fighter's head); with --card=ID the fighter card's picture
// creature/<id>/99006.png, the fighter's portrait on its backdrop, 192 x 192
// (square, so that every frame it is fitted into keeps its aspect), for a
// fighter that no battle shows. With --creatures=FIGHTCONFIG.xml and --face=ID
// it writes the archive zipfile/creature99000.zip of the small faces (the
// bag's and pickers' cards, the friends' heads): <appr>.png (64 x 64), the head
// of every appearance of the fighter table and of each --face.
// Each is the art kit's picture of that appearance: a named character of the
// kit has the same look here as in battle and in the guide's box; any other
// id gets the silhouette and palette the battle art gives it. Portraits are
// head and shoulders on a clear background, so the dialogue's own frame shows
// around them.
#include <cairo.h>

#include <zip.h>
#include <numbers>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/xml/Xml.h"
#include "tools/artkit/KitArt.h"

namespace fs = std::filesystem;

namespace {

void write(const fs::path& file, const platform::JsonValue& kit, const char* list, int id, int w, int h) {
    auto* surface = artkit::picture(w, h, artkit::headItems(kit, list, id));
    artkit::writePng(file, surface);
    cairo_surface_destroy(surface);
}

// A head of `size` inside a gold frame with rounded corners.
void writeFramed(const fs::path& file, const platform::JsonValue& kit, int id, int size) {
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    auto* cr = cairo_create(surface);
    const double r = size * 0.14;
    auto rounded = [&](double x, double y, double w, double h, double rr) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - rr, y + rr, rr, -std::numbers::pi / 2, 0);
        cairo_arc(cr, x + w - rr, y + h - rr, rr, 0, std::numbers::pi / 2);
        cairo_arc(cr, x + rr, y + h - rr, rr, std::numbers::pi / 2, std::numbers::pi);
        cairo_arc(cr, x + rr, y + rr, rr, std::numbers::pi, 3 * std::numbers::pi / 2);
        cairo_close_path(cr);
    };
    rounded(1, 1, size - 2, size - 2, r);
    cairo_set_source_rgb(cr, 0x4A / 255.0, 0x30 / 255.0, 0x18 / 255.0);
    cairo_fill(cr);
    cairo_save(cr);
    rounded(4, 4, size - 8, size - 8, r * 0.7);
    cairo_clip(cr);
    cairo_translate(cr, 4, 4);
    cairo_scale(cr, (size - 8) / 64.0, (size - 8) / 64.0);
    artkit::paint(cr, artkit::headItems(kit, "heads", id));
    cairo_restore(cr);
    rounded(1, 1, size - 2, size - 2, r);
    cairo_set_source_rgb(cr, 0xE8 / 255.0, 0xB6 / 255.0, 0x4C / 255.0);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    artkit::writePng(file, surface);
    cairo_surface_destroy(surface);
}

std::vector<unsigned char> pngBytes(cairo_surface_t* surface) {
    std::vector<unsigned char> out;
    auto sink = [](void* closure, const unsigned char* data, unsigned int length) {
        auto* v = static_cast<std::vector<unsigned char>*>(closure);
        v->insert(v->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface, sink, &out) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot encode a picture");
    return out;
}

std::vector<unsigned char> paintedPng(int w, int h, const platform::JsonValue& items) {
    auto* surface = artkit::picture(w, h, items);
    auto bytes = pngBytes(surface);
    cairo_surface_destroy(surface);
    return bytes;
}

using Entries = std::map<std::string, std::vector<unsigned char>>;

// Writes the entries (in name order, fixed times: the same input gives the same file).
void writeZip(const fs::path& file, const Entries& entries) {
    fs::create_directories(file.parent_path());
    fs::remove(file);
    int err = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z) throw std::runtime_error("cannot write " + file.string());
    for (const auto& [name, bytes] : entries) {
        zip_source_t* src = zip_source_buffer(z, bytes.data(), bytes.size(), 0);
        const zip_int64_t i = src ? zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (i < 0 || zip_file_set_mtime(z, static_cast<zip_uint64_t>(i), 315532800, 0) < 0) {
            if (src && i < 0) zip_source_free(src);
            zip_discard(z);
            throw std::runtime_error("cannot add " + name + " to " + file.string());
        }
    }
    if (zip_close(z) < 0) {
        zip_discard(z);
        throw std::runtime_error("cannot finish " + file.string());
    }
}

// The kit's picture kind of an item of the table: the goods of one type that
// a player tells apart by name each have their own picture.
std::string iconKind(int id, int type, const std::string& name) {
    auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
    static const std::pair<const char*, const char*> kByName[] = {{"VIP经验", "vipexp"},
                                                                  {"月卡", "monthcard"},
                                                                  {"拆卸石", "unmount"},
                                                                  {"打孔钻", "drill"},
                                                                  {"招募令", "token"},
                                                                  {"登塔令", "towertoken"},
                                                                  {"天品契约令", "contractplus"},
                                                                  {"契约刷新令", "contract"},
                                                                  {"秘传开槽符", "talismanplus"},
                                                                  {"开槽符", "talisman"},
                                                                  {"双倍经验符", "exptalisman"},
                                                                  {"塔币", "towercoin"},
                                                                  {"洗髓丹", "pill"},
                                                                  {"书页", "page"},
                                                                  {"灵石", "spiritstone"},
                                                                  {"S级经验卡", "expcard1"},
                                                                  {"A级经验卡", "expcard2"},
                                                                  {"B级经验卡", "expcard3"},
                                                                  {"C级经验卡", "expcard4"},
                                                                  {"经验卡", "expcard"},
                                                                  {"改名卡", "renamecard"},
                                                                  {"图纸", "blueprint"},
                                                                  {"技能锁", "skilllock"},
                                                                  {"铜币袋", "coinbag"},
                                                                  {"高级进阶卷轴", "advscrollplus"},
                                                                  {"初级进阶卷轴", "advscrollminor"},
                                                                  {"进阶卷轴", "advscroll"},
                                                                  {"攻击宝石", "gemattack"},
                                                                  {"生命宝石", "gemlife"},
                                                                  {"招财券", "coupon"},
                                                                  {"青木魂", "lifesoulgreen"},
                                                                  {"流云魂", "lifesoulsky"},
                                                                  {"赤焰魂", "lifesoulred"},
                                                                  {"烈阳魂", "lifesoulsun"},
                                                                  {"经验命魂", "lifesoulgold"},
                                                                  {"临时命魂", "lifesoulgrey"},
                                                                  {"铁蟾", "petbronze"},
                                                                  {"灵鹤", "petred"},
                                                                  {"地龙", "petstone"},
                                                                  {"灵狐", "petsilver"}};
    for (const auto& [word, kind] : kByName)
        if (has(word)) return kind;
    switch (type) {
    case 0:
        switch (id) {
        case -1: return "exp";
        case -3: return "gold";
        case -7: return "vigour";
        case -11: return "soul";
        case -10: return "contribution";
        case -15: return "emblem";  // the arena exchange's currency
        case -16: return "friendpoint";
        case -20: return "honour";  // the guild shop's currency
        default: return "coin";
        }
    case 1:
        if (has("巾") || has("盔") || has("帽")) return "helmet";
        if (has("甲") || has("衣")) return "armour";
        if (has("靴") || has("鞋")) return "boots";
        if (has("戒") || has("环")) return "ring";
        return "weapon";
    case 2: return "stone";
    case 3:
    case 4:
    case 19: return "scroll";
    case 5: return has("袋") ? "bag" : "scroll";
    case 8:
    case 14: return "fragment";
    case 9: return "gem";
    case 17: return "pet";
    case 20: return "lifesoul";
    case 18: return "exp";
    default: return "chest";
    }
}

platform::JsonValue withLevelPips(platform::JsonValue items, int level) {
    const int shown = std::min(level, 10);
    const double step = shown <= 5 ? 10.5 : 6.6, radius = shown <= 5 ? 4.5 : 3.1;
    for (int i = 0; i < shown; ++i) {
        items.push_back({{"type", "circle"},
                         {"x", 32 + (i - (shown - 1) / 2.0) * step},
                         {"y", 59},
                         {"radius", radius},
                         {"fill", "#FFD84A"},
                         {"line", {{"thickness", 1.2}, {"color", "#4A2A08"}}}});
    }
    return items;
}

void writeIcons(const fs::path& out, const platform::JsonValue& kit, const fs::path& table) {
    std::ifstream in(table, std::ios::binary);
    if (!in) throw std::runtime_error("no item table at " + table.string());
    std::stringstream text;
    text << in.rdbuf();
    const auto doc = platform::XmlDocument::parse(text.str());
    Entries entries;
    platform::xml::forEachChild(doc->root(), [&](platform::XmlNode row) {
        const int id = platform::xml::toInt(platform::xml::childTextOr(row, "编号"));
        const int icon = platform::xml::toInt(platform::xml::childTextOr(row, "Icon编号"));
        const int type = platform::xml::toInt(platform::xml::childTextOr(row, "道具类型"));
        const std::string name(platform::xml::childTextOr(row, "道具名"));
        const std::string entry = std::to_string(icon) + ".png";
        if (icon == 0 || entries.contains(entry)) return;
        // A fighter card or fragment shows its fighter's head.
        platform::JsonValue items = (type == 16 || type == 14) && icon > 10000
                                        ? artkit::headItems(kit, "heads", icon)
                                        : kit.at("icons").at(iconKind(id, type, name));
        // Gems of one kind differ by level: as many gold pips as the level
        // in a row at the stone's foot.
        const int level = platform::xml::toInt(platform::xml::childTextOr(row, "等级"));
        if (type == 9 && level > 0) items = withLevelPips(items, level);
        entries[entry] = paintedPng(64, 64, items);
        // A currency the server names by its kind alone (a plain item whose
        // icon is its negative id) shows the same picture.
        if (id < 0) entries.try_emplace(std::to_string(id) + ".png", entries[entry]);
    });
    // The currencies the item table may not list, and the recharge packages'
    // pictures (their icon numbers come from the recharge table).
    for (const auto& [id, kind] :
         {std::pair{-6, "reputation"}, std::pair{-15, "emblem"}, std::pair{-16, "friendpoint"}, std::pair{9101, "gold"},
          std::pair{9102, "goldpile"}, std::pair{9103, "monthcard"}, std::pair{9104, "goldchest"}})
        entries.try_emplace(std::to_string(id) + ".png", paintedPng(64, 64, kit.at("icons").at(kind)));
    // The pets' and the guild's skills, each a picture of its own.
    if (kit.contains("skillIcons"))
        for (const auto& icon : kit["skillIcons"].items())
            entries.try_emplace(icon.key() + ".png", paintedPng(64, 64, icon.value()));
    writeZip(out / "zipfile" / "icon.zip", entries);
}

// The small card faces of the appearances of a fighter table, by entry name.
void addCreatureHeads(Entries& faces, const platform::JsonValue& kit, const fs::path& table) {
    std::ifstream in(table, std::ios::binary);
    if (!in) throw std::runtime_error("no fighter table at " + table.string());
    std::stringstream text;
    text << in.rdbuf();
    const auto doc = platform::XmlDocument::parse(text.str());
    platform::xml::forEachChild(doc->root(), [&](platform::XmlNode row) {
        const int appr = platform::xml::toInt(platform::xml::childTextOr(row, "appr"));
        if (appr > 0)
            faces.try_emplace(std::to_string(appr) + ".png", paintedPng(64, 64, artkit::headItems(kit, "heads", appr)));
    });
}

// A fighter's portrait on its backdrop, in a size x size square.
void writeCard(const fs::path& file, const platform::JsonValue& kit, int id, int size) {
    auto* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    auto* cr = cairo_create(surface);
    // A pet species is its creature (the kit's pictures are 200 x 200).
    if (kit.contains("creatures") && kit["creatures"].contains(std::to_string(id))) {
        cairo_scale(cr, size / 200.0, size / 200.0);
        artkit::paint(cr, kit["creatures"][std::to_string(id)]);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        artkit::writePng(file, surface);
        cairo_surface_destroy(surface);
        return;
    }
    const artkit::Appearance look = artkit::appearance(kit, id);
    platform::JsonValue back = platform::JsonValue::array();
    back.push_back(
        {{"type", "rect"}, {"x", 0}, {"y", 0}, {"width", size}, {"height", size}, {"fill", look.palette.at("$back")}});
    artkit::paint(cr, back);
    const double k = size / 240.0;
    cairo_translate(cr, (size - 200 * k) / 2, 0);
    cairo_scale(cr, k, k);
    artkit::paint(cr, artkit::headItems(kit, "portraits", id));
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    artkit::writePng(file, surface);
    cairo_surface_destroy(surface);
}

int creatureId(const std::string& s) {
    const int id = std::stoi(s);
    if (id <= 0) throw std::runtime_error("not a creature id: " + s);
    return id;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::string(argv[2]).rfind("--kit=", 0) != 0) {
        std::cerr << "usage: storyart OUTDIR --kit=KIT.json [--head=ID]... [--framedhead=ID]... [--items=ITEM.xml] "
                     "[--creatures=FIGHTCONFIG.xml] [--face=ID]... [--card=ID]... ID..."
                  << std::endl;
        return 2;
    }
    try {
        const fs::path out = argv[1];
        const platform::JsonValue kit = artkit::loadKit(std::string(argv[2]).substr(6));
        Entries faces;
        for (int i = 3; i < argc; ++i) {
            const std::string arg = argv[i];
            if (arg.rfind("--items=", 0) == 0) {
                writeIcons(out, kit, arg.substr(8));
                continue;
            }
            if (arg.rfind("--creatures=", 0) == 0) {
                addCreatureHeads(faces, kit, arg.substr(12));
                continue;
            }
            if (arg.rfind("--face=", 0) == 0) {
                const int id = creatureId(arg.substr(7));
                faces.try_emplace(std::to_string(id) + ".png", paintedPng(64, 64, artkit::headItems(kit, "heads", id)));
                continue;
            }
            if (arg.rfind("--card=", 0) == 0) {
                const int id = creatureId(arg.substr(7));
                writeCard(out / "creature" / std::to_string(id) / "99006.png", kit, id, 192);
                continue;
            }
            if (arg.rfind("--framedhead=", 0) == 0) {
                const int id = creatureId(arg.substr(13));
                writeFramed(out / "creature" / std::to_string(id) / "99001.png", kit, id, 84);
                continue;
            }
            if (arg.rfind("--head=", 0) == 0) {
                const int id = creatureId(arg.substr(7));
                const fs::path dir = out / "creature" / std::to_string(id);
                write(dir / "99006.png", kit, "heads", id, 64, 64);
                writeFramed(dir / "99001.png", kit, id, 84);
                continue;
            }
            const int id = creatureId(arg);
            write(out / "creature" / std::to_string(id) / "99007.png", kit, "portraits", id, 200, 240);
        }
        if (!faces.empty()) writeZip(out / "zipfile" / "creature99000.zip", faces);
    } catch (const std::exception& e) {
        std::cerr << "storyart: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
