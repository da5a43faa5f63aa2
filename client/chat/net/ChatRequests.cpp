/*
 * Each constructor fills a fresh body from getEmpty(), and the order of its writes is the field
 * order on the wire.
 */
#include "client/chat/net/ChatRequests.h"

namespace chat {

RequestChat::RequestChat(std::int32_t channel, std::string_view to, std::string_view message)
    : ClientProtocol(COMMAND_ID) {
    clientData = getEmpty();
    clientData->writeInt(channel);
    clientData->writeString(to);
    clientData->writeString(message);
}

GMCommandReq::GMCommandReq(std::string_view command) : ClientProtocol(COMMAND_ID) {
    clientData = getEmpty();
    clientData->writeString(command);
}

}  // namespace chat
