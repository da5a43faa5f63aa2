#include "client/Const.h"

#include "platform/core/Log.h"

namespace client {

void Const::writeTrace(const std::string& line) { platform::logInfo(line); }

}  // namespace client
