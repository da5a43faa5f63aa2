/*
 * Fight figures and equipment growth are read from XML tables and turned into JSON fighters or
 * plain growth numbers. The constructor only opens the source; a table is parsed at the first
 * root() call that names it and kept in docs_, so fighter() and equipGrowth() search the same
 * parsed documents on later calls. A null zip_ means tables are looked up as files under from_.
 * Figures pass through a check that throws on a number that is not finite, so a broken row raises
 * an error while an absent row gives an empty optional.
 */
#include "tools/devserver/FightTables.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/codec/ZipArchive.h"
#include "tools/devserver/AnswerKit.h"
#include "tools/devserver/Printable.h"

namespace devserver {

namespace {

// A table figure as a whole number (rounded): one beyond int or not finite
// is refused (FormatError naming its column), never cast.
int wholeFigure(double v, std::string_view column) {
    // Halves round away from zero: 12.5 becomes 13. A figure that is not finite skips the rounding
    // and goes on as it is, so that whole() refuses it under the column's name.
    return whole<std::int32_t>(platform::JsonValue(std::isfinite(v) ? std::round(v) : v), column);
}

}  // namespace

FightTables::FightTables(std::filesystem::path from) : from_(std::move(from)) {
    if (from_.empty()) return;
    std::error_code ec;
    // The error_code form does not throw on a path that cannot be examined. A folder leaves here
    // with zip_ null, which is what makes root() read loose files.
    if (!std::filesystem::is_regular_file(from_, ec)) return;
    std::ifstream in(from_, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        zip_ = std::make_unique<platform::ZipArchive>(std::move(bytes));
    } catch (const std::exception& e) {
        std::cout << "devserver: the table archive " << printable(from_.string()) << " cannot be read (" << e.what()
                  << "); the fights have no table fighters" << std::endl;
    }
}

// Defined here because the header only declares ZipArchive, and the unique_ptr needs the complete
// type to delete it.
FightTables::~FightTables() = default;

// The documents stay in docs_ until this object goes, as no entry is removed or replaced.
platform::XmlNode FightTables::root(std::string_view file) const {
    auto it = docs_.find(file);
    if (it == docs_.end()) {
        std::shared_ptr<platform::XmlDocument> doc;
        try {
            std::string text;
            if (zip_) {
                if (auto bytes = zip_->read(file))
                    text.assign(reinterpret_cast<const char*>(bytes->data()), bytes->length());
            } else if (!from_.empty()) {
                std::ifstream in(from_ / std::string(file), std::ios::binary);
                std::stringstream s;
                s << in.rdbuf();
                text = s.str();
            }
            // Empty text covers an absent entry, a file that did not open and an empty table
            // alike; the parser is not called and doc stays null.
            if (!text.empty()) doc = platform::XmlDocument::parse(text);
        } catch (const std::exception& e) {
            std::cout << "devserver: the table " << printable(std::string(file)) << " cannot be read (" << e.what()
                      << ")" << std::endl;
        }
        if (!doc && !from_.empty())
            std::cout << "devserver: no table " << printable(std::string(file)) << " in " << printable(from_.string())
                      << std::endl;
        // A null document is stored too, so a failed table is neither read nor reported a second
        // time.
        it = docs_.emplace(std::string(file), doc).first;
    }
    return it->second ? it->second->root() : platform::XmlNode();
}

// Monsters are searched first, so an id found in both kinds of row yields the monster, and `level`
// then plays no part.
std::optional<platform::JsonValue> FightTables::fighter(int id, int level) const {
    namespace xml = platform::xml;
    const platform::XmlNode table = root("fightconfig.xml");
    if (!table) return std::nullopt;
    const auto num = [](platform::XmlNode n, std::string_view column) {
        return xml::toReal(xml::childTextOr(n, column));
    };
    const platform::XmlNode monster = xml::findChild(
        table, "怪物", [&](platform::XmlNode n) { return xml::toInt(xml::childTextOr(n, "怪物编号")) == id; });
    if (monster) {
        const int hp = std::max(1, wholeFigure(num(monster, "HP"), "HP"));
        // The lower attack is at least 1 and also serves as the floor of the upper one: table
        // values 50 and 30 give 50 and 50.
        const int least = std::max(1, wholeFigure(num(monster, "最小攻击"), "最小攻击"));
        return platform::JsonValue{{"name", std::string(xml::childTextOr(monster, "名字"))},
                                   {"appr", wholeFigure(num(monster, "appr"), "appr")},
                                   {"level", std::max(1, wholeFigure(num(monster, "怪物等级"), "怪物等级"))},
                                   {"hp", hp},
                                   {"hpMax", hp},
                                   {"minAttack", least},
                                   {"maxAttack", std::max(least, wholeFigure(num(monster, "最大攻击"), "最大攻击"))},
                                   {"minFangyu", std::max(0, wholeFigure(num(monster, "最大防御"), "最大防御"))},
                                   {"speed", wholeFigure(num(monster, "攻速"), "攻速")},
                                   {"skills", platform::JsonValue::array()}};
    }
    const platform::XmlNode general = xml::findChild(
        table, "武将", [&](platform::XmlNode n) { return xml::toInt(xml::childTextOr(n, "编号")) == id; });
    if (!general) return std::nullopt;
    const int lv = std::max(1, level);
    // Rounding comes once, after the growth is added: base 100 with growth 12.5 at level 4 is 100
    // + 37.5, so 138. An error names the base column even when the growth caused it.
    const auto grown = [&](const char* base, const char* growth) {
        return wholeFigure(num(general, base) + num(general, growth) * (lv - 1), base);
    };
    const int hp = std::max(1, grown("HP", "生命成长"));
    const int attack = std::max(1, grown("攻击", "攻击成长"));
    return platform::JsonValue{{"name", std::string(xml::childTextOr(general, "名字"))},
                               {"appr", wholeFigure(num(general, "appr"), "appr")},
                               {"level", lv},
                               {"hp", hp},
                               {"hpMax", hp},
                               {"minAttack", attack},
                               {"maxAttack", attack},
                               {"minFangyu", std::max(0, grown("防御", "防御成长"))},
                               {"speed", wholeFigure(num(general, "速度"), "速度")},
                               {"skills", platform::JsonValue::array()}};
}

std::optional<FightTables::Growth> FightTables::equipGrowth(int id, int godCast) const {
    namespace xml = platform::xml;
    // A growth may have a fraction; one not finite is refused (FormatError).
    const auto figure = [](platform::XmlNode n, std::string_view column) {
        // With each figure held within 1e9 either way, an item's own growth plus its god-cast row
        // stays within 2e9.
        return std::clamp(number(platform::JsonValue(xml::toReal(xml::childTextOr(n, column))), column), -1e9, 1e9);
    };
    const platform::XmlNode item = xml::findChild(
        root("item.xml"), "道具", [&](platform::XmlNode n) { return xml::toInt(xml::childTextOr(n, "编号")) == id; });
    if (!item) return std::nullopt;
    Growth g{figure(item, "攻击成长"), figure(item, "防御成长"), figure(item, "生命成长")};
    if (godCast > 0) {
        // Only the row of exactly this count is used; rows of lower counts are not summed. Without
        // such a row the item's own growth is returned unchanged.
        const platform::XmlNode cast = xml::findChild(root("zhuzao.xml"), "装备神铸", [&](platform::XmlNode n) {
            return xml::toInt(xml::childTextOr(n, "装备ID")) == id &&
                   xml::toInt(xml::childTextOr(n, "神铸次数")) == godCast;
        });
        // A god-cast row adds to the growth the equipment has of its own.
        const auto add = [&](double& own, std::string_view column) {
            // A figure the item does not grow in stays as it is: own 3.5 with a row of 2 gives
            // 5.5, own 0 with the same row stays 0.
            if (own > 0) own += figure(cast, column);
        };
        if (cast) {
            add(g.attack, "攻击成长");
            add(g.defense, "防御成长");
            add(g.hp, "生命成长");
        }
    }
    return g;
}

}  // namespace devserver
