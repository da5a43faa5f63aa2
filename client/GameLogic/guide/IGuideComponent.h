#pragma once
// A screen that hosts guide steps. It registers under its guide name with the
// run's GuideManager (the tutorial) or announces itself to the feature guides;
// the runner hands it each of its steps.
#include <string>

#include "client/GameLogic/guide/GuideStep.h"

namespace guide {

class IGuideComponent {
public:
    virtual ~IGuideComponent() = default;
    // Shows the step: points at the control that `data.subSeq` names, or shows
    // the dialogue. A label the screen does not know shows nothing.
    virtual void guideProcess(const GuideStep& data) = 0;
    // The step this screen showed is finished (the runner removes the mask).
    virtual void guideClear() = 0;
    virtual const std::string& instanceName() const = 0;
    virtual void setInstanceName(std::string name) = 0;
};

}  // namespace guide
