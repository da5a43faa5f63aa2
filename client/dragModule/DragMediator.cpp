/*
 * Runs a drag over the stage's mouse events. A StartDrag notification leads to start, which
 * prepares the dragged object, places it with follow and adds two stage listeners; each move calls
 * follow again, and the release calls drop, which sends the result. The record, the sprite, the
 * bitmap and the two listener ids together describe the running drag, so start, drop and onRemove
 * call stopListening before they let the sprite go.
 */
#include "client/dragModule/DragMediator.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/basic/Module.h"
#include "client/dragModule/vo/DragData.h"
#include "client/utils/ModuleDefined.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/mvc/Notification.h"

namespace dragModule {

using utils::Module;
using D = utils::ModuleDefined;

DragMediator::DragMediator(com::RecordPtr body) : basic::BasicMediator(std::string(D::DragMediator), std::move(body)) {}

DragMediator::~DragMediator() {
    // The stage listeners capture this, so the guard is revoked first: a handler that still runs
    // finds its watch expired and does nothing.
    alive_.revoke();
    stopListening();
}

std::vector<std::string> DragMediator::listNotificationInterests() const { return {std::string(D::StartDrag)}; }

void DragMediator::onRegister() {
    keepMode = true;
    inModuleManager = false;
    basic::BasicMediator::onRegister();
}

void DragMediator::onRemove() {
    stopListening();
    if (sprite_ && sprite_->parent()) sprite_->parent()->removeChild(*sprite_);
    sprite_.reset();
    if (bitmap_) bitmap_->dispose();
    bitmap_.reset();
    data_.reset();
    basic::BasicMediator::onRemove();
}

void DragMediator::handleNotification(platform::Notification& n) {
    if (n.name() != D::StartDrag) return;
    const auto* data = std::any_cast<std::shared_ptr<DragData>>(&n.body());
    if (!data || !*data) {
        platform::logInfo("drag: a StartDrag without a DragData was ignored");
        return;
    }
    start(*data);
}

void DragMediator::start(const std::shared_ptr<DragData>& data) {
    // A drag still running is abandoned: its copy goes, no drop is sent.
    stopListening();
    if (sprite_ && sprite_->parent()) sprite_->parent()->removeChild(*sprite_);
    if (bitmap_) bitmap_->dispose();
    bitmap_.reset();
    sprite_.reset();

    auto tips = GameLogic::LayerManager::tipsLayer();
    stage_ = GameLogic::LayerManager::stage();
    if (!tips || !stage_ || !data->target) {
        platform::logInfo("drag: no stage or nothing to drag; the drag was not started");
        data_.reset();
        return;
    }
    data_ = data;
    const platform::Point pointer{stage_->pointerX(), stage_->pointerY()};
    if (data->isCopy) {
        auto& target = *data->target;
        // Sizes are cut to whole pixels and raised to at least 1 below: a target of 40.7 by 0.5
        // gets a 40 by 1 bitmap.
        const int w = static_cast<int>(target.width()), h = static_cast<int>(target.height());
        bitmap_ = platform::BitmapData::create(std::max(w, 1), std::max(h, 1), true, 0);
        bitmap_->draw(target);
        auto picture = std::make_shared<platform::Bitmap>(bitmap_);
        // The picture is shifted back by the grabbed point so that the copy's origin lies under
        // the pointer: grabbed at (12, 5), it sits at (-12, -5), and follow only has to move the
        // origin.
        const platform::Point grab = target.globalToLocal(pointer);
        picture->setPosition(-grab.x, -grab.y);
        auto copy = std::make_shared<platform::Sprite>();
        copy->addChild(picture);
        copy->setMouseEnabled(false);
        copy->setMouseChildren(false);
        tips->addChild(copy);
        sprite_ = copy;
    } else {
        sprite_ = data->target;
        if (auto* io = dynamic_cast<platform::InteractiveObject*>(sprite_.get())) io->setMouseEnabled(false);
        if (auto* c = dynamic_cast<platform::DisplayObjectContainer*>(sprite_.get())) c->setMouseChildren(false);
    }
    data->target = sprite_;
    follow();
    platform::LifeGuard::Watch alive = alive_.watch();
    upId_ = stage_->addEventListener(platform::MouseEvent::MOUSE_UP, [this, alive](platform::Event&) {
        if (!alive.expired()) drop();
    });
    moveId_ = stage_->addEventListener(platform::MouseEvent::MOUSE_MOVE, [this, alive](platform::Event&) {
        if (!alive.expired()) follow();
    });
}

void DragMediator::follow() {
    if (!sprite_ || !stage_) return;
    auto* parent = sprite_->parent();
    const platform::Point pointer{stage_->pointerX(), stage_->pointerY()};
    const platform::Point at = parent ? parent->globalToLocal(pointer) : pointer;
    sprite_->setPosition(at.x, at.y);
}

void DragMediator::stopListening() {
    if (stage_) {
        if (upId_) stage_->removeEventListener(upId_);
        if (moveId_) stage_->removeEventListener(moveId_);
    }
    // Cleared ids let this run again without removing anything twice.
    upId_ = moveId_ = 0;
}

void DragMediator::drop() {
    // The last position is taken while the sprite still has its parent; after the removal, follow
    // would fall back to stage coordinates.
    follow();
    stopListening();
    if (sprite_ && sprite_->parent()) sprite_->parent()->removeChild(*sprite_);
    // Local copies keep the record and the bitmap alive through the send, since a receiver may
    // start another copy drag and replace the members.
    auto data = data_;
    auto bitmap = bitmap_;
    if (data && !data->dropSend.empty()) Module::SendNotification(data->dropSend, data);
    if (bitmap) bitmap->dispose();
    // If a receiver's new copy drag has put another bitmap in place, the members belong to that
    // drag and stay.
    if (bitmap_ == bitmap) {
        bitmap_.reset();
        sprite_.reset();
        data_.reset();
    }
}

}  // namespace dragModule
