/*
 * Fills the popup of one stage and checks the player's requests before anything is sent to the
 * server or to other modules. updateRaid binds a stage record and its static row, and
 * applyAttempts turns the used attempts into _challengeNum, the number that both challenge and
 * startSweep test. Fights, sweeps and strategy views are handed on through Module, while vigour
 * purchases and attempt resets go out on the socket after a confirmation box. Answers about
 * attempts come back through updateFightTime. The action methods do nothing until a stage is
 * bound, and release undoes the wiring of the constructor.
 */
#include "client/normalRaid/view/RaidDetailPanel.h"

#include <algorithm>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/normalRaid/NormalRaidMessages.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/basic/Module.h"
#include "client/normalRaid/NormalRaidProxy.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/PlayerMessages.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/loop/Services.h"
#include "platform/text/TextField.h"

namespace normalRaid {

using GameLogic::mathext;
using shareDataModule::ShareDataProxy;

namespace {

// Gives null when the art or the named child is missing, so a skin may lack a button; the code
// using the result has to test it.
std::shared_ptr<zek::TouchButton> wrap(const std::shared_ptr<platform::DisplayObjectContainer>& art, const char* name,
                                       bool cache) {
    auto child = art ? art->getChild<platform::DisplayObjectContainer>(name) : nullptr;
    return child ? std::make_shared<zek::TouchButton>(child, nullptr, cache) : nullptr;
}

// Looked up afresh on each call, because vigour, gold and VIP level can change while the panel is
// open. Null while there is no player.
std::shared_ptr<GameLogic::PlayerBaseInfo> baseInfo() {
    auto player = utils::CommonUtils::GetPlayer();
    return player ? player->baseInfo : nullptr;
}

// The cast yields null for a proxy of another type, so the result must be tested before use.
std::shared_ptr<NormalRaidProxy> raidProxy() {
    return std::dynamic_pointer_cast<NormalRaidProxy>(utils::Module::RetrieveProxy(NormalRaidProxy::NAME));
}

}  // namespace

// Each piece of art is optional: a missing child leaves a null member that later code tests. The
// listeners capture this, so they must not outlive the panel.
RaidDetailPanel::RaidDetailPanel(std::shared_ptr<platform::DisplayObjectContainer> art,
                                 GameLogic::NormalRaidManager& store, client::TutorialPort& tutorial,
                                 std::function<void()> onClose)
    : GameLogic::PopupView(art, true), store_(store), tutorial_(tutorial), onCloseFunc(std::move(onClose)) {
    if (art) {
        titleTf_ = art->getChild<platform::TextField>("titleTf");
        descTf_ = art->getChild<platform::TextField>("descTf");
        costTf_ = art->getChild<platform::TextField>("costTf");
        levelTf_ = art->getChild<platform::TextField>("levelTf");
        numTf_ = art->getChild<platform::TextField>("numTf");
        if (numTf_) numTf_->setMouseEnabled(false);
        leftTimes_ = art->getChildByName("leftTimes");
        for (int i = 0; i < 3; ++i) {
            stars_[i] = art->getChildByName("s" + std::to_string(i));
            // Stars and reward items stay hidden until updateRaid knows which of them the stage
            // has.
            if (stars_[i]) stars_[i]->setVisible(false);
        }
        for (int i = 0; i < REWARD_SLOTS; ++i) {
            items_[i] = art->getChild<platform::DisplayObjectContainer>("item" + std::to_string(i));
            if (!items_[i]) continue;
            items_[i]->setVisible(false);
            slots_[static_cast<std::size_t>(i)] = std::make_unique<GameLogic::CardSlot>(items_[i], 1);
            // The listener id is kept because release needs it to take this listener off again.
            slotClicks_[static_cast<std::size_t>(i)] = items_[i]->addEventListener(
                GameLogic::CardSlot::CLICK, [this, i](platform::Event&) { onRewardSlot(i); });
        }
        avatar_ = art->getChild<platform::DisplayObjectContainer>("avatar_mc");
    }
    challengeBtn = wrap(art, "challengeBtn", false);
    if (challengeBtn)
        challengeBtn->addEventListener(zek::TouchButton::RELEASE, [this](platform::Event&) { challenge(); });
    sweepBtn_ = wrap(art, "sweepBtn", true);
    if (sweepBtn_) sweepBtn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { sweep(false); });
    sweepMoreBtn_ = wrap(art, "sweepMoreBtn", true);
    if (sweepMoreBtn_)
        sweepMoreBtn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { sweep(true); });
    addBtn_ = wrap(art, "addBtn", false);
    if (addBtn_) {
        // Shown only by applyAttempts, once a limited stage has no attempts left.
        addBtn_->setVisible(false);
        addBtn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { resetAttempts(); });
    }
    strategyBtn_ = wrap(art, "NGCBtn", false);
    if (strategyBtn_)
        strategyBtn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { openStrategy(); });
    setVisible(false);
}

