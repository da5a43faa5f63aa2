/*
 * Ties the skill screen to the server, the drag module, the guide and the shared data.
 * Registration builds the view, lends the shown team slot to the shared data and asks for that
 * slot's skills; after that notifications drive the work. Drops and level-ups edit the shared
 * records in place, and the view redraws from those records. The proxy has to be registered before
 * the mediator, because without it no view is made.
 */
#include "client/Skill/SkillMediator.h"

#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/icon/SkillIconManager.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/Skill/SkillProxy.h"
#include "client/Skill/SkillView.h"
#include "client/Skill/net/SkillRequests.h"
#include "client/Skill/view/SkillWidgets.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/dragModule/DragProxy.h"
#include "client/ports/CardRecommendationPort.h"
#include "client/ports/SoundPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CardSkillCfg.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/utils/records/SharedRecords.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/mvc/Notification.h"

namespace Skill {

namespace {

using utils::Module;
using D = utils::ModuleDefined;
using Share = shareDataModule::ShareDataProxy;

std::shared_ptr<Share> store() { return std::dynamic_pointer_cast<Share>(Module::RetrieveProxy(Share::NAME)); }

// A skillId of 0 empties the slot. The spinner shown here stays until handleNotification or
// levelUp hides it.
void sendSet(int skillId, int pos, int reel) {
    SetSkillToPos request(skillId, pos, reel);
    GameLogic::SocketConnection::sendBin(request);
    utils::LoadingBar::show();
}

}  // namespace

SkillMediator::SkillMediator(com::RecordPtr body, platform::Services& run)
    : basic::BasicMediator(std::string(NAME), std::move(body)), run_(run), sound_(client::soundOf(run)) {}

std::shared_ptr<SkillView> SkillMediator::panel() const { return std::dynamic_pointer_cast<SkillView>(view); }

SkillProxy* SkillMediator::skillProxy() const { return dynamic_cast<SkillProxy*>(proxy().get()); }

void SkillMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    auto* proxy = skillProxy();
    // Returning here leaves panel() null, which is why the other methods test it before use.
    if (!proxy) {
        platform::logWarning("skill screen: no SkillProxy is registered; the screen does not open");
        return;
    }
    if (!layer) layer = GameLogic::LayerManager::uiLayer();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("skill_ui") : nullptr;
    if (!art) platform::logWarning("skill screen: the art has no skill_ui; the screen shows an empty panel");
    // shared_from_this needs the mediator to be held by a shared_ptr already. With null art the
    // view is still made, but its initialize stops before building anything.
    auto v = basic::BasicView::create<SkillView>(shared_from_this(), art, *proxy, sound_);
    // The two callbacks work as a pair: the view stores the position before it opens the box, and
    // the box's OK sends the stored one.
    v->rememberUnlock = [this](int pos) { _unlockPos = pos; };
    v->unlockOK = [this] { onUnlockOK(); };
    view = v;
    if (layer) layer->addChild(view);
    // The loan and the request below both use the proxy's index, so the tooltip's level-up and the
    // list asked for speak of the same team slot.
    proxy->lend(true);
    openMediator();
    utils::LoadingBar::show();
    ReqAllSkillInfo request(proxy->curZhenwei());
    GameLogic::SocketConnection::sendBin(request);
}

void SkillMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(std::move(body));
    if (sound_) sound_->playEffect(OPEN_SOUND);
    if (auto* g = run_.lookup<guide::GuideManager>(); g && panel()) g->registerComponent(panel());
}

// Undoes the guide registration of openMediator before the base class closes the screen. The main
// UI is brought back only in the default scene.
void SkillMediator::closeMediator() {
    if (auto* g = run_.lookup<guide::GuideManager>(); g && panel()) g->unregister(*panel());
    if (GameLogic::SceneManager::curScene() == GameLogic::SceneType::DEFAULT_SCENE) Module::OpenModule(D::MainUIModule);
    basic::BasicMediator::closeMediator();
    // The recommendation panel draws itself anew the next time it shows.
    if (auto* recommendation = run_.ensure<platform::Ports>().find<client::CardRecommendationPort>())
        recommendation->forgetAppearance();
}

