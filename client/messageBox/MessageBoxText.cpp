/*
 * Finds the row for a message id and turns its notice into the text to show. find picks the
 * section's table and copies the row out, and rowOrStandBy supplies a text when there is none.
 * fill converts the parameters to HTML in their order and puts them into the markers.
 */
#include "client/messageBox/MessageBoxText.h"

#include <vector>

#include "client/GameLogic/utils/mathext.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"

namespace messageBox {

using GameLogic::mathext;

namespace {

const utils::ConfigResManager::MessageBoxMap* sectionMap(MessageBoxText::Section section) {
    auto& cfg = utils::ConfigResManager::instance();
    switch (section) {
    case MessageBoxText::Section::Confirm: return cfg.confirm();
    case MessageBoxText::Section::Warning: return cfg.warning();
    case MessageBoxText::Section::Announcement: return cfg.announcement();
    }
    // Reached only by a value outside the enum; find then reports the row as missing.
    return nullptr;
}

// The text a parameter puts into HTML.
std::string htmlOf(const std::any& value) {
    // The stored type decides the escaping, so client markup must arrive as HtmlText; as a plain
    // string its tags would show as text.
    if (std::any_cast<GameLogic::HtmlText>(&value)) return mathext::paramText(value);
    if (std::any_cast<std::string>(&value) || std::any_cast<const char*>(&value) ||
        std::any_cast<std::string_view>(&value))
        return mathext::escapeHtml(mathext::paramText(value));
    return mathext::paramText(value);
}

}  // namespace

std::optional<utils::MessageBoxCfg> MessageBoxText::find(Section section, int id) {
    const auto* map = sectionMap(section);
    if (!map) return std::nullopt;
    auto it = map->find(id);
    // A null entry under the id counts as a missing row.
    if (it == map->end() || !it->second) return std::nullopt;
    return *it->second;
}

utils::MessageBoxCfg MessageBoxText::rowOrStandBy(Section section, int id) {
    if (auto row = find(section, id)) return *row;
    utils::MessageBoxCfg standBy;
    standBy.index = 0;
    standBy.notice = id == 0 ? "|param1|" : "无法获取信息=>id:" + std::to_string(id);
    return standBy;
}

std::string MessageBoxText::fill(const std::string& notice, const std::any& params) {
    const auto* list = std::any_cast<mathext::BoxParams>(&params);
    // Parameters of another type, or none, leave the notice as it is, markers included.
    if (!list) return notice;
    std::vector<utils::TextParam> texts;
    texts.reserve(list->size());
    for (const std::any& value : *list) texts.emplace_back(htmlOf(value));
    return utils::CommonUtils::fillMarkers(notice, texts);
}

void MessageBoxText::copyRow(com::Record& body, const utils::MessageBoxCfg& row) {
    body.set("index", row.index);
    body.set("title", row.title);
    body.set("notice", row.notice);
    body.set("noagain", row.noagain);
    body.set("toui", row.toui);
    body.set("icon", row.icon);
}

// Returns the std::any itself, so the caller can cast it to the exact stored type; a null body
// gives an empty value.
std::any rawField(const com::RecordPtr& body, std::string_view name) {
    if (!body) return {};
    auto it = body->fields().find(name);
    return it == body->fields().end() ? std::any() : it->second;
}

}  // namespace messageBox
