// Debug overlays: log lines, the socket log, the tap gesture, the meter.
#include <gtest/gtest.h>

#include "../../../zek/components/UiFixture.h"
#include "client/GameLogic/net/SocketEvent.h"
#include "client/GameLogic/utils/debug/DebugUi.h"
#include "platform/display/BitmapData.h"
#include "platform/text/TextField.h"

namespace GameLogic {
namespace {

class DebugUiTest : public uitest::UiFixture {
protected:
    std::shared_ptr<platform::Sprite> layer = box(0, 0, 1, 1);
    void SetUp() override { stage->addChild(layer); }
    static std::string lastLine(const DebugUi& ui) {
        std::string t = ui.debugInfoTf()->text();
        if (!t.empty() && (t.back() == '\n' || t.back() == '\r')) t.pop_back();
        const auto at = t.find_last_of("\n\r");
        return at == std::string::npos ? t : t.substr(at + 1);
    }
};

TEST_F(DebugUiTest, LinesStampsAndColours) {
    NormalDebugger panel(DebugUi::DEBUG_UI_NOTE, layer, stage.get());
    EXPECT_EQ(lastLine(panel), "调试信息面板类型：DebugUi_uiNote");
    EXPECT_EQ(panel.bgSp()->parent(), nullptr);  // starts hidden
    panel.appendText("plain", 0, false);
    EXPECT_EQ(lastLine(panel), "plain");
    loop.advance(1500);
    panel.appendText("stamped");
    EXPECT_EQ(lastLine(panel), "stamped  [1.500]");
    panel.appendText("a\nb", 0xFF0000, false);
    const int bAt = static_cast<int>(panel.debugInfoTf()->length()) - 2;  // "b", then the break
    EXPECT_EQ(panel.debugInfoTf()->getTextFormat(bAt, bAt + 1).color, 0xFF0000u);
    EXPECT_EQ(panel.debugInfoTf()->getTextFormat(bAt - 2, bAt - 1).color, DebugUi::DEFAULT_COLOR);
    panel.toggleScroll();
    EXPECT_FALSE(panel.autoScroll());
    EXPECT_EQ(panel.scrollToggle()->text(), "手动卷屏");
}

TEST_F(DebugUiTest, TwoTapsTwoToFiveSecondsApartToggle) {
    NormalDebugger panel(DebugUi::DEBUG_UI_NOTE, layer, stage.get());
    auto tap = [&] {
        stage->pointerDown(500, 500);
        stage->pointerUp(500, 500);
    };
    tap();
    loop.advance(1500);
    tap();
    EXPECT_EQ(panel.bgSp()->parent(), nullptr);
    loop.advance(3000);
    tap();
    EXPECT_EQ(panel.bgSp()->parent(), layer.get());
}

TEST_F(DebugUiTest, SocketLogLinesAndLongPress) {
    platform::EventDispatcher socket;
    SocketDebugger panel(DebugUi::DEBUG_NET_NOTE, layer, stage.get(), &socket);
    SocketDebugEvent received(std::string(SocketDebugEvent::DATA), 4352, 20);
    socket.dispatchEvent(received);
    EXPECT_EQ(lastLine(panel).substr(0, lastLine(panel).find("  [")), "[Receive]:\t协议号：1100\t数据长度：20");
    stage->pointerDown(500, 500);
    loop.advance(10001);
    stage->pointerUp(500, 500);
    EXPECT_EQ(panel.bgSp()->parent(), layer.get());
    panel.destroy();
    socket.dispatchEvent(received);  // no longer heard
}

TEST_F(DebugUiTest, MeterSamplesMemoryIntoTheGraph) {
    SystemStatsViewer meter(*layer);
    frames(1);
    EXPECT_NE(meter.text()->text().find("MEM:"), std::string::npos);
    meter.sample(static_cast<std::uint64_t>(400.0 / 9.54e-7), 2000);
    // 35 * 400 / 800 = 17.5, cut to 17: row 18.
    EXPECT_EQ(meter.graph()->getPixel32(SystemStatsViewer::WIDTH - 1, 18), 0xFFFF00FFu);  // peak = memory
    meter.sample(static_cast<std::uint64_t>(100.0 / 9.54e-7), 3000);
    EXPECT_EQ(meter.graph()->getPixel32(SystemStatsViewer::WIDTH - 1, 31), 0xFF00FFFFu);
    EXPECT_EQ(meter.graph()->getPixel32(SystemStatsViewer::WIDTH - 2, 18), 0xFFFF00FFu);  // scrolled left
}

}  // namespace
}  // namespace GameLogic
