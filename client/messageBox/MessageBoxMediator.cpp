/*
 * Turns message-box notifications into confirm boxes, warnings, toasts, buy boxes, marquee
 * bulletins and chat announcements. handleNotification routes each name to its opener; boxes,
 * warnings and toasts share one container on the debug layer. Boxes and warnings are kept in maps
 * by id, and their onRelease handlers take them out again. Warnings that may not show during a
 * battle or beside a confirm box wait in held_, and toasts queue for a frame listener;
 * onModuleOpened gets both moving again. Callbacks that use the mediator test a watch of alive_
 * first, since they can outlast it.
 */
#include "client/messageBox/MessageBoxMediator.h"

#include <algorithm>

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/messageBox/MessageBoxText.h"
#include "client/messageBox/view/BullitenBar.h"
#include "client/messageBox/view/MessageBoxShopView.h"
#include "client/messageBox/view/MessageBoxTextView.h"
#include "client/messageBox/view/MessageBoxView.h"
#include "client/messageBox/view/MessageBoxWarnView.h"
#include "client/messageBox/view/Tween.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/LuckyDrawPort.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/MarqueeScreens.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Notification.h"
#include "platform/text/StyledText.h"

namespace messageBox {

using utils::Module;
using D = utils::ModuleDefined;
using Share = shareDataModule::ShareDataProxy;

namespace {

// The text the player reads in a box or warning (plain, its markers filled);
// nullopt when the text table has no row for the id (the stand-by text shows).
std::optional<std::string> shownText(MessageBoxText::Section section, int id, const std::any& params) {
    auto row = MessageBoxText::find(section, id);
    // Id 0 needs no row: the bare |param1| template stands in, so the caller's first parameter
    // becomes the whole text.
    if (!row && id != 0) return std::nullopt;
    return platform::htmlToPlainText(MessageBoxText::fill(row ? row->notice : "|param1|", params));
}

// One line per box or warning shown: its id beside the text it shows; a row
// the text table lacks leaves a warning. The same one raised back to back
// (a key held down over a full input) is counted, not written each time.
void logShown(platform::RepeatCollapsingLog& log, std::string_view what, MessageBoxText::Section section, int id,
              const std::any& params) {
    const std::string line = std::string(what) + " " + std::to_string(id) + " on screen";
    if (auto text = shownText(section, id, params))
        log.log(platform::LogLevel::Info, line + ": " + *text);
    else
        log.log(platform::LogLevel::Warning, line + " without its text: the text table has no " +
                                                 (section == MessageBoxText::Section::Confirm ? "confirm" : "warning") +
                                                 " row " + std::to_string(id));
}

// The resource-change notifications that may raise a toast, with their ids.
struct ResourceRow {
    std::string_view name;
    int id;
};
// Drives both the subscription list and the dispatch in handleNotification, so a new row here is
// enough to support another resource. Ids may repeat: both experience notifications use -1.
const ResourceRow kResources[] = {
    {Share::RESOURCE_GOLD_CHANGE, -3},        {Share::RESOURCE_COIN_CHANGE, -2},
    {Share::RESOURCE_EXP_CHANGE, -1},         {Share::RESOURCE_LIFE_SOUL_EXP_CHANGE, -1},
    {Share::RESOURCE_REPUTATION_CHANGE, -6},  {Share::RESOURCE_SOUL_CHANGE, -11},
    {Share::RESOURCE_VIGOUR_CHANGE, -7},      {Share::RESOURCE_MUYEHUIJI_CHANGE, -15},
    {Share::RESOURCE_PETCHAKELA_CHANGE, -19}, {Share::RESOURCE_MEDAL_CHANGE, -18},
    {Share::RESOURCE_TEAMRAID_CHANGE, -21},
};

// Request field that lets a warning show during a battle. It does not lift the wait for open
// confirm boxes.
constexpr std::string_view kSkipFlag = "tiaoguoClicked";
constexpr std::string_view kFightResult = "FightResultMediator";

// The pointer form of any_cast gives null for a body of another type instead of throwing. The
// openers accept a null record and read its id as 0.
com::RecordPtr recordOf(const std::any& body) {
    if (const auto* r = std::any_cast<com::RecordPtr>(&body)) return *r;
    return nullptr;
}

std::shared_ptr<GameLogic::PlayerBaseInfo> baseInfo() {
    auto player = utils::CommonUtils::GetPlayer();
    return player ? player->baseInfo : nullptr;
}

bool autoClimbing() {
    auto info = baseInfo();
    return info && info->autoclimbtower;
}

// Null when the proxy is not registered or has another type; callers test the result.
std::shared_ptr<Share> shareData() { return std::dynamic_pointer_cast<Share>(Module::RetrieveProxy(Share::NAME)); }

}  // namespace

// Converted to strings once, on the first call, and then shared by reference for the lookup in
// openBulletin.
const std::vector<std::string>& MessageBoxMediator::CANSHOW_PAOMADENG_MODULES() {
    static const std::vector<std::string> names(utils::CANSHOW_PAOMADENG_MODULES.begin(),
                                                utils::CANSHOW_PAOMADENG_MODULES.end());
    return names;
}

MessageBoxMediator::MessageBoxMediator(com::RecordPtr body)
    : basic::BasicMediator(std::string(D::MessageBoxMediator), std::move(body)) {}

MessageBoxMediator::~MessageBoxMediator() {
    // Revoked first, so that views or loop callbacks still holding a captured this see an expired
    // watch and return before touching it.
    alive_.revoke();
    stopToastLoop();
}

std::vector<std::string> MessageBoxMediator::listNotificationInterests() const {
    std::vector<std::string> names = {std::string(D::MessageBoxClose),        std::string(D::MessageBoxWarnClose),
                                      std::string(D::MessageBoxOpen),         std::string(D::MessageBoxWarnOpen),
                                      std::string(D::MessageBoxTextOpen),     std::string(D::MessageBoxShopOpen),
                                      std::string(D::MessageBoxBulletinOpen), std::string(D::MessageBoxBulletinClose),
                                      std::string(D::MessageBoxGonggaoOpen),  std::string(Module::Module_Opened)};
    for (const auto& row : kResources) {
        // Skips a name that is already listed, so two rows with the same name would still
        // subscribe once.
        if (std::find(names.begin(), names.end(), row.name) == names.end()) names.emplace_back(row.name);
    }
    return names;
}

void MessageBoxMediator::onRegister() {
    keepMode = true;
    inModuleManager = false;
    basic::BasicMediator::onRegister();
    // May be null. startToastLoop then does nothing, so toasts are queued but not played.
    loop_ = platform::EventLoop::currentOrNull();
    container_ = std::make_shared<platform::Sprite>();
    container_->setName("messageBoxContainer");
    if (auto debug = GameLogic::LayerManager::debugLayer())
        debug->addChild(container_);
    else
        platform::logWarning("MessageBoxMediator: no debug layer; boxes are not shown");
}

void MessageBoxMediator::onRemove() {
    stopToastLoop();
    // Iterates over a copy because releasing a box runs its onRelease handler, which erases the
    // entry from boxes_ and would invalidate the loop's iterator. The copy also keeps each box
    // alive until its release() returns.
    auto boxes = boxes_;
    for (auto& [id, box] : boxes) box->release();
    auto warns = warnings_;
    for (auto& [id, w] : warns) w->release();
    auto shops = shops_;
    for (auto& [id, s] : shops) s->release();
    for (auto& t : runningToasts_) t->release();
    for (auto& t : waitingToasts_) t->release();
    runningToasts_.clear();
    waitingToasts_.clear();
    if (marquee_) marquee_->hide();
    if (container_ && container_->parent()) container_->parent()->removeChild(*container_);
    basic::BasicMediator::onRemove();
}

bool MessageBoxMediator::fighting() const { return client::battleFighting(); }

// Gives 0 when no battle port is provided. The callers admit only kinds 1 or 2 during a battle, so
// 0 counts as a kind that shows nothing.
int MessageBoxMediator::battleKind() const {
    const auto* flow = platform::findPort<client::BattleFlowPort>();
    return flow ? flow->triggerType() : 0;
}

// Returns an owning pointer, so a caller can release the box and still hold it while the handler
// erases the map entry.
std::shared_ptr<MessageBoxView> MessageBoxMediator::confirmBox(int id) const {
    auto it = boxes_.find(id);
    return it == boxes_.end() ? nullptr : it->second;
}
std::shared_ptr<MessageBoxWarnView> MessageBoxMediator::warning(int id) const {
    auto it = warnings_.find(id);
    return it == warnings_.end() ? nullptr : it->second;
}
std::shared_ptr<MessageBoxShopView> MessageBoxMediator::shopBox(int id) const {
    auto it = shops_.find(id);
    return it == shops_.end() ? nullptr : it->second;
}

void MessageBoxMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    if (name == D::MessageBoxOpen) return openConfirm(recordOf(n.body()));
    if (name == D::MessageBoxWarnOpen) return openWarning(recordOf(n.body()), false);
    if (name == D::MessageBoxClose || name == D::MessageBoxWarnClose) {
        // mathext's closeMessageBox / closeWarning: the box or warning of the id
        // goes without running its callbacks.
        auto body = recordOf(n.body());
        // A close request without a record addresses id 0, the same default that the openers use.
        const int id = body ? body->value<int>("id", 0) : 0;
        if (name == D::MessageBoxClose) {
            if (auto box = confirmBox(id)) box->release();
        } else if (auto warn = warning(id)) {
            warn->release();
        }
        return;
    }
    if (name == D::MessageBoxTextOpen) return openToast(recordOf(n.body()));
    if (name == D::MessageBoxShopOpen) return openShop(recordOf(n.body()));
    if (name == D::MessageBoxBulletinOpen) return openBulletin(recordOf(n.body()));
    if (name == D::MessageBoxBulletinClose) {
        if (marquee_) marquee_->hide();
        return;
    }
    if (name == D::MessageBoxGonggaoOpen) return openGonggao(recordOf(n.body()));
    if (name == Module::Module_Opened) {
        // The body must hold exactly this shared_ptr type. Anything else is passed on as null,
        // which onModuleOpened treats as a screen other than the fight result.
        const auto* m = std::any_cast<std::shared_ptr<basic::BasicMediator>>(&n.body());
        return onModuleOpened(m ? *m : nullptr);
    }
    // Compared last, after the fixed names; the first row with the name decides the id.
    for (const auto& row : kResources) {
        if (name != row.name) continue;
        auto body = recordOf(n.body());
        onResourceChange(row.id, body ? body->value<int>("value", 0) : 0);
        return;
    }
}

