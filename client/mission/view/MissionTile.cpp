/*
 * Runs one row of a task list: setVo takes the task, splits its trace and redraws the title,
 * buttons and rewards, while the click listeners act on whatever task is held at tap time. destory
 * ends the row by revoking the watch, removing the listeners, emptying the slots and detaching the
 * clip. The destructor calls it as well, so dropping a row also takes its clip out of the list.
 */
#include "client/mission/view/MissionTile.h"

#include "client/utils/records/CommonAward.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace mission {

// Unlike the main-line panel's title there is no space before the bracket: progress 2 of 5 gives
// "Hunt(2/5)".
std::string MissionTile::title(const TraceText& trace, const utils::TaskVo& task) {
    if (task.states.states.empty()) return trace.title;
    const auto& s = task.states.states.front();
    return trace.title + "(" + std::to_string(s.progress) + "/" + std::to_string(s.fullProgress) + ")";
}

// Three slots with fragmentMarks on, which also gives level 0 fragments the creature picture.
MissionTile::MissionTile(std::shared_ptr<platform::DisplayObjectContainer> ui, Handlers handlers)
    : ui_(std::move(ui)), handlers_(std::move(handlers)), slots_(ui_, 3, true) {
    if (!ui_) return;
    receiveBtn_ = ui_->getChildByName("receiveBtn");
    gotoBtn_ = ui_->getChildByName("gotoBtn");
    stamp_ = ui_->getChildByName("iscomplete_mc");
    titleTf_ = ui_->getChild<platform::TextField>("titleTf");
    if (receiveBtn_)
        receiveId_ = receiveBtn_->addEventListener(platform::MouseEvent::CLICK,
                                                   [this, alive = alive_.watch()](platform::Event&) {
                                                       if (alive.expired() || !task_ || !handlers_.onReceive) return;
                                                       const auto call = handlers_.onReceive;
                                                       // Holds the task for the whole call, as the handler
                                                       // may give this row another one or destroy the row.
                                                       const auto task = task_;
                                                       call(*task);
                                                   });
    if (gotoBtn_)
        gotoId_ =
            gotoBtn_->addEventListener(platform::MouseEvent::CLICK, [this, alive = alive_.watch()](platform::Event&) {
                if (alive.expired() || !task_ || !handlers_.onGoto) return;
                // The go-to closes the screen and this row with it: the call runs on copies.
                const auto call = handlers_.onGoto;
                const auto task = task_;
                const auto trace = trace_;
                call(*task, trace);
            });
}

MissionTile::~MissionTile() { destory(); }

void MissionTile::setVo(std::shared_ptr<utils::TaskVo> task) {
    task_ = std::move(task);
    // With no task held, both click listeners return before they reach a handler.
    if (!task_) {
        trace_ = {};
        slots_.clear();
        return;
    }
    trace_ = TraceText::split(task_->tracing);
    const bool done = finished(*task_);
    // The claim button and the stamp show together; the go-to button takes the opposite state.
    if (receiveBtn_) receiveBtn_->setVisible(done);
    if (stamp_) stamp_->setVisible(done);
    if (gotoBtn_) gotoBtn_->setVisible(!done);
    if (titleTf_) titleTf_->setText(title(trace_, *task_));
    slots_.show(task_->taskAward ? task_->taskAward->itemList() : std::vector<std::shared_ptr<GameLogic::Item>>{});
}

void MissionTile::removeParent() {
    if (ui_ && ui_->parent()) ui_->parent()->removeChild(*ui_);
}

// A row detached by removeParent counts as hidden, though its clip's own visible flag may still be
// set.
bool MissionTile::visible() const { return ui_ && ui_->visible() && ui_->parent(); }

void MissionTile::destory() {
    // Revoked first, so a listener that still runs during the removal finds its watch expired.
    alive_.revoke();
    if (receiveBtn_ && receiveId_) receiveBtn_->removeEventListener(receiveId_);
    if (gotoBtn_ && gotoId_) gotoBtn_->removeEventListener(gotoId_);
    // The zeroed ids let the destructor run this again after an explicit call without removing the
    // listeners twice.
    receiveId_ = gotoId_ = 0;
    slots_.clear();
    removeParent();
}

}  // namespace mission
