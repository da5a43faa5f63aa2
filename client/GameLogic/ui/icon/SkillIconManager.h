#pragma once
// Skill icons cut out of one sheet picture (the art symbol skillicon_mc_all of
// the main movie) by the rectangles of "skillicon.xml": SubTexture elements
// with "name" (the icon id), "x", "y", "width" and "height". Each id is cut
// once and shared by every container; gray copies belong to the container.
#include <memory>

namespace platform {
class Services;
class BitmapData;
class DisplayObjectContainer;
}  // namespace platform

namespace GameLogic {

class SkillIconManager {
public:
    static constexpr const char* SHEET_SYMBOL = "skillicon_mc_all";
    static constexpr bool isSmooth = true;

    using Container = std::shared_ptr<platform::DisplayObjectContainer>;

    // Shows the icon in the container's bitmap child "iconBmp" (made at the
    // first fill in the place of the hidden "fit").
    static void loadSkillIcon(int skillIconId, const Container& container, bool isGray = false, bool isAutoFit = false);
    // Removes "iconBmp" and releases the container's gray copy.
    static void clearSkillIcon(const Container& container);
    // Releases every cut picture, the sheet and every gray copy; forgets the
    // atlas document (the archive manager keeps serving it).
    static void destroy();

    // The cut picture of an id (cut and cached at the first call), or null
    // when the atlas has no row for it.
    static std::shared_ptr<platform::BitmapData> getSkillIcon(int skillIconId);

    // The run's sheet and cut pictures: a member of the run
    // (client::ClientRun); a loop without one makes it on first use.
    struct RunState;
    static std::shared_ptr<RunState> shareRunState(platform::Services& run);
};

}  // namespace GameLogic
