/*
 * Draws the skill screen and turns its touches into tooltips, drags and server requests.
 * Everything is built once from named children of the art, and then team slot 0 is chosen. Skill
 * data is not owned here: each refresh reads the shared record and the player's reel at the
 * proxy's current index, so that index has to be set before a redraw. Released locked slots travel
 * as notifications through the mediator, which calls back into the view.
 */
#include "client/Skill/SkillView.h"

#include <algorithm>
#include <cmath>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/guide/GuideDramaPanel.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/skill/CardGetNaviPanel.h"
#include "client/Skill/SkillProxy.h"
#include "client/Skill/net/SkillRequests.h"
#include "client/Skill/view/SkillWidgets.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/Module.h"
#include "client/dragModule/DragProxy.h"
#include "client/ports/SoundPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CardSkillCfg.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FighterCfg.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/utils/records/SharedRecords.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace Skill {

namespace {

using utils::Module;
using D = utils::ModuleDefined;
using Share = shareDataModule::ShareDataProxy;
using GameLogic::mathext;

constexpr std::uint32_t kPortraitSet = 99000;
// An index into skillIcon_, so it depends on the order in which buildGrid lays out the skills.
constexpr int kTutorialSkillIcon = 4;

std::shared_ptr<Share> skillStore() { return std::dynamic_pointer_cast<Share>(Module::RetrieveProxy(Share::NAME)); }

template <class T>
std::shared_ptr<T> childOf(const std::shared_ptr<platform::DisplayObjectContainer>& c, const std::string& name) {
    // Null covers a null container, a missing child and a child of another type alike, so callers
    // need a single test.
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
}

void setLevelBox(const std::shared_ptr<platform::DisplayObjectContainer>& box, int level) {
    if (!box) return;
    // Level 0 hides the box, though its text is still written.
    box->setVisible(level > 0);
    if (auto tf = childOf<platform::TextField>(box, "text")) tf->setText("Lv." + std::to_string(level));
}

// Null for a missing player, a missing list or an index outside it, which lets callers pass the
// tab index unchecked.
std::shared_ptr<GameLogic::ReelInfo> reelAt(int i) {
    auto player = utils::CommonUtils::GetPlayer();
    if (!player || !player->reelInfoVec || i < 0 || static_cast<std::size_t>(i) >= player->reelInfoVec->size())
        return nullptr;
    return (*player->reelInfoVec)[static_cast<std::size_t>(i)];
}

std::shared_ptr<GameLogic::Fighter> fighterAt(int i) {
    auto reel = reelAt(i);
    if (!reel) return nullptr;
    // A fighter standing on the reel wins over the one described by its card item; with neither
    // the result is null.
    if (reel->hasFighter && reel->fighter) return reel->fighter;
    return reel->cardItem ? reel->cardItem->fighter : nullptr;
}

int playerLevel() {
    auto player = utils::CommonUtils::GetPlayer();
    return player && player->baseInfo ? player->baseInfo->level : 0;
}

int playerGold() {
    auto player = utils::CommonUtils::GetPlayer();
    return player && player->baseInfo ? player->baseInfo->gold : 0;
}

// Without needStack it is enough that the item is found, even with a stack of 0.
bool bagHas(int itemId, bool needStack) {
    auto s = skillStore();
    auto item = s ? s->getItemAt(itemId) : nullptr;
    return item && (!needStack || item->Stack() > 0);
}

guide::GuideManager* guides(platform::Services& run) { return run.lookup<guide::GuideManager>(); }

// The exclusive skill's level at a quality: from the end of the thresholds,
// the first one reached gives its place + 1; none reached gives 1.
int zhuanshuLv(int quality, const std::vector<std::string>& thresholds) {
    // The index is unsigned, so it is tested before it is lowered and the loop ends cleanly at 0.
    // With thresholds "0", "5", "10" and quality 7 the 10 fails, the 5 holds at place 1, and the
    // result is 2.
    for (std::size_t i = thresholds.size(); i-- > 0;) {
        int t = 0;
        try {
            t = std::stoi(thresholds[i]);
        } catch (const std::exception&) {
            // An entry that is no number is passed over but keeps its place: "0", "x", "10" at
            // quality 12 still gives 3.
            continue;
        }
        if (quality >= t) return static_cast<int>(i) + 1;
    }
    return 1;
}

}  // namespace

