/*
 * Fills and animates the level-up panel. The mediator calls the three fill methods and then
 * play(), which waits a frame before enter() raises the panel, freezes the layer below into a
 * picture and zooms the panel in; the glow starts when the zoom ends. OK is passed on as an event,
 * and the panel leaves its layer at once only if no level-up is waiting. release() undoes all of
 * this, and `alive_` and `released_` keep late callbacks from acting on a closed view.
 */
#include "client/popup/view/UpgradeView.h"

#include <string>

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/ui/icon/SkillIconManager.h"
#include "client/basic/Module.h"
#include "client/basic/ModuleID.h"
#include "client/basic/ScreenDim.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace popup {

using utils::Module;

namespace {

template <class T>
std::shared_ptr<T> childAs(const std::shared_ptr<platform::DisplayObjectContainer>& parent, std::string_view name) {
    return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
}

// An id without a name gives an empty string, which the callers take as nothing to write.
std::string displayName(int moduleId) {
    const auto& names = utils::ModuleID::IDToInstanceName();
    auto it = names.find(moduleId);
    return it == names.end() ? std::string() : it->second;
}

}  // namespace

UpgradeView::UpgradeView(std::shared_ptr<basic::BasicMediator> mediator,
                         std::shared_ptr<platform::DisplayObjectContainer> art)
    : basic::BasicView(std::move(mediator), std::move(art)) {}

// Runs even if release() never did: the listener and the timer belong to the loop, not to the
// view.
UpgradeView::~UpgradeView() {
    alive_.revoke();
    stopGlow();
    if (loop_ && nextFrame_) loop_->clearTimer(nextFrame_);
}

// Some texts lie directly on the panel and others inside "expert"; the panel itself is searched
// first.
std::shared_ptr<platform::TextField> UpgradeView::field(std::string_view name) const {
    if (auto tf = childAs<platform::TextField>(ui(), name)) return tf;
    return childAs<platform::TextField>(childAs<platform::DisplayObjectContainer>(ui(), "expert"), name);
}

void UpgradeView::initialize() {
    basic::BasicView::initialize();
    loop_ = platform::EventLoop::currentOrNull();
    const auto& art = ui();
    if (!art) {
        platform::logWarning("UpgradeView: the main movie has no LevelUpUI; the level-up panel is not drawn");
        return;
    }
    if (auto none =
            childAs<platform::DisplayObject>(childAs<platform::DisplayObjectContainer>(art, "expert"), "none_mc"))
        none->setVisible(false);
    if (auto glow = art->getChildByName("eff2")) {
        glow->setBlendMode(platform::BlendMode::Add);
        glow->setScaleX(4);
        glow->setScaleY(4);
    }
    if (auto ok = childAs<platform::DisplayObjectContainer>(art, "okBtn")) {
        okBtn_ = std::make_shared<zek::TouchButton>(ok);
        platform::LifeGuard::Watch alive = alive_.watch();
        okBtn_->addEventListener(platform::MouseEvent::CLICK, [this, alive](platform::Event&) {
            if (!alive.expired() && !released_) onOk();
        });
    }
}

// The skill box is hidden and its old icon cleared first, so an id of 0 or one without a
// configuration row leaves no skill from the level-up before.
void UpgradeView::update(int level, int newSkill, int) {
    if (auto tf = field("lvTf")) tf->setText(std::to_string(level));
    auto skill = childAs<platform::DisplayObjectContainer>(ui(), "skill");
    if (!skill) return;
    auto icon = childAs<platform::DisplayObjectContainer>(skill, "icon");
    skill->setVisible(false);
    if (icon) GameLogic::SkillIconManager::clearSkillIcon(icon);
    if (newSkill <= 0) return;
    auto row = utils::ConfigResManager::instance().getSkillCfgById(newSkill);
    if (!row) return;
    skill->setVisible(true);
    if (icon) GameLogic::SkillIconManager::loadSkillIcon(row->icon, icon);
}

// Plain names take the old figures and names ending in "_0" the new ones; the card level limit
// equals the player's level. From level 10 to 11, "lvTf" reads 10 and "lvTf_0" 11. It has to
// follow update(), which puts the new level into "lvTf".
void UpgradeView::showUpProperty(int level, int vigour, int maxVigour, int lastLevel, int lastVigour,
                                 int lastMaxVigour) {
    const std::pair<std::string_view, int> figures[] = {
        {"lvTf", lastLevel}, {"hpTf", lastVigour}, {"hpLimitTf", lastMaxVigour}, {"cardLvLimitTf", lastLevel},
        {"lvTf_0", level},   {"hpTf_0", vigour},   {"hpLimitTf_0", maxVigour},   {"cardLvLimitTf_0", level}};
    for (const auto& [name, value] : figures)
        if (auto tf = field(name)) tf->setText(std::to_string(value));
}

