// The trial land's replies (5259 to 5267) and its table (shilianzhidi.xml):
// the first byte picks the reader, the rest is its input.
#include <exception>
#include <string_view>

#include "client/TrialLand/TrialProxy.h"
#include "client/TrialLand/net/TrialMessages.h"
#include "platform/xml/Xml.h"
#include "tests/fuzz/FuzzSupport.h"

// Each run drives one reader over one input: five message types built from a little-endian body,
// or the XML parser followed by the table reader. An exception counts as a refusal, and the run
// still returns 0.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is nothing to pick by, and size - 1 would wrap around.
    if (size == 0) return 0;
    platform::ByteArray body(fuzz::bytes(data + 1, size - 1));
    body.setEndian(platform::Endian::Little);
    try {
        using namespace TrialLand;
        // Byte 7 gives 1, a TrialGuessResult; remainder 5 reaches the table.
        switch (data[0] % 6) {
        case 0: ReciveTrialPark{body}; break;
        case 1: TrialGuessResult{body}; break;
        case 2: UpdateDrgonHole{body}; break;
        case 3: TrialGuess{body}; break;
        case 4: ChangeGuessResult{body}; break;
        default: {
            auto doc =
                platform::XmlDocument::parse(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
            readTrialTable(doc.get());
            break;
        }
        }
    } catch (const std::exception&) {}
    return 0;
}
