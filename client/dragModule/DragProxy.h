#pragma once
// DragProxy: the drag module's proxy; it keeps no state. Screens that start
// a drag ("StartDrag") build its DragData from here.
#include "client/basic/BasicProxy.h"
#include "client/dragModule/vo/DragData.h"

namespace dragModule {

class DragProxy : public basic::BasicProxy {
public:
    DragProxy() : basic::BasicProxy("DragProxy") {}
};

}  // namespace dragModule