void UpgradeView::showOpenUiAndWillOpenUi(const std::vector<LevelUpInfo::OpenUi>& openUis,
                                          const LevelUpInfo::NextOpenuiInfo& next) {
    if (auto portrait = childAs<platform::DisplayObjectContainer>(ui(), "setMC")) {
        auto player = utils::CommonUtils::GetPlayer();
        // Missing player data counts as sex 0 and shows the boy's portrait.
        const int sex = player && player->baseInfo ? player->baseInfo->sex : 0;
        GameLogic::IconResManager::clearIcon(portrait);
        GameLogic::IconResManager::loadCreatureIcon(sex == 0 ? BOY_CREATURE : GIRL_CREATURE, PORTRAIT_SET, portrait);
    }
    std::shared_ptr<platform::TextField> lines[2] = {field("descTf_0"), field("descTf_1")};
    // Both lines are emptied first, since the panel is filled again for each waiting level-up.
    for (auto& l : lines)
        if (l) l->setHtmlText("");
    // A row without a name still takes up its line, and rows after the second are not shown.
    std::size_t line = 0;
    for (const auto& row : openUis) {
        if (line < 2) {
            const std::string name = displayName(row.ui);
            if (!name.empty() && lines[line]) lines[line]->setHtmlText(utils::CommonUtils::GetUiTipsText(80, name));
        }
        ++line;
    }
    // The next opening's lines are written from the first line too.
    line = 0;
    // Ids without a name take no line here. With A and B opened and C next, C replaces A on the
    // first line and B stays on the second.
    for (int id : next.uis) {
        const std::string name = displayName(id);
        if (name.empty()) continue;
        if (line < 2 && lines[line]) lines[line]->setHtmlText(utils::CommonUtils::GetUiTipsText(81, next.level, name));
        ++line;
    }
    // Depends on the lists and not on the written lines: an id without a name still keeps
    // "none_mc" hidden.
    if (auto none =
            childAs<platform::DisplayObject>(childAs<platform::DisplayObjectContainer>(ui(), "expert"), "none_mc"))
        none->setVisible(openUis.empty() && next.uis.empty());
}

void UpgradeView::play() {
    const auto& art = ui();
    if (!art) return;
    if (!dim_) {
        // The dim is a child of the panel and shrinks with it, so its size is divided by the start
        // scale to cover the stage from the first moment. With a start scale of 0.5, a 1000 wide
        // stage would need 2000. It is centred on the panel's origin, which is placed at the
        // middle of the stage.
        const double w = static_cast<int>(Module::stageWidth() / Module::scaleX() / START_SCALE);
        const double h = static_cast<int>(Module::stageHeight() / Module::scaleY() / START_SCALE);
        // Over other boxes the screen dims once, under the topmost.
        dim_ = basic::ScreenDim::make("levelUpDim", 0.8, -w / 2, -h / 2, w, h);
        art->addChildAt(dim_, 0);
    }
    // The glow and zoom of an earlier play() are stopped before the scale is reset; a running
    // tween would overwrite it.
    stopGlow();
    platform::Tween::killTweensOf(art.get());
    art->setScaleX(START_SCALE);
    art->setScaleY(START_SCALE);
    art->setPosition(Module::stageWidth() / 2 / Module::scaleX(), Module::stageHeight() / 2 / Module::scaleY());
    art->setVisible(false);
    if (!loop_) return enter();
    // A second play() before the frame has passed replaces the waiting timer, so enter() runs
    // once.
    if (nextFrame_) loop_->clearTimer(nextFrame_);
    platform::LifeGuard::Watch alive = alive_.watch();
    // On the next frame: reorder, freeze and start the zoom.
    nextFrame_ = loop_->setTimeout(1000.0 / loop_->frameRate(), [this, alive] {
        if (alive.expired() || released_) return;
        // The timer has fired, so its id is forgotten and not cleared again later.
        nextFrame_ = 0;
        enter();
    });
}

void UpgradeView::enter() {
    const auto& art = ui();
    auto* layer = art ? art->parent() : nullptr;
    // Swaps places with the topmost child instead of moving up: A, panel, B, C becomes A, C, B,
    // panel.
    if (layer && layer->numChildren() > 2 && layer->getChildIndex(*art) != layer->numChildren() - 1) {
        auto top = layer->getChildAt(layer->numChildren() - 1);
        layer->swapChildren(*art, *top);
    }
    // Done once in the view's life; a further level-up in the same panel keeps the first picture.
    if (layer && layer->numChildren() > 2 && !frozeOnce_) freezeLayer();
    art->setVisible(true);
    platform::LifeGuard::Watch alive = alive_.watch();
    auto zoomed = [this, alive] {
        if (!alive.expired() && !released_) startGlow();
    };
    // Without a tween manager the panel takes its full size at once and the glow starts right
    // away.
    if (platform::TweenManager::currentOrNull())
        platform::Tween::to(
            art, ENTRANCE_S,
            platform::TweenVars().scaleX(1).scaleY(1).ease(platform::ease::bounceOut).onComplete(zoomed));
    else {
        art->setScaleX(1);
        art->setScaleY(1);
        zoomed();
    }
}

