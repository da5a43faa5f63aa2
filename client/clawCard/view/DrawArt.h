#pragma once
// Small helpers of the hall's panels over their art: children looked up by
// name at each write (a clip's frame may bring its own children), the price
// and countdown texts of the text table.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class DisplayObjectContainer;
class MovieClip;
}  // namespace platform

namespace clawCard::art {

// The child clip `name` of `parent`, or null.
std::shared_ptr<platform::MovieClip> clip(const platform::DisplayObjectContainer* parent, std::string_view name);
// Stops the child clip on `frame` (nothing when there is none).
void frame(const platform::DisplayObjectContainer* parent, std::string_view name, int frame);
// The frame the child clip shows, 0 without one.
int frameOf(const platform::DisplayObjectContainer* parent, std::string_view name);
// Writes the child text (nothing when there is none).
void text(const platform::DisplayObjectContainer* parent, std::string_view name, const std::string& value);
// The child text's text, "" without one.
std::string textOf(const platform::DisplayObjectContainer* parent, std::string_view name);

// 83600: a price of `amount`; 83601: the countdown of `seconds` as hh:mm:ss
// (hours not wrapped); 83602: `count` free draws.
std::string price(std::int64_t amount);
std::string countdown(std::int64_t seconds);
std::string freeDraws(std::int64_t count);

}  // namespace clawCard::art