// ------------------------------------------------------------------ confirm boxes

void MessageBoxMediator::openConfirm(const com::RecordPtr& request) {
    utils::LoadingBar::hide();
    // Works on a copy, since copyRow writes the text row's fields into the record and the sender's
    // request must stay unchanged.
    auto body = request ? std::make_shared<com::Record>(*request) : std::make_shared<com::Record>();
    const int id = body->value<int>("id", 0);
    MessageBoxText::copyRow(*body, MessageBoxText::rowOrStandBy(MessageBoxText::Section::Confirm, id));

    // One box per id: a second request for id 5 while that box is open refills it instead of
    // stacking another.
    auto box = confirmBox(id);
    if (!box) {
        auto art = this->art().createSprite("MessageBox_UI");
        box = basic::BasicView::create<MessageBoxView>(
            std::static_pointer_cast<basic::BasicMediator>(shared_from_this()), art);
        if (container_) container_->addChild(box);
        boxes_[id] = box;
        platform::LifeGuard::Watch alive = alive_.watch();
        // The handler is stored in the box itself, so capturing a shared_ptr here would make the
        // box own itself and never be freed.
        std::weak_ptr<MessageBoxView> weak = box;
        box->onRelease = [this, alive, weak, id] {
            platform::logDebug("box " + std::to_string(id) + " closed");
            // The log line above uses only the captured id, so it may run after the mediator is
            // gone; everything below needs this.
            if (alive.expired()) return;
            auto it = boxes_.find(id);
            // Erases only if the entry is still this box. A newer box under the same id stays
            // registered.
            if (it != boxes_.end() && it->second == weak.lock()) boxes_.erase(it);
        };
    }
    box->updateDatas(body);
    box->openView();
    logShown(shownLog_, "box", MessageBoxText::Section::Confirm, id, rawField(body, "params"));
    // These three ids lift the whole container to the last child index, above the debug layer's
    // other children: with 4 children it moves to index 3.
    if ((id == 299 || id == 300 || id == 301) && container_ && container_->parent()) {
        auto* debug = container_->parent();
        debug->setChildIndex(*container_, debug->numChildren() - 1);
    }
}