SkillView::SkillView(std::shared_ptr<basic::BasicMediator> mediator,
                     std::shared_ptr<platform::DisplayObjectContainer> ui, SkillProxy& proxy, client::SoundPort* sound)
    : basic::BasicView(std::move(mediator), std::move(ui)), proxy_(proxy), sound_(sound) {}

SkillView::~SkillView() {
    // Revoked first, so that a message box still open finds its watch expired and leaves the dead
    // view alone.
    alive_.revoke();
    releaseView();
}

void SkillView::initialize() {
    basic::BasicView::initialize();
    auto art = ui();
    if (!art) return;
    buildGrid();
    // Slots are read up to the first missing name, so a slot's place in skillCao_ equals its
    // pos(). With item_0, item_1 and item_3 in the art only two slots are made.
    for (int i = 0;; ++i) {
        auto slot = childOf<platform::DisplayObjectContainer>(art, "item_" + std::to_string(i));
        if (!slot) break;
        auto cao = std::make_unique<SkillCao>(slot, i);
        cao->setTalents(&talentHasVec_);
        cao->onTap = [this](SkillCao& c) {
            auto g = guides(run());
            // While the guide's mask covers the screen a tap on a slot opens no tooltip.
            if (g && g->hasScreenMask()) return;
            auto cfg = utils::ConfigResManager::instance().getSkillCfgById(c.data()->skillid);
            if (cfg) tooltip(cfg, c.data(), c.tianfuShown(), c.zhuanjingShown());
        };
        cao->onDrag = [this](SkillCao& c) {
            // The "pos" entry tells the mediator's dropSkill which slot to empty when the drop
            // misses.
            startDrag(c.iconMc(), com::makeRecord({{"id", c.data()->skillid}, {"pos", c.pos()}}));
        };
        cao->onLockedUp = [](SkillCao& c) {
            // The body has to be exactly a SkillCao pointer, since the mediator reads it back as
            // that type and passes it to skillCaoUp.
            auto slotRef = &c;
            Module::SendNotification(SkillProxy::SKILLCAO_UP, slotRef);
        };
        skillCao_.push_back(std::move(cao));
    }
    buildTabs();
    if (auto btn = childOf<platform::DisplayObjectContainer>(art, "resetBtn")) {
        resetBtn_ = std::make_shared<zek::TouchButton>(btn);
        resetBtn_->addEventListener(zek::TouchButton::RELEASE, [this](platform::Event&) { onReset(); });
    }
    if (auto btn = childOf<platform::DisplayObjectContainer>(art, "recommendBtn")) {
        recommendBtn_ = std::make_shared<zek::TouchButton>(btn);
        recommendBtn_->addEventListener(zek::TouchButton::RELEASE, [this](platform::Event&) { onRecommend(); });
    }
    if (auto tips = childOf<platform::DisplayObjectContainer>(art, "tipsMc")) {
        // The popup's art is taken out of the screen; openTips attaches the panel to the screen's
        // parent when it is needed.
        art->removeChild(*tips);
        cardTipsPanel_ = std::make_unique<GameLogic::CardGetNaviPanel>(tips, run());
    }
    dragEff_ = childOf<platform::MovieClip>(art, "dragEff");
    if (dragEff_) {
        dragEff_->stop();
        dragEff_->setVisible(false);
        // The effect's distance from slot 0 is kept so that playEff can repeat it at another slot:
        // effect at 110 and slot 0 at 100 give 10, so a slot at 250 puts the effect at 260.
        if (!skillCao_.empty() && skillCao_[0]->ui()) distanceX_ = dragEff_->x() - skillCao_[0]->ui()->x();
    }
    for (int t = 0; t < TALENTS; ++t)
        talents_[static_cast<std::size_t>(t)] = art->getChildByName("tl" + std::to_string(t + 1));
    zhuanshu_ = childOf<platform::DisplayObjectContainer>(art, "zhuanshuMc");
    if (zhuanshu_) {
        zhuanshu_->setVisible(false);
        for (int k = 1; k <= 2; ++k)
            if (auto item = childOf<platform::DisplayObjectContainer>(zhuanshu_, "item_" + std::to_string(k))) {
                item->setMouseChildren(false);
                item->addEventListener(platform::MouseEvent::CLICK, [this, k](platform::Event&) {
                    // The fighter is looked up at the tap, not when the listener is made, so it
                    // follows the chosen tab.
                    auto fighter = fighterAt(proxy_.curZhenwei());
                    auto row = fighter ? utils::ConfigResManager::instance().getFighterInfoById(fighter->id) : nullptr;
                    if (!row) return;
                    auto cfg = utils::ConfigResManager::instance().getSkillCfgById(k == 1 ? row->zhuanshuBdId
                                                                                          : row->zhuanshuZdId);
                    if (!cfg) return;
                    // The level of an exclusive skill comes from the fighter's quality, so the
                    // tooltip gets a record made up here instead of a learned one.
                    auto info = std::make_shared<utils::SkillInfo>();
                    info->skillid = cfg->id;
                    info->level = zhuanshuLv(fighter->quality, k == 1 ? cfg->beidongUp : cfg->zhudongUp);
                    tooltip(cfg, info, false, false);
                });
            }
    }
    // Comes last, because it paints the tabs that buildTabs collected.
    currIndex(0);
}

