/*
 * Fills one row of the privilege list with a label and a text. updateData asks rowText for the
 * wording, which depends on the kind, while setTexts bypasses that lookup. Text fields absent from
 * the art are skipped.
 */
#include "client/vip/view/VIPItemRenderer.h"

#include <charconv>

#include "client/utils/CommonUtils.h"
#include "client/utils/MessageBoxCfg.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace vip {

namespace {

// The shortest decimal form of a number (as a script's number prints).
std::string decimal(double v) {
    char buffer[32];
    // The shortest form of a double fits in 32 characters, so the result code is not checked.
    const auto out = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, out.ptr);
}

}  // namespace

VIPItemRenderer::VIPItemRenderer(std::shared_ptr<platform::DisplayObjectContainer> ui) : ui_(std::move(ui)) {
    if (!ui_) return;
    timeTf_ = ui_->getChild<platform::TextField>("timeTf");
    txtTf_ = ui_->getChild<platform::TextField>("txtTf");
    ui_->setMouseChildren(false);
}

std::string VIPItemRenderer::hours(std::int32_t seconds) {
    // Whole hours go through integers because the shortest double form may turn 100000 into 1e+05.
    // 4500 seconds takes the other path and gives 1.25.
    if (seconds % 3600 == 0) return std::to_string(seconds / 3600);
    return decimal(seconds / 3600.0);
}

std::optional<std::string> VIPItemRenderer::rowText(int kind, std::int32_t value, bool isSwitch, int number) {
    if (kind == EXP_KIND) return utils::CommonUtils::GetUiTipsText(EXP_TEXT, number);
    // Kind 6 reads text 80705. The experience kind must be handled above, since -1 would land on
    // 80698.
    const auto row = utils::CommonUtils::GetUiTips(KIND_TEXT + kind - 1);
    if (!row) return std::nullopt;
    if (isSwitch) return row->notice;
    const std::string first = kind == 6 || kind == 9 ? hours(value) : std::to_string(value);
    return utils::CommonUtils::fillMarkers(row->notice, {first, std::to_string(number)});
}

void VIPItemRenderer::updateData(int kind, std::int32_t value, bool isSwitch, const std::string& label, int number) {
    if (timeTf_) timeTf_->setText(label);
    const auto text = rowText(kind, value, isSwitch, number);
    if (txtTf_ && text) txtTf_->setText(*text);
    // The experience row comes with an empty label, so its text moves to the label's position.
    if (kind == EXP_KIND && txtTf_ && timeTf_) txtTf_->setX(timeTf_->x());
}

void VIPItemRenderer::setTexts(const std::string& label, const std::string& text) {
    if (timeTf_) timeTf_->setText(label);
    if (txtTf_) txtTf_->setText(text);
}

std::string VIPItemRenderer::label() const { return timeTf_ ? timeTf_->text() : std::string(); }
std::string VIPItemRenderer::text() const { return txtTf_ ? txtTf_->text() : std::string(); }

}  // namespace vip
