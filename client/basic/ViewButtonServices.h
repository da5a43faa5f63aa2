#pragma once
// How module views drive their close and question buttons: a service of the
// run (platform/loop/Services.h) that the start-up provides over the UI kit's
// buttons. Without it, or when it gives nothing, a view listens for the art
// child's own click instead.
#include <string_view>

#include "client/basic/BasicView.h"

namespace basic {

struct ViewButtonServices {
    static constexpr std::string_view SERVICE_NAME = "view buttons";

    BasicView::ButtonWrapper wrap;
};

}  // namespace basic