void SkillView::buildGrid() {
    auto screenArt = ui();
    auto i1 = screenArt->getChildByName("item1"), i2 = screenArt->getChildByName("item2"),
         i3 = screenArt->getChildByName("item3");
    if (!i1 || !i2 || !i3) {
        platform::logWarning("skill screen: the art has no grid placeholders (item1..item3); the grid stays empty");
        return;
    }
    // The three placeholders only carry the layout: item1 is the origin, item1 to item2 the column
    // step, and item2 to item3 the row step. They are removed once measured.
    const double ox = i1->x(), oy = i1->y(), dx = i2->x() - i1->x(), dy = i3->y() - i2->y();
    for (const auto& p : {i1, i2, i3}) screenArt->removeChild(*p);
    auto& tables = utils::ConfigResManager::instance();
    std::vector<std::shared_ptr<utils::SkillCfg>> ordered;
    for (int type = 1; type <= TALENTS; ++type) {
        std::vector<std::shared_ptr<utils::SkillCfg>> column;
        for (int id = 1; id <= GRID_SKILL_MAX; ++id)
            if (auto cfg = tables.getSkillCfgById(id); cfg && cfg->type == type) column.push_back(cfg);
        // The sort is stable, so skills with the same sortIndex stay in the order of their ids.
        std::stable_sort(column.begin(), column.end(),
                         [](const auto& a, const auto& b) { return a->sortIndex < b->sortIndex; });
        ordered.insert(ordered.end(), column.begin(), column.end());
    }
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        auto iconArt = art().createSprite("skill_icons");
        if (!iconArt) {
            platform::logWarning("skill screen: the grid icon art (skill_icons) is not loaded; the grid stays empty");
            break;
        }
        const int n = static_cast<int>(i);
        iconArt->setName("skill_" + std::to_string(ordered[i]->id));
        // The grid fills column by column: with 5 rows, n = 7 would land in column 1, row 2.
        // updateTelentGroup takes the column for the skill type, which holds as long as each type
        // supplies exactly GRID_ROWS skills.
        iconArt->setX(std::trunc(ox + dx * (n / GRID_ROWS)));
        iconArt->setY(std::trunc(oy + dy * (n % GRID_ROWS)));
        screenArt->addChild(iconArt);
        auto icon = std::make_unique<SkillIcon>(iconArt);
        icon->updateCfg(ordered[i]);
        icon->onTap = [this](SkillIcon& s) { tooltip(s.cfg(), s.data(), s.tianfuShown(), s.zhuanjingShown()); };
        // Only the id is sent; without "pos" a missed drop changes nothing.
        icon->onDrag = [this](SkillIcon& s) { startDrag(s.iconMc(), com::makeRecord({{"id", s.cfg()->id}})); };
        skillIcon_.push_back(std::move(icon));
    }
}

