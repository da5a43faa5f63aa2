/*
 * Shows a sliding panel of friends over a dimmed screen and reports the picked name as a
 * notification. The constructor takes the layout from the art's two sample tiles, and addMask()
 * puts the panel and its dim on a parent. show() then fills the rows once the friend list is there
 * and starts watching presses on the stage, which hide() stops. Both share belowHidden_, which
 * remembers whether the dim underneath was switched off here and so has to be restored.
 */
#include "client/mail/view/FriendListView.h"

#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/basic/ScreenDim.h"
#include "client/com/utils/Record.h"
#include "client/mail/MailProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace mail {

namespace {
constexpr double kPitchCut = 9;

// Walks up the parents from target, counting target itself as inside. A null target or ancestor
// gives false, so a press whose target is no display object is taken as outside the panel.
bool within(const platform::DisplayObject* target, const platform::DisplayObject* ancestor) {
    for (const platform::DisplayObject* o = target; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}
}  // namespace

FriendListView::FriendListView(platform::SymbolTable& art,
                               std::function<std::shared_ptr<std::vector<std::shared_ptr<utils::PersonVO>>>()> friends)
    : art_(art), friends_(std::move(friends)) {
    panel_ = art_.createSprite("mailfriend_ui");
    if (!panel_) return;
    panel_->setName("mailfriend_ui");
    // One panel height below its place in the art: the start of the slide in show(). With y 100
    // and height 400 it is 500.
    hiddenY_ = panel_->y() + panel_->height();
    area_ = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(panel_->getChildByName("friendArea"));
    addFriend_ = panel_->getChildByName("addfriend_mc");
    if (addFriend_) addFriend_->setVisible(false);
    if (area_) {
        auto first = area_->getChildByName("tile_0");
        auto second = area_->getChildByName("tile_1");
        if (first) {
            firstX_ = first->x();
            firstY_ = first->y();
        }
        // Row distance is the second tile's y less the cut: a y of 70 gives 61. Without both tiles
        // the default of 60 stays.
        if (first && second) pitch_ = second->y() - kPitchCut;
        // The sample tiles only supply positions; they are taken out so that they don't show among
        // the real rows.
        if (first) area_->removeChild(*first);
        if (second) area_->removeChild(*second);
        auto holder = std::make_shared<platform::Sprite>();
        holder->setName("contents");
        contents_ = holder;
        area_->addChild(holder);
    }
    mask_ = basic::ScreenDim::make("friendlist_mask", 0.5, -100, -100, basic::BasicView::visibleWidth() * 2,
                                   basic::BasicView::visibleHeight() * 2);
    panel_->setVisible(false);
    mask_->setVisible(false);
}

FriendListView::~FriendListView() { destroy(); }

// Runs on each show() but fills the rows only once. built_ stays false while the list is null,
// whereas an empty list counts as an answer and brings up the prompt.
void FriendListView::build() {
    if (built_ || !contents_) return;
    auto list = friends_ ? friends_() : nullptr;
    if (!list) return;  // the friend list has not arrived yet: the next show tries again
    if (addFriend_) addFriend_->setVisible(list->empty());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const auto& person = (*list)[i];
        auto row = art_.createSprite("mail_friend_tile");
        if (!row || !person) continue;
        row->setName("friend_" + std::to_string(i));
        // These parts stop taking the mouse so that they don't catch presses meant for the row's
        // button.
        for (const char* part : {"nameTf", "lvTf", "slot"})
            if (auto c = std::dynamic_pointer_cast<platform::InteractiveObject>(row->getChildByName(part)))
                c->setMouseEnabled(false);
        if (auto tf = std::dynamic_pointer_cast<platform::TextField>(row->getChildByName("nameTf")))
            tf->setText(person->name);
        if (auto tf = std::dynamic_pointer_cast<platform::TextField>(row->getChildByName("lvTf")))
            tf->setText(std::to_string(person->level));
        if (auto head = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(row->getChildByName("avatar_mc")))
            GameLogic::IconResManager::loadCreatureIcon(person->appr, HEAD_KIND, head);
        // Placed by list index: with firstY_ 10 and pitch_ 61, the third friend (i = 2) sits at
        // 132.
        row->setPosition(firstX_, firstY_ + static_cast<double>(i) * pitch_);
        contents_->addChild(row);
        auto button = zek::TouchButton::overArt(row);
        // The listener holds its own copy of the name, so it doesn't depend on the list staying
        // alive. The key is this, which lets destroy() remove it.
        button->addEventListener(
            platform::MouseEvent::CLICK, platform::ListenerKey(this), [name = person->name](platform::Event&) {
                utils::Module::SendNotification(MailProxy::EVENT_SEL_FRIEND, com::makeRecord({{"name", name}}));
            });
        rows_.push_back(row);
        buttons_.push_back(std::move(button));
    }
    built_ = true;
}

