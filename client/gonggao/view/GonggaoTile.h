#pragma once
// GonggaoTile: one row of the notice list on a "gonggaoItem" clip (frame 1
// normal, frame 2 selected) with the text "title" and the badge clips
// "guanfang" and "huodong".
#include <functional>
#include <memory>

#include "client/shareDataModule/state/SocialState.h"

namespace platform {
class Event;
class MovieClip;
}  // namespace platform

namespace gonggao {

using shareDataModule::GonggaoData;

class GonggaoTile {
public:
    using Select = std::function<void(const GonggaoData&)>;

    GonggaoTile(std::shared_ptr<platform::MovieClip> clip, Select onSelect);
    ~GonggaoTile();
    GonggaoTile(const GonggaoTile&) = delete;
    GonggaoTile& operator=(const GonggaoTile&) = delete;

    void update(const GonggaoData& notice);
    const std::shared_ptr<platform::MovieClip>& mc() const { return mc_; }
    const GonggaoData& notice() const { return notice_; }
    void destroy();

private:
    void onTap(platform::Event& e);

    std::shared_ptr<platform::MovieClip> mc_;
    Select onSelect_;
    GonggaoData notice_;
};

}  // namespace gonggao
