// The guides' inputs: the guide information (4454) and the guide update
// (4453) from the server, the tutorial's step table and the feature-guide
// scripts from the configuration archive. The first byte picks the reader
// (mod 4), the rest is the body or the document.
#include <exception>
#include <memory>
#include <string_view>

#include "client/FunctionControler/vo/FunctionGuidVO.h"
#include "client/GameLogic/protocols/guide/NoviceGuidProtocols.h"
#include "client/NoviceGuid/vo/StepTable.h"
#include "platform/xml/Xml.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const auto body = std::make_shared<platform::ByteArray>(fuzz::bytes(data + 1, size - 1));
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    try {
        switch (data[0] % 4) {
        case 0: {
            NoviceGuid::NoviceGuidInfoResponseProtocol info;
            info.clientData = body;
            info.getData();
            break;
        }
        case 1: {
            NoviceGuid::NoviceGuidUpdateResponseProtocol update;
            update.clientData = body;
            update.getData();
            break;
        }
        case 2: {
            const auto doc = platform::XmlDocument::parse(text);
            (void)NoviceGuid::readStepTable(doc.get());
            (void)NoviceGuid::readScreenSteps(doc.get(), "技能");
            break;
        }
        default: (void)FunctionControler::readSystemGuide(platform::XmlDocument::parse(text).get()); break;
        }
    } catch (const std::exception&) {}
    return 0;
}
