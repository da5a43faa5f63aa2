#pragma once
// DragProxy: the drag module's proxy; it keeps no state.
#include "client/basic/BasicProxy.h"

namespace dragModule {

class DragProxy : public basic::BasicProxy {
public:
    DragProxy() : basic::BasicProxy("DragProxy") {}
};

}  // namespace dragModule
