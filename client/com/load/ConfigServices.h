#pragma once
// The table readers that the configuration archive's arrival runs: a service
// of the run (platform/loop/Services.h) that the start-up provides. Without
// it (announced once in the log) the item preload calls back at once, the
// strengthening parser does nothing and the campaign preload calls back when
// given a document.
#include <functional>
#include <memory>
#include <string_view>

namespace platform {
class XmlDocument;
}

namespace com {

struct ConfigServices {
    static constexpr std::string_view SERVICE_NAME = "configuration tables";
    using Doc = std::shared_ptr<platform::XmlDocument>;

    std::function<void(std::function<void()> done)> preLoadItemXml;
    std::function<void(const Doc& qianghua)> parserQianghuaConfig;
    std::function<void(const Doc& mystical, std::function<void()> done)> preloadMystical;
};

}  // namespace com
