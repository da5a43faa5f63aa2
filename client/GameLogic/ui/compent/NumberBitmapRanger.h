#pragma once
// NumberBitmapRanger: a whole number shown with drawn digits. The art gives a
// container of digit clips named prefix + 0, prefix + 1, ... (ten frames each:
// frame d + 1 shows digit d). A number longer than the slots keeps its leading
// digits; a minus sign leaves its slot empty.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Geometry.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform

namespace GameLogic {

class NumberBitmapRanger {
public:
    explicit NumberBitmapRanger(std::shared_ptr<platform::DisplayObjectContainer> container,
                                std::string prefix = "rankT_");

    void alignRight();
    void rightAlign();
    int number() const { return number_; }
    void setNumber(int v);
    bool visible() const;
    void setVisible(bool v);
    void reset();
    void destroy();

    int slotCount() const { return static_cast<int>(slots_.size()); }
    const std::vector<std::shared_ptr<platform::MovieClip>>& shown() const { return shown_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& container() const { return container_; }

private:
    struct Slot {
        std::shared_ptr<platform::MovieClip> clip;
        platform::Point at;
    };
    std::shared_ptr<platform::DisplayObjectContainer> container_;
    std::string prefix_;
    std::vector<Slot> slots_;
    std::vector<std::shared_ptr<platform::MovieClip>> shown_;
    platform::Point start_;
    int number_ = 0;
};

}  // namespace GameLogic
