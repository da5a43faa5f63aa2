#pragma once
// MallMediator: the shop. Opened with {page} (0 recharge packages, the
// default, 1 props, 2 VIP packs, 3 redeem code, 4 web payment), it asks for
// the catalogue "shop" (4549) and the VIP state (5066), shows the catalogue
// (4503, heard as MallInfoResp) only while its own request is outstanding,
// the goods updates (4550), the VIP state (4689) and the player's coins and
// gold, and buys through the quantity box and box 800 (4505). The recharge
// tab lists the packages with their rebate state (5143 -> 5144) and buys one
// through the purchase port (an order, then the pay event to the store).
// Closing the shop removes its command and proxy too, and reopens the town
// when no scene screen lies under it.
#include <string_view>

#include "client/basic/BasicMediator.h"

namespace client {
class PurchasePort;
}

namespace mall {

struct RechargeInofSrvPtl;
class MallView;
class MallProxy;

class MallMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "MallMediator";
    static constexpr std::string_view MallInfoResp = "MallInfoResp";
    static constexpr std::string_view MallGoodsInfoUpdateResp = "MallGoodsInfoUpdateResp";
    static constexpr std::string_view VIP_INFO_RESP = "VipInfoResp";
    static constexpr std::string_view MallPayLogin = "MallPayLogin";
    static constexpr std::string_view CATALOGUE = "shop";

    MallMediator(com::RecordPtr body, client::PurchasePort* purchases);
    ~MallMediator() override;

    void onRegister() override;
    void onRemove() override;
    // Closes the shop; on a feature screen with no scene under it (the
    // default scene kind) the town opens again.
    void closeMediator() override;
    void openMediator(com::RecordPtr body = nullptr) override;
    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& n) override;

    std::shared_ptr<MallView> mallView() const;
    // The first tab of an opening: the creating body's page, else the
    // opening body's, else 0.
    static int firstPage(const com::RecordPtr& created, const com::RecordPtr& opening);

private:
    std::shared_ptr<MallProxy> mallProxy() const;
    void onRechargeInfo(RechargeInofSrvPtl& msg);
    void listen(bool on);
    client::PurchasePort* purchases_;
    bool askedCatalogue_ = false;
    bool listening_ = false;
};

}  // namespace mall
