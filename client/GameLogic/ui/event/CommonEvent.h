#pragma once
// An event with a type name and a parameter object (read-only after construction).
#include "client/com/utils/Record.h"
#include "platform/events/Event.h"

namespace GameLogic {

class CommonEvent : public platform::Event {
public:
    CommonEvent(std::string type, com::RecordPtr param, bool bubbles = false)
        : platform::Event(std::move(type), bubbles), param_(std::move(param)) {}
    const com::RecordPtr& param() const { return param_; }
    std::unique_ptr<platform::Event> clone() const override {
        auto copy = std::make_unique<CommonEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }

private:
    com::RecordPtr param_;
};

}  // namespace GameLogic