// ------------------------------------------------------------------ warnings

void MessageBoxMediator::openWarning(const com::RecordPtr& request, bool releasing) {
    utils::LoadingBar::hide();
    const int id = request ? request->value<int>("id", 0) : 0;
    const bool skip = request && request->value<bool>(kSkipFlag, false);
    const std::any params = rawField(request, "params");
    // Any open confirm box holds a warning back, even one with the skip flag; the flag exempts it
    // from the battle test only.
    if ((fighting() && !skip) || !boxes_.empty()) {
        // One entry per id, and the first one wins: if id 7 is held with parameter "a", a later 7
        // with "b" is dropped.
        const bool dup = std::any_of(held_.begin(), held_.end(), [id](const HeldWarning& h) { return h.id == id; });
        if (!dup) held_.push_back({id, params});
        return;
    }
    // Older held warnings go up first, so the new one is added last and lies over them. The
    // releasing flag keeps a call made by releaseHeld from entering it again, and a skip warning
    // leaves the held ones waiting.
    if (!skip && !releasing) releaseHeld();

    auto body = request ? std::make_shared<com::Record>(*request) : std::make_shared<com::Record>();
    MessageBoxText::copyRow(*body, MessageBoxText::rowOrStandBy(MessageBoxText::Section::Warning, id));
    // As with confirm boxes, a warning still on screen under this id is refilled and played again.
    auto warn = warning(id);
    if (!warn) {
        warn = std::make_shared<MessageBoxWarnView>(art());
        warnings_[id] = warn;
        platform::LifeGuard::Watch alive = alive_.watch();
        std::weak_ptr<MessageBoxWarnView> weak = warn;
        warn->onRelease = [this, alive, weak, id] {
            if (alive.expired()) return;
            auto it = warnings_.find(id);
            if (it != warnings_.end() && it->second == weak.lock()) warnings_.erase(it);
        };
    }
    if (container_) container_->addChild(warn);  // on top
    warn->updateDatas(body);
    warn->play();
    logShown(shownLog_, "warning", MessageBoxText::Section::Warning, id, params);
}

