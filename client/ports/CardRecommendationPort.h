#pragma once
// The item tips' card recommendation panel as the other parts of the run see
// it: the panel remembers the appearance it last drew and redraws only for
// another one. The item tips implement it over their panel
// (client/tip/CardRecommendation.h) and provide it for the run; the skill
// screen takes it to have the panel drawn anew after it closes.
#include <string_view>

#include "platform/loop/Ports.h"

namespace client {

class CardRecommendationPort {
public:
    static constexpr std::string_view PORT_NAME = "card recommendation";
    virtual ~CardRecommendationPort() = default;

    // Forgets the remembered appearance (0), so the next showing redraws.
    virtual void forgetAppearance() = 0;
};

}  // namespace client
