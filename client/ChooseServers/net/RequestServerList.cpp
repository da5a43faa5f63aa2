/*
 * Builds the server-list request by appending the four strings to the body in parameter order,
 * which is the order on the wire.
 */
#include "client/ChooseServers/net/RequestServerList.h"

#include "client/GameLogic/utils/mathext.h"

namespace ChooseServers {

RequestServerList::RequestServerList(const std::string& platform, const std::string& gameId, const std::string& version,
                                     const std::string& key)
    : BinRequest(COMMAND_ID) {
    for (const std::string* s : {&platform, &gameId, &version, &key}) GameLogic::mathext::writeStrToByteData(*s, body_);
}

}  // namespace ChooseServers