// Shows the warnings kept back by openWarning once no battle runs and no confirm box is open. It
// is called before a new warning shows and when a module opens, so closing a box does not bring
// them up by itself.
void MessageBoxMediator::releaseHeld() {
    if (held_.empty()) return;
    // Entries that would have to wait again keep their place for the next release.
    if (!boxes_.empty() || fighting()) return;
    // held_ is emptied before the loop because openWarning can append to it, which would
    // invalidate iterators over the same vector. With 3, 5 and 8 held, they open as 8, 5, 3.
    std::vector<HeldWarning> list;
    list.swap(held_);
    // The one held first ends on top.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        openWarning(com::makeRecord({{"id", it->id}, {"params", it->params}}), true);
}

// ------------------------------------------------------------------ screens

void MessageBoxMediator::onModuleOpened(const std::shared_ptr<basic::BasicMediator>& opened) {
    // During a battle held warnings and queued toasts stay where they are; only the loading bar
    // goes.
    if (fighting()) {
        utils::LoadingBar::hide();
        return;
    }
    // The fight result screen releases nothing, so warnings and toasts kept from the battle wait
    // for the next module that opens.
    if (opened && opened->mediatorName() == kFightResult) return;
    releaseHeld();
    // Picks up toasts that openToast queued during a battle, when it does not start the loop.
    if (!waitingToasts_.empty() && !toastLoopRunning()) {
        utils::LoadingBar::hide();
        startToastLoop();
    }
}

