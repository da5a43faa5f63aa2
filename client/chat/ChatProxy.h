#pragma once
// ChatProxy: what the chat keeps while its window is closed: the tab shown
// last, the unsent input text and the latest private partners. A logout
// forgets all of it (the next role starts with none).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/basic/BasicProxy.h"
#include "client/utils/records/SharedRecords.h"

namespace chat {

class ChatProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view NAME = "ChatProxy";
    static constexpr std::string_view CHANGE_CHANEL = "ChatProxy_changeChanel";
    static constexpr std::size_t LATEST_CHATER_NUM = 5;

    ChatProxy() : basic::BasicProxy(std::string(NAME)) {}

    void onRegister() override;
    void onRemove() override;

    // Appends the person unless one of its guid is listed; drops the oldest
    // beyond LATEST_CHATER_NUM.
    void addPersonToLastest(const utils::PersonVO& person);
    void clear();

    int tabIndex = 0;
    std::string saveStr;
    std::vector<utils::PersonVO> latestChaters;
    std::string curLatestChaterName;
};

}  // namespace chat
