#pragma once
// CommonUtils: static shortcuts that nearly every screen calls: texts by id
// with their "|paramN|" markers filled, attribute and currency names, loading
// tips, item templates, team-copy rows, the shared player and the quality
// frame and name colour of an item icon.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "client/utils/ConfigResManager.h"
#include "platform/loop/Services.h"

namespace GameLogic {
class Item;
class Player;
}  // namespace GameLogic

namespace utils {

// Where the shared player is kept: the shared player data provides it for the
// run while it is registered. Without it there is no player (as before login).
struct PlayerServices {
    static constexpr std::string_view SERVICE_NAME = "player";

    std::function<std::shared_ptr<GameLogic::Player>()> player;
};

// One parameter of a text: integers in decimal, reals in their shortest form,
// texts as they are, a list as its elements joined by ",".
class TextParam {
public:
    TextParam(std::string text) : text_(std::move(text)) {}
    TextParam(std::string_view text) : text_(text) {}
    TextParam(const char* text) : text_(text) {}
    template <class T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    TextParam(T v) : text_(std::to_string(v)) {}
    TextParam(double v);
    template <class T>
    TextParam(const std::vector<T>& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i) text_ += ",";
            text_ += TextParam(list[i]).text();
        }
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

class CommonUtils {
public:
    // The "UiTips" text of `id` with "|param1|", "|param2|", ... each replaced
    // at its first occurrence by the parameters in order; "没有配置数据 ID=>" and
    // the id when there is no row. Parameters are inserted as given: callers
    // escape untrusted text before passing it.
    template <class... Params>
    static std::string GetUiTipsText(int id, const Params&... params) {
        return fillUiTips(id, std::vector<TextParam>{TextParam(params)...});
    }
    static std::string fillUiTips(int id, const std::vector<TextParam>& params);
    // Replaces the first occurrence of each "|paramK|" in order (K from 1), in
    // one pass: text that a value brings in is never replaced again.
    static std::string fillMarkers(std::string text, const std::vector<TextParam>& params);

    // The "UiTips" row, or nullptr.
    static std::shared_ptr<MessageBoxCfg> GetUiTips(int id);
    // The "attribute" name of a code; "没有配置数据ID=>" + code + "  - " without a row.
    static std::string GetAttributesText(int code);
    // The "loading" row, or a new empty row (never nullptr).
    static std::shared_ptr<MessageBoxCfg> GetLoading(int number);
    // The currency name of the currency id -n ("UiTips" 100 + n); "" without a row.
    static std::string getMoneyNameByType(int n);
    static std::string getWanStr(std::int32_t v) { return std::to_string(v); }
    static std::string changeNumber(std::int32_t v) { return std::to_string(v); }

    static std::shared_ptr<ItemCfg> GetItemCfg(int id) { return ConfigResManager::instance().getItemCfgById(id); }
    static std::shared_ptr<TeamCopyCfg> getTeamCopyCfgById(int id);

    // The shared player of the run (PlayerServices), or nullptr.
    static std::shared_ptr<GameLogic::Player> GetPlayer() {
        const PlayerServices* services = platform::lookupService<PlayerServices>();
        return services && services->player ? services->player() : nullptr;
    }

    // The quality frame (1 to 6, 0 for an unknown icon-base kind) behind an
    // item's icon; `iconDiType` is used when there is no item. With a clip,
    // shows it stopped on that frame (unless the item has no template).
    // Built with the item model, which it inspects.
    static int iconDiFrame(const GameLogic::Item* item, int iconDiType = 0, bool* known = nullptr);
    template <class Clip>
    static int setIconDi(Clip* clip, const GameLogic::Item* item, int iconDiType = 0) {
        bool known = true;
        const int frame = iconDiFrame(item, iconDiType, &known);
        if (clip && known) {
            clip->setVisible(true);
            clip->gotoAndStop(frame);
        }
        return frame;
    }
    static int setIconDi(std::nullptr_t, const GameLogic::Item* item, int iconDiType = 0) {
        return iconDiFrame(item, iconDiType);
    }
    // The HTML name colour of a quality frame.
    static std::string getEquipColor(int frame);
    // `html` inside the "<font color=...>" colour markup. Both are inserted as
    // given: callers escape untrusted text before passing it.
    static std::string fontColorMarkup(std::string_view html, std::string_view color);
    // Whether values of the attribute code are shown as a percentage.
    static bool isNeedNumberToPercetn(int type) { return (type >= 80 && type <= 103) || type == 244 || type == 246; }
};

}  // namespace utils
