#pragma once
// RaidMapView: the horizontally scrolling strip in the middle of the campaign
// screen. It lays one chapter's stages out as tiles on the chapter's map art
// (cells "raid_cell_0", "raid_cell_1", ... of the map symbol), marks the stage
// to play next with the highlight and scrolls so that it is in view.
#include <functional>
#include <memory>
#include <vector>

#include "client/GameLogic/NormalRaid/RaidRecords.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class Sprite;
class Stage;
}  // namespace platform

namespace zek {
class ScrollView;
}

namespace normalRaid {

class RaidTile;

class RaidMapView {
public:
    // The map area ("raid_map" of the screen) and the highlight clip
    // ("selraid_effect"; may be null).
    RaidMapView(std::shared_ptr<platform::DisplayObjectContainer> mapArea,
                std::shared_ptr<platform::MovieClip> highlight, platform::Stage* stage);
    ~RaidMapView();

    void setMapInfo(std::shared_ptr<platform::Sprite> map,
                    std::shared_ptr<GameLogic::RaidChapterInfo> chapter = nullptr);
    void updateChapterInfo();
    void resetMap();
    void setEnable(bool on);
    void release();

    std::shared_ptr<GameLogic::RaidChapterInfo> chapterInfo;
    std::unique_ptr<zek::ScrollView> scrollView;
    RaidTile* curRaid = nullptr;

    const std::vector<std::unique_ptr<RaidTile>>& raidTiles() const { return raidTiles_; }
    const std::shared_ptr<platform::MovieClip>& highlight() const { return highlight_; }
    const std::shared_ptr<platform::Sprite>& currentMap() const { return map_; }
    // The campaign kind the tiles show (elite: the icon's second frame).
    std::function<bool()> eliteKind;

private:
    void placeHighlight(bool on);

    std::shared_ptr<platform::DisplayObjectContainer> mapArea_;
    std::shared_ptr<platform::DisplayObjectContainer> viewport_;
    std::shared_ptr<platform::Sprite> content_;
    std::shared_ptr<platform::Sprite> map_;
    std::shared_ptr<platform::MovieClip> highlight_;
    std::vector<std::unique_ptr<RaidTile>> raidTiles_;
    double areaWidth_ = 0;
};

}  // namespace normalRaid