void UpgradeView::freezeLayer() {
    const auto& art = ui();
    auto* layer = art->parent();
    frozeOnce_ = true;
    const int w = static_cast<int>(Module::stageWidth() / Module::scaleX());
    const int h = static_cast<int>(Module::stageHeight() / Module::scaleY());
    // At least one pixel each way, so a stage without a size does not ask for an empty bitmap.
    auto pixels = platform::BitmapData::create(std::max(w, 1), std::max(h, 1), true, 0);
    const bool shown = art->visible();
    // The panel is hidden while the layer is drawn, or the picture would contain it. The other
    // children are hidden only afterwards, because they must still be visible to be drawn.
    art->setVisible(false);
    pixels->draw(*layer);
    art->setVisible(shown);
    for (const auto& child : layer->children()) {
        // Only children that were visible are noted, so restoreLayer() does not bring up one that
        // was hidden already.
        if (child == art || !child->visible()) continue;
        child->setVisible(false);
        frozen_.push_back(child);
    }
    picture_ = std::make_shared<platform::Bitmap>(pixels);
    picture_->setName("levelUpLayerPicture");
    // Put in after the loop, so the picture is not hidden itself, and at the bottom, under the
    // panel.
    layer->addChildAt(picture_, 0);
}

// Does nothing when nothing is frozen, so onOk() and release() can both call it.
void UpgradeView::restoreLayer() {
    for (const auto& child : frozen_) child->setVisible(true);
    frozen_.clear();
    if (picture_) {
        if (picture_->parent()) picture_->parent()->removeChild(*picture_);
        if (picture_->bitmapData()) picture_->bitmapData()->dispose();
        picture_.reset();
    }
}

void UpgradeView::startGlow() {
    auto glow = ui() ? ui()->getChildByName("eff2") : nullptr;
    // A glow that already turns gets no second listener.
    if (!glow || glowFrame_ || !loop_) return;
    std::weak_ptr<platform::DisplayObject> weak = glow;
    glowFrame_ = loop_->addFrameListener([weak] {
        if (auto g = weak.lock()) g->setRotation(g->rotation() + 5);
    });
}

void UpgradeView::stopGlow() {
    if (glowFrame_ && loop_) loop_->removeFrameListener(glowFrame_);
    glowFrame_ = 0;
}

void UpgradeView::onOk() {
    // With level-ups waiting, the panel, picture and hidden popups stay as they are, so the
    // mediator can refill the panel in place.
    if (shareDataModule::ShareDataProxy::run().notifiyQueue.empty()) {
        restoreLayer();
        stopGlow();
        if (ui() && ui()->parent()) ui()->parent()->removeChild(*ui());
    }
    // Sent last, because the mediator's handler may release this view.
    platform::Event event(UpgradePanelEvent::OK_BUTTOM_CLICK);
    dispatchEvent(event);
}

void UpgradeView::release() {
    if (released_) return;
    // Set before the clean-up, so a second call returns at once and a callback during it does
    // nothing.
    released_ = true;
    // Keeps the view alive to the end of release(), even if a step below drops the last other
    // reference to it.
    auto guard = shared_from_this();
    restoreLayer();
    if (dim_ && dim_->parent()) dim_->parent()->removeChild(*dim_);
    dim_.reset();
    stopGlow();
    if (loop_ && nextFrame_) loop_->clearTimer(nextFrame_);
    nextFrame_ = 0;
    if (okBtn_) okBtn_->destroy();
    okBtn_.reset();
    if (auto skill = childAs<platform::DisplayObjectContainer>(ui(), "skill"))
        if (auto icon = childAs<platform::DisplayObjectContainer>(skill, "icon"))
            GameLogic::SkillIconManager::clearSkillIcon(icon);
    if (auto portrait = childAs<platform::DisplayObjectContainer>(ui(), "setMC"))
        GameLogic::IconResManager::clearIcon(portrait);
    // The zoom would otherwise go on changing art that is no longer in use. The base's release
    // comes last because the steps above still need ui().
    if (ui()) platform::Tween::killTweensOf(ui().get());
    basic::BasicView::release();
}

}  // namespace popup