// Inside a destructor the call binds to this class's release, and released_ turns it into a no-op
// if the owner has already called it.
RaidDetailPanel::~RaidDetailPanel() { release(); }

// Gives 0 both for a row without a limit and for a stage without a row; callers take 0 or less as
// unlimited.
std::int32_t RaidDetailPanel::dailyLimit() const { return raidInfo ? raidInfo->fighttimes : 0; }

// A null stage only unbinds the current one: the texts stay as they were, and the actions then
// return at once. Otherwise every part is set again from the record, since the same panel can be
// given one stage after another.
void RaidDetailPanel::updateRaid(std::shared_ptr<GameLogic::RaidSectionInfo> stage) {
    _curData = std::move(stage);
    if (!_curData) return;
    platform::logInfo("screen: stage " + std::to_string(_curData->id) + " " + _curData->name);
    if (titleTf_) titleTf_->setText(_curData->name);
    // The id picks the second argument: 10001 is looked up with 1, 10000 and below with 0. This
    // must come before applyAttempts, which reads the daily limit from raidInfo.
    raidInfo = store_.getRaidInfoById(_curData->id, _curData->id > 10000 ? 1 : 0);
    if (descTf_) descTf_->setText(raidInfo ? raidInfo->storydes : "");
    if (costTf_) costTf_->setText(std::to_string(raidInfo ? raidInfo->costvigour : 0));
    _resetNum = _curData->rsttimes;
    applyAttempts(_curData->fighttimes);
    if (strategyBtn_) {
        // A boss stage shows its portrait and the way to other players' fights of it.
        const bool boss = _curData->type > 0;
        strategyBtn_->setVisible(boss);
        if (boss && avatar_) GameLogic::IconServices::creature(_curData->appr, BOSS_PORTRAIT_KIND, *avatar_);
    }
    if (challengeBtn) challengeBtn->setEnabled(_curData->open);
    for (int i = 0; i < 3; ++i)
        if (stars_[i]) stars_[i]->setVisible(i < _curData->star);
    for (int i = 0; i < REWARD_SLOTS; ++i) {
        if (!items_[i]) continue;
        // The award list may be shorter than the six slots or hold null entries; both cases hide
        // the slot.
        const bool has = static_cast<std::size_t>(i) < _curData->randomAwards.size() &&
                         _curData->randomAwards[static_cast<std::size_t>(i)] != nullptr;
        items_[i]->setVisible(has);
        if (!has) continue;
        const auto& item = _curData->randomAwards[static_cast<std::size_t>(i)];
        if (auto& slot = slots_[static_cast<std::size_t>(i)]) slot->setItemVo(item, item->Name(), false);
        if (auto label = items_[i]->getChild<platform::TextField>("nameTf")) label->setText(item->Name());
    }
}

// Derives the sweep count and the attempts label from the attempts used. An unlimited stage gets
// MAX_SWEEPS and no label. With a limit of 12 and 1 used, 11 are left: the label reads "11/12"
// while _challengeNum is capped at 10. With 5 of 5 used, the label reads "0/5" and the reset
// button appears.
void RaidDetailPanel::applyAttempts(std::int32_t used) {
    const std::int32_t limit = dailyLimit();
    if (limit <= 0) {
        _challengeNum = MAX_SWEEPS;
        if (addBtn_) addBtn_->setVisible(false);
        if (leftTimes_) {
            // The level text follows leftTimes_: without that art its visibility is left alone.
            leftTimes_->setVisible(false);
            if (levelTf_) levelTf_->setVisible(false);
        }
    } else {
        if (leftTimes_) {
            leftTimes_->setVisible(true);
            if (levelTf_) levelTf_->setVisible(true);
        }
        const std::int32_t left = limit - used;
        _challengeNum = std::min(left, MAX_SWEEPS);
        if (levelTf_) levelTf_->setText(std::to_string(left) + "/" + std::to_string(limit));
        if (addBtn_) addBtn_->setVisible(left == 0);
    }
    if (numTf_) numTf_->setText(std::to_string(_challengeNum));
}

