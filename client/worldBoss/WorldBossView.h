#pragma once
// WorldBossView: the world boss screen over "worldboss_ui": the boss picture
// "avatar" (a frame per boss id, its coloured picture "bmp"), the name plate
// "name_mc", "lvTf", the hit-point bar "hp_bar" with "curhpTf" and
// "totalhpTf", the event countdown "leftTime_mc" ("timeTf" under the caption
// "leftTimesTf" while the event runs, "leftOpenTimesTf" otherwise), the revive
// countdown "reviveTimeTf", the buttons "fightBtn", "reviveBtn", "checkBtn"
// (awards) and "rankBtn", the first three ranking rows "billboard_tile_0-2",
// the own damage "zhanli_mc" and place "rank_mc" in drawn digits, and the
// damage numbers of other players' hits ("blood_float" with "blood_mc"
// digits) that rise over the boss while its picture shakes. It only shows
// what the mediator gives it; its buttons send the module's notifications.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/basic/BasicView.h"
#include "client/worldBoss/net/WorldBossMessages.h"
#include "platform/core/LifeGuard.h"
#include "platform/events/Event.h"
#include "platform/events/SwitchedListener.h"
#include "platform/loop/EventLoop.h"

namespace platform {
class Bitmap;
class MovieClip;
class Sprite;
}  // namespace platform
namespace GameLogic {
class BillboardTile;
class NumberBitmapRanger;
}  // namespace GameLogic

namespace worldBoss {

// One floating damage number: its value and where it starts, in the view's
// own coordinates.
struct BloodData {
    std::int64_t num = 0;
    double initX = 0, initY = 0;
};

// Fills the ranking rows: row i shows entry i (text 87028 and the damage, the
// name, the share with two decimals and "%", the place where the row has
// "rankTf"), a row past the list is cleared.
void fillRankRows(const std::vector<std::unique_ptr<GameLogic::BillboardTile>>& rows,
                  const std::vector<WorldBossRankVo>& list, bool withPlace);
// The share as the rows show it: 12.5 -> "12.50%".
std::string percentText(double percent);

class WorldBossView : public basic::BasicView {
public:
    using Maker = std::function<std::shared_ptr<platform::Sprite>(std::string_view symbol)>;
    static constexpr int MAX_BLOOD = 6;
    static constexpr int SHAKE_LAST = 12;    // the shake stops after the frame its counter passes this
    static constexpr double SHAKE_STEP = 5;  // units left and right of the rest position
    static constexpr double RISE = 40;
    static constexpr double FADE_IN_S = 1.2, FADE_OUT_S = 1.0;
    static constexpr int DIGIT_OVERLAP = 5;
    static constexpr int TEXT_DAMAGE = 87028;

    WorldBossView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> art,
                  Maker make);
    ~WorldBossView() override;

    void initialize() override;
    void onCloseViewHandler() override;

    void updateData(const ReturnWorldBossInfoSrvPtl& msg);
    void updateHp(const std::vector<WorldBossVo>& bosses);
    void updateRank(const std::vector<WorldBossRankVo>& list);
    void updateBeginTime(double seconds);
    void updateReviveTime(double seconds);
    void showBlood(const BloodData& data, const std::string& name);
    void release();

    const std::shared_ptr<zek::TouchButton>& fightBtn() const { return fight_; }
    const std::shared_ptr<zek::TouchButton>& reviveBtn() const { return revive_; }
    int bloodCount() const { return bloodCount_; }
    bool shaking() const { return frames_.on(); }
    bool greyShown() const { return grey_ != nullptr; }
    const std::vector<std::unique_ptr<GameLogic::BillboardTile>>& rows() const { return rows_; }

private:
    void listenFrames(bool on);
    void onFrame();
    void showGrey(bool on);

    Maker make_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> fight_, revive_, award_, rank_;
    std::vector<std::unique_ptr<GameLogic::BillboardTile>> rows_;
    std::unique_ptr<GameLogic::NumberBitmapRanger> zhanli_, place_;
    std::shared_ptr<platform::MovieClip> avatar_, name_;
    std::shared_ptr<platform::DisplayObject> bmp_, hpBar_;
    std::shared_ptr<platform::DisplayObjectContainer> leftTime_;
    std::shared_ptr<platform::TextField> reviveTime_;
    std::shared_ptr<platform::Bitmap> grey_;
    std::vector<WorldBossVo> bosses_;
    bool isActivity_ = false;
    int bloodCount_ = 0;
    int shakeCount_ = 0;
    double restX_ = 0;
    // the shake, on the frames
    platform::SwitchedListener frames_{*this, platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); }};
    platform::LifeGuard alive_;
    bool released_ = false;
};

}  // namespace worldBoss
