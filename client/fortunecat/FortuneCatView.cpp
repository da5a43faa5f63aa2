/*
 * Turns button presses into gain requests and replies into labels, flying coins and crit text. A
 * press passes the attempt check, then a confirm box or none, then the check of gold and tickets;
 * a request that goes out locks both buttons until onInfo or onGain unlocks them. Coins and texts
 * live in two lists that share one frame listener, switched on when something is added and off
 * when both lists are empty. Callbacks handed to buttons, boxes and prompts hold a watch on the
 * view and do nothing once it has expired.
 */
#include "client/fortunecat/FortuneCatView.h"

#include <cmath>

#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/fortunecat/view/CoinDisplayObject.h"
#include "client/ports/TutorialPort.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObject.h"
#include "platform/events/Event.h"
#include "platform/text/TextField.h"

namespace fortunecat {

namespace art = GameLogic::art;
using GameLogic::mathext;

FortuneCatView::FortuneCatView(std::shared_ptr<basic::BasicMediator> mediator,
                               std::shared_ptr<platform::DisplayObjectContainer> ui, FortuneCatActions actions,
                               client::TutorialPort* tutorial)
    : basic::BasicView(std::move(mediator), std::move(ui)),
      actions_(std::move(actions)),
      tutorial_(tutorial),
      instanceName_(utils::ModuleDefined::FortuneCatModuleInsName) {}

// Revokes the watch first, so a box or prompt still open can no longer call into the view while
// its coins and texts are taken down.
FortuneCatView::~FortuneCatView() {
    alive_.revoke();
    releaseView();
}

// Without art no button is bound; gainBtn_ and quickBtn_ stay null, which the later uses of them
// check for.
void FortuneCatView::initialize() {
    basic::BasicView::initialize();
    const auto* a = ui().get();
    if (!a) return;
    auto alive = alive_.watch();
    gainBtn_ = buttons_.add(a, "gainBtn", [this, alive] {
        if (!alive.expired()) touchGain();
    });
    quickBtn_ = buttons_.add(a, "QuickGainBtn", [this, alive] {
        if (!alive.expired()) touchQuickGain();
    });
    art::show(art::box(a, "bomb_mc"), false);
    showTickets();
}

// The guide moves on only after the base class has done its own close handling.
void FortuneCatView::onCloseViewHandler() {
    basic::BasicView::onCloseViewHandler();
    if (actions_.guideNext) actions_.guideNext();
}

std::string FortuneCatView::textOf(std::string_view name) const {
    auto tf = art::field(ui().get(), name);
    return tf ? tf->text() : std::string();
}

bool FortuneCatView::critMarkShown() const {
    auto mark = art::box(ui().get(), "bomb_mc");
    return mark && mark->visible();
}

void FortuneCatView::enableButtons(bool on) {
    if (gainBtn_) gainBtn_->setEnabled(on);
    if (quickBtn_) quickBtn_->setEnabled(on);
}

// False as well when either button is missing from the art, not only when one is disabled.
bool FortuneCatView::buttonsEnabled() const {
    return gainBtn_ && gainBtn_->enabled() && quickBtn_ && quickBtn_->enabled();
}

double FortuneCatView::random() const {
    if (actions_.random) return actions_.random();
    // Dividing by 10000 keeps the fallback below 1 (9999 gives 0.9999), as throwCoins needs for
    // its frame choice.
    return mathext::getRandom(0, 9999) / 10000.0;
}

void FortuneCatView::showTickets() {
    const auto* a = ui().get();
    art::setText(art::field(a, "fortuneTf"), std::to_string(tickets()));
    // The crit marker shows for a VIP record whose fortuneCatCrit is 0.
    const int crit = actions_.vipCrit ? actions_.vipCrit() : -1;
    art::show(art::box(a, "bomb_mc"), crit == 0);
}

// Clicks are counted at the press, before any box is answered, and never reset. After a ticket
// press for one gain, the next state clears first_[TICKET_ONE] and that kind sends without a box,
// while GOLD_ONE still asks until it has been pressed too. Only the pair of the last button
// pressed is looked at.
void FortuneCatView::onInfo(const FortuneCatInfoVO& info) {
    enableButtons(true);
    info_ = info;
    // A kind of spending clicked since the last state is confirmed from now on.
    if (last_ == Touched::one) {
        if (clicks_[GOLD_ONE] > 0) first_[GOLD_ONE] = false;
        if (clicks_[TICKET_ONE] > 0) first_[TICKET_ONE] = false;
    } else if (last_ == Touched::ten) {
        if (clicks_[GOLD_TEN] > 0) first_[GOLD_TEN] = false;
        if (clicks_[TICKET_TEN] > 0) first_[TICKET_TEN] = false;
    }
    const auto* a = ui().get();
    art::setText(art::field(a, "tf1"), "x" + std::to_string(info.goldReq));
    art::setText(art::field(a, "tf2"), "x" + std::to_string(info.moneyGains));
    art::setText(art::field(a, "timeTf"), std::to_string(info.leftcnt) + ")");
    showTickets();
}

// A factor of 2 takes the default of 5 coins, though critTextOf gives it a text of its own.
int FortuneCatView::coinsOf(std::int32_t critType) {
    switch (critType) {
    case 5: return 10;
    case 10: return 20;
    default: return 5;
    }
}

std::string FortuneCatView::critTextOf(std::int32_t critType) {
    switch (critType) {
    case 2: return "mc_2crit";
    case 5: return "mc_5crit";
    case 10: return "mc_10crit";
    default: return {};
    }
}

// Unlocks the buttons that sendGain locked. A factor of 10 throws 20 coins and shows mc_10crit; a
// factor of 1 throws 5 coins and shows no text.
void FortuneCatView::onGain(std::int32_t critType) {
    enableButtons(true);
    throwCoins(coinsOf(critType));
    if (const std::string text = critTextOf(critType); !text.empty()) showCrit(text);
    showTickets();
}

// One held ticket is enough to choose the ticket kind; gold is named only when none is held. With
// no state yet, or no attempts left, it warns and leaves the click counts and last_ untouched.
void FortuneCatView::touchGain() {
    if (!info_ || info_->leftcnt < 1) {
        mathext::openWarning(WARNING_NO_ATTEMPTS);
        return;
    }
    const int held = tickets();
    // The box may be answered after the view is gone, so both callbacks test the watch before
    // touching any member.
    auto alive = alive_.watch();
    auto go = [this, alive](int) {
        if (!alive.expired()) sendOne();
    };
    auto cancel = [this, alive] {
        if (!alive.expired()) cancelRule();
    };
    if (held > 0) {
        ++clicks_[TICKET_ONE];
        if (first_[TICKET_ONE])
            mathext::openMessageBox(BOX_TICKET_ONE, mathext::BoxParams{std::to_string(held), 1}, true, go, cancel);
        else
            sendOne();
    } else {
        ++clicks_[GOLD_ONE];
        if (first_[GOLD_ONE])
            mathext::openMessageBox(BOX_GOLD_ONE, mathext::BoxParams{std::to_string(info_->goldReq), 1}, true, go,
                                    cancel);
        else
            sendOne();
    }
    last_ = Touched::one;
}

// Ten tickets pay for the whole batch or none of it: with 9 held the gold kind is chosen, with 10
// the ticket kind. Fewer than 10 attempts left gives the warning, even if single gains are still
// possible.
void FortuneCatView::touchQuickGain() {
    if (!info_ || info_->leftcnt < 10) {
        mathext::openWarning(WARNING_NO_ATTEMPTS);
        return;
    }
    const int held = tickets();
    auto alive = alive_.watch();
    auto go = [this, alive](int) {
        if (!alive.expired()) sendTen();
    };
    auto cancel = [this, alive] {
        if (!alive.expired()) cancelRule();
    };
    if (held < 10) {
        ++clicks_[GOLD_TEN];
        if (first_[GOLD_TEN])
            mathext::openMessageBox(BOX_GOLD_TEN, mathext::BoxParams{10, std::to_string(info_->quickcatmoney), 10},
                                    true, go, cancel);
        else
            sendTen();
    } else {
        ++clicks_[TICKET_TEN];
        if (first_[TICKET_TEN])
            mathext::openMessageBox(BOX_TICKET_TEN, mathext::BoxParams{10, std::to_string(held), 10}, true, go, cancel);
        else
            sendTen();
    }
    last_ = Touched::ten;
}

// Gold and tickets are read again here, since they may have changed while the box was open. With 3
// gold and no ticket the prompt comes up; 4 gold or a single ticket lets the request out.
void FortuneCatView::sendOne() { sendGain(0, gold() < ONE_GAIN_GOLD_LIMIT && tickets() == 0); }

// 127 gold with 9 tickets is short; 128 gold or 10 tickets is enough.
void FortuneCatView::sendTen() { sendGain(1, gold() < TEN_GAIN_GOLD_LIMIT && tickets() < 10); }

void FortuneCatView::sendGain(int kind, bool shortOfMeans) {
    // The fixed limits, whatever the price the server sends.
    if (shortOfMeans) {
        auto alive = alive_.watch();
        if (actions_.charge)
            actions_.charge(
                [this, alive] {
                    if (!alive.expired() && actions_.closeModule) actions_.closeModule();
                },
                [this, alive] {
                    if (!alive.expired()) cancelRule();
                });
        // Nothing was sent, so no reply is due and the buttons must not be locked.
        return;
    }
    if (actions_.sendGain) actions_.sendGain(kind);
    // Locked until a reply comes, so a second press can't send another gain in between.
    enableButtons(false);
}

// Only ever unlocks: with no state or no attempts left, the buttons stay as they are.
void FortuneCatView::cancelRule() {
    if (info_ && info_->leftcnt > 0) enableButtons(true);
}

// Divides the stage size by the module scale to get unscaled units: a stage 1600 wide at scale 2
// gives bounds 800 wide.
platform::Rectangle FortuneCatView::stageBounds() const {
    return {0, 0, utils::Module::stageWidth() / utils::Module::scaleX(),
            utils::Module::stageHeight() / utils::Module::scaleY()};
}

// All coins start from the middle of the art: at x 100 and width 400 that is 300. Each takes three
// draws, two for its throw and one for its first frame, where 0.5 * 15 floors to 7 and the highest
// result is 14.
void FortuneCatView::throwCoins(int count) {
    const auto* a = ui().get();
    platform::Point start{0, 0};
    if (a) start = {a->x() + a->width() / 2, a->y() + a->height() / 2};
    auto pick = picker();
    for (int i = 0; i < count; ++i) {
        const double r1 = random();
        const double r2 = random();
        const int firstFrame = static_cast<int>(std::floor(random() * 15));
        std::shared_ptr<platform::DisplayObjectContainer> coinArt = pick ? pick->getSprite("mc_goldCoin") : nullptr;
        auto coin = std::make_unique<CoinDisplayObject>(coinArt, start, r1, r2, firstFrame);
        addChild(coin->display());
        coins_.push_back(std::move(coin));
    }
    listenFrames(true);
}

// Missing art costs only the crit text; the coins are already flying by then.
void FortuneCatView::showCrit(const std::string& symbol) {
    auto pick = picker();
    auto clip = pick ? pick->getSprite(symbol) : nullptr;
    if (!clip) {
        platform::logWarning("the fortune cat: its art has no " + symbol + "; the crit is not shown");
        return;
    }
    clip->setName(symbol);
    clip->setMouseEnabled(false);
    clip->setMouseChildren(false);
    // The crit rises from the cat that made it, clear of the prices and counts
    // beside it; without a cat, from the middle of the screen.
    if (const auto* a = ui().get()) {
        // Centres the text over the cat: for a cat 200 wide and a text 80 wide it starts 60 right
        // of the cat's left edge.
        if (const auto cat = a->getChildByName("catMc"))
            clip->setPosition(a->x() + cat->x() + (cat->width() - clip->width()) / 2, a->y() + cat->y() + 20);
        else
            clip->setPosition(a->x() + (a->width() - clip->width()) / 2, a->y() + a->height() / 3);
    }
    clip->setVisible(true);
    addChild(clip);
    texts_.push_back(std::make_unique<ForturnCatPopupText>(clip));
    listenFrames(true);
}

void FortuneCatView::listenFrames(bool on) { frames_.set(on); }

// erase returns the next entry, so removing one mid-loop skips nothing. An erased coin leaves the
// screen through its destructor; a text has already removed itself in step.
void FortuneCatView::onFrame() {
    const platform::Rectangle bounds = stageBounds();
    for (auto it = coins_.begin(); it != coins_.end();) it = (*it)->step(bounds) ? std::next(it) : coins_.erase(it);
    for (auto it = texts_.begin(); it != texts_.end();) it = (*it)->step() ? std::next(it) : texts_.erase(it);
    if (coins_.empty() && texts_.empty()) listenFrames(false);
}

// Coins take themselves off when destroyed, but texts have no such destructor and need remove
// before the list is cleared. Calling it again is harmless, as both lists are then empty.
void FortuneCatView::releaseView() {
    listenFrames(false);
    coins_.clear();
    for (auto& t : texts_) t->remove();
    texts_.clear();
}

// Steps are matched by their exact subSeq text: the single gain button, the story, the close
// button. Others do nothing. Bounds are measured in the parent layer, because the mask is shown
// there.
void FortuneCatView::guideProcess(const guide::GuideStep& data) {
    auto* layer = parent();
    if (!tutorial_ || !layer) return;
    auto boundsIn = [layer](const std::shared_ptr<zek::TouchButton>& b) -> std::optional<platform::Rectangle> {
        if (!b || !b->skin) return std::nullopt;
        return b->skin->getBounds(layer);
    };
    if (data.subSeq == "招财一次按钮") {
        tutorial_->showMask(layer, {boundsIn(gainBtn_), 0.5, 0, 0, data.tips});
    } else if (data.subSeq == "剧情") {
        tutorial_->showMask(layer, {std::nullopt, 0.5, 0, -1, data.tips});
        tutorial_->showDialogue(data.tips);
    } else if (data.subSeq == "关闭按钮") {
        auto close = closeBtn();
        if (close) tutorial_->showMask(layer, {close->getBounds(layer), 0.5, 0, 0, data.tips});
    }
}

}  // namespace fortunecat