void SkillView::buildTabs() {
    auto list = childOf<platform::DisplayObjectContainer>(ui(), "tablist");
    auto player = utils::CommonUtils::GetPlayer();
    const int count = player && player->reelInfoVec ? static_cast<int>(player->reelInfoVec->size()) : 0;
    for (int i = 0; i < TABS; ++i) {
        auto tab = childOf<platform::MovieClip>(list, "tab_" + std::to_string(i));
        // Later entries of tabVec_ stay null, and currIndex tests for that.
        if (!tab) break;
        tabVec_[static_cast<std::size_t>(i)] = tab;
        for (const char* name : {"cardType", "useSp", "strengthenSp"})
            if (auto c = tab->getChildByName(name)) c->setVisible(false);
        // A tab is open when the player has a reel at its index; with 3 reels tabs 0 to 2 open.
        // The name label is shown only on closed tabs.
        const bool open = i < count;
        tabOpen_[static_cast<std::size_t>(i)] = open;
        tab->gotoAndStop(1);
        tab->setMouseChildren(false);
        if (auto name = tab->getChildByName("nameTf")) name->setVisible(!open);
        tab->addEventListener(platform::MouseEvent::CLICK, [this, i](platform::Event&) { touchTab(i); });
    }
}

// Paints the chosen tab in colour and the other open ones without it, and moves the proxy to the
// new index. It sends no request, so the caller has to ask for the new team slot's skills. The
// current tab and indexes out of range are ignored.
void SkillView::currIndex(int i) {
    if (i == currTab_ || i < 0 || i >= TABS) return;
    auto showCard = [this](int k, bool colour) {
        auto tab = tabVec_[static_cast<std::size_t>(k)];
        auto fighter = fighterAt(k);
        if (!tab || !fighter) return;
        if (auto icon = childOf<platform::DisplayObjectContainer>(tab, "zhenweiIcon"))
            GameLogic::IconResManager::loadCreatureIcon(fighter->appr, kPortraitSet, icon, {}, true, !colour);
        if (auto type = childOf<platform::MovieClip>(tab, "cardType")) {
            type->setVisible(true);
            // Frames count from 1, so a star level of 0 uses frame 1.
            type->gotoAndStop(std::max(1, fighter->starlv));
        }
        setLevelBox(childOf<platform::DisplayObjectContainer>(tab, "useSp"), fighter->level);
    };
    if (auto tab = tabVec_[static_cast<std::size_t>(i)]) {
        tab->gotoAndStop(3);
        showCard(i, true);
        if (auto fighter = fighterAt(i)) {
            // The digits are made the first time a tab with a fighter is chosen and reused after
            // that. A quality of 0 hides them.
            auto& digits = qualityLevels_[static_cast<std::size_t>(i)];
            if (!digits)
                if (auto sp = childOf<platform::DisplayObjectContainer>(tab, "strengthenSp"))
                    digits = std::make_unique<GameLogic::NumberBitmapRanger>(sp);
            if (digits) {
                digits->setVisible(fighter->quality > 0);
                if (fighter->quality > 0) {
                    digits->setNumber(fighter->quality);
                    digits->rightAlign();
                }
            }
        }
    }
    currTab_ = i;
    proxy_.setCurZhenwei(i);
    for (int k = 0; k < TABS; ++k) {
        if (k == i || !tabVec_[static_cast<std::size_t>(k)]) continue;
        tabVec_[static_cast<std::size_t>(k)]->gotoAndStop(1);
        if (tabOpen_[static_cast<std::size_t>(k)]) showCard(k, false);
    }
}

