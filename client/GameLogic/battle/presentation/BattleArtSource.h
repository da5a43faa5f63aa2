#pragma once
// The preloaded art of the running battle, as the battle views take it: new
// bitmap clips (stopped) of a creature's action, a skill's cast, hit or extra
// effect, a buff's effect and the named effects (the fog), the background
// picture and a fighter's head image. Each clip lookup gives nullptr when the
// art is not loaded, was given up or lacks the clip; the views then fall back
// to their own art. The battle art package is the running client's source.
#include <memory>
#include <string>

namespace com {
class BmdClip;
}
namespace platform {
class Bitmap;
class BitmapData;
}  // namespace platform

namespace battle {

class IBattleArtSource {
public:
    virtual ~IBattleArtSource() = default;
    // Clip "d04", "d13", ... of the appearance's fight movie, scaled 1.5, 30
    // frames a second; play order 0 forward, 1 backward, 2 there and back.
    virtual std::shared_ptr<com::BmdClip> getCreaturActionMc(bool isRed, bool isPet, int appr, int actionId,
                                                             int playOrder) = 0;
    // Clip "f" (kind 0), else "a" (cast) or "h" (hit) of the skill's movie.
    virtual std::shared_ptr<com::BmdClip> getSkillBmdClip(bool isRed, int effectId, bool cast, int clipKind) = 0;
    // A named effect ("fog"), 15 frames a second.
    virtual std::shared_ptr<com::BmdClip> getEffectMc(bool isRed, const std::string& name) = 0;
    // Clip "h" (removal), else "a" (combo) or "eff" of the buff's movie.
    virtual std::shared_ptr<com::BmdClip> getBuffEffectMc(bool isRed, int buffId, bool adding, bool combo) = 0;
    virtual std::shared_ptr<platform::Bitmap> getBackgroundBmp(int bgId) const = 0;
    // The head image, or a blank 1 x 1 picture.
    virtual std::shared_ptr<platform::BitmapData> getSkillNameAndHeadPng(int appr) const = 0;
};

}  // namespace battle
