/*
 * Writes the report of a finished guide step: phase first, then step, each an int32.
 */
#include "client/FunctionControler/net/ReportSysGuidProtocol.h"

#include "platform/bytes/ByteArray.h"

namespace FunctionControler {

void ReportSysGuidProtocol::getData() {
    clientData = getEmpty();
    clientData->writeInt(phase);
    clientData->writeInt(step);
}

}  // namespace FunctionControler
