#pragma once
// VIPProxy: the VIP screen's state kept while the run lasts (the proxy stays
// registered after the screen closes): the level shown last (`curPage`, -1
// until a level was shown), and the privileges' sort ids and labels of the
// VIP table.
#include <string>
#include <string_view>

#include "client/basic/BasicProxy.h"

namespace vip {

class VIPProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "VIPProxy";
    static constexpr int _vipMaxLevel = 13;

    // Asks for the VIP table once, which parses vip.xml if that has not happened yet.
    VIPProxy();

    int curPage = -1;

    // The sort id of the privilege of that field name, or -1.
    static int getPropertyID(std::string_view fieldName);
    // The label of the first privilege with that sort id, or "".
    static std::string getLabelByID(int sortId);
};

}  // namespace vip
