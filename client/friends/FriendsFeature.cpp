// The friends as a feature module of the run. Only its messages are built so
// far (net/): it claims no catalog row and registers no command, so the
// town's friends button still opens nothing.
#include "client/friends/FriendsFeature.h"

namespace friends {

const basic::FeatureModule& feature() {
    static const basic::FeatureModule module{"the friends", {}, {}, nullptr, {}};
    return module;
}

}  // namespace friends
