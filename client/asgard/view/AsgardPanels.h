#pragma once
// The cultivation screen's popups, each over its art and closed by its
// "CloseBtn":
//  * AsgardCultivationPanel, the beast choice ("cultivationPanelMc"): the five
//    heads "p0Mc".."p4Mc" (the current one with its "cloudMc", the others at
//    half brightness), the title row "scroller/content_mc/item" ("item1" the
//    minutes with text 2013, "item2" the money, "item3" the rp), refresh
//    "growBtn", quick call "oneCallBtn" and start "startBtn";
//  * AsgardRubPanel ("Asgard_mc_rubPanel"): the target's rubs "line0Mc", name,
//    level, rp, money and the rub button, disabled for the player's own beast,
//    a target rubbed twice, or while the rub cooldown reads anything but 0,
//    and the target player's creature icon in "iconMc";
//  * PetTipsPanel, the beast tip ("petTips"): the beast's picture in "iconMc",
//    its name (text 80600 + look id), minutes, money and rp; a touch on its
//    dim closes it too;
//  * AsgardSummonerPanel, the big bless ("Asgard_mc_summonerPanel"): the
//    waiters "ta1Tf" (text 70002), the cost "costTf" (x and trunc(1000 f)) and
//    its button "btnMc".
// What they send and open goes through AsgardActions, which the mediator fills.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/asgard/net/AsgardProtocols.h"

namespace asgard {

struct AsgardActions {
    std::function<void(std::int32_t id)> send;  // a request without fields
    std::function<void(int box, std::vector<std::string> params, std::function<void()> ok)> confirm;
    std::function<void(int warning)> warn;
    std::function<void()> charge;  // the recharge prompt
    std::function<int()> gold;
    std::function<int()> vip;
    std::function<bool()> wentai;  // the VIP row grants the gold quick call; none without a row
    std::function<bool()> hasVipRow;
    std::function<int(int itemId)> items;  // stacks of an item in the bag
    std::function<double()> discount;      // the pay discount of id 1
    std::function<std::int64_t(std::string_view)> countdown;
    std::function<std::string()> roleId;
    std::function<std::string()> roleName;
    std::function<void(int index)> openTips;  // a head touched
    std::function<void(const std::string& guid)> rub;
    std::function<void()> spinner;
    std::function<void()> guideNext;
    std::function<void(std::string_view cue)> sound;
};

class AsgardCultivationPanel : public GameLogic::PopupView {
public:
    static constexpr int HEADS = 5;
    static constexpr int TEXT_MINUTES = 2013;
    static constexpr int TICKET_REFRESH = 5053, TICKET_CALL = 5054;
    static constexpr int BOX_REFRESH_TICKET = 2402;
    static constexpr int BOX_REFRESH = 1600;
    static constexpr int BOX_CALL_TICKET = 2403;
    static constexpr int BOX_CALL = 1602;
    static constexpr int WARNING_NO_CALL = 2300;

    AsgardCultivationPanel(std::shared_ptr<platform::DisplayObjectContainer> clip, AsgardActions& actions);
    ~AsgardCultivationPanel() override;
    void updateData(const AsgardReturnCultivationInfo& info);
    void setEnable(bool on);
    void release() override;
    const std::shared_ptr<zek::TouchButton>& startBtn() const { return start_; }
    int currentHead() const { return current_; }

private:
    void refresh();
    void quickCall();
    AsgardActions& actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> start_, grow_, call_;
    std::int32_t refreshmoney_ = 0, quickrefresh_ = 0;
    int current_ = -1;
    platform::LifeGuard alive_;
};

class AsgardRubPanel : public GameLogic::PopupView {
public:
    static constexpr int MAX_RUB_COUNT = 2;
    static constexpr int TEXT_TIMES = 2007;
    static constexpr int BATTLE_IN_XIUXIAN = 14;
    static constexpr int ICON_KIND = 99000;  // the creature icon archive

    AsgardRubPanel(std::shared_ptr<platform::DisplayObjectContainer> clip, AsgardActions& actions);
    ~AsgardRubPanel() override;
    void updateData(const CultivationReport& target);
    void release() override;
    const std::shared_ptr<zek::TouchButton>& rubBtn() const { return rubBtn_; }

private:
    AsgardActions& actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> rubBtn_;
    CultivationReport rubtarget;
};

class PetTipsPanel : public GameLogic::PopupView {
public:
    static constexpr int TEXT_NAME = 80600;
    using Maker = std::function<std::shared_ptr<platform::DisplayObject>(const std::string&)>;

    explicit PetTipsPanel(std::shared_ptr<platform::DisplayObjectContainer> clip);
    void updateData(const AsgardBeast& beast, const Maker& make);
};

class AsgardSummonerPanel : public GameLogic::PopupView {
public:
    static constexpr int PRICE = 1000;
    static constexpr int TEXT_WAITERS = 70002;

    AsgardSummonerPanel(std::shared_ptr<platform::DisplayObjectContainer> clip, AsgardActions& actions);
    ~AsgardSummonerPanel() override;
    void updateData(const CultivationHead* report);
    void release() override;
    // What the big bless costs now: trunc(1000 x the discount factor).
    int price() const;
    const std::shared_ptr<zek::TouchButton>& button() const { return btn_; }

private:
    AsgardActions& actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> btn_;
};

}  // namespace asgard
