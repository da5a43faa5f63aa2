#pragma once
// ArenaView: the ladder screen over "Arena_mc_Main": the own standing, the
// lineup tabs "zhen0-2", the three opponent cards "item0-2", the attempts box
// with its purchase, the cooldown box with its clearing, the two refresh
// buttons, and the report, prize and title panels it takes out of its art the
// first time each is needed. What it sends goes through ArenaActions, which
// the mediator fills.
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/arena/view/ArtParts.h"
#include "client/basic/BasicView.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"

namespace client {
class TutorialPort;
}

namespace GameLogic {
class NumberBitmapRanger;
class CooldownTimer;
}  // namespace GameLogic

namespace arena {

class ArenaGetAllFightReprotResp;
class BillboardDayPrizeResp;
class BillboardTitleInfoResponseProtocol;
class ArenaPepoleItem;
class ArenaReportPanel;
class ArenaPrizePanel;
class ArenaDetailPanel;
class ArenaProxy;
struct FightReportInfo;

// What the screen asks of the game and of the rest of the client.
struct ArenaActions {
    std::function<void(int requestId)> send;  // an empty request: 4571, 4523, 4729, 4585, 4794, 4801, 5184
    std::function<void(int type, std::vector<std::any> params)> enterWar;  // "ReqEnterWar"
    std::function<void()> charge;                                          // the recharge confirmation (box 3000)
    std::function<int()> gold;                                             // the player's gold
    std::function<int()> attackItems;                                      // attack items 20030 in the bag
    std::function<double()> discount;                                      // the pay discount of purchase kind 7
    std::function<std::int64_t()> attackCooldown;                          // the shared attack countdown, ms
    std::function<std::int64_t()> now;                                     // the server time, seconds
    std::function<void(std::string_view module, com::RecordPtr body)> open;
    std::function<void()> saveGuide;  // "FunctionControlerMediator_saveSystemGuide"
};

class ArenaView : public basic::BasicView, public guide::IGuideComponent {
public:
    static constexpr int ATTACK_ITEM = 20030;
    static constexpr int CLEAR_PRICE = 50;
    static constexpr int REFRESH_PRICE = 10;

    static constexpr std::string_view GUIDE_NAME = "競技場";

    // `tutorial` (none in a run without it) shows the guide steps' masks.
    ArenaView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> art,
              std::shared_ptr<ArenaProxy> proxy, ArenaActions actions, client::TutorialPort* tutorial = nullptr);
    ~ArenaView() override;

    void initialize() override;
    void onQuestionBtnHandler() override;
    // Closes the ladder and goes back to the town, which then shows the
    // popups queued meanwhile (level-up, arena promotion).
    void onCloseViewHandler() override;

    using basic::BasicView::updateDatas;
    // Draws a state reply.
    void updateDatas(const std::shared_ptr<shareDataModule::BillboardMyInfoRespProtocol>& reply);
    void updateReports(const ArenaGetAllFightReprotResp& reply);
    void updateDayPrize(const BillboardDayPrizeResp& reply);
    void updateTitle(const BillboardTitleInfoResponseProtocol& reply);
    // The reputation (4797, `prizeType` kept) and rank (4799,
    // `prizeType` 1) prize lists: the prize panel is attached as it stands,
    // with no new content.
    void showListPrize(bool rankPrizes);
    // The cooldown box and the refresh buttons from the attack countdown.
    void updateCountTimer();
    void updateZhenwei();
    // Starts the challenge of the card last tapped (attempts left, a state known).
    void openEnemyVSPanel();
    void askTitle();
    void release();

    // The close and help buttons and, with them, the report and leaderboard
    // buttons (the feature guide locks the screen while it points elsewhere).
    void setEnable(bool enabled);
    void ArenaCloseBtn(bool enabled);

    // The guide steps: "（竞技场左）忍者头像" dims all but the first opponent
    // card, "剧情" shows the guide dialogue with the step's text.
    void guideProcess(const guide::GuideStep& data) override;
    void guideClear() override {}
    const std::string& instanceName() const override { return instanceName_; }
    void setInstanceName(std::string name) override { instanceName_ = std::move(name); }

    // The quick challenge: a purchase from a card starts the fight as soon as
    // a state reply shows attempts.
    bool isQuickChallenge = false;

    int leftTimes() const { return leftTimes_; }
    const std::optional<shareDataModule::BillboardFighter>& selected() const { return selected_; }
    ArenaReportPanel* reportPanel() const { return report_.get(); }
    ArenaPrizePanel* prizePanel() const { return prize_.get(); }
    ArenaDetailPanel* detailPanel() const { return detail_.get(); }

private:
    void onCardTap(ArenaPepoleItem& card);
    void onBuyTimes();
    void onClear();
    void onRefresh(bool paid);
    void askBuy(bool fromCard);
    void confirmBuy(int boxId, bool fromCard);
    void attach(platform::DisplayObjectContainer* panel);
    std::shared_ptr<platform::DisplayObjectContainer> takePanel(std::string_view name);

    std::shared_ptr<ArenaProxy> proxy_;
    ArenaActions actions_;
    client::TutorialPort* tutorial_;
    std::string instanceName_{GUIDE_NAME};
    zek::TouchButton* reportBtn_ = nullptr;
    zek::TouchButton* billBoardBtn_ = nullptr;
    art::Buttons buttons_;
    std::shared_ptr<shareDataModule::BillboardMyInfoRespProtocol> current_;
    int leftTimes_ = 0;
    int selectedIndex_ = -1;
    std::optional<shareDataModule::BillboardFighter> selected_;
    std::array<std::unique_ptr<ArenaPepoleItem>, 3> cards_;
    std::unique_ptr<GameLogic::NumberBitmapRanger> rankNum_;
    std::string paimingTemplate_;
    bool askedTitle_ = false;
    std::unique_ptr<ArenaReportPanel> report_;
    std::unique_ptr<ArenaPrizePanel> prize_;
    std::unique_ptr<ArenaDetailPanel> detail_;
    platform::LifeGuard alive_;
};

}  // namespace arena
