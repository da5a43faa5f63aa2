/*
 * Fills the ladder screen's art from the server's replies and turns taps into requests through the
 * ArenaActions callbacks, testing each callback before calling it. initialize wires the buttons;
 * updateDatas then stores the state reply, rebuilds the three cards and ends in updateCountTimer,
 * which chooses between the cooldown and the refresh controls. Buying attempts runs from askBuy
 * through a message box to confirmBuy. The report, prize and title panels are built on their first
 * use and kept until release. Callbacks that can fire late hold a watch on alive_, which release
 * revokes.
 */
#include "client/arena/ArenaView.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/protocols/arena/ArenaProtocols.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/arena/ArenaProxy.h"
#include "client/arena/ArenaRules.h"
#include "client/arena/view/ArenaDetailPanel.h"
#include "client/arena/view/ArenaPepoleItem.h"
#include "client/arena/view/ArenaPrizePanel.h"
#include "client/arena/view/ArenaReportPanel.h"
#include "client/basic/Module.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"

namespace arena {

using GameLogic::mathext;
using utils::CommonUtils;

namespace {

constexpr int BATTLE_IN_JINGJICHANG = 1;
// Ids for GetUiTipsText. TEXT_WIN is appended to both the win count and the attempts left, so
// another id there changes both labels.
constexpr int TEXT_WIN = 2007, TEXT_RANK = 30024, TEXT_REALM = 30026, TEXT_GOLD = 103;
constexpr int WARNING_COOLDOWN = 20;
constexpr int BOX_CLEAR = 200;

std::shared_ptr<GameLogic::Player> player() { return CommonUtils::GetPlayer(); }

}  // namespace

ArenaView::ArenaView(std::shared_ptr<basic::BasicMediator> mediator,
                     std::shared_ptr<platform::DisplayObjectContainer> art, std::shared_ptr<ArenaProxy> proxy,
                     ArenaActions actions, client::TutorialPort* tutorial)
    : basic::BasicView(std::move(mediator), std::move(art)),
      proxy_(std::move(proxy)),
      actions_(std::move(actions)),
      tutorial_(tutorial) {}

ArenaView::~ArenaView() { release(); }

// Without art the method stops before wiring anything, and rankNum_ and the two kept button
// pointers stay empty; their later users test for that.
void ArenaView::initialize() {
    basic::BasicView::initialize();
    const auto* a = ui().get();
    if (!a) return;
    for (const char* panel : {"prizePanel", "titlePanel", "reportPanel"}) art::show(art::box(a, panel), false);
    // The template has to be read before updateDatas overwrites the field with finished text. A
    // paimingTf directly on the art wins over the one inside standMc.
    if (auto t = art::field(art::box(a, "standMc").get(), "paimingTf")) paimingTemplate_ = t->htmlText();
    if (auto t = art::field(a, "paimingTf")) paimingTemplate_ = t->htmlText();
    // standMc is optional: without it the fields are looked up on the whole art. updateDatas and
    // updateTitle make the same choice.
    auto stand = art::box(a, "standMc");
    const auto* s = stand ? stand.get() : a;
    rankNum_ = std::make_unique<GameLogic::NumberBitmapRanger>(art::box(s, "rankNum"));
    rankNum_->setNumber(0);
    // Which of these may show depends on the cooldown and on the state reply, so they stay hidden
    // until updateCountTimer has both.
    for (const char* n : {"resetMc", "resetBtn", "refreshBtn", "refreshGoldBtn"}) art::show(art::box(a, n), false);
    auto info = art::box(a, "infoMc");
    platform::LifeGuard::Watch alive = alive_.watch();
    // Wraps a tap handler so that it does nothing once release has revoked alive_. The handlers
    // capture a raw this, which the watch keeps from being used too late.
    const auto guarded = [alive](std::function<void()> f) {
        return [alive, f = std::move(f)] {
            if (!alive.expired()) f();
        };
    };
    buttons_.add(info.get(), "phBtn", guarded([this] { onBuyTimes(); }));
    buttons_.add(a, "resetBtn", guarded([this] { onClear(); }));
    buttons_.add(a, "refreshBtn", guarded([this] { onRefresh(false); }));
    buttons_.add(a, "refreshGoldBtn", guarded([this] { onRefresh(true); }));
    buttons_.add(a, "zhenweiBtn", guarded([this] {
                     if (actions_.open) actions_.open(utils::ModuleDefined::HireModule, nullptr);
                 }));
    buttons_.add(a, "skillBtn", guarded([this] {
                     if (actions_.open) actions_.open("SkillModule", nullptr);
                 }));
    const auto ask = [this, guarded](int id) {
        return guarded([this, id] {
            if (actions_.send) actions_.send(id);
        });
    };
    // This pointer and billBoardBtn_ are kept so that setEnable can reach the two buttons; release
    // sets them to null before it clears buttons_.
    reportBtn_ = buttons_.add(a, "reportBtn", ask(ArenaProtocolIds::AreanFightReport_REQ)).get();
    billBoardBtn_ =
        buttons_
            .add(a, "billBoardBtn", guarded([this] {
                     if (actions_.open)
                         actions_.open(utils::ModuleDefined::BillboardModule,
                                       com::makeRecord({{"tab", std::string(utils::ModuleDefined::ArenaModule)}}));
                 }))
            .get();
    buttons_.add(a, "detailBtn", guarded([this] { askTitle(); }));
    buttons_.add(a, "rpPrizeBtn", ask(ArenaProtocolIds::AreanDayPrizeInfoReq));
    buttons_.add(a, "rankPrizeBtn", ask(5184));
    // The team comes from the player and not from the state reply, so it can be drawn at once.
    updateZhenwei();
}

void ArenaView::onQuestionBtnHandler() {
    if (actions_.open) actions_.open(utils::ModuleDefined::HelpModule, com::makeRecord({{"helpIdx", 2}}));
}

// The main UI is opened only when it is not open already; the notification goes out in both cases,
// after that.
void ArenaView::onCloseViewHandler() {
    basic::BasicView::onCloseViewHandler();
    if (!utils::Module::IsOpenModule(utils::ModuleDefined::MainUIModule))
        utils::Module::OpenModule(utils::ModuleDefined::MainUIModule);
    utils::Module::SendNotification("UpgradeMediator_showUpgradeEffect");
}

// The flag tells updateTitle that the player asked for the panel. A title reply without it only
// refreshes the win figures.
void ArenaView::askTitle() {
    askedTitle_ = true;
    if (actions_.send) actions_.send(ArenaProtocolIds::ArenaBillboardTitleReq);
}

// A null reply takes the loading bar away and leaves the last state on the screen.
void ArenaView::updateDatas(const std::shared_ptr<shareDataModule::BillboardMyInfoRespProtocol>& reply) {
    utils::LoadingBar::hide();
    if (!reply) return;
    const auto* a = ui().get();
    auto stand = art::box(a, "standMc");
    const auto* s = stand ? stand.get() : a;
    const std::string win = CommonUtils::GetUiTipsText(TEXT_WIN);
    art::setText(art::field(s, "winTf"), std::to_string(reply->winTimer) + win);
    art::setText(art::field(art::box(a, "infoMc").get(), "leftTimesTf"), std::to_string(reply->leftAttackTimes) + win);
    leftTimes_ = reply->leftAttackTimes;
    const std::int64_t acd = actions_.attackCooldown ? actions_.attackCooldown() : 0;
    // With no cooldown running or no attempt left there is no wait worth clearing, so its controls
    // go away.
    if (acd <= 0 || leftTimes_ <= 0) {
        art::show(art::box(a, "resetMc"), false);
        art::show(art::box(a, "resetBtn"), false);
    }
    // The old cards go first because assigning to a unique_ptr destroys the old object only after
    // the new one is built; otherwise two cards would hold the same art box for a moment.
    for (auto& c : cards_) c.reset();
    for (int i = 0; i < 3; ++i) {
        // Three cards are built in every case. With two fighters in the reply, the card on item2
        // gets an empty entry.
        std::optional<shareDataModule::BillboardFighter> entry;
        if (static_cast<std::size_t>(i) < reply->fighters.size()) entry = reply->fighters[static_cast<std::size_t>(i)];
        cards_[static_cast<std::size_t>(i)] = std::make_unique<ArenaPepoleItem>(
            i, entry, art::box(a, "item" + std::to_string(i)), [this, alive = alive_.watch()](ArenaPepoleItem& card) {
                if (!alive.expired()) onCardTap(card);
            });
    }
    // A refresh count of 0 shows the button that costs gold, any other count the free one.
    // updateCountTimer below hides both again while a cooldown runs.
    art::show(art::box(a, "refreshGoldBtn"), reply->leftrefreshcnt == 0);
    art::show(art::box(a, "refreshBtn"), reply->leftrefreshcnt != 0);
    // Has to be set before updateCountTimer, which reads the refresh count from it. askBuy takes
    // the price from it, and onBuyTimes and onClear do nothing until it is there.
    current_ = reply;
    if (proxy_) {
        // The proxy's copies are read later: openEnemyVSPanel needs currentInfoData, and
        // updateDayPrize takes the player's place from curInfo.
        proxy_->currentInfoData = reply;
        proxy_->curInfo = reply->info;
    }
    if (ui()) ui()->setVisible(true);
    auto p = player();
    const auto base = p ? p->baseInfo : nullptr;
    // Stays empty without a player or a config row for his realm; the label is still written, with
    // an empty name.
    std::string realm;
    if (base)
        if (auto row = utils::ConfigResManager::instance().getJinjieCfgByLv(base->jingjie)) realm = row->name;
    art::setText(art::field(s, "chenghaoTf"), CommonUtils::GetUiTipsText(TEXT_REALM, realm));
    // Writes the player's getTotalZhanli value; the ladder place goes to rankNum_ below. Filling
    // the stored template instead of the field's current text keeps the marker available for the
    // next reply.
    art::setHtml(
        art::field(s, "paimingTf"),
        CommonUtils::fillMarkers(
            paimingTemplate_, {mathext::addColorToName(std::to_string(p ? p->getTotalZhanli() : 0), "#b53300").html}));
    // Cut by characters, not bytes, so multi-byte text stays whole.
    art::setText(art::field(s, "zhanli"), ArenaRules::utf8Head(CommonUtils::GetUiTipsText(TEXT_RANK), 5));
    if (rankNum_) rankNum_->setNumber(reply->info.place);
    updateCountTimer();
}

// Can be called again whenever the countdown moves. With time left and attempts left the reset
// controls show and both refresh buttons hide; with time left but no attempts all four hide; at
// zero the reset controls hide and the refresh count picks one button.
void ArenaView::updateCountTimer() {
    const auto* a = ui().get();
    if (!a) return;
    // A missing callback or a negative remainder counts as 0, so the test for zero below covers a
    // countdown that has run out.
    const std::int64_t acd = actions_.attackCooldown ? std::max<std::int64_t>(actions_.attackCooldown(), 0) : 0;
    auto reset = art::box(a, "resetMc");
    art::setText(art::field(reset.get(), "resetTime"), ArenaRules::cooldownText(acd));
    art::setText(art::field(reset.get(), "goldTf"), std::to_string(CLEAR_PRICE));
    art::show(reset, leftTimes_ > 0);
    art::show(art::box(a, "resetBtn"), leftTimes_ > 0);
    if (acd == 0) {
        art::show(reset, false);
        art::show(art::box(a, "resetBtn"), false);
        // Before the first reply there is no refresh count, so both refresh buttons stay as
        // initialize left them.
        if (current_) {
            art::show(art::box(a, "refreshGoldBtn"), current_->leftrefreshcnt == 0);
            art::show(art::box(a, "refreshBtn"), current_->leftrefreshcnt != 0);
        }
    } else {
        art::show(art::box(a, "refreshGoldBtn"), false);
        art::show(art::box(a, "refreshBtn"), false);
    }
}

// Draws the three team slots and can be run again after a team change. A slot is in one of three
// states: missing, present without a fighter, or present with one. Since a tab may have been in
// another state before, each branch sets the visibility of its parts anew.
void ArenaView::updateZhenwei() {
    auto p = player();
    const auto* a = ui().get();
    for (int i = 0; i < 3; ++i) {
        auto tab = art::box(a, "zhen" + std::to_string(i));
        if (!tab) continue;
        std::shared_ptr<GameLogic::ReelInfo> slot;
        // The slot stays null without a player, without a list, or when the list is shorter than
        // three; all of these draw the empty frame.
        if (p && p->reelInfoVec && static_cast<std::size_t>(i) < p->reelInfoVec->size())
            slot = (*p->reelInfoVec)[static_cast<std::size_t>(i)];
        auto icon = art::box(tab.get(), "cardicon");
        auto name = art::field(tab.get(), "nameTf");
        // Takes out the icon of the previous run, so that a new one does not pile up on top of it.
        if (icon) icon->removeChildren();
        // The art's stand-in face under the icon never shows: a team slot
        // without a fighter is an empty frame, one with a fighter shows his.
        art::show(tab->getChildByName("head"), false);
        if (!slot) {
            art::show(icon, false);
            art::show(name, true);
            // An empty frame takes no mouse input, neither itself nor through its children; the
            // branch for a filled slot has to switch both back on.
            tab->setMouseEnabled(false);
            tab->setMouseChildren(false);
            for (const char* n : {"useSp", "strengthenSp", "numSp", "cardType"})
                art::show(tab->getChildByName(n), false);
            continue;
        }
        art::show(name, false);
        tab->setMouseEnabled(true);
        tab->setMouseChildren(true);
        art::show(tab->getChildByName("numSp"), false);
        const auto& fighter = slot->fighter;
        if (fighter && icon) {
            GameLogic::IconResManager::loadCreatureIcon(fighter->appr, 99000, icon);
            if (auto star = art::clip(tab.get(), "cardType")) {
                // Frames count from 1, so a star level of 0 or less shows the first frame.
                star->gotoAndStop(std::max(1, fighter->starlv));
                star->setVisible(true);
            }
            auto lv = art::box(tab.get(), "useSp");
            art::setText(art::field(lv.get(), "t"), "Lv." + std::to_string(fighter->level));
            art::show(lv, fighter->level > 0);
            auto strengthen = art::box(tab.get(), "strengthenSp");
            if (strengthen) {
                GameLogic::NumberBitmapRanger digits(strengthen);
                digits.setNumber(fighter->quality);
            }
            art::show(strengthen, fighter->quality > 0);
            if (auto di = art::clip(tab.get(), "di_mc")) CommonUtils::setIconDi(di.get(), slot->cardItem.get());
            icon->setVisible(true);
        } else {
            // The slot exists but has no fighter, or the art has no icon box. The tab keeps its
            // mouse input and only the fighter's parts are hidden.
            art::show(icon, false);
            for (const char* n : {"useSp", "strengthenSp", "cardType"}) art::show(tab->getChildByName(n), false);
        }
    }
}

// A tap during the cooldown ends in a warning and leaves the earlier selection alone. Otherwise
// the opponent is stored before the attempts are checked, so he is still known to openEnemyVSPanel
// if the fight is started after a purchase.
void ArenaView::onCardTap(ArenaPepoleItem& card) {
    const std::int64_t acd = actions_.attackCooldown ? actions_.attackCooldown() : 0;
    if (acd > 0) {
        mathext::openWarning(WARNING_COOLDOWN);
        return;
    }
    selectedIndex_ = card.index;
    selected_ = card.data;
    if (leftTimes_ > 0) {
        openEnemyVSPanel();
        return;
    }
    askBuy(true);
}

// Starts the fight against the stored opponent. The guide is saved first, even when the checks
// below then stop the fight: no state reply yet, no attempts left, or a card without a fighter.
void ArenaView::openEnemyVSPanel() {
    if (actions_.saveGuide) actions_.saveGuide();
    if (!proxy_ || !proxy_->currentInfoData || leftTimes_ <= 0 || !selected_) return;
    // std::any keeps the exact type, so the cast decides that the place has to be read back as an
    // int.
    if (actions_.enterWar)
        actions_.enterWar(BATTLE_IN_JINGJICHANG,
                          {std::any(selected_->guid), std::any(static_cast<int>(selected_->place))});
}

void ArenaView::onBuyTimes() {
    if (!current_) return;
    askBuy(false);
}

// With 3 attempts left, a price of 50, a discount of 0.8 and no attack item, the button opens box
// 201 with 40. A card tap with the same price opens box 203 with 50, and holding an item turns the
// two into 202 and 204 with 1.
void ArenaView::askBuy(bool fromCard) {
    const bool item = actions_.attackItems && actions_.attackItems() > 0;
    const int money = current_ ? current_->attackTimesMoney : 0;
    // From a card: no attempt is left; the full price, and no gold check after the box.
    const ArenaRules::Box box =
        fromCard ? ArenaRules::buyAttemptsBox(0, item, 1.0, money)
                 : ArenaRules::buyAttemptsBox(leftTimes_, item, actions_.discount ? actions_.discount() : 1.0, money);
    const int boxId = box.id;  // one of ArenaRules' BOX_ constants
    mathext::openMessageBox(boxId, mathext::BoxParams{std::any(box.param)}, true,
                            [this, alive = alive_.watch(), fromCard](int id) {
                                if (!alive.expired()) confirmBuy(id, fromCard);
                            });
}

// Runs on the box's answer. Items and gold are read afresh, because they may have changed while
// the box was open. Whichever of the four boxes was shown, the same request goes out.
void ArenaView::confirmBuy(int boxId, bool fromCard) {
    if (!fromCard) {
        const bool item = actions_.attackItems && actions_.attackItems() > 0;
        const int gold = actions_.gold ? actions_.gold() : 0;
        if (ArenaRules::needsCharge(boxId, gold, current_ ? current_->attackTimesMoney : 0, item)) {
            if (actions_.charge) actions_.charge();
            return;
        }
    }
    if (actions_.send) actions_.send(ArenaProtocolIds::AreanBuyChallengeTimes_REQ);
    // Marks a purchase begun on a card, as opposed to one begun on the button, for whoever handles
    // the reply.
    isQuickChallenge = fromCard;
    utils::LoadingBar::show();
}

// The price in the box is the same constant that updateCountTimer writes into goldTf. Confirming
// only sends the request; the countdown on the screen keeps following attackCooldown.
void ArenaView::onClear() {
    if (!current_) return;
    mathext::openMessageBox(
        BOX_CLEAR,
        mathext::BoxParams{std::any(std::to_string(CLEAR_PRICE) + CommonUtils::GetUiTipsText(TEXT_GOLD)),
                           std::any(CommonUtils::getMoneyNameByType(3))},
        true, [this, alive = alive_.watch()](int) {
            if (alive.expired()) return;
            if (actions_.send) actions_.send(ArenaProtocolIds::AreanBuyChallengeCD_REQ);
            utils::LoadingBar::show();
        });
}

// Both refresh buttons send the same request; paid only adds the gold check in front. Gold equal
// to REFRESH_PRICE is enough, one less leads to the recharge and sends nothing.
void ArenaView::onRefresh(bool paid) {
    if (paid && (actions_.gold ? actions_.gold() : 0) < REFRESH_PRICE) {
        if (actions_.charge) actions_.charge();
        return;
    }
    if (actions_.send) actions_.send(ArenaProtocolIds::ArenaReqRefreshBillbaord);
    utils::LoadingBar::show();
}

std::shared_ptr<platform::DisplayObjectContainer> ArenaView::takePanel(std::string_view name) {
    auto panel = art::box(ui().get(), name);
    if (!panel) platform::logWarning("arena: the art has no " + std::string(name) + "; that panel is not shown");
    return panel;
}

// The panel is built on the first reply and reused for later ones. When the art lacks it, report_
// stays empty, so the next reply looks for it and logs again.
void ArenaView::updateReports(const ArenaGetAllFightReprotResp& reply) {
    utils::LoadingBar::hide();
    if (!report_) {
        auto panel = takePanel("reportPanel");
        if (!panel) return;
        report_ = std::make_unique<ArenaReportPanel>(panel, art(), actions_);
    }
    if (auto* host = parent()) report_->setParent(*host);
    report_->updateData(reply);
}

// prize_ is one panel shared with showListPrize, so the type is set back to 0 before the day prize
// is drawn. The place comes from the last state reply, or is 0 without a proxy.
void ArenaView::updateDayPrize(const BillboardDayPrizeResp& reply) {
    utils::LoadingBar::hide();
    if (!prize_) {
        auto panel = takePanel("prizePanel");
        if (!panel) return;
        prize_ = std::make_unique<ArenaPrizePanel>(panel, art());
    }
    if (auto* host = parent()) prize_->setParent(*host);
    prize_->prizeType = 0;
    prize_->updateDayPrize(reply, proxy_ ? proxy_->curInfo.place : 0);
}

// Readies the shared prize panel for a list prize. It draws no rows itself, as no list is passed
// in.
void ArenaView::showListPrize(bool rankPrizes) {
    utils::LoadingBar::hide();
    if (!prize_) {
        auto panel = takePanel("prizePanel");
        if (!panel) return;
        prize_ = std::make_unique<ArenaPrizePanel>(panel, art());
    }
    if (auto* host = parent()) prize_->setParent(*host);
    if (rankPrizes) prize_->prizeType = 1;
}

// The panel opens once for each askTitle: the flag is cleared here, before the art is looked up,
// so a missing panel does not leave it set. The two labels at the end are updated by every title
// reply.
void ArenaView::updateTitle(const BillboardTitleInfoResponseProtocol& reply) {
    utils::LoadingBar::hide();
    if (askedTitle_) {
        askedTitle_ = false;
        if (!detail_) {
            if (auto panel = takePanel("titlePanel")) detail_ = std::make_unique<ArenaDetailPanel>(panel, art());
        }
        if (detail_) {
            if (auto* host = parent()) detail_->setParent(*host);
            detail_->updateData(reply);
        }
    }
    auto stand = art::box(ui().get(), "standMc");
    const auto* s = stand ? stand.get() : ui().get();
    // 7 wins and 3 fails show as "7/10" and "70%".
    art::setText(art::field(s, "shengchangTf"), ArenaRules::winCount(reply.wincnt, reply.failcnt));
    art::setText(art::field(s, "shenglvTf"), ArenaRules::winRate(reply.wincnt, reply.failcnt));
}

// alive_ is revoked first, so a callback that fires during the teardown finds the watch expired.
// Each panel's own release runs before its object is destroyed. The destructor calls this too, so
// a second run has to find the pointers empty and skip them.
void ArenaView::release() {
    alive_.revoke();
    reportBtn_ = nullptr;
    billBoardBtn_ = nullptr;
    buttons_.clear();
    for (auto& c : cards_) c.reset();
    if (report_) report_->release();
    if (prize_) prize_->release();
    if (detail_) detail_->release();
    report_.reset();
    prize_.reset();
    detail_.reset();
    if (rankNum_) rankNum_->destroy();
    rankNum_.reset();
}

// The two pointers are null before initialize and after release, when only the base class's part
// applies.
void ArenaView::setEnable(bool enabled) {
    basic::BasicView::setEnable(enabled);
    if (reportBtn_) reportBtn_->setEnabled(enabled);
    if (billBoardBtn_) billBoardBtn_->setEnabled(enabled);
}

// Prefers the wrapped close button; without a wrapper it switches the mouse input of the plain
// display object, and without either it does nothing.
void ArenaView::ArenaCloseBtn(bool enabled) {
    if (auto& wrapper = closeWrapper())
        wrapper->setEnabled(enabled);
    else if (auto* button = closeBtn() ? closeBtn()->asInteractive() : nullptr)
        button->setMouseEnabled(enabled);
}

// Steps are recognised by their exact subSeq text, so these strings have to match the guide data
// character for character; any other step is ignored. Without a tutorial or a parent layer nothing
// is shown.
void ArenaView::guideProcess(const guide::GuideStep& data) {
    auto* layer = parent();
    if (!tutorial_ || !layer) return;
    if (data.subSeq == "（竞技场左）忍者头像") {
        auto card = art::box(ui().get(), "item0");
        if (!card) return;
        // The bounds are taken in the layer's coordinates, because the mask is shown on that layer
        // and not inside the card.
        tutorial_->showMask(layer, {card->getBounds(layer), 0.5, 0, 0, data.tips});
    } else if (data.subSeq == "剧情") {
        // This step points at no part of the screen, so the mask gets no rectangle and the tips
        // also go to the dialogue.
        tutorial_->showMask(layer, {std::nullopt, 0.5, 0, -1, data.tips});
        tutorial_->showDialogue(data.tips);
    }
}

}  // namespace arena