// ------------------------------------------------------------------ toasts

void MessageBoxMediator::openToast(const com::RecordPtr& body) {
    if (autoClimbing() || Module::IsOpenModule(D::FighterSweepModule)) return;
    const bool inBattle = fighting();
    // Battles of kind 1 and 2 still queue the toast for later; in another kind it is dropped for
    // good.
    if (inBattle && battleKind() != 1 && battleKind() != 2) return;
    // All toasts share this one tween object through a raw pointer, so it has to stay alive as
    // long as they use it.
    if (!tween_) tween_ = std::make_unique<Tween>(loop_);
    auto toast = std::make_shared<MessageBoxTextView>(art(), tween_.get());
    toast->updateDatas(body);
    waitingToasts_.push_back(toast);
    if (!inBattle && !toastLoopRunning()) startToastLoop();
}

void MessageBoxMediator::startToastLoop() {
    // A non-zero toastFrame_ means a listener is installed. The test prevents a second one, whose
    // handle would overwrite the first and leave it impossible to remove.
    if (toastFrame_ || !loop_) return;
    platform::LifeGuard::Watch alive = alive_.watch();
    toastFrame_ = loop_->addFrameListener([this, alive] {
        if (!alive.expired()) toastStep();
    });
}

// Harmless when no loop runs. Setting the handle to 0 is what allows startToastLoop to install a
// listener again.
void MessageBoxMediator::stopToastLoop() {
    if (toastFrame_ && loop_) loop_->removeFrameListener(toastFrame_);
    toastFrame_ = 0;
}

// Runs once per frame and starts at most one waiting toast. If a battle has begun, the loop stops
// and the queue is kept.
void MessageBoxMediator::toastStep() {
    if (fighting()) return stopToastLoop();
    const double now = loop_ ? loop_->getTimer() : 0;
    // Spaces out the starts: after one at 1000 the next needs a timer value above 1000 +
    // TOAST_GAP_MS, not equal to it.
    if (!waitingToasts_.empty() && now - lastToastStart_ > TOAST_GAP_MS) {
        if (runningToasts_.size() < MAX_RUNNING_TOASTS) {
            auto toast = waitingToasts_.front();
            waitingToasts_.erase(waitingToasts_.begin());
            if (container_) container_->addChild(toast);
            platform::LifeGuard::Watch alive = alive_.watch();
            std::weak_ptr<MessageBoxTextView> weak = toast;
            toast->onRelease = [this, alive, weak] {
                if (alive.expired()) return;
                // The local pointer keeps the toast alive after its entry leaves runningToasts_,
                // so it can still be taken off its parent.
                auto t = weak.lock();
                auto it = std::find(runningToasts_.begin(), runningToasts_.end(), t);
                if (it != runningToasts_.end()) runningToasts_.erase(it);
                if (t && t->parent()) t->parent()->removeChild(*t);
            };
            runningToasts_.push_back(toast);
            lastToastStart_ = now;
            toast->newPlayTo();
        } else {
            // With all places taken, the oldest running toast is told that its time is up. The
            // waiting one keeps its place and lastToastStart_ is unchanged, so the next frame can
            // try again at once.
            runningToasts_.front()->onTimerComplete();
        }
    }
    // The listener is needed only to start toasts, so it goes as soon as none wait, even if some
    // are still running.
    if (waitingToasts_.empty()) stopToastLoop();
}

