#pragma once
// DragMediator: drags a picture of a screen's object across the whole screen
// on the tips layer and reports the release. "StartDrag" (body
// std::shared_ptr<DragData>) starts a drag at the pointer, keeping the point
// where the object was grabbed under it; the release anywhere on the stage
// sends the DragData's `dropSend` with the DragData, whose `target` is then the
// copy (off the display, x and y at the drop point in the tips layer). The
// copy's picture is freed when the receiver returns. One drag at a time: a
// second start abandons the first without a drop.
#include <memory>
#include <string>
#include <vector>

#include "client/basic/BasicMediator.h"
#include "platform/core/LifeGuard.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class BitmapData;
class DisplayObject;
class Stage;
}  // namespace platform

namespace dragModule {

struct DragData;

class DragMediator : public basic::BasicMediator {
public:
    static constexpr std::string_view NAME = "DragMediator";

    explicit DragMediator(com::RecordPtr body = nullptr);
    ~DragMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& notification) override;
    void onRegister() override;
    void onRemove() override;

    bool dragging() const { return data_ != nullptr; }
    const std::shared_ptr<platform::DisplayObject>& dragged() const { return sprite_; }

private:
    void start(const std::shared_ptr<DragData>& data);
    void follow();
    void drop();
    void stopListening();

    std::shared_ptr<DragData> data_;
    std::shared_ptr<platform::DisplayObject> sprite_;
    std::shared_ptr<platform::BitmapData> bitmap_;
    platform::Stage* stage_ = nullptr;
    platform::ListenerId upId_ = 0;
    platform::ListenerId moveId_ = 0;
    platform::LifeGuard alive_;
};

}  // namespace dragModule
