#pragma once
// The effect tuning tables "skillEffectCfg.xml" and "buffEffectCfg.xml": one
// `特效配置` row per effect under the document root, values as child elements.
#include <map>
#include <memory>

#include "platform/xml/Xml.h"

namespace battle {

struct SkillEffConfig {
    SkillEffConfig() = default;
    explicit SkillEffConfig(platform::XmlNode row);
    int id = 0;
    int distance = 0;  // melee distance
    double fps = 0;
    double scale = 0;
};

struct BuffEffConfig {
    BuffEffConfig() = default;
    explicit BuffEffConfig(platform::XmlNode row);
    int id = 0;
    int param1 = 0;
    int fps = 0;
    double scale = 0;
};

// Both tables, read once per run; an absent document leaves its map empty so a
// later read can fill it.
struct EffectTables {
    std::map<int, SkillEffConfig> skill;
    std::map<int, BuffEffConfig> buff;

    void parseSkill(const platform::XmlDocument* doc);
    void parseBuff(const platform::XmlDocument* doc);
    const SkillEffConfig* skillRow(int id) const;
};

}  // namespace battle
