#pragma once
// The pieces of the strategy viewer's two modes.
//
// Mode "boss": BossStrategyView lists up to four recorded fights, one per
// row CSBossTile ("slot_0".."slot_3": "nameTf", "levelTf" = "Lv." + level,
// "first_icon" on the first row only, stars "star_0".."star_2", and
// "checkBtn", which asks to replay the fight with REQ_FIGHTVIDEO {seqId});
// "tips_icon" shows when the list is empty.
//
// Mode "card": CardStrategyView shows a fighter's recommendation from the
// recommendation table: "contentTf", "nameTf", the picture "avatar", four
// ability bars CSStarTile ("starbar_0".."starbar_3": the clip "type" held on
// the ability's frame, five stars) and six skill slots CSSkillTile
// ("slot_0".."slot_5": "icon" with its "fit", "nameTf").
#include <array>
#include <memory>
#include <vector>

#include "client/Strategy/vo/StrategyRankVo.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class TextField;
}  // namespace platform

namespace Strategy {

class CSBossTile {
public:
    explicit CSBossTile(std::shared_ptr<platform::DisplayObjectContainer> row);
    ~CSBossTile();
    void updateInfo(const StrategyRankVo& vo, int index);
    // The replay button's action.
    void replay();
    void destroy();
    const std::shared_ptr<platform::DisplayObjectContainer>& sprite() const { return row_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> row_;
    std::shared_ptr<platform::DisplayObject> check_;
    std::uint64_t clickId_ = 0;
    StrategyRankVo vo_;
};

class BossStrategyView {
public:
    static constexpr int ROWS = 4;
    explicit BossStrategyView(std::shared_ptr<platform::DisplayObjectContainer> art);
    ~BossStrategyView();
    void updateInfo(const std::vector<StrategyRankVo>& list);
    void destroy();
    CSBossTile* row(int i) const { return rows_[static_cast<std::size_t>(i)].get(); }
    const std::shared_ptr<platform::DisplayObject>& tips() const { return tips_; }

private:
    std::array<std::unique_ptr<CSBossTile>, ROWS> rows_;
    std::shared_ptr<platform::DisplayObject> tips_;
};

class CSStarTile {
public:
    static constexpr int STARS = 5;
    explicit CSStarTile(std::shared_ptr<platform::DisplayObjectContainer> bar);
    ~CSStarTile();
    void setType(int type);
    void setStar(int value);
    void setVisible(bool on);
    void destroy();
    const std::shared_ptr<platform::DisplayObjectContainer>& sprite() const { return bar_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> bar_;
    std::shared_ptr<platform::MovieClip> type_;
};

class CSSkillTile {
public:
    explicit CSSkillTile(std::shared_ptr<platform::DisplayObjectContainer> slot);
    ~CSSkillTile();
    // The skill shown, by id; an id without a skill row hides the slot.
    void setVo(int skillId);
    void destroy();
    const std::shared_ptr<platform::DisplayObjectContainer>& sprite() const { return slot_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> slot_;
    std::shared_ptr<platform::DisplayObjectContainer> icon_;
    std::shared_ptr<platform::TextField> nameTf_;
};

class CardStrategyView {
public:
    static constexpr int BARS = 4;
    static constexpr int SKILLS = 6;
    // The creature picture kind of the fighter's portrait.
    static constexpr int AVATAR_KIND = 99000;
    // The text after the fighter's class.
    static constexpr int CLASS_SUFFIX_TEXT = 87017;

    explicit CardStrategyView(std::shared_ptr<platform::DisplayObjectContainer> art);
    ~CardStrategyView();
    void updateInfo(int appr);
    void destroy();
    CSStarTile* bar(int i) const { return bars_[static_cast<std::size_t>(i)].get(); }
    CSSkillTile* skill(int i) const { return skills_[static_cast<std::size_t>(i)].get(); }

private:
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    std::shared_ptr<platform::DisplayObjectContainer> avatar_;
    std::shared_ptr<platform::TextField> contentTf_, nameTf_;
    std::array<std::unique_ptr<CSStarTile>, BARS> bars_;
    std::array<std::unique_ptr<CSSkillTile>, SKILLS> skills_;
};

}  // namespace Strategy