// Raises a toast for a gain, such as openText(-3, 50) for 50 gold, unless a screen or activity
// suppresses it. A suppressed gain is dropped, not queued. The loading bar is hidden in either
// case.
void MessageBoxMediator::onResourceChange(int id, int value) {
    utils::LoadingBar::hide();
    if (Module::HasMediator(Module::GetMediatorNameByModuleName(D::ClawCardModule))) return;
    if (Module::IsOpenModule(D::FighterSweepModule)) return;
    if (auto share = shareData(); share && share->isLostTowerClimbing) return;
    if (utils::UiLoadingBar::isShow()) return;
    if (autoClimbing()) return;
    // Narrower than the test in openToast: a battle of kind 2 shows no resource gains.
    if (fighting() && battleKind() != 1) return;
    // Losses and unchanged amounts raise no toast; a notification without a record counts as 0.
    if (value <= 0) return;
    if (const auto* draw = platform::findPort<client::LuckyDrawPort>(); draw && draw->isClick()) return;
    GameLogic::mathext::openText(id, value);
}

// ------------------------------------------------------------------ buy box

void MessageBoxMediator::openShop(const com::RecordPtr& body) {
    const int id = body ? body->value<int>("id", 0) : 0;
    auto box = shopBox(id);
    if (!box) {
        auto art = this->art().createSprite("MessageBoxShop_UI");
        box = basic::BasicView::create<MessageBoxShopView>(
            std::static_pointer_cast<basic::BasicMediator>(shared_from_this()), art);
        if (container_) container_->addChild(box);
        shops_[id] = box;
        platform::LifeGuard::Watch alive = alive_.watch();
        std::weak_ptr<MessageBoxShopView> weak = box;
        box->onRelease = [this, alive, weak, id] {
            platform::logDebug("box " + std::to_string(id) + " closed");
            if (alive.expired()) return;
            auto it = shops_.find(id);
            if (it != shops_.end() && it->second == weak.lock()) shops_.erase(it);
        };
    }
    box->updateDatas(body);
    box->openView();
    platform::logDebug("box " + std::to_string(id) + " on screen");
}

// ------------------------------------------------------------------ marquee and chat

void MessageBoxMediator::openBulletin(const com::RecordPtr& body) {
    const auto& stack = runtime::ModuleManagerMediator::openMediators();
    // The last open mediator decides: a bulletin that arrives with no screen open, or over one
    // missing from the allowed list, is dropped.
    if (stack.empty() || !stack.back()) return;
    const auto& allowed = CANSHOW_PAOMADENG_MODULES();
    if (std::find(allowed.begin(), allowed.end(), stack.back()->mediatorName()) == allowed.end()) return;
    if (!marquee_) {
        platform::LifeGuard::Watch alive = alive_.watch();
        // The bar can ask for the battle state through this callback, which answers false once the
        // mediator is gone instead of reading it.
        marquee_ = std::make_shared<BullitenBar>(art(), [this, alive] { return !alive.expired() && fighting(); });
    }
    const int id = body ? body->value<int>("id", 0) : 0;
    auto row = MessageBoxText::find(MessageBoxText::Section::Announcement, id);
    if (!row) return;
    marquee_->pushMsg(MessageBoxText::fill(row->notice, rawField(body, "params")));
}

// Takes its text from the same announcement rows as the marquee but sends it to the chat,
// whichever screen is open. Without a row or the shared data proxy nothing is shown.
void MessageBoxMediator::openGonggao(const com::RecordPtr& body) {
    utils::LoadingBar::hide();
    const int id = body ? body->value<int>("id", 0) : 0;
    auto row = MessageBoxText::find(MessageBoxText::Section::Announcement, id);
    if (!row) return;
    if (auto share = shareData())
        share->showGonggaosInChat(MessageBoxText::fill(row->notice, rawField(body, "params")));
}

}  // namespace messageBox
