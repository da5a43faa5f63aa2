/*
 * Drives a tab strip, a pager and a check box by setting frames, text and enabled state on art
 * found by name or handed in. In TabList and FlipPage a click and the index setter meet in one
 * method (select, setCurrPage) that stores the new state before it dispatches the change event, so
 * a handler reads the new values. CheckBox reports a click through a callback instead. The
 * listeners refer back to their control, which is why each destructor takes them off.
 */
#include "client/GameLogic/ui/compent/TabList.h"

#include <algorithm>

#include "client/com/sound/SoundPlayer.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace GameLogic {

// ------------------------------------------------------------------ TabList

TabList::TabList(std::shared_ptr<platform::DisplayObjectContainer> c) : container(std::move(c)) { init(); }

TabList::~TabList() { listenTabs(false); }

void TabList::init() {
    if (!container) return;
    for (int i = 0; i < container->numChildren(); ++i) {
        // Tabs are taken in number order up to the first gap: with tab_0, tab_1 and tab_3 in the
        // art, the list holds two tabs.
        auto tab = container->getChild<platform::MovieClip>("tab_" + std::to_string(i));
        if (!tab) break;
        tab->setButtonMode(true);
        tab->gotoAndStop(1);
        // A tab without a label adds no entry, so an index into tabNameArray_ matches tabArray
        // only when every tab before it has one.
        if (auto label = tab->getChild<platform::TextField>("nameTf")) {
            label->setMouseEnabled(false);
            tabNameArray_.push_back(label);
        }
        tabArray.push_back(tab);
    }
    listenTabs(true);
}

void TabList::listenTabs(bool on) {
    for (auto& tab : tabArray) {
        if (on) {
            tab->addEventListener(platform::MouseEvent::CLICK, this, &TabList::onTabClick);
            tab->addEventListener(platform::MouseEvent::MOUSE_OUT, this, &TabList::onTabOut);
        } else {
            tab->removeEventListener(platform::MouseEvent::CLICK, this, &TabList::onTabClick);
            tab->removeEventListener(platform::MouseEvent::MOUSE_OUT, this, &TabList::onTabOut);
        }
    }
}

// This only hooks or unhooks the pointer listeners; setCurrIndex still changes the tab while they
// are off.
void TabList::setEnable(bool able) { listenTabs(able); }

int TabList::indexOf(const platform::EventDispatcher* target) const {
    for (std::size_t i = 0; i < tabArray.size(); ++i)
        if (tabArray[i].get() == target) return static_cast<int>(i);
    return -1;
}

// n must be a valid index, which both callers check first. The event goes out last, so a handler
// that asks for currIndex or currTab gets the new tab.
void TabList::select(int n) {
    for (std::size_t i = 0; i < tabArray.size(); ++i)
        if (static_cast<int>(i) != n) tabArray[i]->gotoAndStop(1);
    tabArray[static_cast<std::size_t>(n)]->gotoAndStop(3);
    currIndex_ = n;
    currTab_ = tabArray[static_cast<std::size_t>(n)];
    platform::Event e(CHANGE_TAB);
    dispatchEvent(e);
}

void TabList::onTabClick(platform::MouseEvent& e) {
    // currentTarget is the clip the listener sits on, so a click on a child such as the red dot
    // still finds its tab.
    const int n = indexOf(e.currentTarget());
    if (n < 0) return;
    const auto& tab = tabArray[static_cast<std::size_t>(n)];
    if (!tab->filters().empty()) return;  // the art locks this tab
    if (tab == currTab_) return;
    select(n);
    com::SoundPlayer::playTurnPageSound();
}

void TabList::onTabOut(platform::MouseEvent& e) {
    const int n = indexOf(e.currentTarget());
    if (n < 0) return;
    if (tabArray[static_cast<std::size_t>(n)] != currTab_) tabArray[static_cast<std::size_t>(n)]->gotoAndStop(1);
}

