#pragma once
// Events of load items and load packages.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/events/Event.h"

namespace com {

class LoadItem;

class LoadEvent : public platform::Event {
public:
    static constexpr std::string_view SINGLE_COMPLETE = "singleComplete";
    static constexpr std::string_view COMPLETE = "complete";
    static constexpr std::string_view OPEN = "open";
    static constexpr std::string_view PROGRESS = "progress";
    static constexpr std::string_view ERROR = "error";
    static constexpr std::string_view BLOCK = "block";

    explicit LoadEvent(std::string_view type, std::shared_ptr<LoadItem> item = nullptr,
                       std::optional<std::string> error = std::nullopt)
        : platform::Event(std::string(type)), item_(std::move(item)), e_(std::move(error)) {}

    // The item the event is about; null for a package's own "complete" and "error".
    const std::shared_ptr<LoadItem>& item() const { return item_; }
    // The I/O error report of an item's final "error" after I/O errors.
    const std::optional<std::string>& e() const { return e_; }

    // With `releaseItem` and an item present, releases the item; then drops both.
    void release(bool releaseItem = false);

    std::unique_ptr<platform::Event> clone() const override {
        auto copy = std::make_unique<LoadEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }

private:
    std::shared_ptr<LoadItem> item_;
    std::optional<std::string> e_;
};

}  // namespace com