void SkillView::touchTab(int i) {
    if (i < 0 || i >= TABS || !tabOpen_[static_cast<std::size_t>(i)] || i == currTab_) return;
    // Has to precede the request, which reads the proxy's index set by this call.
    currIndex(i);
    utils::LoadingBar::show();
    ReqAllSkillInfo request(proxy_.curZhenwei());
    GameLogic::SocketConnection::sendBin(request);
    if (sound_) sound_->playEffect(TAB_SOUND);
}

// Null while the shared data is missing or holds no entry for this team slot; the refresh methods
// then show unlearned icons and empty slots.
std::shared_ptr<shareDataModule::SkillInfoInZhenwei> SkillView::record() const {
    auto s = skillStore();
    if (!s) return nullptr;
    auto it = s->skillInfoMap.find(proxy_.curZhenwei());
    return it == s->skillInfoMap.end() ? nullptr : it->second;
}

// The order matters: updateTelentGroup looks at the learned data that updateSkillIcon has just put
// on the icons, and updateSkillCao hands the slots the talent list filled in between.
void SkillView::updateDatas(const std::any&) {
    updateSkillIcon();
    updateTelentGroup();
    updateSkillCao();
    updateZhenwei();
}

void SkillView::updateSkillIcon() {
    auto rec = record();
    for (auto& icon : skillIcon_) {
        // Cleared first, so a skill that the new team slot has not learned loses the data of the
        // previous one.
        icon->updateData(nullptr);
        if (!rec || !icon->cfg()) continue;
        for (const auto& s : rec->skill)
            if (s.skillid == icon->cfg()->id) {
                // The icon gets its own copy, so a change in the record shows only after another
                // call of this method.
                icon->updateData(std::make_shared<utils::SkillInfo>(s));
                break;
            }
    }
}

void SkillView::updateTelentGroup() {
    if (zhuanshu_) zhuanshu_->setVisible(false);
    talentHasVec_.clear();
    auto fighter = fighterAt(proxy_.curZhenwei());
    auto row = fighter ? utils::ConfigResManager::instance().getFighterInfoById(fighter->id) : nullptr;
    for (auto& t : talents_)
        if (t) t->setVisible(false);
    for (auto& icon : skillIcon_) icon->tianfu(false);
    // Without a fighter or its table row the method stops here, with the markers, icon flags and
    // talent list already cleared.
    if (!row) return;
    for (std::size_t k = 0; k < row->talentS.size(); ++k) {
        const int type = row->talentS[k];
        // talentS and openS run in parallel: entry k opens once the fighter's quality reaches
        // openS[k]. Types outside 1 to TALENTS are skipped, which also keeps the index below in
        // range.
        if (type <= 0 || type > TALENTS || fighter->quality < row->openS[k]) continue;
        if (auto& marker = talents_[static_cast<std::size_t>(type - 1)]) marker->setVisible(true);
        for (std::size_t i = 0; i < skillIcon_.size(); ++i) {
            // Picks the icons of one column: with 5 rows, type 2 would cover icons 5 to 9.
            if (static_cast<int>(i) / GRID_ROWS != type - 1) continue;
            auto& icon = skillIcon_[i];
            icon->tianfu(true);
            // The whole column is flagged, but only learned skills enter the list that the slots
            // use.
            if (icon->data()) talentHasVec_.push_back(icon->cfg()->id);
        }
    }
    showExclusive();
}

