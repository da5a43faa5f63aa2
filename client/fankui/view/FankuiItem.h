#pragma once
// FankuiItem: one history row on a new "fankuiItem" sprite with the texts
// "time" and "contentTxt" (the player's text, shown as plain text).
#include <memory>

#include "client/fankui/vo/SuggestData.h"

namespace platform {
class Sprite;
class TextField;
}  // namespace platform

namespace fankui {

class FankuiItem {
public:
    explicit FankuiItem(std::shared_ptr<platform::Sprite> row);

    void updateData(const SuggestData& entry);
    // The lines of "contentTxt" beyond the first.
    int getNumLine() const;
    // The height of "contentTxt" as the art draws it (one line) and of the whole row.
    double artTextHeight() const { return textHeight_; }
    double artRowHeight() const { return rowHeight_; }

    const std::shared_ptr<platform::Sprite>& sprite() const { return row_; }
    const std::shared_ptr<platform::TextField>& contentTxt() const { return content_; }
    const std::shared_ptr<platform::TextField>& time() const { return time_; }
    const SuggestData& entry() const { return entry_; }

private:
    std::shared_ptr<platform::Sprite> row_;
    std::shared_ptr<platform::TextField> time_, content_;
    double textHeight_ = 0, rowHeight_ = 0;
    SuggestData entry_;
};

}  // namespace fankui
