#pragma once
// ArenaShopPanel: the exchange shop over "mc_arenamall": six tiles a page of
// the entries the arena proxy keeps, each with its item, name, price in
// emblems, exchanges left "/" the limit, and the exchange button, or the realm
// the entry needs in their place; the emblem balance and the player's realm
// badge; a page flipper. An exchange with too few emblems is refused with
// warning 2500, otherwise confirmed by box 2502 and sent as 5186.
#include <array>
#include <functional>
#include <memory>

#include "client/arena/net/ArenaShopMessages.h"
#include "client/arena/view/ArtParts.h"
#include "platform/core/LifeGuard.h"
#include "platform/events/EventDispatcher.h"

namespace GameLogic {
class FlipPage;
class ItemLabel;
}  // namespace GameLogic
namespace utils {
class ArenaExchangeCfg;
}

namespace arena {

class ArenaShopItem {
public:
    using Exchange = std::function<void(const AreanExchangeShopInfo&, const utils::ArenaExchangeCfg&)>;
    using Tip = std::function<void(const AreanExchangeShopInfo&)>;
    ArenaShopItem(std::shared_ptr<platform::DisplayObjectContainer> clip, Exchange exchange, Tip tip);
    ~ArenaShopItem();
    // Draws an entry for a player of realm `realm`; none hides the tile.
    void setVo(const std::shared_ptr<AreanExchangeShopInfo>& vo, int realm);
    const std::shared_ptr<AreanExchangeShopInfo>& vo() const { return vo_; }
    bool visible() const;
    void setVisible(bool on);
    void destroy();

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::unique_ptr<GameLogic::ItemLabel> slot_;  // "itemMc": the good's icon and quality frame
    std::shared_ptr<AreanExchangeShopInfo> vo_;
    std::shared_ptr<utils::ArenaExchangeCfg> cfg_;
    Exchange exchange_;
    art::Buttons buttons_;
    platform::LifeGuard alive_;
};

class ArenaShopPanel {
public:
    static constexpr int ITEM_COUNTS = 6;
    struct Actions {
        std::function<void(int id)> exchange;  // 5186
        std::function<void(const std::shared_ptr<GameLogic::Item>&)> tip;
    };
    ArenaShopPanel(std::shared_ptr<platform::DisplayObjectContainer> art, Actions actions);
    ~ArenaShopPanel();

    void updateDatas(const std::shared_ptr<ExchangeList>& list);
    void updataListData();
    void updatePlayer();
    void release();
    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    int page() const { return page_; }
    static int pageCount(std::size_t entries) {
        return static_cast<int>((entries + ITEM_COUNTS - 1) / ITEM_COUNTS) > 0
                   ? static_cast<int>((entries + ITEM_COUNTS - 1) / ITEM_COUNTS)
                   : 1;
    }

private:
    void onPage();
    void draw();
    void onExchange(const AreanExchangeShopInfo& vo, const utils::ArenaExchangeCfg& cfg);
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    Actions actions_;
    std::array<std::unique_ptr<ArenaShopItem>, ITEM_COUNTS> tiles_;
    std::unique_ptr<GameLogic::FlipPage> flip_;
    std::shared_ptr<ExchangeList> list_;
    int page_ = 1;
    art::Buttons buttons_;
    platform::ListenerId backId_ = 0;  // the back key on the panel
    platform::LifeGuard alive_;
};

}  // namespace arena
