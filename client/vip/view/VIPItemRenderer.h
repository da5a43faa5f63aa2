#pragma once
// VIPItemRenderer: one privilege row of the VIP screen, a "mc_VipAdvItem" of
// the module's art with the label "timeTf" and the text "txtTf".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace vip {

class VIPItemRenderer {
public:
    // The kind of the experience row (text 80599).
    static constexpr int EXP_KIND = -1;
    static constexpr int EXP_TEXT = 80599;
    static constexpr int KIND_TEXT = 80700;

    explicit VIPItemRenderer(std::shared_ptr<platform::DisplayObjectContainer> ui);

    // Kind -1: text 80599 with `number`. Kind k: text 80700 + k - 1 with the
    // value (seconds as hours for kinds 6 and 9) and `number`; a yes/no value
    // leaves the markers as they are.
    void updateData(int kind, std::int32_t value, bool isSwitch, const std::string& label, int number);

    // Writes the label and the text as they are.
    void setTexts(const std::string& label, const std::string& text);

    // The row's text, or nullopt where the text table has none (the row keeps the art's own text).
    static std::optional<std::string> rowText(int kind, std::int32_t value, bool isSwitch, int number);
    // A whole number of seconds as hours: 7200 -> "2", 5400 -> "1.5".
    static std::string hours(std::int32_t seconds);

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const { return ui_; }
    std::string label() const;
    std::string text() const;

private:
    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    std::shared_ptr<platform::TextField> timeTf_, txtTf_;
};

}  // namespace vip
