/*
 * Binds the named children of the main-line clip once, then repaints them for the task handed in.
 * setVo keeps the task and its split trace as members, and the button listeners read those at tap
 * time, so a new task needs no new listeners. The listeners hold a watch on alive_, which release
 * revokes before it takes them off, so a late click does not touch a released panel. A null task
 * goes through resetPanel, which empties and hides what setVo shows.
 */
#include "client/mission/view/MainLineMissionPanel.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/utils/records/CommonAward.h"
#include "client/zek/components/ScrollView.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace mission {

// Only the first counter is shown: progress 2 of 5 turns the trace title "Hunt" into "Hunt (2/5)".
// A task without counters keeps the bare title, and the early return keeps front() off an empty
// list.
std::string MainLineMissionPanel::title(const TraceText& trace, const utils::TaskVo& task) {
    if (task.states.states.empty()) return trace.title;
    const auto& s = task.states.states.front();
    return trace.title + " (" + std::to_string(s.progress) + "/" + std::to_string(s.fullProgress) + ")";
}

// slots_ is built from ui_, as the parameter has been moved from by then. That works because the
// class declares ui_ before slots_, so the order of those two members must stay.
MainLineMissionPanel::MainLineMissionPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, Handlers handlers)
    : ui_(std::move(ui)), handlers_(std::move(handlers)), slots_(ui_, 4, false) {
    if (!ui_) return;
    gotoBtn_ = ui_->getChildByName("gotoBtn");
    prizeBtn_ = ui_->getChildByName("prizeBtn");
    stamp_ = ui_->getChildByName("iscompele_mc");
    titleTf_ = ui_->getChild<platform::TextField>("titleTf");
    auto scroller = ui_->getChild<platform::DisplayObjectContainer>("scroll_content");
    auto holder = scroller ? scroller->getChild<platform::DisplayObjectContainer>("content_mc") : nullptr;
    content_ = holder ? holder->getChild<platform::TextField>("content") : nullptr;
    if (holder && scroller->getChildByName("maskArea")) {
        // A failure to build the scroller costs only the scrolling: scroll_ stays null, and setVo
        // and release test it before use.
        try {
            scroll_ = std::make_unique<zek::ScrollView>(scroller, holder, GameLogic::LayerManager::stage(),
                                                        zek::ScrollView::CONST_DIRCETION_VERTICAL, 0.5);
        } catch (const std::exception& e) {
            platform::logWarning(std::string("tasks: the main-line text does not scroll: ") + e.what());
        }
    }
    if (gotoBtn_)
        gotoId_ =
            gotoBtn_->addEventListener(platform::MouseEvent::CLICK, [this, alive = alive_.watch()](platform::Event&) {
                // The watch is tested first, because the panel behind the captured pointer may be
                // gone and no member can be read then.
                if (alive.expired() || !task_ || !handlers_.onGoto) return;
                // The go-to closes the screen and this panel with it: the call runs on copies.
                const auto call = handlers_.onGoto;
                // This shared_ptr keeps the task alive during the call, even when the handler
                // empties the panel and resets task_.
                const auto task = task_;
                const auto trace = trace_;
                call(*task, trace);
            });
    if (prizeBtn_)
        prizeId_ =
            prizeBtn_->addEventListener(platform::MouseEvent::CLICK, [this, alive = alive_.watch()](platform::Event&) {
                if (alive.expired() || !task_ || !handlers_.onPrize) return;
                // The claim runs on copies too: a handler that sets another task would otherwise
                // release the one it was given by reference.
                const auto call = handlers_.onPrize;
                const auto task = task_;
                call(*task);
            });
    for (int i = 0; i < slots_.count(); ++i) {
        auto slot = slots_.slot(i);
        // A missing slot still pushes a 0, so that slotTaps_ keeps the same indexes as slots_.
        // release pairs the two by index.
        slotTaps_.push_back(slot ? slot->addEventListener(platform::MouseEvent::CLICK,
                                                          [this, i, alive = alive_.watch()](platform::Event&) {
                                                              if (alive.expired() || !handlers_.onSlot) return;
                                                              // A hidden slot holds no item, so a tap on it
                                                              // reports nothing.
                                                              if (const auto& item = slots_.item(i))
                                                                  handlers_.onSlot(item);
                                                          })
                                 : 0);
    }
    resetPanel();
}

MainLineMissionPanel::~MainLineMissionPanel() { release(); }

void MainLineMissionPanel::setVo(std::shared_ptr<utils::TaskVo> task) {
    task_ = std::move(task);
    if (!task_) {
        resetPanel();
        return;
    }
    // The split must come before the title, which is built from trace_.
    trace_ = TraceText::split(task_->tracing);
    if (content_) content_->setHtmlText(task_->description);
    // The scroll position belongs to the previous description, so it is reset with the new text.
    if (scroll_) scroll_->resetPos();
    // The go-to button shows for an unfinished task, the prize button with the stamp for a
    // finished one, never both buttons.
    const bool done = finished(*task_);
    if (gotoBtn_) gotoBtn_->setVisible(!done);
    if (prizeBtn_) prizeBtn_->setVisible(done);
    if (stamp_) stamp_->setVisible(done);
    if (titleTf_) titleTf_->setText(title(trace_, *task_));
    // A task without an award passes an empty list, which hides the four slots.
    slots_.show(task_->taskAward ? task_->taskAward->itemList() : std::vector<std::shared_ptr<GameLogic::Item>>{});
}

void MainLineMissionPanel::resetPanel() {
    // With task_ empty the go-to and prize listeners return early, whatever the buttons show.
    task_.reset();
    trace_ = {};
    if (content_) content_->setText("");
    if (titleTf_) titleTf_->setText("");
    slots_.clear();
    for (const auto& b : {gotoBtn_, prizeBtn_, stamp_})
        if (b) b->setVisible(false);
}

bool MainLineMissionPanel::visible() const { return ui_ && ui_->visible(); }

void MainLineMissionPanel::setVisible(bool v) {
    if (ui_) ui_->setVisible(v);
}

// Can run more than once, as the destructor calls it again after an explicit release: zeroed ids,
// an emptied tap list and a null scroll_ leave nothing to undo twice.
void MainLineMissionPanel::release() {
    alive_.revoke();
    if (gotoBtn_ && gotoId_) gotoBtn_->removeEventListener(gotoId_);
    if (prizeBtn_ && prizeId_) prizeBtn_->removeEventListener(prizeId_);
    gotoId_ = prizeId_ = 0;
    for (int i = 0; i < slots_.count() && i < static_cast<int>(slotTaps_.size()); ++i)
        if (auto slot = slots_.slot(i); slot && slotTaps_[static_cast<std::size_t>(i)])
            slot->removeEventListener(slotTaps_[static_cast<std::size_t>(i)]);
    slotTaps_.clear();
    slots_.clear();
    if (scroll_) scroll_->destroy();
    scroll_.reset();
}

}  // namespace mission
