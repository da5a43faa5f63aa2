#pragma once
// SmithyProxy: the forge's state for the rest of the run (registered at the
// forge's first opening, never removed by its closing): the lock record of the
// refine panel and the batch popup (`batch_lock`: an equipment's guid to four
// flags, 0 to 2 used), the equipment being refined (`baptize_equip`) and the
// grid's last item list. It hears the forge's replies and re-sends each as
// its notification, the reply's record as the body.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/protocols/smithy/SmithyReplies.h"
#include "client/basic/BasicProxy.h"

namespace shareDataModule {
class ShareDataProxy;
}

namespace smithy {

class SmithyProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "SmithyProxy";
    // Requests raised by the panels and the batch popup.
    static constexpr std::string_view PROTOCOL_DOSTRENGTHEN = "protocol_dostrengthen";
    static constexpr std::string_view PROTOCOL_STRENGTHENPREVIEW = "protocol_strengthenpreview";
    static constexpr std::string_view PROTOCOL_DOBAPTIZE = "protocol_dobaptize";
    static constexpr std::string_view PROTOCOL_SAVEBAPTIZE = "protocol_savebaptize";
    static constexpr std::string_view PROTOCOL_DECOMPOSE = "protocol_decompose";
    static constexpr std::string_view PROTOCOL_BATCHBAPTIZE_REQ = "protocol_batchBaptize_batch_req";
    static constexpr std::string_view PROTOCOL_BATCHBAPTIZE_SELECT_REQ = "protocol_batchBaptize_select_req";
    // Replies.
    static constexpr std::string_view PROTOCOL_DOSTRENGTHEN_DONE = "protocol_dostrengthen_done";
    static constexpr std::string_view PROTOCOL_STRENGTHENPREVIEW_DONE = "protocol_strengthenpreview_done";
    static constexpr std::string_view PROTOCOL_DOBAPTIZE_DONE = "protocol_dobaptize_done";
    static constexpr std::string_view PROTOCOL_SAVEBAPTIZE_DONE = "protocol_savebaptize_done";
    static constexpr std::string_view PROTOCOL_DECOMPOSE_DONE = "protocol_decompose_done";
    static constexpr std::string_view PROTOCOL_DECOMPOSE_MONEY = "protocol_decompose_money";
    static constexpr std::string_view PROTOCOL_INLAY_DONE = "protocol_inlay_done";
    static constexpr std::string_view PROTOCOL_COMPOSEGEM_DONE = "protocol_composegem_done";
    static constexpr std::string_view PROTOCOL_BATCHBAPTIZE_RESP = "protocol_batchBaptize_batch_resp";
    static constexpr std::string_view PROTOCOL_BATCHBAPTIZE_SAVE_RESP = "protocol_batchBaptize_save_resp";
    static constexpr std::string_view PROTOCOL_BATCHBAPTIZE_NEED = "protocol_batchBaptize_need";
    static constexpr std::string_view PROTOCOL_CAST_EQUIP_RES = "protocol_castequip_res";
    static constexpr std::string_view PROTOCOL_FORGE_EQUIP_RES = "protocol_forgeequip_res";
    static constexpr std::string_view EVENT_Element_LevelUp_Star = "EVENT_Element_LevelUp_Star";
    // Screen events.
    static constexpr std::string_view EVENT_DRAG_REMOVE = "event_drag_remove";
    static constexpr std::string_view EVENT_SHOW_INLAYRULE = "event_show_inlayrule";
    static constexpr std::string_view EVENT_SHOW_COMPOSERULE = "event_show_composerule";
    static constexpr std::string_view EVENT_SHOW_BATCH = "event_show_batchPanel";
    static constexpr std::string_view EVENT_STRENGTHENPRE_BATCH_END = "EVENT_STRENGTHENPRE_BATCH_END";
    static constexpr std::string_view BAGGAGE_SELECT = "SmithyProxy_BAGGAGE_SELECT";

    // Forge tabs and the bag tab of the bag.
    enum Tab { STRENGTHEN = 0, REFINE = 1, DECOMPOSE = 2, SOCKETS = 3, GODCAST = 4, CASTING = 5 };
    static constexpr int BAG_TAB = 3;

    using Locks = std::array<bool, 4>;

    SmithyProxy();
    void onRegister() override;
    void onRemove() override;

    // The items of the forge grid for a forge tab and a bag tab (0 to 2 a
    // team slot, 3 the bag), sorted by worn mark (descending), kind, place and
    // id; kept as the last list.
    std::vector<GameLogic::ItemPtr> getRolBagItem(int type, int bagType);
    // That list made afresh, and its entry of `guid` (or none).
    GameLogic::ItemPtr getItemAt(const std::string& guid, int type, int bagType);
    // The stack count of the bag's items of `id` other than `guid`.
    int getRolBagEquipItem(int id, const std::string& guid) const;
    const std::vector<GameLogic::ItemPtr>& lastList() const { return last_; }

    // The lock record: made on first use; an entry starts all false.
    Locks& locksOf(const std::string& guid);
    bool hasLocks() const { return batchLock_.has_value(); }
    const Locks* findLocks(const std::string& guid) const;
    void clearLocks();

    std::shared_ptr<GameLogic::EquipItem> baptize_equip;

private:
    void onStrengthPreview(GameLogic::smithy::ReturnStrengthPreviewInfoSrvPtl& m);
    void onStrengthDone(GameLogic::smithy::ReturnStrengthEquipmentRstSrvPtl& m);
    void onBaptizeDone(GameLogic::smithy::ReturnBaptizeItemRstSrvPtl& m);
    void onSaveDone(GameLogic::smithy::ReturnSaveBaptizeItemRstSrvPtl& m);
    void onDecomposeDone(GameLogic::smithy::ReturnDecomposeRstSrvPrtl& m);
    void onDecomposeMoney(GameLogic::smithy::ReturnPreViewSplitInfoSrvPtl& m);
    void onPunchDone(GameLogic::smithy::ReturnPunchingItemResultSrvPtl& m);
    void onBatchInfo(GameLogic::smithy::ReturnBatchBaptizeInfo& m);
    void onBatchSave(GameLogic::smithy::ReturnSaveBaptizeItemRstSrvPtl& m);
    void onElementStar(GameLogic::smithy::ReturnLevelUpElemInfo& m);
    void onOneKeyNeed(GameLogic::smithy::ReturnOneKeyStrengthNeedMoneySrvPtl& m);
    void onCastDone(GameLogic::smithy::CastEquipmentResSrvPtl& m);
    void onForgeDone(GameLogic::smithy::ForgeEquipmentResSrvPtl& m);

    std::optional<std::map<std::string, Locks>> batchLock_;
    std::vector<GameLogic::ItemPtr> last_;
};

}  // namespace smithy
