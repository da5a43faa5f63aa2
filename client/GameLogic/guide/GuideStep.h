#pragma once
// One step of a guide script, as the screen that shows it receives it: the
// tutorial's rows (every attribute of the row as text in `fields`, the five
// named fields read from them) and the feature guides' steps alike.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace guide {

struct GuideStep {
    std::int32_t sequence = 0;  // the step's number in its script
    std::string instanceName;   // guide name of the screen that shows it
    std::string subSeq;         // the label of what that screen shows
    std::string tips;           // HTML: the dialogue text or the pointer's caption
    std::int32_t record = 0;    // 1: finishing the step is reported to the server
    // The tutorial row's attributes as text (empty for feature-guide steps).
    std::map<std::string, std::string, std::less<>> fields;
};

using GuideStepPtr = std::shared_ptr<const GuideStep>;

}  // namespace guide