// The stage test also ensures that raidInfo belongs to the same stage, so applyAttempts counts
// against the right limit. The reset count and cost are written to the stage record as well, where
// resetAttempts reads the price for its box.
void RaidDetailPanel::updateFightTime(std::int32_t id, std::int32_t used, std::int32_t resets, std::int32_t cost) {
    if (!_curData || _curData->id != id) return;
    applyAttempts(used);
    _resetNum = resets;
    _curData->rstCost = cost;
    _curData->rsttimes = resets;
}

void RaidDetailPanel::challenge() {
    if (!_curData) return;
    // An unlimited stage has MAX_SWEEPS here and passes. A refusal at this point leaves the
    // tutorial on its step.
    if (_challengeNum <= 0 && dailyLimit() > 0) {
        mathext::openWarning(253);
        return;
    }
    tutorial_.nextStep();
    auto info = baseInfo();
    // Too little vigour leads to the offer to buy some instead of a plain warning, and the
    // challenge is not resumed from here.
    if (!info || info->vigour < MIN_VIGOUR) {
        buyVigour();
        return;
    }
    // The stage is recorded before the notification goes out, so whatever handles it can already
    // read which stage is being fought.
    if (auto s = sharedData()) s->curDupId = _curData->id;
    store_.setLastRaid(_curData);
    utils::Module::SendNotification(ShareDataProxy::CONST_REQ_FIGHTERCHALLENGE, _curData->id,
                                    std::to_string(_curData->needLevel));
}

// Offers one vigour purchase at a price that rises with the number already bought, and sends the
// request only when the box is confirmed.
void RaidDetailPanel::buyVigour() {
    auto info = baseInfo();
    const int bought = info ? info->buyVigourTime : 0;
    const int n = bought + 1;
    // The price belongs to the next purchase: none bought gives n = 1 and 20, three bought gives n
    // = 4 and 40, six bought gives n = 7 and 80, twenty bought gives n = 21 and 200.
    const int price = n < 1 ? 0 : n == 1 ? 20 : n <= 6 ? 40 : n <= 20 ? 80 : 200;
    auto vipRow = ShareDataProxy::getVipVOByLevel(info ? info->vip : 0);
    const int limit = vipRow ? vipRow->maxBuyVigourTime : 0;
    auto stage = _curData;
    // The callback captures values and the store but not this, so it does not need the panel to
    // exist when the player answers. The stage is held by its own shared pointer, which may be
    // null.
    mathext::openMessageBox(103, mathext::BoxParams{price, limit - bought}, true,
                            [price, limit, bought, stage, &store = store_](int) {
                                // Gold is read again because it may have changed while the box was
                                // open; price, limit and bought are those of the moment the box
                                // opened.
                                auto now = baseInfo();
                                if (!now || now->gold < price) {
                                    utils::Module::SendNotification(utils::ModuleDefined::ShareDataCommand, {},
                                                                    ShareDataProxy::OPEN_CHARGE_CONFIRM);
                                    return;
                                }
                                // The gold test comes first, so a player short of gold is sent to
                                // the charge prompt even when the purchase limit is reached.
                                // Without a VIP row the limit is 0, and a player who has bought
                                // nothing ends here.
                                if (bought == limit) {
                                    mathext::openMessageBox(105, std::nullopt, false);
                                    return;
                                }
                                shareDataModule::ToSrvBuyVigour req;
                                req.setData(com::makeRecord({{"type", stage ? stage->id : 0}}));
                                GameLogic::SocketConnection::send(req);
                                store.setLastRaid(stage);
                            });
}

// Sweeping needs all three stars. The larger sweep also needs VIP level 2 and takes every attempt
// counted in _challengeNum: 9 of 12 used gives 3 rounds, an unlimited stage gives 10.
void RaidDetailPanel::sweep(bool more) {
    if (!_curData) return;
    if (_curData->star < 3) {
        mathext::openWarning(250);
        return;
    }
    if (more) {
        auto info = baseInfo();
        if (!info || info->vip < SWEEP_MORE_VIP) {
            mathext::openWarning(1102);
            return;
        }
        startSweep(_challengeNum);
    } else {
        startSweep(1);
    }
}

