#pragma once
// The feature-guide scripts of "systemGuide.xml": the document's `instance`
// children in order, each with the guide name of its screen (`name`) and its
// `step` children in document order. A step's index in its instance is its
// step number in the messages.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/guide/GuideStep.h"

namespace platform {
class XmlDocument;
}

namespace FunctionControler {

// One step of a feature guide (sequence and record read as numbers; a missing
// number attribute reads as 0).
using FunctionGuidStepVO = guide::GuideStep;

struct FunctionGuidVO {
    std::int32_t ui = -1;  // the feature id, once the guide was first registered
    std::vector<guide::GuideStepPtr> steps;
};

using GuideScripts = std::map<std::string, std::shared_ptr<FunctionGuidVO>, std::less<>>;

// The scripts by guide name (a later instance with a name replaces an earlier
// one); none for a missing document.
GuideScripts readSystemGuide(const platform::XmlDocument* doc);

}  // namespace FunctionControler
