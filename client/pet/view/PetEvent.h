#pragma once
// PetEvent: the handbook labels' tap, carrying the species (Petvo) or the
// skill (PetSkillItem) of the label in `data`.
#include <any>
#include <string_view>

#include "platform/events/Event.h"

namespace pet {

class PetEvent : public platform::DataEvent<std::any> {
public:
    static constexpr std::string_view HANDBOOK_CLICK = "handbook_click";
    static constexpr std::string_view HANDBOOK_CLICK_SKILL = "handbook_click_skill";
    PetEvent(std::string_view type, std::any data, bool bubbles = false, bool cancelable = false)
        : platform::DataEvent<std::any>(type, std::move(data), bubbles, cancelable) {}
};

}  // namespace pet
