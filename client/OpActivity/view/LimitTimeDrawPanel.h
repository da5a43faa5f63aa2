#pragma once
// LimitTimeDrawPanel: the limited-time draw (6020) over the art
// "limitDraw_mc": the featured fighter (its star frame "cardType_mc", type
// "type_mc" at frame 5, name picture in "titleMc/com_mc" and its stand
// figure, action 4 of its fight movie, mirrored at 8 frames a second in
// "avatar_mc"), the rules "contentTf", the prices "oneTf" and "tenTf", the
// free draw's countdown "countTimeTf" (one second a step; "免费" at 0), the
// guarantee signs "must_mc" / "again_mc" with "needTf", the player's score
// and rank, the period and the ranking in "rankArea". The free draw sends
// 5152 {event, 0, 0} while it is available (else warning 5); one draw and
// ten draw ask boxes 4200 / 4201 with their gold price and send positions
// 1 and 2; short of gold, warning 5.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/OpActivity/view/PanelActions.h"
#include "client/OpActivity/view/RankList.h"
#include "platform/core/LifeGuard.h"

namespace com {
class BmdClip;
class LoadPackage;
}  // namespace com
namespace GameLogic {
class CooldownTimer;
}

namespace OpActivity {

class LimitTimeDrawPanel {
public:
    static constexpr std::string_view OP_REFRESH_DRAWFREE = "op_refresh_drawfree";
    static constexpr std::string_view ACTION_PREFIX = "BattleResPackage_creatureAction";
    static constexpr int FREE_TEXT = 86014;
    static constexpr int BOX_ONE = 4200;
    static constexpr int BOX_TEN = 4201;
    static constexpr int WARNING = 5;
    static constexpr int STAND = 4, STAND_FPS = 8, TYPE_FRAME = 5;

    LimitTimeDrawPanel(std::shared_ptr<platform::DisplayObjectContainer> art, const PanelActions& actions);
    ~LimitTimeDrawPanel();

    void updateData(const opActivity::ReturnOpActivityInfoSrvPtl& record, std::int32_t income);
    void resetAni();
    std::shared_ptr<com::BmdClip> getCreaturActionMc(std::int32_t appr, int action, int playType = 0) const;
    void showStandAni();
    void updateTiles(const std::vector<opActivity::IncomeRank>& ranks);
    void setVisible(bool on) { GameLogic::art::show(art_, on); }
    bool visible() const { return art_ && art_->visible(); }
    void destroy();

    bool canFree() const { return canFree_; }
    const std::shared_ptr<zek::TouchButton>& freeBtn() const { return free_; }
    const std::shared_ptr<zek::TouchButton>& oneBtn() const { return one_; }
    const std::shared_ptr<zek::TouchButton>& tenBtn() const { return ten_; }
    const std::shared_ptr<com::BmdClip>& figure() const { return figure_; }
    const RankList* list() const { return list_.get(); }
    std::string text(std::string_view field) const;

private:
    void requestFigure(std::int32_t appr);
    void buildActions(const std::string& key);
    void onStep(std::int64_t value);
    void paidDraw(bool ten);

    std::shared_ptr<platform::DisplayObjectContainer> art_;
    PanelActions actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> free_, one_, ten_;
    std::unique_ptr<RankList> list_;
    std::unique_ptr<GameLogic::CooldownTimer> timer_;
    std::shared_ptr<com::LoadPackage> package_;
    std::vector<std::string> requested_;
    std::map<std::string, std::shared_ptr<com::BmdClip>> actionClips_;
    std::shared_ptr<com::BmdClip> figure_;
    opActivity::DrawCardInfo draw_;
    std::int32_t income_ = 0;
    std::int32_t appr_ = 0;
    bool canFree_ = false;
    platform::LifeGuard alive_;
};

}  // namespace OpActivity
