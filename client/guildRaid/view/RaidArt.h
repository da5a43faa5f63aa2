#pragma once
// The look-ups the raid's screens make in their art, on the framework's art
// kit (client/GameLogic/ui/compent/ArtParts.h): a named child of a kind, a
// text or a visibility set where the art has the child, where a picture goes,
// and the buttons of one screen.
#include <functional>
#include <memory>
#include <string_view>

#include "client/GameLogic/ui/compent/ArtParts.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace guildRaid::art {

using GameLogic::art::box;
using GameLogic::art::Buttons;
using GameLogic::art::clip;
using GameLogic::art::field;

// A new copy of an art symbol of the module (nullptr when the art lacks it).
using Maker = std::function<std::shared_ptr<platform::DisplayObjectContainer>(std::string_view symbol)>;

inline void setText(const platform::DisplayObjectContainer* in, std::string_view name, std::string_view text) {
    GameLogic::art::setText(field(in, name), text);
}
inline void setHtml(const platform::DisplayObjectContainer* in, std::string_view name, std::string_view html) {
    GameLogic::art::setHtml(field(in, name), html);
}
inline void show(const platform::DisplayObjectContainer* in, std::string_view name, bool on) {
    if (in) GameLogic::art::show(in->getChildByName(std::string(name)), on);
}
// Where a picture goes: the container's "holder" child when it has one.
inline std::shared_ptr<platform::DisplayObjectContainer> holderOf(
    const std::shared_ptr<platform::DisplayObjectContainer>& c) {
    auto h = box(c.get(), "holder");
    return h ? h : c;
}

}  // namespace guildRaid::art
