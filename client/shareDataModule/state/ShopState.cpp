/*
 * Decodes shop, mall, discount and recharge messages and commits their results. Random-shop and
 * purchase replies are only passed on through notify, while discount, first-recharge and festival
 * data go into ShareDataProxy and the beta flag into ConfigResManager. The two mall classes decode
 * themselves in getData, reading into locals before they touch their fields. getPayDiscount
 * searches the periods that the discount commit stored.
 */
#include "client/shareDataModule/state/ShopState.h"

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ConfigResManager.h"

namespace shareDataModule {

ReturnRandomShopResPtl ReturnRandomShopResPtl::parse(platform::ByteArray& bytes) {
    ReturnRandomShopResPtl m;
    const std::int32_t n = readCountOf<decltype(m.items)>(bytes, 4);
    for (std::int32_t i = 0; i < n; ++i) {
        RandomShopItem slot;
        slot.item = GameLogic::ItemFactory::CreateItemByBinary(bytes);
        slot.buyed = bytes.readBoolean();
        slot.sellType = bytes.readInt();
        slot.sellMoney = bytes.readInt();
        // The slot number is not on the wire; it is the item's index in the message.
        slot.pos = i;
        m.items.push_back(std::move(slot));
    }
    m.refreshTimes = GameLogic::readTally(bytes, "shop renewals");
    m.leftTime = bytes.readInt();
    m.type = bytes.readInt();
    return m;
}

ReturnBuyRandomShopResSrvPtl ReturnBuyRandomShopResSrvPtl::parse(platform::ByteArray& bytes) {
    ReturnBuyRandomShopResSrvPtl m;
    m.type = bytes.readInt();
    m.pos = bytes.readInt();
    return m;
}

ReturnPayDiscount ReturnPayDiscount::parse(platform::ByteArray& bytes) {
    ReturnPayDiscount m;
    m.incomeId = bytes.readInt();
    m.payContent = bytes.readString();
    const std::int32_t n = readCountOf<decltype(m.periods)>(bytes, 20);
    for (std::int32_t i = 0; i < n; ++i) {
        PayDiscountInfo p;
        p.gid = bytes.readInt();
        p.startTime = bytes.readInt();
        p.endTime = bytes.readInt();
        p.content = bytes.readString();
        // Each period carries its own discount list, which must be read in full before the next
        // period begins.
        const std::int32_t k = readCountOf<decltype(p.discounts)>(bytes, 8);
        for (std::int32_t j = 0; j < k; ++j) {
            PayDisCount d;
            d.id = bytes.readInt();
            d.num = bytes.readInt();
            p.discounts.push_back(d);
        }
        m.periods.push_back(std::move(p));
    }
    return m;
}

ReturnFirstRechargeSrvPtl ReturnFirstRechargeSrvPtl::parse(platform::ByteArray& bytes) {
    ReturnFirstRechargeSrvPtl m;
    m.state = bytes.readInt();
    m.awards = std::make_shared<utils::CommonAward>();
    m.awards->parserBinary(bytes);
    return m;
}

MallInfoResponseProtocol::MallInfoResponseProtocol(std::int32_t cmd) : ClientProtocol(cmd) {
    // A default category takes index 0, so those read by getData start at index 1.
    categorys.push_back(std::make_shared<GameLogic::MallCategoryVO>());
}

void MallInfoResponseProtocol::getData() {
    platform::ByteArray* b = body();
    if (!b) return;
    std::vector<std::shared_ptr<GameLogic::MallCategoryVO>> cats;
    std::vector<GameLogic::ItemPtr> repo;
    std::vector<std::string> labels, displays;
    const std::int32_t n = readCountOf<decltype(cats)>(*b, 8);
    for (std::int32_t i = 0; i < n; ++i) {
        auto c = std::make_shared<GameLogic::MallCategoryVO>();
        c->parseByteArray(*b);
        cats.push_back(std::move(c));
    }
    const bool show = b->readBoolean();
    // The item list is on the wire only when the flag is true. With false the label lists follow
    // at once, and reading a count here would take theirs.
    if (show) {
        const std::int32_t k = readCountOf<decltype(repo)>(*b, 4);
        for (std::int32_t i = 0; i < k; ++i) {
            auto item = std::make_shared<GameLogic::Item>();
            item->parseBinary(*b);
            repo.push_back(std::move(item));
        }
    }
    for (auto* list : {&labels, &displays}) {
        const std::int32_t k = readCountOf<decltype(labels)>(*b, 4);
        for (std::int32_t i = 0; i < k; ++i) list->push_back(b->readString());
    }
    // Nothing more is read from here on, so a body that ends early throws above and leaves the
    // fields as they were. Appending keeps the constructor's category in front.
    categorys.insert(categorys.end(), cats.begin(), cats.end());
    showrepo = show;
    items.insert(items.end(), repo.begin(), repo.end());
    labelnames = std::move(labels);
    displaynames = std::move(displays);
}

void MallGoodsUpdateProtocol::getData() {
    platform::ByteArray* b = body();
    if (!b) return;
    auto next = std::make_shared<GameLogic::GoodsVO>();
    next->parseByteArray(*b);
    std::string nextLabel = b->readString();
    // Set only after both reads succeed, so goods and label change together.
    item = next;
    label = std::move(nextLabel);
}

void ShopState::commit(const std::shared_ptr<ReturnRandomShopResPtl>& msg, const Notify& notify) {
    // The type picks the event of one of four shops; 3, for example, sends
    // PROTOCOL_SUPPLYDEPOT_RES. Other types are dropped without a notice.
    switch (msg->type) {
    case 2: notify(ShareDataProxy::PROTOCOL_RANDOMSHOP_RES, msg); break;
    case 3: notify(ShareDataProxy::PROTOCOL_SUPPLYDEPOT_RES, msg); break;
    case 4: notify(ShareDataProxy::PROTOCOL_GUILDSHOP_RES, msg); break;
    case 5: notify(ShareDataProxy::PROTOCOL_TEAMRAIDSHOP_RES, msg); break;
    default: break;
    }
}

void ShopState::commit(const std::shared_ptr<ReturnBuyRandomShopResSrvPtl>& msg, const Notify& notify) {
    notify(ShareDataProxy::PROTOCOL_BUYITEM_RES, msg);
}

void ShopState::commit(ShareDataProxy& s, ReturnPayDiscount msg) {
    // msg is taken by value, so its list and text can be moved out instead of copied. No event is
    // sent; the new periods take effect at the next getPayDiscount call.
    s.payDiscountVec = std::make_shared<std::vector<PayDiscountInfo>>(std::move(msg.periods));
    s.payDisCountStr = std::move(msg.payContent);
    s.payDisIncomeId = msg.incomeId;
}

void ShopState::commit(ShareDataProxy& s, const ReturnFirstRechargeSrvPtl& msg, const Notify& notify) {
    s.firstRechargeState = msg.state;
    s.firstRechargeAward = msg.awards;
    notify(ShareDataProxy::UPDATA_INCOME_AWARD, com::makeRecord({{"state", msg.state}, {"awards", msg.awards}}));
}

void ShopState::commit(const ReturnBetaChargeState& msg, const Notify& notify) {
    // Any state other than 0 sets the flag, while the event carries the number itself.
    utils::ConfigResManager::instance().isBetaAwarded = msg.state != 0;
    notify(ShareDataProxy::BETA_CHARGE_STATE_RESP, com::makeRecord({{"state", msg.state}}));
}

void ShopState::commit(ShareDataProxy& s, const FestivalShopSrvPtl& msg, const Notify& notify) {
    // The event has no payload, so the flag has to be stored first for listeners to read.
    s.festivalShopIsOPen = msg.isOpen;
    notify(ShareDataProxy::PROTOCOL_OPEN_FESTIVAL_SHOP, {});
}

double ShopState::getPayDiscount(const ShareDataProxy& s, std::int32_t id, std::int64_t now) {
    if (!s.payDiscountVec) return 1;
    for (const PayDiscountInfo& p : *s.payDiscountVec) {
        // The window is half open: for a period from 1000 to 2000, now = 1000 counts and now =
        // 2000 does not.
        if (!(p.startTime <= now && now < p.endTime)) continue;
        // The result is a price factor, num in tenths: 8 gives 0.8, and dividing by 10.0 keeps the
        // fraction. A current period without the id is passed over and the search goes on; with no
        // match at all the result is 1.
        for (const PayDisCount& d : p.discounts)
            if (d.id == id) return d.num / 10.0;
    }
    return 1;
}

}  // namespace shareDataModule
