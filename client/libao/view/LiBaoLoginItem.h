#pragma once
// LiBaoLoginItem: one day of the sign-in calendar over its slot art: the
// claimed stamp "received_icon", the icon container "slot", the compose box
// "composeSp" ("text": "x" and the number after "|"), the count "num_list"
// (three frames, one per state, each with digits "num_0".."), the double
// mark "doubleMc", the VIP badge "VIPmc" (one frame per VIP level), the
// background "bg" (three frames), the glow "eff" and the quality frame
// "di_mc". A touch on the slot is sent as a click of the slot object.
#include <memory>
#include <optional>
#include <string>

#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/utils/records/SharedRecords.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace platform

namespace utils {
class ItemCfg;
}

namespace libao {

class LiBaoLoginItem : public platform::EventDispatcher {
public:
    static constexpr int CARD = 16;
    static constexpr int FRAGMENT = 14;

    explicit LiBaoLoginItem(std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~LiBaoLoginItem() override;

    // Shows a day; with none hides the slot.
    void setVo(std::optional<utils::LoginDayPrize> day);
    const std::optional<utils::LoginDayPrize>& vo() const { return vo_; }
    // Shows or hides the double mark and the VIP badge from the day's level.
    void douLevelHandler();
    const std::shared_ptr<utils::ItemCfg>& item() const { return item_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    // The prize's item id (the part before "|") and the compose number (after it, or nullopt).
    static int prizeId(const std::string& id);
    static std::optional<std::string> composeNumber(const std::string& id);
    void release();

private:
    void showCount(int state, int value, int itemId);
    void onTouch();

    std::shared_ptr<platform::DisplayObjectContainer> ui_, icon_, compose_, numList_;
    // The count's digits as last shown; the next count first puts them back
    // where the art placed them, so right-aligning never starts from a shift.
    std::optional<GameLogic::NumberBitmapRanger> digits_;
    std::shared_ptr<platform::DisplayObject> received_, double_, fragmentMark_;
    std::shared_ptr<platform::MovieClip> vipMc_, bg_, eff_, di_;
    std::shared_ptr<platform::TextField> composeTf_;
    std::optional<utils::LoginDayPrize> vo_;
    std::shared_ptr<utils::ItemCfg> item_;
    platform::ListenerId touchId_ = 0;
};

}  // namespace libao
