#pragma once
// The texts of a refined property: the value (a percentage for the codes that
// are percentages: value × 100 rounded to two decimals, no trailing zeros,
// then "%"; other values as they are), the grade colours and the refine
// maximum of a property.
#include <cstdint>
#include <optional>
#include <string>

namespace GameLogic {
class EquipItem;
class PlusProperty;
}  // namespace GameLogic

namespace smithy {

// A number in its shortest decimal form ("3.1", "80", "0.0512").
std::string decimalText(double v);
std::string valueText(int type, double value);
// 1 0x99CC00, 2 0x00CCFF, 3 0x9966FF, 4 0xFF6600; none for other grades.
std::optional<std::uint32_t> gradeColor(int grade);
// " (<text 607>+<max>)" or " (<text 607>+<max>%)": the largest value refining
// gives the property on this equipment; "" without a table row.
std::string maxText(const GameLogic::EquipItem& equip, int type);

}  // namespace smithy