// Shared checks of both sweep buttons, in the order vigour, attempts, bag space; the first that
// fails shows its warning and ends the request. Unlike challenge, missing vigour does not open the
// purchase box here.
void RaidDetailPanel::startSweep(int rounds) {
    auto info = baseInfo();
    if (!info || info->vigour < MIN_VIGOUR) {
        mathext::openWarning(3);
        return;
    }
    if (_challengeNum <= 0 && dailyLimit() > 0) {
        mathext::openWarning(253);
        return;
    }
    auto s = sharedData();
    if (s && s->getRoleBagFull(SWEEP_BAG_SLOTS)) {
        mathext::openWarning(6);
        return;
    }
    utils::Module::OpenModule(utils::ModuleDefined::FighterSweepModule,
                              com::makeRecord({{"raidInfo", _curData},
                                               {"param", com::makeRecord({{"autoSell", false}, {"round", rounds}})}}));
}

// Checks the reset allowance, then asks for confirmation. Nothing is counted here: the new numbers
// reach the panel through updateFightTime.
void RaidDetailPanel::resetAttempts() {
    if (!_curData) return;
    auto proxy = raidProxy();
    // Without the VIP privileges (not yet arrived, or a level without a row) no reset is allowed.
    const int allowed = proxy && proxy->vip ? proxy->vip->resettingFightTimes : 0;
    if (allowed == 0) {
        mathext::openWarning(254);
        return;
    }
    // The reset being asked for is counted too: with 2 allowed, one already made gives 2 and
    // passes, two already made give 3 and are refused.
    if (_resetNum + 1 > allowed) {
        mathext::openWarning(255);
        return;
    }
    // Only the id is captured, so the request names the stage for which the box was opened, even
    // if the panel has moved to another or is gone.
    const int id = _curData->id;
    mathext::openMessageBox(3600, mathext::BoxParams{_curData->rstCost, _resetNum}, true, [id](int) {
        utils::LoadingBar::show();
        GameLogic::ReqResetFightTimesResultCntPtl req(id);
        GameLogic::SocketConnection::sendBin(req);
    });
}

void RaidDetailPanel::openStrategy() {
    if (!_curData) return;
    utils::Module::OpenModule(
        utils::ModuleDefined::StrategyModule,
        com::makeRecord({{"type", std::string("boss")}, {"chapter", _curData->chapterId}, {"raidId", _curData->id}}));
}

// The index is not checked, so it must lie between 0 and REWARD_SLOTS - 1. An empty slot does
// nothing.
void RaidDetailPanel::onRewardSlot(int i) {
    const auto& slot = slots_[static_cast<std::size_t>(i)];
    if (!slot || !slot->item()) return;
    utils::Module::SendNotification(ShareDataProxy::CONST_CLICK_BAGGRID,
                                    com::makeRecord({{"item", slot->item()}, {"fromType", FROM_TYPE_EXCHANGERENKA}}));
}

// The caller's flag is ignored and the base always gets false.
void RaidDetailPanel::showPanel(std::function<void()> aniFinish, bool) {
    PopupView::showPanel(std::move(aniFinish), false);
}

// The panel is closed and hidden before the owner is told, so the callback finds it already out of
// sight.
void RaidDetailPanel::onClickClose(platform::Event& e) {
    PopupView::onClickClose(e);
    setVisible(false);
    if (onCloseFunc) {
        // The copy keeps the callable alive while it runs, even if the callback drops the panel
        // that holds the original.
        auto close = onCloseFunc;
        close();
    }
}

// Runs once; the flag covers an explicit call followed by the destructor.
void RaidDetailPanel::release() {
    if (released_) return;
    released_ = true;
    challengeBtn.reset();
    sweepBtn_.reset();
    sweepMoreBtn_.reset();
    addBtn_.reset();
    strategyBtn_.reset();
    if (avatar_) GameLogic::IconServices::clear(*avatar_);
    avatar_.reset();
    for (auto& s : stars_) s.reset();
    for (int i = 0; i < REWARD_SLOTS; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The item art is shared and may outlive the panel, so the listener capturing this has to
        // come off. An id of 0 means that none was added.
        if (items_[i] && slotClicks_[k]) items_[i]->removeEventListener(slotClicks_[k]);
        slotClicks_[k] = 0;
        if (slots_[k]) slots_[k]->destroy();
        slots_[k].reset();
    }
    PopupView::release();
    _curData.reset();
    raidInfo.reset();
}

}  // namespace normalRaid
