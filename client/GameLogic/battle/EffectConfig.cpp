/*
 * Reads the two effect tables from XML rows into maps keyed by effect id. Each parse method fills
 * its map only while it is empty, so a second document does not change rows already loaded.
 */
#include "client/GameLogic/battle/EffectConfig.h"

namespace battle {

namespace {
constexpr std::string_view kRow = "特效配置";
}

SkillEffConfig::SkillEffConfig(platform::XmlNode row) {
    platform::XmlRow r(row);
    id = r.toInt("特效编号");
    distance = r.toInt("近战距离");
    fps = r.toReal("帧率");
    scale = r.toReal("缩放比例");
}

BuffEffConfig::BuffEffConfig(platform::XmlNode row) {
    platform::XmlRow r(row);
    id = r.toInt("特效编号");
    param1 = r.toInt("参数1");
    fps = r.toInt("帧率");
    scale = r.toReal("缩放比例");
}

void EffectTables::parseSkill(const platform::XmlDocument* doc) {
    if (!skill.empty() || !doc || doc->empty()) return;
    platform::xml::forEachChild(doc->root(), kRow, [this](platform::XmlNode n) {
        SkillEffConfig row(n);
        // When an id occurs twice, the later row wins.
        skill[row.id] = row;
    });
}

void EffectTables::parseBuff(const platform::XmlDocument* doc) {
    if (!buff.empty() || !doc || doc->empty()) return;
    platform::xml::forEachChild(doc->root(), kRow, [this](platform::XmlNode n) {
        BuffEffConfig row(n);
        buff[row.id] = row;
    });
}

// Returns null for an unknown id; otherwise the pointer refers into the map and must not outlive
// its entry.
const SkillEffConfig* EffectTables::skillRow(int id) const {
    auto it = skill.find(id);
    return it == skill.end() ? nullptr : &it->second;
}

}  // namespace battle
