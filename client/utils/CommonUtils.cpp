/*
 * Builds display texts and looks up configuration rows for the screens. Look-ups go to the current
 * ConfigResManager and share its cached records. When a row is missing, the result depends on the
 * method: a null pointer, an empty record, an empty text or a visible message with the id. Marker
 * filling works on any text, and fillUiTips joins it to the look-up by id.
 */
#include "client/utils/CommonUtils.h"

#include <algorithm>
#include <charconv>

#include "client/Const.h"

namespace utils {

TextParam::TextParam(double v) {
    char buf[64];
    // to_chars ignores the locale and writes the shortest digits that read back as the same
    // double, so 0.1 becomes "0.1". That form fits easily in the buffer.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    text_ = ec == std::errc() ? std::string(buf, p) : std::string("0");
}

// Works in two steps: find a place for each parameter, then copy the text once from left to right.
// With "|param2| of |param1|" and the values 5 and 9, the hits are at 12 and 0, and after sorting
// the result is "9 of 5".
std::string CommonUtils::fillMarkers(std::string text, const std::vector<TextParam>& params) {
    // Every marker is looked for in the text as written, never in a value
    // already put in: a value that holds "|param2|" stays as it is. Each marker
    // takes its first occurrence that no earlier marker has taken.
    struct Hit {
        std::size_t at, length, param;
    };
    std::vector<Hit> hits;
    for (std::size_t k = 0; k < params.size(); ++k) {
        const std::string marker = "|param" + std::to_string(k + 1) + "|";
        for (std::size_t from = 0;;) {
            const std::size_t at = text.find(marker, from);
            if (at == std::string::npos) break;
            // Neighbouring markers can share a bar. In "|param1|param2|" the first takes positions
            // 0 to 7 and the second would start at 7, so it is refused there and searched for
            // further on.
            const bool taken = std::any_of(hits.begin(), hits.end(), [&](const Hit& h) {
                return at < h.at + h.length && h.at < at + marker.size();
            });
            if (!taken) {
                hits.push_back({at, marker.size(), k});
                break;
            }
            from = at + 1;
        }
    }
    if (hits.empty()) return text;
    // Hits were collected in parameter order. The copy below needs them by position, since h.at -
    // pos is unsigned and would wrap if a hit lay before pos.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.at < b.at; });
    std::string out;
    std::size_t pos = 0;
    for (const Hit& h : hits) {
        out.append(text, pos, h.at - pos);
        out += params[h.param].text();
        pos = h.at + h.length;
    }
    out.append(text, pos, std::string::npos);
    return out;
}

std::string CommonUtils::fillUiTips(int id, const std::vector<TextParam>& params) {
    const std::shared_ptr<MessageBoxCfg> row = GetUiTips(id);
    if (!row) return "没有配置数据 ID=>" + std::to_string(id);
    return fillMarkers(row->notice, params);
}

std::shared_ptr<MessageBoxCfg> CommonUtils::GetUiTips(int id) {
    const auto* map = ConfigResManager::instance().uiTips();
    // nullptr covers both a table that is not available and an id without a row; callers cannot
    // tell them apart.
    if (!map) return nullptr;
    auto it = map->find(id);
    return it == map->end() ? nullptr : it->second;
}

std::string CommonUtils::GetAttributesText(int code) {
    const auto* map = ConfigResManager::instance().attribute();
    if (map) {
        auto it = map->find(code);
        if (it != map->end()) return it->second->notice;
    }
    return "没有配置数据ID=>" + std::to_string(code) + "  - ";
}

std::shared_ptr<MessageBoxCfg> CommonUtils::GetLoading(int number) {
    const auto* map = ConfigResManager::instance().loading();
    if (map) {
        auto it = map->find(number);
        if (it != map->end()) return it->second;
    }
    // A miss gives a new record on each call, whereas a hit gives the cached one that other
    // callers share.
    return std::make_shared<MessageBoxCfg>();
}

std::string CommonUtils::getMoneyNameByType(int n) { return ConfigResManager::instance().getUiTips(100 + n); }

std::shared_ptr<TeamCopyCfg> CommonUtils::getTeamCopyCfgById(int id) {
    const auto& map = ConfigResManager::instance().copyCfgMap();
    auto it = map.find(id);
    return it == map.end() ? nullptr : it->second;
}

std::string CommonUtils::fontColorMarkup(std::string_view html, std::string_view color) {
    std::string out;
    // 22 is the length of the fixed markup: 13 for the opening up to the colour, 2 after it and 7
    // for the closing tag.
    out.reserve(html.size() + color.size() + 22);
    out.append("<font color=\"").append(color).append("\">").append(html).append("</font>");
    return out;
}

// Maps a frame to its place in the colour list, which has a different order. Frames 5 and 6 share
// a colour, and a frame without a case is used as the index itself, subject to the range check
// below.
std::string CommonUtils::getEquipColor(int frame) {
    int index = frame;
    switch (frame) {
    case 0: index = 0; break;
    case 1: index = 7; break;
    case 2: index = 1; break;
    case 3: index = 2; break;
    case 4: index = 5; break;
    case 5:
    case 6: index = 6; break;
    default: break;
    }
    // Values outside the eight colours give the grey of frame 1.
    if (index < 0 || index >= static_cast<int>(client::Const::ColorCodeHtml.size())) index = 7;
    return std::string(client::Const::ColorCodeHtml[static_cast<std::size_t>(index)]);
}

}  // namespace utils