void FriendListView::show(platform::Stage* stage) {
    if (!panel_) return;
    if (mask_) basic::ScreenDim::show(*mask_, true);
    // Only a dim that is visible now is hidden and noted, so hide() won't turn on one that was
    // already off. The picker's own dim is left out of this.
    if (auto below = below_.lock(); below && below->visible() && below.get() != mask_.get()) {
        below->setVisible(false);
        belowHidden_ = true;
    }
    panel_->setVisible(true);
    panel_->setAlpha(0);
    // Comes before the centring below, which reads the panel's size after the rows are in.
    build();
    panel_->setX((1136 - panel_->width()) / 2);
    panel_->setY(hiddenY_);
    // Slides up to the vertical centre while fading in: a panel 400 high stops at (640 - 400) / 2
    // = 120.
    platform::Tween::to(panel_, SHOW_SECONDS, platform::TweenVars().y((640 - panel_->height()) / 2).alpha(1));
    // A second show() without a hide() between them must not add the listener again.
    if (stage && !watching_) {
        watching_ = stage;
        stage->addEventListener(platform::MouseEvent::MOUSE_DOWN, platform::ListenerKey(this),
                                [this](platform::Event& e) { onStagePress(e); });
    }
}

void FriendListView::onStagePress(platform::Event& e) {
    const auto* target = dynamic_cast<const platform::DisplayObject*>(e.target());
    if (addFriend_ && addFriend_->visible() && within(target, addFriend_.get())) {
        utils::Module::OpenModule(utils::ModuleDefined::FriendModule, com::makeRecord({{"page", ADD_FRIEND_PAGE}}));
        utils::Module::CloseModule(utils::ModuleDefined::MailModule);
        return;
    }
    // Pressing a row leaves the panel open, so the click that follows can still reach the row's
    // button.
    if (within(target, panel_.get())) return;  // the panel and its rows
    hide();
}

void FriendListView::hide() {
    if (watching_) watching_->removeEventListenersOf(this);
    watching_ = nullptr;
    if (panel_) {
        // Stops a slide still under way, which would otherwise go on changing the hidden panel.
        platform::Tween::killTweensOf(panel_.get());
        panel_->setVisible(false);
    }
    if (mask_) basic::ScreenDim::show(*mask_, false);
    if (belowHidden_) {
        // The box may have closed or gone away in the meantime; its dim then stays off. The weak
        // pointers keep neither alive.
        auto box = belowBox_.lock();
        if (auto below = below_.lock(); below && box && box->visible()) basic::ScreenDim::show(*below, true);
        belowHidden_ = false;
    }
}

void FriendListView::addMask(platform::DisplayObjectContainer& parent) {
    if (!panel_ || !mask_) return;
    if (panel_->parent() != &parent) parent.addChild(panel_);
    // Inserting at the panel's own index pushes the panel up one: with the panel at 3, the dim
    // takes 3 and the panel moves to 4, just above it.
    parent.addChildAt(mask_, parent.getChildIndex(*panel_));
}

// May be called before the destructor and again by it: the lists are emptied and the pointers
// reset. Afterwards show() returns at once, as panel_ is null.
void FriendListView::destroy() {
    if (watching_) watching_->removeEventListenersOf(this);
    watching_ = nullptr;
    for (auto& b : buttons_) {
        b->removeEventListenersOf(this);
        b->destroy();
    }
    buttons_.clear();
    // The head icons are cleared while rows_ still holds the sprites they were loaded into.
    for (const auto& row : rows_)
        if (auto head = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(row->getChildByName("avatar_mc")))
            GameLogic::IconResManager::clearIcon(head);
    rows_.clear();
    if (mask_) basic::BasicView::removeFromParent(mask_.get());
    mask_.reset();
    if (panel_) {
        platform::Tween::killTweensOf(panel_.get());
        basic::BasicView::removeFromParent(panel_.get());
        panel_.reset();
    }
}

}  // namespace mail
