#pragma once
// Typed access to the symbols of a movie that the second downloader loaded.
// Every call that makes an instance makes a new one; nothing is cached.
#include <memory>
#include <string_view>

#include "client/com/load/SwfSymbolPicker.h"

namespace platform {
class Sprite;
}

namespace GameLogic {

class SwfLibPicker : public com::SwfSymbolPicker {
public:
    // The holder must be present.
    explicit SwfLibPicker(std::shared_ptr<com::SwfLoader> loader) : loader_(std::move(loader)) {}

    const std::shared_ptr<com::SwfLoader>& loader() const { return loader_; }
    // A plain container symbol only, not a timeline clip.
    std::shared_ptr<platform::Sprite> getSprite(std::string_view name) const;
    void destroy() { loader_.reset(); }

private:
    com::SwfLoader* symbolSource() const override { return loader_.get(); }

    std::shared_ptr<com::SwfLoader> loader_;
};

}  // namespace GameLogic
