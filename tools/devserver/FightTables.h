#pragma once
// The configuration tables the stand-in reads for the fights it answers: the
// fighters (fightconfig.xml: the rows 武将 by 编号 and 怪物 by 怪物编号) and
// the rows naming who guards a place (zudui.xml, family.xml,
// shilianzhidi.xml); and the equipment's growth its forge answers with. They come from the table archive of the resource folder
// (zipfile/xmlfile.zip) or from a folder holding the tables themselves (the
// source tree's resources/config). A table that is missing or malformed is
// reported once and reads as empty.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/codec/Json.h"
#include "platform/xml/Xml.h"

namespace platform {
class ZipArchive;
}

namespace devserver {

class FightTables {
public:
    // `from`: the archive or the folder; empty: no tables.
    explicit FightTables(std::filesystem::path from);
    ~FightTables();
    FightTables(const FightTables&) = delete;
    FightTables& operator=(const FightTables&) = delete;

    // The table's root element (an empty node when the table is missing).
    platform::XmlNode root(std::string_view file) const;

    // The fighter of the tables with that id as a battle fighter ("name",
    // "appr", "level", "hp", "hpMax", "minAttack", "maxAttack", "minFangyu",
    // "speed"; no "id"), or none. A monster keeps its own level and figures;
    // a fighter of 武将 has them at `level` (its growth per level on top of
    // its level-1 figures; 0 or 1: level 1). A figure beyond int or not
    // finite is refused with a platform::FormatError naming its column.
    std::optional<platform::JsonValue> fighter(int id, int level = 0) const;

    // What one strengthening step adds to an equipment: its own growth of
    // attack, defence and hit points (item.xml, 攻击成长, 防御成长, 生命成长)
    // and what its god-cast count's row (zhuzao.xml) adds to each; none for an
    // item the table lacks. A growth that is not finite is refused as above.
    struct Growth {
        double attack = 0, defense = 0, hp = 0;
    };
    std::optional<Growth> equipGrowth(int id, int godCast) const;

private:
    std::filesystem::path from_;
    std::unique_ptr<platform::ZipArchive> zip_;
    mutable std::map<std::string, std::shared_ptr<platform::XmlDocument>, std::less<>> docs_;
};

}  // namespace devserver