void SkillView::showExclusive() {
    auto fighter = fighterAt(proxy_.curZhenwei());
    auto row = fighter ? utils::ConfigResManager::instance().getFighterInfoById(fighter->id) : nullptr;
    // A row whose zhuanshuBdId is not positive shows no exclusive skills at all, whatever its
    // second id. The panel then stays hidden, as updateTelentGroup left it.
    if (!zhuanshu_ || !row || row->zhuanshuBdId <= 0) return;
    const int q = fighter->quality;
    if (q < row->zhuanshuBdOpen && q < row->zhuanshuZdOpen) return;
    zhuanshu_->setVisible(true);
    auto& tables = utils::ConfigResManager::instance();
    const bool show1 = q >= row->zhuanshuBdOpen, show2 = q >= row->zhuanshuZdOpen;
    for (int k = 1; k <= 2; ++k) {
        auto item = childOf<platform::DisplayObjectContainer>(zhuanshu_, "item_" + std::to_string(k));
        if (!item) continue;
        const bool on = k == 1 ? show1 : show2;
        item->setVisible(on);
        // Two items stand at 14 and 66; a single one stands midway at 40.
        item->setX(show1 && show2 ? (k == 1 ? 14 : 66) : 40);
        auto cfg = tables.getSkillCfgById(k == 1 ? row->zhuanshuBdId : row->zhuanshuZdId);
        if (!on || !cfg) continue;
        if (auto icon = childOf<platform::DisplayObjectContainer>(item, "iconMc"))
            GameLogic::IconResManager::loadIcon(cfg->icon, icon);
        setLevelBox(childOf<platform::DisplayObjectContainer>(item, "useSp"),
                    zhuanshuLv(q, k == 1 ? cfg->beidongUp : cfg->zhudongUp));
    }
}

void SkillView::updateSkillCao() {
    auto rec = record();
    for (std::size_t i = 0; i < skillCao_.size(); ++i) {
        auto& cao = skillCao_[i];
        cao->setTalents(&talentHasVec_);
        cao->setLearned(rec ? &rec->skill : nullptr);
        // The pointer aims at one slot entry but shares ownership of the whole record, so the
        // record lives as long as a slot shows it, and a write through the slot changes the stored
        // data. The entry's address holds only while skillEquip is not resized, so the slots need
        // a refresh after such a change. Slots past the end of the list get null.
        if (rec && i < rec->skillEquip.size())
            cao->updateData(std::shared_ptr<utils::SkillEquipment>(rec, &rec->skillEquip[i]));
        else
            cao->updateData(nullptr);
    }
}

void SkillView::updateZhenwei() {
    // Strictly above the limit: at exactly RESET_HIDDEN_ABOVE the reset button still shows. When
    // it is hidden, the recommend button moves to the height used when it stands alone.
    const bool high = playerLevel() > RESET_HIDDEN_ABOVE;
    if (resetBtn_) resetBtn_->setVisible(!high);
    if (recommendBtn_ && recommendBtn_->skin) recommendBtn_->skin->setY(high ? RECOMMEND_Y_ALONE : RECOMMEND_Y);
}

void SkillView::playEff(const SkillCao& slot) {
    if (!dragEff_ || !slot.ui()) return;
    dragEff_->setVisible(true);
    // Restarts the effect from its first frame, so a second drop during playback shows it again in
    // full.
    dragEff_->gotoAndPlay(1);
    dragEff_->setX(slot.ui()->x() + distanceX_);
    if (sound_) sound_->playEffect(DROP_SOUND);
}

