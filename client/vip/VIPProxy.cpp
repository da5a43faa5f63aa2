/*
 * Looks up privilege ids and labels in the parallel lists of VIPLevelVO, where the same index
 * means the same privilege. The constructor has the VIP table configured first.
 */
#include "client/vip/VIPProxy.h"

#include "client/shareDataModule/state/VipState.h"

namespace vip {

using shareDataModule::VIPLevelVO;

VIPProxy::VIPProxy() : basic::BasicProxy(std::string(NAME)) { shareDataModule::VipState::configVIPData(); }

int VIPProxy::getPropertyID(std::string_view fieldName) {
    const auto& names = VIPLevelVO::propertyNames.get();
    const auto& ids = VIPLevelVO::propertyId.get();
    // Bounded by the shorter list, so lists of unequal length are not overrun.
    for (std::size_t i = 0; i < names.size() && i < ids.size(); ++i)
        if (names[i] == fieldName) return ids[i];
    return -1;
}

std::string VIPProxy::getLabelByID(int sortId) {
    const auto& ids = VIPLevelVO::propertyId.get();
    const auto& labels = VIPLevelVO::propertyLabel.get();
    for (std::size_t i = 0; i < ids.size() && i < labels.size(); ++i)
        if (ids[i] == sortId) return labels[i];
    return {};
}

}  // namespace vip
