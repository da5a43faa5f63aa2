/*
 * Watches for the logout notification while registered, so that clear runs before another role
 * uses the chat, and keeps the partners as a short queue ordered by first contact.
 */
#include "client/chat/ChatProxy.h"

#include <algorithm>

#include "client/NetManager/NetManagerMediator.h"
#include "platform/mvc/Facade.h"

namespace chat {

void ChatProxy::onRegister() {
    basic::BasicProxy::onRegister();
    facade().registerObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this,
                              [this](platform::Notification&) { clear(); });
}

void ChatProxy::onRemove() {
    if (hasFacade()) facade().removeObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this);
    basic::BasicProxy::onRemove();
}

void ChatProxy::addPersonToLastest(const utils::PersonVO& person) {
    // A known guid keeps both its place and its earlier record.
    if (std::any_of(latestChaters.begin(), latestChaters.end(),
                    [&](const utils::PersonVO& p) { return p.guid == person.guid; }))
        return;
    // With five listed, a sixth person pushes out the front one.
    if (latestChaters.size() >= LATEST_CHATER_NUM) latestChaters.erase(latestChaters.begin());
    latestChaters.push_back(person);
}

void ChatProxy::clear() {
    tabIndex = 0;
    saveStr.clear();
    latestChaters.clear();
    curLatestChaterName.clear();
}

}  // namespace chat
