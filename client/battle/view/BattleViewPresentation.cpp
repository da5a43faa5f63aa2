/*
 * Creates the visible parts of a battle for the scene, which receives them as interfaces and owns
 * the returned objects. Fighters and the background work with the same shared_ pictures, so these
 * must outlive both. Pictures the battle preloaded are preferred, and the battle art's symbol
 * table is the fallback. Short clips are wrapped so that a runner drives their frames and reports
 * back through callbacks.
 */
#include "client/battle/view/BattleViewPresentation.h"

#include "client/GameLogic/battle/BattleScene.h"
#include "client/battle/view/BattleHud.h"
#include "client/battle/view/BattleViewShared.h"
#include "client/battle/view/BmdArtClip.h"
#include "client/battle/view/ClipRunner.h"
#include "client/battle/view/Fighter.h"
#include "client/com/bmd/BmdClip.h"
#include "platform/display/Bitmap.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace battle {

namespace {

// The background picture of the scene ("__Battle_bg<id>", or the default one).
class Background : public IBattleBackground {
public:
    Background(BattleScene& scene, BattleViewShared& shared, int bgId) : shared_(shared) {
        // The preloaded picture first, else the battle movie's.
        if (IBattleArtSource* art = scene.art()) picture_ = art->getBackgroundBmp(bgId);
        auto& table = battleArt(scene);
        // Tries the numbered picture, then the default one. If both are missing, picture_ stays
        // null and nothing is added to the layer.
        if (!picture_) picture_ = table.createInstance("__Battle_bg" + std::to_string(bgId));
        if (!picture_) picture_ = table.createInstance("__Battle_bg");
        if (picture_ && scene.layers().bgLayer()) {
            picture_->setName("background");
            scene.layers().bgLayer()->addChild(picture_);
        }
    }
    ~Background() override { destroy(); }
    // The scene releases the background last: the battle's shared pictures go with it.
    void destroy() override {
        // picture_ also marks whether the work is done: the destructor calls destroy() again, and
        // this check keeps shared_ from being disposed twice.
        if (!picture_) return;
        if (auto* p = picture_->parent()) p->removeChild(*picture_);
        picture_.reset();
        shared_.dispose();
    }

private:
    BattleViewShared& shared_;
    std::shared_ptr<platform::DisplayObject> picture_;
};

class ArtClip : public IBattleClip {
public:
    // `clip` must not be null, as the methods use it unchecked. clip_ is declared before runner_
    // and so is set when the runner is built from it.
    ArtClip(BattleScene& scene, std::shared_ptr<platform::MovieClip> clip, double fps)
        : scene_(scene), clip_(std::move(clip)), fps_(fps), runner_(scene.loop(), clip_) {
        // The forwarding lambdas look at the public callbacks when a frame, label or end arrives,
        // so these may be set or replaced after construction.
        runner_.onFrame = [this](int f) {
            if (onFrame) onFrame(f);
        };
        runner_.onLabel = [this](const std::string& l) {
            if (onLabel) onLabel(l);
        };
        runner_.onEnd = [this] {
            if (onEnd) onEnd();
        };
    }
    ~ArtClip() override { remove(); }
    int totalFrames() const override { return clip_->totalFrames(); }
    void placeAt(double x, double y, bool mirrored) override {
        clip_->setPosition(x, y);
        clip_->setScaleX(mirrored ? -1 : 1);
    }
    void showNumber(int n) override {
        // Clips without this field are left unchanged; for n = 3 the text becomes "第 3 场".
        if (auto tf = std::dynamic_pointer_cast<platform::TextField>(clip_->getChildByName("roundTf")))
            tf->setText("第 " + std::to_string(n) + " 场");
    }
    void play() override {
        // Adds the clip to the info layer on the first play or after remove(), and leaves a clip
        // that already has a parent where it is.
        if (!clip_->parent())
            if (auto& info = scene_.layers().infoLayer()) info->addChild(clip_);
        // Passes the time per frame in milliseconds: at 30 frames a second about 33.3, halved to
        // about 16.7 in fast play. The speed is read when play() is called.
        runner_.play(1000.0 / fps_ / (scene_.isFastPlay() ? 2 : 1));
    }
    void stop() override { runner_.stop(); }
    void remove() override {
        // The runner stops before the clip leaves the display. clip_ itself is kept, so play() can
        // show it again.
        runner_.stop();
        if (auto* p = clip_->parent()) p->removeChild(*clip_);
    }

private:
    BattleScene& scene_;
    std::shared_ptr<platform::MovieClip> clip_;
    double fps_;
    ClipRunner runner_;
};

}  // namespace

std::unique_ptr<IBattleFighter> BattleViewPresentation::createFighter(BattleScene& scene, const SceneFighterInfo& info,
                                                                      bool isRed) {
    return std::make_unique<Fighter>(scene, shared_, info, isRed);
}

std::unique_ptr<IBattleHud> BattleViewPresentation::createHud(BattleScene& scene, const proto::BattleStartInfo& start) {
    return std::make_unique<BattleHud>(scene, start);
}

std::unique_ptr<IBattleBackground> BattleViewPresentation::createBackground(BattleScene& scene, int bgId) {
    return std::make_unique<Background>(scene, shared_, bgId);
}

std::unique_ptr<IBattleClip> BattleViewPresentation::createClip(BattleScene& scene, ClipKind kind, bool) {
    const char* symbol = "";
    // Round and KO keep this rate; the other two kinds set their own.
    double fps = 30;
    switch (kind) {
    case ClipKind::Round: symbol = "round_mc"; break;
    case ClipKind::Comeout:
        symbol = "__heiyin";
        fps = 10;
        break;
    case ClipKind::Fog:
        symbol = "__Battle_fog";
        fps = 15;
        break;
    case ClipKind::KO: symbol = "zhandouKO"; break;
    }
    // The fog the battle preloaded, when there is one.
    if (IBattleArtSource* art = scene.art(); art && kind == ClipKind::Fog)
        if (auto fog = art->getEffectMc(true, "fog")) {
            // The preloaded fog gets the symbol's name too, so it can be found by the same name
            // whichever way it was made.
            fog->setName(symbol);
            return std::make_unique<BmdArtClip>(scene, std::move(fog), fps);
        }
    auto clip = battleArt(scene).createMovieClip(symbol);
    // The caller gets nullptr when the art lacks the symbol and has to check for it; ArtClip could
    // not work with a null clip.
    if (!clip) return nullptr;
    clip->setName(symbol);
    return std::make_unique<ArtClip>(scene, std::move(clip), fps);
}

}  // namespace battle