void SkillMediator::onRemove() {
    Module::SendNotification(SkillProxy::SKILL_CLOSE_TOLLTIP);
    // The proxy outlives the screen, so the loan has to end here; otherwise the shared data would
    // go on naming a team slot with no screen open.
    if (auto* proxy = skillProxy()) proxy->lend(false);
    if (auto v = panel()) v->releaseView();
    GameLogic::SkillIconManager::destroy();
    basic::BasicMediator::onRemove();
}

// Each name here has its branch in handleNotification; a new one needs both.
std::vector<std::string> SkillMediator::listNotificationInterests() const {
    return {std::string(SkillProxy::SKILL_DRAG_STOP), std::string(SkillProxy::SKILLCAO_UP),
            std::string(RETURN_ALL_SKILL_INFO_UPDATE), std::string(SkillProxy::SKILL_UPDATE_LEVELUP),
            std::string(CONST_OPEN_TIPS)};
}

void SkillMediator::handleNotification(platform::Notification& n) {
    auto v = panel();
    if (n.name() == SkillProxy::SKILL_DRAG_STOP) {
        const auto* drag = n.bodyAs<std::shared_ptr<dragModule::DragData>>();
        if (!drag || !*drag || !(*drag)->target) return;
        auto& picture = *(*drag)->target;
        picture.setVisible(false);
        // The copy lies on the tips layer at the release point.
        platform::Rectangle r = picture.getBounds(&picture);
        // getBounds relative to the picture itself gives its own coordinates, so its position is
        // added to reach the parent's: a left edge of -20 on a picture at 300 becomes 280. The
        // tips layer then turns that into stage coordinates, which the slots' hit test expects.
        r.x += picture.x();
        r.y += picture.y();
        if (auto tips = GameLogic::LayerManager::tipsLayer()) {
            const auto p = tips->localToGlobal({r.x, r.y});
            r.x = p.x;
            r.y = p.y;
        }
        dropSkill(**drag, r);
    } else if (n.name() == SkillProxy::SKILLCAO_UP) {
        if (const auto* slot = n.bodyAs<SkillCao*>(); slot && *slot && v) v->skillCaoUp(**slot);
    } else if (n.name() == RETURN_ALL_SKILL_INFO_UPDATE) {
        utils::LoadingBar::hide();
        // The argument is unused; the view reads the shared record of the current team slot.
        if (v) v->updateDatas({});
        std::shared_ptr<shareDataModule::SkillInfoInZhenwei> info;
        if (const auto* r = n.bodyAs<com::RecordPtr>(); r && *r)
            if (const auto* i = (*r)->get<std::shared_ptr<shareDataModule::SkillInfoInZhenwei>>("info")) info = *i;
        if (info && !info->skillEquip.empty() && info->skillEquip[0].skillid == TUTORIAL_SKILL)
            if (auto* g = run_.lookup<guide::GuideManager>()) g->nextStep();
    } else if (n.name() == SkillProxy::SKILL_UPDATE_LEVELUP) {
        if (const auto* info = n.bodyAs<std::shared_ptr<utils::SkillInfo>>(); info && *info) levelUp(*info);
    } else if (n.name() == CONST_OPEN_TIPS) {
        // An open tooltip is closed first, even when the body turns out to carry no cfg.
        Module::SendNotification(SkillProxy::SKILL_CLOSE_TOLLTIP);
        std::shared_ptr<utils::CardMatLinkCfg> cfg;
        if (const auto* r = n.bodyAs<com::RecordPtr>(); r && *r)
            if (const auto* c = (*r)->get<std::shared_ptr<utils::CardMatLinkCfg>>("cfg")) cfg = *c;
        if (cfg && v) v->openTips(*cfg);
    }
}

