#pragma once
// The buff effects on one fighter: looping auras (positive ids) on the loop
// layer, effects placed per id (negative ids) on the once layer, the
// after-effect of a removed buff, the strikes of effects -28 and -34 that hold
// the battle's playback while they play, and the full-screen effects of -32 and
// -43. The clips come from the battle's preloaded art (bitmap clips of the
// buff's movie), else from the battle movie. They run on the battle's clock at
// the buff table's rate, without a row at the clip's own rate (a bitmap clip's
// frame rate, 30 a second for the battle movie's). Everything pending is
// cancelled by `destroy`.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/battle/view/ClipRunner.h"
#include "platform/core/LifeGuard.h"
#include "platform/display/Sprite.h"

namespace platform {
class MovieClip;
}

namespace battle {

class BattleScene;

// Shows one object across the battle scene on the screen-effect layer, and
// takes the last one off again.
class FullscreenEffectPlayer {
public:
    static constexpr double XIELUNYAN_HEIGHT = 170;
    explicit FullscreenEffectPlayer(BattleScene& scene) : scene_(scene) {}
    // Type 1 only: mirrored for blue, from the screen's left edge (red) or right edge (blue).
    void showEff(const std::shared_ptr<platform::DisplayObject>& object, int type = 1, bool isRed = false);
    void destroy();
    const std::shared_ptr<platform::DisplayObject>& shown() const { return last_; }

private:
    BattleScene& scene_;
    std::shared_ptr<platform::DisplayObject> last_;
};

class FighterBuffEffectPlayer : public platform::Sprite {
public:
    static constexpr int STAND_TYPE = 1003;
    static constexpr int BUFF_SHIGUIFENGYIN = -10, BUFF_TIANZHIZHOUYIN = -12, BUFF_NAILUOJIANSHU = -13,
                         BUFF_SHUIZHENBI = -19, BUFF_JIEJINGZHIREN = -20, BUFF_JUEDUIFANGYU = -26, BUFF_QILING = -28,
                         BUFF_XIELUNYAN = -32, BUFF_YINBAOLIANTU = -34, BUFF_WANHUATONGXIELUNYAN = -43,
                         BUFF_XUZUOGONGJI = -44, BUFF_XUZUODAIJI = -45, BUFF_XUZUOFANGYU = -46, BUFF_QIAOWUZHISHU = -49,
                         BUFF_PETHUDUN = -50, BUFF_DU = -101, BUFF_HUO = -102;
    static constexpr double FULLSCREEN_DELAY_MS = 1000;
    static constexpr double YINBAO_SOUND_DELAY_MS = 700;

    // The clip of a buff effect: its "eff" clip (add true) or its "h" clip; a
    // timeline or a bitmap clip.
    using ClipSource = std::function<std::shared_ptr<platform::DisplayObject>(int effectId, bool add)>;

    FighterBuffEffectPlayer(BattleScene& scene, bool isRed, int bodyHeight, ClipSource clips = {});
    ~FighterBuffEffectPlayer() override;

    // The clips of the battle art: "__buff_<|id|>" (or "__buff_effect") and
    // "__buff_<|id|>_h" (or "__buff_h").
    std::shared_ptr<platform::MovieClip> artClip(int effectId, bool add) const;
    // The height offset, from the feet, of an effect on a body (centre, feet or head).
    static int effectOffsetY(int effectId, int bodyHeight);

    void addBuffEffect(int effectType, int effectID);
    void removeBuffEffect(int effectType, int effId);
    void playBuffAfterRemove(int effId);
    // Takes every effect away without after-effects; the id list stays.
    void removeAllBuffEffect();
    bool hasBuffById(int effId) const;
    void playQiling();
    void playYinbaoniantu();
    void playXuzuoStand();
    bool loopEffVisible() const;
    void setLoopEffVisible(bool on);
    void destroy();

    const std::shared_ptr<platform::Sprite>& loopLayer() const { return loop_; }
    const std::shared_ptr<platform::Sprite>& onceLayer() const { return once_; }
    FullscreenEffectPlayer& fullscreen() { return fullscreen_; }
    // The effect id each stored type was last added with.
    const std::map<int, int>& types() const { return typeIds_; }
    const std::vector<int>& ids() const { return ids_; }
    // The object stored for a type (a clip, or the container of -28 / -34).
    std::shared_ptr<platform::DisplayObject> objectOf(int effectType) const;
    bool striking() const { return striking_; }

private:
    struct Shown {
        std::shared_ptr<platform::DisplayObject> object;
        std::unique_ptr<ClipRunner> run;   // the clip, or the container's "eff"
        std::unique_ptr<ClipRunner> hRun;  // the container's "h"
        bool box = false;
    };

    // The table row's rate, else the clip's own.
    double intervalOf(int effectId, const ClipRunner& run) const;
    const struct BuffEffConfig* row(int effectId) const;
    std::shared_ptr<platform::DisplayObject> clip(int effectId, bool add) const;
    std::unique_ptr<ClipRunner> loopRunner(const std::shared_ptr<platform::DisplayObject>& clip, int effectId);
    Shown makeBox(int effectId);
    // `afterRun` runs an after-effect (not stored in the map).
    void playOnceEffect(Shown& shown, int effId, ClipRunner* afterRun = nullptr);
    void placeSelfRemoving(ClipRunner& run, std::function<void()> afterPass);
    // The runner of a plain clip still stored or still passing; nullptr otherwise.
    ClipRunner* runnerShowing(const std::shared_ptr<platform::DisplayObject>& object) const;
    void strikeLabel(const std::string& text);
    void strikeEnd(bool qiling);
    void after(double ms, std::function<void()> fn);
    void dropAfterEffect(ClipRunner* run);

    BattleScene& scene_;
    bool red_;
    int bodyHeight_;
    ClipSource clips_;
    std::shared_ptr<platform::Sprite> loop_;
    std::shared_ptr<platform::Sprite> once_;
    std::map<int, Shown> map_;
    std::map<int, int> typeIds_;
    std::vector<int> ids_;
    std::vector<std::unique_ptr<ClipRunner>> afterEffects_;
    std::vector<platform::TimerId> timers_;
    std::map<const void*, std::shared_ptr<std::function<void()>>> pulses_;
    FullscreenEffectPlayer fullscreen_;
    bool striking_ = false;
    bool destroyed_ = false;
    platform::LifeGuard alive_;
};

}  // namespace battle
