#pragma once
// LiBaoLoginItem: one day of the seven-day login over its day slot: the
// quality frame "di_mc", the glow "eff" (a claimable day), the day label
// "daysMC", the name "textMC"/"sevenText", the icon "slot" (a fighter card's
// creature with its grade label "card_categray", a fragment's fighter, or the
// item's icon), the claimed mark "received_icon" and the count "num_list"
// (frame state + 1, right-aligned digits). A tap on the slot is reported.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/utils/records/SharedRecords.h"
#include "platform/core/LifeGuard.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform
namespace utils {
class ItemCfg;
}

namespace SevenLogin {

class LiBaoLoginItem {
public:
    static constexpr int CARD = 16;
    static constexpr int FRAGMENT = 14;

    // `makeGrade` makes the grade label of a fighter card ("card_categray").
    LiBaoLoginItem(std::shared_ptr<platform::DisplayObjectContainer> ui,
                   std::function<std::shared_ptr<platform::MovieClip>()> makeGrade, std::function<void()> onTap);
    ~LiBaoLoginItem();

    // Shows a day; with none clears the icon and hides the slot.
    void setVo(std::optional<utils::LoginDayPrize> day);
    const std::optional<utils::LoginDayPrize>& vo() const { return vo_; }
    const std::shared_ptr<utils::ItemCfg>& item() const { return item_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    const std::shared_ptr<platform::MovieClip>& grade() const { return grade_; }
    // The item id of an award id ("id" or "id|n").
    static int prizeId(const std::string& id);
    void release();

private:
    platform::LifeGuard alive_;
    std::shared_ptr<platform::DisplayObjectContainer> ui_, icon_, numList_;
    std::shared_ptr<platform::MovieClip> di_, eff_, grade_;
    std::shared_ptr<platform::DisplayObject> received_, fragmentMark_;
    std::optional<GameLogic::NumberBitmapRanger> digits_;
    std::function<std::shared_ptr<platform::MovieClip>()> makeGrade_;
    std::function<void()> onTap_;
    std::optional<utils::LoginDayPrize> vo_;
    std::shared_ptr<utils::ItemCfg> item_;
    platform::ListenerId tapId_ = 0;
    bool released_ = false;
};

}  // namespace SevenLogin