void SkillMediator::dropSkill(const dragModule::DragData& drag, const platform::Rectangle& picture) {
    auto v = panel();
    auto* proxy = skillProxy();
    if (!v || !proxy) return;
    int skillId = 0, from = -1;
    // A drag from the grid carries only "id", one from a slot also "pos". So from stays -1 for the
    // grid, and nothing has to be emptied on a miss.
    if (const auto* r = std::any_cast<com::RecordPtr>(&drag.data); r && *r) {
        skillId = (*r)->value<int>("id");
        from = (*r)->has("pos") ? (*r)->value<int>("pos") : -1;
    }
    SkillCao* hit = nullptr;
    // When the picture overlaps several slots, the first visible one in slot order takes the drop.
    for (const auto& cao : v->skillCao())
        if (cao->ui() && cao->ui()->visible() && cao->isHit(picture)) {
            hit = cao.get();
            break;
        }
    // A forbidden slot is treated as a miss, so during this step a skill dragged out of a slot and
    // dropped on slot 1 is taken out of its source.
    if (auto* g = run_.lookup<guide::GuideManager>())
        if (const auto* step = g->currentStepData(); step && step->sequence == DROP_STEP && hit && hit->pos() != 0)
            hit = nullptr;
    if (hit && hit->data()) {
        // This pointer leads into the shared record (see SkillView::updateSkillCao), so writing
        // the id changes the stored team slot, not a copy.
        auto data = hit->data();
        data->skillid = skillId;
        hit->updateData(data);
        if (data->state > 0) {
            sendSet(skillId, hit->pos(), proxy->curZhenwei());
            v->playEff(*hit);
        } else {
            // A slot that is not open gets its id put back to 0 and is redrawn; nothing is sent.
            data->skillid = 0;
            v->updateSkillCao();
        }
        return;
    }
    // A missed drop from the grid ends here without change. One from slot 2 sets that slot's id to
    // 0 and sends (0, 2, team slot).
    if (from < 0) return;
    for (const auto& cao : v->skillCao())
        if (cao->pos() == from && cao->data()) {
            cao->data()->skillid = 0;
            cao->updateData(cao->data());
            sendSet(0, from, proxy->curZhenwei());
            return;
        }
}

// Expects a non-null info, which handleNotification checks. The learned entry is replaced whole,
// while a slot record takes over only the level. The redraw, the tooltip's notice and the hiding
// of the spinner follow even when no record is stored for the team slot.
void SkillMediator::levelUp(const std::shared_ptr<utils::SkillInfo>& info) {
    auto s = store();
    auto* proxy = skillProxy();
    if (s && proxy) {
        auto it = s->skillInfoMap.find(proxy->curZhenwei());
        if (it != s->skillInfoMap.end() && it->second) {
            for (auto& learned : it->second->skill)
                if (learned.skillid == info->skillid) learned = *info;
            // A slot that holds the skill shows its new level too.
            for (auto& slot : it->second->skillEquip)
                if (slot.skillid == info->skillid) slot.level = info->level;
        }
    }
    if (auto v = panel()) {
        // The grid icons hold copies of the learned entries, so they show the new level only after
        // being filled again.
        v->updateSkillIcon();
        v->updateSkillCao();
    }
    Module::SendNotification(SkillProxy::SKILLTIP_UPDATE_LEVELUP, info);
    utils::LoadingBar::hide();
}

void SkillMediator::onUnlockOK() {
    auto* proxy = skillProxy();
    // The position is -1 until a locked slot has been released once, and nothing is sent before
    // that.
    if (_unlockPos < 0 || !proxy) return;
    unLockSkillPos request(_unlockPos, proxy->curZhenwei());
    GameLogic::SocketConnection::sendBin(request);
}

}  // namespace Skill