void SkillView::skillCaoUp(SkillCao& slot) {
    // Only a slot in state 0 goes through the unlocking flow, and a disabled screen ignores the
    // release.
    if (!enabled_ || !slot.data() || slot.data()->state != 0) return;
    const int pos = slot.pos();
    // Stored before a box opens, because the mediator's onUnlockOK sends this position.
    if (rememberUnlock) rememberUnlock(pos);
    auto& proxy = proxy_;
    // The first unlock item found decides the way: ITEM_UNLOCK_NAMED confirms through the
    // mediator, ITEM_UNLOCK sends the request straight from its box, and with neither only a
    // warning names the slot.
    if (bagHas(ITEM_UNLOCK_NAMED, false)) {
        mathext::openMessageBox(3101, mathext::BoxParams{pos}, true, [this, alive = alive_.watch()](int) {
            if (!alive.expired() && unlockOK) unlockOK();
        });
    } else if (bagHas(ITEM_UNLOCK, true)) {
        mathext::openMessageBox(3101, std::nullopt, true, [pos, &proxy, alive = alive_.watch()](int) {
            if (alive.expired()) return;
            // The position is the one from the release, while the team slot is read when the box
            // is confirmed.
            unLockSkillPos request(pos, proxy.curZhenwei());
            GameLogic::SocketConnection::sendBin(request);
        });
    } else {
        mathext::openWarning(2702, mathext::BoxParams{pos});
    }
}

void SkillView::sendReset() {
    RefreshSkill request(proxy_.curZhenwei());
    GameLogic::SocketConnection::sendBin(request);
}

// The checks go from the level to the reset item to gold, and the first that applies decides.
// Owning the item means the gold question is not asked.
void SkillView::onReset() {
    if (playerLevel() < RESET_LEVEL) {
        mathext::openMessageBox(399, std::nullopt, false);
        return;
    }
    if (bagHas(ITEM_RESET, false)) {
        mathext::openMessageBox(303, std::nullopt, true, [this, alive = alive_.watch()](int) {
            if (!alive.expired()) sendReset();
        });
        return;
    }
    // Set by the first confirmed gold reset, so further presses on this view send at once without
    // the box.
    if (loop_) {
        sendReset();
        return;
    }
    mathext::openMessageBox(302, mathext::BoxParams{RESET_GOLD}, true, [this, alive = alive_.watch()](int) {
        if (alive.expired()) return;
        // Gold is read when the box is confirmed, since it may have changed while the box was
        // open. With too little the charge question is opened, and its OK closes the skill module.
        if (playerGold() < RESET_GOLD) {
            auto close = std::function<void()>([] { Module::CloseModule(D::SkillModule); });
            Module::SendNotification(D::ShareDataCommand, com::makeRecord({{"onOK", close}}),
                                     Share::OPEN_CHARGE_CONFIRM);
            return;
        }
        loop_ = true;
        sendReset();
    });
}

// With a card on the current reel this sends the notification of a click in the bag grid for that
// card; without one a box offers to open the bag.
void SkillView::onRecommend() {
    auto reel = reelAt(proxy_.curZhenwei());
    if (reel && reel->cardItem) {
        Module::SendNotification(
            Share::CONST_CLICK_BAGGRID,
            com::makeRecord({{"item", std::static_pointer_cast<GameLogic::Item>(reel->cardItem)}, {"fromType", 2}}));
        return;
    }
    mathext::openMessageBox(3500, std::nullopt, true, [](int) { Module::OpenModule(D::RoleBagModule); });
}

void SkillView::onQuestionBtnHandler() { Module::OpenModule(D::HelpModule, com::makeRecord({{"helpIdx", 1}})); }

void SkillView::openTips(const utils::CardMatLinkCfg& cfg) {
    if (!cardTipsPanel_ || !ui()) return;
    auto* parent = ui()->parent();
    // The popup is attached to the screen's parent and so does not sit inside the screen's own
    // art.
    if (parent) cardTipsPanel_->setParent(*parent, nullptr, true);
    cardTipsPanel_->updateData(cfg);
}

void SkillView::setEnable(bool able) {
    // Kept here as well, because skillCaoUp is reached through a notification and has to check the
    // state itself.
    enabled_ = able;
    basic::BasicView::setEnable(able);
    if (resetBtn_) resetBtn_->setEnabled(able);
    if (recommendBtn_) recommendBtn_->setEnabled(able);
}

