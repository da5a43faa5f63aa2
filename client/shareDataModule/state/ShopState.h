#pragma once
// Shop state: the four random shops (one family of messages told apart by
// the shop type: 2 card-draw hall, 3 supply depot, 4 guild, 5 team dungeons),
// the two mall replies, the price discounts of operations events, the first
// recharge, the beta rebate, the festival-shop flag and the recharge prompt.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/Item/GoodsVO.h"
#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/net/ClientProtocol.h"
#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/shareDataModule/state/StateCommon.h"
#include "client/utils/records/CommonAward.h"

namespace shareDataModule {

class ShareDataProxy;

// One random-shop slot: item record, bool buyed, int32 sellType, int32
// sellMoney; pos is the slot's index in the list.
struct RandomShopItem {
    GameLogic::ItemPtr item;
    bool buyed = false;
    std::int32_t sellType = 0;
    std::int32_t sellMoney = 0;
    std::int32_t pos = 0;
};

// 5055 show a random shop; 5058 refresh it for a price; 5056 buy one slot.
class ReqRandomShopCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5055;
    explicit ReqRandomShopCntPtl(std::int32_t type) : BinRequest(COMMAND_ID) { body_.writeInt(type); }
};
class ReqReFreshRandomShopCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5058;
    explicit ReqReFreshRandomShopCntPtl(std::int32_t type, bool useGold = true) : BinRequest(COMMAND_ID) {
        body_.writeInt(type);
        body_.writeBoolean(useGold);
    }
};
class ReqBuyInRandomShopCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5056;
    ReqBuyInRandomShopCntPtl(std::int32_t type, std::int32_t pos) : BinRequest(COMMAND_ID) {
        body_.writeInt(type);
        body_.writeInt(pos);
    }
};

// 5054: int32 count, count slots, int32 refreshTimes, int32 leftTime, int32 type.
struct ReturnRandomShopResPtl {
    static constexpr std::int32_t COMMAND_ID = 5054;
    static ReturnRandomShopResPtl parse(platform::ByteArray& bytes);
    std::vector<RandomShopItem> items;
    std::int32_t refreshTimes = 0;
    std::int32_t leftTime = 0;
    std::int32_t type = 0;
};

// 5057: int32 type, int32 pos.
struct ReturnBuyRandomShopResSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5057;
    static ReturnBuyRandomShopResSrvPtl parse(platform::ByteArray& bytes);
    std::int32_t type = 0;
    std::int32_t pos = 0;
};

// One discount entry: purchase kind and factor x 10.
struct PayDisCount {
    std::int32_t id = 0;
    std::int32_t num = 0;
};
// One discount period (server epoch seconds, start included, end excluded).
struct PayDiscountInfo {
    std::int32_t gid = 0;
    std::int32_t startTime = 0;
    std::int32_t endTime = 0;
    std::string content;
    std::vector<PayDisCount> discounts;
};

// 5137: int32 incomeId, string payContent, int32 n, n periods.
struct ReturnPayDiscount {
    static constexpr std::int32_t COMMAND_ID = 5137;
    static ReturnPayDiscount parse(platform::ByteArray& bytes);
    std::int32_t incomeId = 0;
    std::string payContent;
    std::vector<PayDiscountInfo> periods;
};

// 5146: int32 state, reward list awards.
struct ReturnFirstRechargeSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5146;
    static ReturnFirstRechargeSrvPtl parse(platform::ByteArray& bytes);
    std::int32_t state = 0;
    std::shared_ptr<utils::CommonAward> awards;
};

// 5149: int32 state.
struct ReturnBetaChargeState {
    static constexpr std::int32_t COMMAND_ID = 5149;
    static ReturnBetaChargeState parse(platform::ByteArray& bytes) { return {bytes.readInt()}; }
    std::int32_t state = 0;
};

// 5334: bool isOpen.
struct FestivalShopSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5334;
    static FestivalShopSrvPtl parse(platform::ByteArray& bytes) { return {bytes.readBoolean()}; }
    bool isOpen = false;
};

// 4503 (registry class of the mall): the catalogue. Category i of the reply is
// entry i + 1 of `categorys`; entry 0 is the empty category made with the object.
class MallInfoResponseProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = 4503;
    explicit MallInfoResponseProtocol(std::int32_t id);
    std::vector<std::shared_ptr<GameLogic::MallCategoryVO>> categorys;
    bool showrepo = false;
    std::vector<GameLogic::ItemPtr> items;
    std::vector<std::string> labelnames;
    std::vector<std::string> displaynames;
    void getData() override;
    std::string className() const override { return "MallInfoResponseProtocol"; }
};

// 4550 (registry class of the mall): one goods entry and its category's label.
class MallGoodsUpdateProtocol : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = 4550;
    using ClientProtocol::ClientProtocol;
    std::shared_ptr<GameLogic::GoodsVO> item = std::make_shared<GameLogic::GoodsVO>();
    std::string label;
    void getData() override;
    std::string className() const override { return "MallGoodsUpdateProtocol"; }
};

class ShopState {
public:
    // Hands the list to the screen of its type; other types reach no screen.
    static void commit(const std::shared_ptr<ReturnRandomShopResPtl>& msg, const Notify& notify);
    static void commit(const std::shared_ptr<ReturnBuyRandomShopResSrvPtl>& msg, const Notify& notify);
    static void commit(ShareDataProxy& s, ReturnPayDiscount msg);
    static void commit(ShareDataProxy& s, const ReturnFirstRechargeSrvPtl& msg, const Notify& notify);
    static void commit(const ReturnBetaChargeState& msg, const Notify& notify);
    static void commit(ShareDataProxy& s, const FestivalShopSrvPtl& msg, const Notify& notify);

    // The price factor of purchase kind `id` at server time `now` (epoch s).
    static double getPayDiscount(const ShareDataProxy& s, std::int32_t id, std::int64_t now);
};

}  // namespace shareDataModule
