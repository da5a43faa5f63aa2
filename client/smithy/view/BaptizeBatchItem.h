#pragma once
// BaptizeBatchItem: one property cell of the batch-refine popup over a sprite
// with the text "tTf" and an optional mark "maxMc" (shown at grade 4): the
// attribute's name and value in the colour of its grade. An empty update
// clears the text and the mark and keeps `data`.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/GameLogic/Item/property/PlusProperty.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace GameLogic {
class EquipItem;
}

namespace smithy {

class BaptizeBatchItem {
public:
    explicit BaptizeBatchItem(std::shared_ptr<platform::DisplayObjectContainer> art);

    void updateData(const GameLogic::PlusProperty* property, const GameLogic::EquipItem* equip);
    // The property last shown (none before the first).
    const std::optional<GameLogic::PlusProperty>& data() const { return data_; }
    bool selected() const { return selected_; }
    void setSelected(bool on) { selected_ = on; }
    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);
    bool maxShown() const;
    void release();

private:
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    std::shared_ptr<platform::DisplayObject> maxMc_;
    std::shared_ptr<platform::TextField> tf_;
    std::optional<GameLogic::PlusProperty> data_;
    bool selected_ = false;
    std::string text_;
    std::uint32_t color_ = 0;
};

}  // namespace smithy