void TabList::setCurrIndex(int n) {
    if (n < 0 || n >= static_cast<int>(tabArray.size())) return;
    // currTab_ is empty until the first selection, so setCurrIndex(0) on a new list does select
    // and dispatch although currIndex_ is already 0.
    if (currTab_ == tabArray[static_cast<std::size_t>(n)]) return;
    select(n);
}

void TabList::showTabNum(int num) {
    if (num >= static_cast<int>(tabArray.size())) return;
    // With five tabs, 3 shows tabs 0 to 2 and hides 3 and 4; 0 or less hides them all. Hidden tabs
    // stay in the container.
    for (std::size_t i = 0; i < tabArray.size(); ++i) tabArray[i]->setVisible(static_cast<int>(i) < num);
}

void TabList::updateTabList(const std::vector<OpenTab>& open, double y, double gap) {
    if (!container) return;
    // All tabs leave first, so one that is not listed in open stays out of the strip.
    for (auto& tab : tabArray)
        if (tab->parent()) tab->parent()->removeChild(*tab);
    for (std::size_t i = 0; i < open.size(); ++i) {
        if (open[i].id < 0 || open[i].id >= static_cast<int>(tabArray.size())) continue;
        auto& tab = tabArray[static_cast<std::size_t>(open[i].id)];
        if (!tab->parent()) container->addChild(tab);
        // The place counts entries of open, not tab numbers: with y 10, gap 5 and tabs 40 high,
        // the third entry stands at 95. An entry skipped for its id leaves its place empty.
        tab->setY(y + gap + static_cast<double>(i) * tab->height());
        if (auto dot = tab->getChildByName("notifyMc")) dot->setVisible(open[i].hasRed);
    }
}

void TabList::updateSimpleTabState(int index, bool hasRed) {
    if (index < 0 || index >= static_cast<int>(tabArray.size())) return;
    if (auto dot = tabArray[static_cast<std::size_t>(index)]->getChildByName("notifyMc")) dot->setVisible(hasRed);
}

// True means the container shows, and setIsHide takes the same sense: passing true makes the strip
// visible.
bool TabList::isHide() const { return container && container->visible(); }
void TabList::setIsHide(bool shown) {
    if (container) container->setVisible(shown);
}

void TabList::destroy() {
    // The listeners come off while tabArray still holds the clips; once it is cleared there would
    // be nothing to unhook them from.
    listenTabs(false);
    tabArray.clear();
    tabNameArray_.clear();
    if (container) container->removeChildren();
    currTab_.reset();
    container.reset();
}

// ------------------------------------------------------------------ FlipPage

FlipPage::~FlipPage() { listen(false); }

// An id of 0 means that no listener is set, so switching on twice adds no second one and a click
// moves one page. setEnabled relies on this when the pager is already on.
void FlipPage::listen(bool on) {
    if (on) {
        if (prev_ && !prevId_)
            prevId_ = prev_->addEventListener(platform::MouseEvent::CLICK,
                                              [this](platform::Event&) { setCurrPage(curr_ - 1); });
        if (next_ && !nextId_)
            nextId_ = next_->addEventListener(platform::MouseEvent::CLICK,
                                              [this](platform::Event&) { setCurrPage(curr_ + 1); });
        return;
    }
    if (prev_ && prevId_) prev_->removeEventListener(prevId_);
    if (next_ && nextId_) next_->removeEventListener(nextId_);
    prevId_ = nextId_ = 0;
}

void FlipPage::setSkin(std::shared_ptr<platform::DisplayObjectContainer> skin) {
    skin_ = std::move(skin);
    if (!skin_) return;
    prev_ = std::make_shared<zek::TouchButton>(skin_->getChild<platform::DisplayObjectContainer>("prevBtn"));
    next_ = std::make_shared<zek::TouchButton>(skin_->getChild<platform::DisplayObjectContainer>("nextBtn"));
    listen(true);
    pageTf = skin_->getChild<platform::TextField>("pageTf");
    if (pageTf) {
        pageTf->setMouseEnabled(false);
        pageTf->setSelectable(false);
    }
}

