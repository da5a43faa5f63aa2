#pragma once
// AsgardView: the mountain cultivation over "Asgard_mc_mainUIPanel": the
// beasts of the cultivating players floating in five rows over "content_mc",
// the cultivations and rubs left ("growTimesMc", "rubTimesMc"), the rub
// cooldown "rubcdMc", the running cultivation's countdown "cdMc", the big
// bless's holders ("summonerMc", "summoner2Mc"), its clip "bigMc" and
// countdown "coolDownMc", and the buttons call, refresh, quick finish, show
// and hide the low beasts, the small frog (the big bless), help and close.
// It shows each reply its mediator hands it and runs its clock on the
// cultivation's countdowns.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/asgard/view/AsgardPanels.h"
#include "client/basic/BasicView.h"
#include "platform/core/LifeGuard.h"

namespace client {
class TutorialPort;
}

namespace asgard {

class AsgardBeastItem;
class AsgardProxy;

class AsgardView : public basic::BasicView, public guide::IGuideComponent {
public:
    static constexpr std::string_view GUIDE_NAME = "妙木山";
    static constexpr int ROWS = 5;
    static constexpr int TEXT_TIMES = 2007;
    static constexpr int BOX_NO_RUBS = 1710;
    static constexpr int BOX_FINISH_TICKET = 2404;
    static constexpr int BOX_FINISH = 1604;
    static constexpr int FINISH_PRICE = 100;
    static constexpr int TICKET_FINISH = 5055;
    static constexpr int HELP_INDEX = 8;
    static constexpr int WAITING_SECONDS = 3600;

    AsgardView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
               AsgardProxy& proxy, AsgardActions& actions, client::TutorialPort* tutorial);
    ~AsgardView() override;

    void initialize() override;
    void onQuestionBtnHandler() override;
    void onCloseViewHandler() override;
    void updateData(const std::any& reply);
    // The beast tip of one beast, over the screen.
    void openTips(const AsgardBeast& beast);
    PetTipsPanel* tips() const { return tips_.get(); }
    void setEnable(bool on);
    void release();

    void guideProcess(const guide::GuideStep& data) override;
    void guideClear() override {}
    const std::string& instanceName() const override { return instanceName_; }
    void setInstanceName(std::string name) override { instanceName_ = std::move(name); }

    const std::vector<std::shared_ptr<AsgardBeastItem>>& beasts() const { return beasts_; }
    AsgardCultivationPanel* cultivationPanel() const { return cultivation_.get(); }
    AsgardRubPanel* rubPanel() const { return rub_.get(); }
    AsgardSummonerPanel* summonerPanel() const { return summoner_.get(); }
    bool cultivating() const { return mode_; }

private:
    void onReport(AsgardReturnCultivationReportInfo& r);
    void onUpdate(AsgardUpdateCultivationInfo& u);
    void onChoice(AsgardReturnCultivationInfo& c);
    void onWaiters(const AsgardReturnBigBlessWaiter& w);
    void clearBeasts();
    void addBeast(const CultivationReport& report);
    void applyShowRule();
    void setShowButtons();
    void setMode(bool on);
    void quickFinishEnabled(bool cultivating);
    void writeCounters(const CultivationHead& h);
    void names(const CultivationHead& h);
    void tick();
    void frame();
    void touchBeast(AsgardBeastItem& item);
    void quickFinish();
    void openSummoner();
    std::string countdownText(std::int64_t ms) const;
    void setLabel(std::string_view clip, const std::string& text);

    AsgardProxy& proxy_;
    AsgardActions& actions_;
    client::TutorialPort* tutorial_;
    std::string instanceName_{GUIDE_NAME};
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> call_, refresh_, forward_, show_, hide_;
    std::shared_ptr<platform::DisplayObjectContainer> content_, frog_;
    double sceneW_ = 0, sceneH_ = 0;
    std::vector<std::shared_ptr<AsgardBeastItem>> beasts_;
    std::unique_ptr<AsgardCultivationPanel> cultivation_;
    std::unique_ptr<AsgardRubPanel> rub_;
    std::unique_ptr<AsgardSummonerPanel> summoner_;
    std::unique_ptr<PetTipsPanel> tips_;
    bool mode_ = false;
    bool enabled_ = true;
    bool released_ = false;
    platform::ListenerId frameId_ = 0;
    platform::LifeGuard alive_;
};

}  // namespace asgard
