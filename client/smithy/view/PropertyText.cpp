/*
 * Turns property numbers into display text. decimalText is the base that valueText and maxText
 * build on; both ask mathext whether a type is a percentage. maxText also looks up the refine
 * table by equipment level and property type.
 */
#include "client/smithy/view/PropertyText.h"

#include <cmath>
#include <cstdio>

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ItemCfg.h"

namespace smithy {

std::string decimalText(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    std::string s(buf);
    // Zeros are cut only behind a decimal point: "80.000000" becomes "80." and then "80", without
    // losing the zero of 80.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    // A tiny negative such as -0.0000001 prints as "-0.000000" and would be left as "-0".
    return s == "-0" ? "0" : s;
}

std::string valueText(int type, double value) {
    if (!GameLogic::mathext::isNeedNumberToPercetn(type)) return decimalText(value);
    // 0.12346 becomes 1234.6, rounds to 1235 and shows as "12.35%".
    return decimalText(std::round(value * 100 * 100) / 100) + "%";
}

std::optional<std::uint32_t> gradeColor(int grade) {
    switch (grade) {
    case 1: return 0x99CC00;
    case 2: return 0x00CCFF;
    case 3: return 0x9966FF;
    case 4: return 0xFF6600;
    default: return std::nullopt;
    }
}

std::string maxText(const GameLogic::EquipItem& equip, int type) {
    auto& tables = utils::ConfigResManager::instance();
    auto cfg = tables.getItemCfgById(equip.ItemID());
    int level = cfg ? cfg->baptizeLv : 0;
    // This one item is bracketed by its use level instead of baptizeLv.
    if (equip.ItemID() == 4950 && cfg) level = cfg->useLv;
    const auto& brackets = tables.xilianMap();
    int bracket = 0;
    // The last matching key wins, so the keys must come in ascending order: with 10, 20 and 30,
    // level 25 picks 20.
    for (const auto& [key, rows] : brackets)
        if (key > 0 && key <= level) bracket = key;
    auto rows = brackets.find(bracket);
    if (rows == brackets.end()) return {};
    auto row = rows->second.find(type);
    if (row == rows->second.end() || !row->second) return {};
    // Cutting to a number of decimals allows for the binary error of the sum:
    // 0.09 + 0.01 is 0.0999..., which is 10%, not 9.9%.
    constexpr double kSlack = 1e-9;
    double max = row->second->max;
    if (equip.inSuit()) {
        max += row->second->best;
        // In a suit the sum is cut, not rounded, to three decimals before any percentage is
        // formed: 0.0814 + 0.02 gives 0.101, shown as "10.1%".
        if (max != std::trunc(max)) max = std::trunc(max * 1000 + kSlack) / 1000;
    }
    const bool percent = GameLogic::mathext::isNeedNumberToPercetn(type);
    if (percent) max = std::trunc(max * 100 * 10000 + kSlack) / 10000;
    return " (" + tables.getUiTips(607) + "+" + decimalText(max) + (percent ? "%" : "") + ")";
}

}  // namespace smithy