void FlipPage::writeText() {
    if (pageTf) pageTf->setText(std::to_string(curr_) + "/" + std::to_string(total_));
}

void FlipPage::setTotalPage(int n) {
    // A total of 0 counts as 1, so an empty list still shows one page. The current page stays and
    // no event goes out: on page 1, a total of 3 gives "1/3" and enables the next button.
    total_ = n == 0 ? 1 : n;
    if (next_) next_->setEnabled(curr_ < total_);
    writeText();
}

// The page is stored as given, and the event goes out even when it equals the current one. On page
// 3 of 3 the previous button is enabled and the next one is not.
void FlipPage::setCurrPage(int n) {
    curr_ = n;
    if (prev_) prev_->setEnabled(curr_ > 1);
    if (next_) next_->setEnabled(curr_ < total_);
    writeText();
    platform::Event e(CHANGE_PAGE);
    dispatchEvent(e);
}

void FlipPage::setEnabled(bool on) {
    if (on) {
        // Going through setCurrPage enables just the buttons that lead somewhere, so on page 1 of
        // 3 only the next one. It also dispatches CHANGE_PAGE, so listeners hear of a pager
        // switched on again.
        setCurrPage(curr_);
        listen(true);
        return;
    }
    if (prev_) prev_->setEnabled(false);
    if (next_) next_->setEnabled(false);
    listen(false);
}

void FlipPage::destroy() {
    listen(false);
    if (prev_) prev_->destroy();
    if (next_) next_->destroy();
    prev_.reset();
    next_.reset();
    pageTf.reset();
    skin_.reset();
}

// ------------------------------------------------------------------ CheckBox

CheckBox::CheckBox(std::shared_ptr<platform::MovieClip> clip) : clip_(std::move(clip)) {
    if (!clip_) return;
    clip_->setButtonMode(true);
    clip_->stop();
    listen(true);
}

CheckBox::~CheckBox() { listen(false); }

void CheckBox::listen(bool on) {
    if (!clip_) return;
    if (!on) {
        for (auto id : ids_) clip_->removeEventListener(id);
        ids_.clear();
        return;
    }
    // The frames pair up by state: 1 at rest and 2 under the pointer while unselected, 3 and 4 the
    // same while selected.
    ids_.push_back(clip_->addEventListener(platform::MouseEvent::MOUSE_OVER,
                                           [this](platform::Event&) { clip_->gotoAndStop(selected_ ? 4 : 2); }));
    ids_.push_back(clip_->addEventListener(platform::MouseEvent::MOUSE_OUT,
                                           [this](platform::Event&) { clip_->gotoAndStop(selected_ ? 3 : 1); }));
    ids_.push_back(clip_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
        if (enabled_) {
            selected_ = !selected_;
            clip_->gotoAndStop(selected_ ? 4 : 2);
        }
        if (callback_) {
            // The callback is called through a copy because it may call release, destroy or
            // setClickCallFunc on this box, which would replace the stored function while it runs.
            auto fn = callback_;
            fn(*this);
        }
    }));
}

// Disabling only stops a click from toggling the box. The hover frames, the callback and
// setIsSelected work as before.
void CheckBox::setEnable(bool on) {
    enabled_ = on;
    if (!on && clip_) clip_->setFilters({});
}

// The box takes the under-pointer frame of its state, 4 or 2, until the next MOUSE_OUT moves it to
// 3 or 1. The callback is not called.
void CheckBox::setIsSelected(bool on) {
    selected_ = on;
    if (clip_) clip_->gotoAndStop(on ? 4 : 2);
}

void CheckBox::setVisible(bool v) {
    if (clip_) clip_->setVisible(v);
}

// Unlike release, which lets go of the clip and leaves the art as it is, this also empties the
// clip of its children.
void CheckBox::destroy() {
    listen(false);
    if (clip_) clip_->removeChildren();
    release();
}

void CheckBox::release() {
    listen(false);
    clip_.reset();
    callback_ = nullptr;
}

}  // namespace GameLogic
