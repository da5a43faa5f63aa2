/*
 * Finds a panel's child by name and reads or writes it, and builds price, countdown and free-draw
 * texts from the text table. A null parent or absent child is tolerated throughout, so callers can
 * feed the result of one lookup into the next without checking it.
 */
#include "client/clawCard/view/DrawArt.h"

#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/utils/CommonUtils.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace clawCard::art {

std::shared_ptr<platform::MovieClip> clip(const platform::DisplayObjectContainer* parent, std::string_view name) {
    return parent ? parent->getChild<platform::MovieClip>(name) : nullptr;
}

void frame(const platform::DisplayObjectContainer* parent, std::string_view name, int f) {
    if (auto c = clip(parent, name)) c->gotoAndStop(f);
}

// 0 lies below the frames the panels compare with (1 and 2), so an absent clip matches neither.
int frameOf(const platform::DisplayObjectContainer* parent, std::string_view name) {
    auto c = clip(parent, name);
    return c ? c->currentFrame() : 0;
}

void text(const platform::DisplayObjectContainer* parent, std::string_view name, const std::string& value) {
    if (auto tf = parent ? parent->getChild<platform::TextField>(name) : nullptr) tf->setText(value);
}

std::string textOf(const platform::DisplayObjectContainer* parent, std::string_view name) {
    auto tf = parent ? parent->getChild<platform::TextField>(name) : nullptr;
    return tf ? tf->text() : std::string();
}

std::string price(std::int64_t amount) { return utils::CommonUtils::GetUiTipsText(83600, std::to_string(amount)); }

// A negative rest counts as zero, so -3 reads the same as 0.
std::string countdown(std::int64_t seconds) {
    return utils::CommonUtils::GetUiTipsText(83601, GameLogic::TimeUtils::SecToHSC(seconds < 0 ? 0 : seconds));
}

std::string freeDraws(std::int64_t count) { return utils::CommonUtils::GetUiTipsText(83602, std::to_string(count)); }

}  // namespace clawCard::art
