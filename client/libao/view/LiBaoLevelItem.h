#pragma once
// LiBaoLevelItem: one prize row of the gift packs ("Item_LevePrize" for level
// and VIP rows, "Item_OnlinePrize" for online rows): the title "lvTf", the
// claim button "getBtn", six prize slots "icon_0".."icon_5" (item labels of
// type 1), "DragSp" whose height is the row pitch and, in VIP rows, the
// go-to-shop button "Btn".
//
//   mode    title                    prizes  claim button            go  claim sends
//   level   text 242 with the level  6       shown, on when canget   -   5194 level
//   online  text 244 with needTime/60  3     shown, on when canget   -   4728 id
//   VIP     "VIP" + level            6       hidden                  on  -
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/shareDataModule/state/GiftState.h"
#include "client/shareDataModule/state/VipState.h"
#include "platform/core/LifeGuard.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace GameLogic {
class Item;
class ItemLabel;
}  // namespace GameLogic

namespace libao {

class LiBaoLevelItem {
public:
    enum Mode { LEVEL = 0, ONLINE = 1, VIP = 3 };
    static constexpr int SLOTS = 6;
    static constexpr int ONLINE_SLOTS = 3;
    static constexpr int LEVEL_TITLE = 242;
    static constexpr int ONLINE_TITLE = 244;

    explicit LiBaoLevelItem(std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~LiBaoLevelItem();
    LiBaoLevelItem(const LiBaoLevelItem&) = delete;
    LiBaoLevelItem& operator=(const LiBaoLevelItem&) = delete;

    void updateData(const shareDataModule::ReturnLevelPrizeInfo::LiBaoLevelPrize2& prize);
    // The online prize `index` of the shared online state (its canget may be set here).
    void updateData2(std::shared_ptr<shareDataModule::ToCntLiBaoOnlineState> state, std::size_t index);
    void updateList(const std::vector<shareDataModule::VipItemPrizes::Prize>& prizes, int vipLevel);
    // Enables the claim button of an online row whose threshold has passed.
    void enableClaim();
    void reset();
    void release();

    // The online title: needTime / 60 as a decimal (90 -> "1.5", 600 -> "10").
    static std::string onlineTitle(std::int32_t needTime);

    Mode mode() const { return mode_; }
    bool hasData() const { return hasData_; }
    // The online prize of an online row, or nullptr.
    shareDataModule::OnLinePrize* onlinePrize() const;
    int level() const { return level_; }
    std::string title() const;
    double pitch() const;
    const std::shared_ptr<platform::DisplayObjectContainer>& _ui() const { return ui_; }
    const std::shared_ptr<zek::TouchButton>& _btn() const { return btn_; }
    const std::shared_ptr<zek::TouchButton>& goButton() const { return goBtn_; }
    // The item shown in slot i, or nullptr.
    std::shared_ptr<GameLogic::Item> slotItem(int i) const;
    bool slotShown(int i) const;

private:
    void fill(const std::vector<std::shared_ptr<GameLogic::Item>>& items, int limit);
    void claim();
    void onSlot(int i);

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::shared_ptr<platform::TextField> title_;
    std::shared_ptr<zek::TouchButton> btn_, goBtn_;
    std::array<std::unique_ptr<GameLogic::ItemLabel>, SLOTS> labels_;
    std::array<platform::ListenerId, SLOTS> slotIds_{};
    Mode mode_ = LEVEL;
    bool hasData_ = false;
    int level_ = 0;
    std::shared_ptr<shareDataModule::ToCntLiBaoOnlineState> online_;
    std::size_t onlineIndex_ = 0;
    platform::LifeGuard alive_;
};

}  // namespace libao