void SkillView::tooltip(const std::shared_ptr<utils::SkillCfg>& cfg, std::any data, bool tianfu, bool zhuanjing) {
    if (!cfg) return;
    std::shared_ptr<utils::SkillInfo> info;
    // any_cast on a pointer gives null for another type instead of throwing, so both kinds of data
    // can be tried in turn. A slot's entry is turned into a SkillInfo, so the tooltip receives a
    // single type. A skill that is not learned leaves info null.
    if (auto* learned = std::any_cast<std::shared_ptr<utils::SkillInfo>>(&data)) info = *learned;
    if (auto* slot = std::any_cast<std::shared_ptr<utils::SkillEquipment>>(&data); slot && *slot) {
        info = std::make_shared<utils::SkillInfo>();
        info->skillid = (*slot)->skillid;
        info->level = (*slot)->level;
    }
    Module::SendNotification(
        SkillProxy::SKILLTOOLTIPS,
        com::makeRecord({{"skill", cfg}, {"data", info}, {"isTianfu", tianfu}, {"isZhuanjing", zhuanjing}}));
}

void SkillView::startDrag(const std::shared_ptr<platform::DisplayObjectContainer>& picture, std::any data) {
    if (!picture) return;
    auto drag = std::make_shared<dragModule::DragData>();
    drag->target = picture;
    drag->isCopy = true;
    drag->data = std::move(data);
    // Names the notification that brings the drop back to SkillMediator::handleNotification,
    // together with this DragData.
    drag->dropSend = std::string(SkillProxy::SKILL_DRAG_STOP);
    Module::SendNotification(D::StartDrag, drag);
}

// Answers two tutorial steps, told apart by subSeq: one points from a grid icon to the first slot,
// the other shows a talk whose end closes the module. Other steps are ignored.
void SkillView::guideProcess(const guide::GuideStep& data) {
    auto g = guides(run());
    auto art = ui();
    if (!g || !art || !parent()) return;
    if (data.subSeq == "豪火球") {
        // Both positions are read by index below, so a grid that stayed empty or art without slots
        // skips the step.
        if (skillIcon_.size() <= kTutorialSkillIcon || skillCao_.empty()) return;
        const auto a = skillIcon_[kTutorialSkillIcon]->ui()->getBounds(this);
        const auto b = skillCao_[0]->ui()->getBounds(this);
        g->showScreenMask(a, 0.5, 0, parent(), guide::GuideManager::DEFAULT_MASK, b, 2, data.tips);
    } else if (data.subSeq == "剧情") {
        auto& drama = g->drama();
        auto layer = GameLogic::LayerManager::guideLayer();
        drama.setTalkTxt(
            data.tips, [] { Module::CloseModule(D::SkillModule); }, layer.get());
        if (auto mc = drama.mc(); mc && mc->parent())
            g->showScreenMask(mc->getBounds(mc->parent()), 0.5, 0, mc->parent(), guide::GuideManager::DEFAULT_MASK,
                              std::nullopt, -1);
        drama.doAnimate();
    }
}

// Both the mediator's onRemove and the destructor come here, so the flag makes the second call do
// nothing.
void SkillView::releaseView() {
    if (released_) return;
    released_ = true;
    for (auto& d : qualityLevels_)
        if (d) d->destroy();
    talentHasVec_.clear();
    for (auto* b : {&resetBtn_, &recommendBtn_})
        if (*b) {
            (*b)->destroy();
            b->reset();
        }
    // Takes out the portraits that currIndex loaded into the tabs.
    for (auto& tab : tabVec_)
        if (tab)
            if (auto icon = childOf<platform::DisplayObjectContainer>(tab, "zhenweiIcon")) icon->removeChildren();
    // Each widget is released before the lists drop them, and the tabs and buttons are dealt with
    // earlier because they are not part of these lists.
    for (auto& icon : skillIcon_) icon->release();
    for (auto& cao : skillCao_) cao->release();
    skillIcon_.clear();
    skillCao_.clear();
    if (dragEff_) dragEff_->stop();
    if (cardTipsPanel_) cardTipsPanel_->release();
}

}  // namespace Skill
