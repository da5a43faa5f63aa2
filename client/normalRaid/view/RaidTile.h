#pragma once
// RaidTile: one stage on a chapter map, over a "raid_cell_<n>" cell of the
// map art: its number or boss portrait, its name, its stars, the normal or
// elite icon, and a gray picture of the whole cell while the stage is locked.
// A touch on an open tile asks for the stage's detail ("RAID_OPEN_DETAIL").
#include <memory>
#include <string>

#include "client/GameLogic/NormalRaid/RaidRecords.h"
#include "platform/display/MouseEvent.h"

namespace platform {
class Bitmap;
class DisplayObject;
class DisplayObjectContainer;
class MovieClip;
class Sprite;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace normalRaid {

class RaidTile {
public:
    static constexpr int CONST_STAR_COUNT = 3;

    RaidTile() = default;
    ~RaidTile();
    RaidTile(const RaidTile&) = delete;
    RaidTile& operator=(const RaidTile&) = delete;

    void setSkin(std::shared_ptr<platform::Sprite> cell);
    const std::shared_ptr<platform::Sprite>& skin() const { return skin_; }
    // Shows a stage record; `eliteKind` is the campaign kind last reported by
    // the server (the shared `raidType` is 1).
    void setVo(std::shared_ptr<GameLogic::RaidSectionInfo> vo, bool eliteKind);
    const std::shared_ptr<GameLogic::RaidSectionInfo>& vo() const { return vo_; }
    void setVisible(bool v);
    bool visible() const;
    void destroy();

    std::shared_ptr<platform::MovieClip> iconMc;
    std::shared_ptr<zek::TouchButton> strategyBtn;
    // The gray picture (empty while the stage is open).
    const std::shared_ptr<platform::Bitmap>& grayPicture() const { return gray_; }

private:
    void showNumber(const std::string& text);
    void onTouch(platform::MouseEvent& e);

    std::shared_ptr<platform::Sprite> skin_;
    std::shared_ptr<platform::Sprite> raidMc_;
    std::shared_ptr<platform::DisplayObjectContainer> nameMc_;
    std::shared_ptr<platform::TextField> nameTf_;
    std::shared_ptr<platform::Sprite> avatar_;
    std::shared_ptr<platform::DisplayObject> stars_[CONST_STAR_COUNT];
    std::shared_ptr<platform::MovieClip> nums_[2];
    std::shared_ptr<platform::Bitmap> gray_;
    std::shared_ptr<GameLogic::RaidSectionInfo> vo_;
    bool destroyed_ = false;
};

}  // namespace normalRaid
