#pragma once
// HelperItemRenderer: one entry row of the daily helper on a new
// "mc_helperItem" sprite: the name "nameTf", the state "incompTf" and the
// count "pgTf" (both only for a counted entry), and the button "btn", which is
// disabled once a counted entry is done for the day.
#include <functional>
#include <memory>
#include <string>

#include "client/GameLogic/protocols/helper/HelperCommonInfo.h"

namespace platform {
class Sprite;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace helper {

class HelperItemRenderer {
public:
    static constexpr int ROW_HEIGHT = 62;
    static constexpr int NAME_TEXT = 80500;
    static constexpr int NOT_DONE_TEXT = 80512;
    static constexpr int DONE_TEXT = 80513;

    using Click = std::function<void(const HelperCommonInfo&)>;
    HelperItemRenderer(std::shared_ptr<platform::Sprite> row, int index, Click onClick);
    ~HelperItemRenderer();
    HelperItemRenderer(const HelperItemRenderer&) = delete;
    HelperItemRenderer& operator=(const HelperItemRenderer&) = delete;

    void updateData(const HelperCommonInfo& entry);
    static std::string getName(int id);

    HelperCommonInfo data;
    int index = 0;
    const std::shared_ptr<platform::Sprite>& sprite() const { return row_; }
    const std::shared_ptr<zek::TouchButton>& button() const { return btn_; }
    std::shared_ptr<platform::TextField> field(const char* name) const;
    void destroy();

private:
    std::shared_ptr<platform::Sprite> row_;
    std::shared_ptr<zek::TouchButton> btn_;
    Click onClick_;
};

}  // namespace helper
