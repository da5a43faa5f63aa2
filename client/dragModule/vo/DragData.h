#pragma once
// DragData: what a screen hands the drag service with "StartDrag". From the
// start on, `target` is the dragged copy; at the drop the service sends the
// notification `dropSend` (none when empty) with this record as its body.
#include <any>
#include <memory>
#include <string>

namespace platform {
class DisplayObject;
}

namespace dragModule {

struct DragData {
    std::shared_ptr<platform::DisplayObject> target;
    bool isCopy = true;
    std::any data;
    std::string dropSend;
};

}  // namespace dragModule
