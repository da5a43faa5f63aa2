#pragma once
// AsgardBeastItem: one cultivating player's beast floating over the scene:
// the beast "a_beast_" + look id over its cloud "Asgard_gh_a_beast_cloud"
// (nothing for a look id of 0 or less), bobbing on a float position p in
// [0, 1]: the beast's y is trunc(6 (1 - m) - 3) with m = p² (negated for a
// negative p), the cloud's its resting y plus that, truncated.
#include <functional>
#include <memory>
#include <string>

#include "client/asgard/vo/AsgardRecords.h"
#include "platform/display/Sprite.h"

namespace asgard {

class AsgardBeastItem : public platform::Sprite {
public:
    static constexpr std::string_view CLICK = "AsgardBestItem_click";
    static constexpr double STEP = 0.1;

    // Makes a symbol of the module's art by its name (nullptr when it has none).
    using Maker = std::function<std::shared_ptr<platform::DisplayObject>(const std::string&)>;

    AsgardBeastItem(Maker make, CultivationReport report, double position);
    void setReport(CultivationReport report);
    const CultivationReport& report() const { return report_; }
    // One frame of floating.
    void floatStep();
    void setPosition(double p);
    double position() const { return position_; }
    // The bob of a float position: trunc(6 (1 - m) - 3).
    static int bob(double p);

private:
    void draw();
    Maker make_;
    CultivationReport report_;
    std::shared_ptr<platform::DisplayObject> beast_, cloud_;
    double cloudY_ = 0;
    double position_ = 0;
    double step_ = STEP;
};

}  // namespace asgard
