#pragma once
// GoldFangProxy: the gem workshop's state for the rest of the run (registered
// at its first opening, never removed by its closing): the grid's last item
// list. It hears the workshop's four results and re-sends each as its
// notification with the result code; the set and removal results also take
// the spinner down. The texts of "event_drag_remove", "protocol_inlay_done",
// "protocol_composegem_done" and "event_show_inlayrule" are the forge's too,
// so the forge's mediator hears them while both are registered.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/protocols/smithy/SmithyReplies.h"
#include "client/basic/BasicProxy.h"

namespace goldFang {

class GoldFangProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "GoldFangProxy";
    static constexpr std::string_view EVENT_SHOW_INLAYRULE = "event_show_inlayrule";
    static constexpr std::string_view EVENT_DRAG_REMOVE = "event_drag_remove";
    static constexpr std::string_view EVENT_ECHANG_RULE = "event_echang_rule";
    static constexpr std::string_view PROTOCOL_ECHANT_DONE = "protocol_echant_done";
    static constexpr std::string_view PROTOCOL_INLAY_DONE = "protocol_inlay_done";
    static constexpr std::string_view PROTOCOL_COMPOSEGEM_DONE = "protocol_composegem_done";

    // Workshop tabs and the bag tab of the bag.
    enum Tab { INLAY = 0, COMPOSE = 1, ENCHANT = 2 };
    static constexpr int BAG_TAB = 3;

    GoldFangProxy();
    void onRegister() override;
    void onRemove() override;

    // The items of the grid for a tab and a bag tab (0 to 2 a team slot, 3 the
    // bag): on the inlay tab a team slot's equipment, or the bag's, then the
    // bag's gems; on the compose tab the gems; on the enchant tab the gems and
    // the items of kind 13. Sorted by worn mark (descending), kind, place and
    // id; kept as the last list.
    std::vector<GameLogic::ItemPtr> getRolBagItem(int type, int bagType);
    // The first item of the last list with the gem's id and another guid.
    GameLogic::ItemPtr getComposeItemAt(const GameLogic::Item& gem) const;
    // The list made afresh, and its entry of `guid` (or none).
    GameLogic::ItemPtr getItemAt(const std::string& guid, int type, int bagType);
    const std::vector<GameLogic::ItemPtr>& lastList() const { return vec_; }

private:
    void onEchant(GameLogic::smithy::ReturnEchantCntPtl& m);
    void onRemoveGem(GameLogic::smithy::ReturnRemoveGemResultSrvPtl& m);
    void onCompose(GameLogic::smithy::ReturnLevelUpGemResultSrvPtl& m);
    void onSetGem(GameLogic::smithy::ReturnSetGemToEquipResultSrvPtl& m);

    std::vector<GameLogic::ItemPtr> vec_;
};

}  // namespace goldFang
