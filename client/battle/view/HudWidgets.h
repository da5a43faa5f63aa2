#pragma once
// The small pieces of the battle's head-up display, each bound to a piece of
// the "__Battle_UI" art: the big icon of the fighter on stage, the small
// lineup icons of the reserves, and the fold-out panel of a side with the
// fighter's properties and skills.
#include <array>
#include <memory>

#include "client/GameLogic/protocols/battle/BattleRecords.h"
#include "platform/display/DisplayObjectContainer.h"

namespace platform {
class Services;
}

namespace battle {

// The big icon: the creature picture of the record's appearance, fitted to
// the icon's "fit" marker. Without a record it shows no picture.
class PlayerIcon {
public:
    static constexpr int PICTURE_KIND = 99001;

    PlayerIcon(std::shared_ptr<platform::DisplayObjectContainer> icon, proto::FighterPtr record);
    virtual ~PlayerIcon();
    PlayerIcon(const PlayerIcon&) = delete;
    PlayerIcon& operator=(const PlayerIcon&) = delete;

    virtual void loadIcon(bool isGray = false);
    virtual void destroy();
    const proto::FighterPtr& fighterInfo() const { return record_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& icon() const { return icon_; }

protected:
    // Marks the icon as a button and takes any earlier picture out of it.
    struct NoPicture {};
    PlayerIcon(std::shared_ptr<platform::DisplayObjectContainer> icon, proto::FighterPtr record, NoPicture);

    std::shared_ptr<platform::DisplayObjectContainer> icon_;
    proto::FighterPtr record_;
    bool destroyed_ = false;
};

// A small icon of a reserve: the picture in a child of the icon clip placed at
// its "fit" marker, 141 by 79 points, grey with the holder's cross "cha" when
// the fighter is knocked out. Makes its holder visible.
class FighterIcon : public PlayerIcon {
public:
    static constexpr double PICTURE_WIDTH = 141, PICTURE_HEIGHT = 79;

    FighterIcon(std::shared_ptr<platform::DisplayObjectContainer> icon, proto::FighterPtr record);
    ~FighterIcon() override;
    void loadIcon(bool isGray = false) override;
    void destroy() override;
    const std::shared_ptr<platform::DisplayObjectContainer>& picture() const { return picture_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> picture_;
};

// The fold-out panel of one side ("redui" left, "blueui" right): a press opens
// or closes it by sliding 250 points over 0.5 s; while it slides every request
// is ignored. `updateInfo` fills the name, the properties and the skill slots.
class SkillPropMc {
public:
    static constexpr double MOVEDISTANCE = 250;
    static constexpr double SLIDE_SECONDS = 0.5;
    static constexpr std::array<int, 20> PET_SKILL_LIMITS = {101, 102, 111, 112, 121, 122, 131, 132, 141, 142,
                                                             151, 152, 161, 162, 171, 172, 181, 182, 500, 501};
    static constexpr int EXCLUSIVE_ICON_BASE = 80000;

    // The skill pictures come from the battle views' services of `run`.
    SkillPropMc(std::shared_ptr<platform::DisplayObjectContainer> panel, bool isLeft, platform::Services& run);
    ~SkillPropMc();
    SkillPropMc(const SkillPropMc&) = delete;
    SkillPropMc& operator=(const SkillPropMc&) = delete;

    void doClick();
    void resetPs();
    void updateInfo(const proto::FighterPtr& record);
    void destroy();

    int state() const { return state_; }
    bool moving() const { return moving_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& targetMc() const { return panel_; }

private:
    void slide(double by);
    std::shared_ptr<platform::DisplayObjectContainer> slot(int n) const;
    void setText(const char* name, const std::string& text, bool html = false) const;

    std::shared_ptr<platform::DisplayObjectContainer> panel_;
    bool isLeft_ = true;
    platform::Services& run_;
    bool moving_ = false;
    int state_ = 0;
    bool destroyed_ = false;
};

}  // namespace battle
