/*
 * Implements the helpers of a playback step: collecting ids without repeats, reading the untyped
 * data field as a number, and printing the step as text for a log.
 */
#include "client/GameLogic/battle/PlaybackStep.h"

#include <algorithm>
#include <sstream>

namespace battle {

namespace {
template <class T>
std::string join(const std::vector<T>& v) {
    std::ostringstream out;
    for (std::size_t i = 0; i < v.size(); ++i) out << (i ? "," : "") << v[i];
    return out.str();
}
}  // namespace

void ActionPlayBackData::pushHitEffID(int id) {
    // 0 stands for no effect. Repeats are dropped and the first position is kept: pushing 7, 0, 9,
    // 7 leaves 7, 9.
    if (id == 0) return;
    if (std::find(hitEffIDList.begin(), hitEffIDList.end(), id) == hitEffIDList.end()) hitEffIDList.push_back(id);
}

void ActionPlayBackData::addActionCaption(int code) {
    if (std::find(actionCaptionList.begin(), actionCaptionList.end(), code) == actionCaptionList.end())
        actionCaptionList.push_back(code);
}

// Flags are appended as they come, repeats included, unlike effects and captions.
void ActionPlayBackData::addFlags(const std::vector<int>& codes) {
    flagList.insert(flagList.end(), codes.begin(), codes.end());
}

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so an empty
// field or fighter data gives 0.
double ActionPlayBackData::frames() const {
    if (auto* d = std::any_cast<double>(&data)) return *d;
    if (auto* i = std::any_cast<int>(&data)) return *i;
    return 0;
}

int ActionPlayBackData::intData() const {
    if (auto* i = std::any_cast<int>(&data)) return *i;
    // Cuts off the fraction: 8.7 becomes 8.
    if (auto* d = std::any_cast<double>(&data)) return static_cast<int>(*d);
    return 0;
}

std::string ActionPlayBackData::toString() const {
    std::ostringstream out;
    out << (isRed ? "红方:" : "蓝方:") << " 类型:" << startTriggerType << " "
        << " 停到最后:" << keepLastFrame;
    if (!jinshuName.empty()) out << " 禁术:" << jinshuName;
    if (!skillName.empty()) out << " 技能:" << skillName;
    out << " 动作ID: " << actionID;
    if (distanceBefore != 0) out << " 前距离: " << distanceBefore;
    out << " 连击: " << comboCount << " 数据: ";
    // Only numbers are printed; for fighter data the label stays without a value.
    if (data.has_value() && (std::any_cast<int>(&data) || std::any_cast<double>(&data))) out << frames();
    if (hpChange != 0) out << " HP变化: " << hpChange;
    if (energyChange != 0) out << " MP变化: " << energyChange;
    out << " 打击动作: " << join(hitEffIDList);
    std::vector<int> added;
    for (const auto& b : addBuffEffIDList) added.push_back(b.buffType);
    out << " 增加BUFF: " << join(added) << " 移除BUFF: " << join(removeBuffTypeList)
        << " actionCaptionList: " << join(actionCaptionList);
    return out.str();
}

}  // namespace battle
