#pragma once
// Small helpers of the guide kit over the main movie's art.
#include <memory>
#include <string_view>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class SymbolTable;
}  // namespace platform

namespace guide {

// An instance of the symbol of `art` (the run's symbol table), or nullptr
// (logged once per symbol) when its loaded movies do not hold it.
std::shared_ptr<platform::DisplayObject> makeArt(platform::SymbolTable& art, std::string_view symbol);
// The object and everything inside it stop taking touches.
void ignoreMouse(platform::DisplayObject& object);
// Removes the object from its parent, if it has one.
void detach(const std::shared_ptr<platform::DisplayObject>& object);
// Puts the object on top of the parent's children.
void putOnTop(platform::DisplayObjectContainer& parent, const std::shared_ptr<platform::DisplayObject>& object);
// A child by instance name, or nullptr.
std::shared_ptr<platform::DisplayObject> childNamed(const std::shared_ptr<platform::DisplayObject>& parent,
                                                    std::string_view name);

}  // namespace guide
