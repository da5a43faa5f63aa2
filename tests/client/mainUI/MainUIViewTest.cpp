// The town view on the town's art: its tutorial steps and their windows, the
// intended quirks (the first scroll is not clamped, the top bar is placed
// once) and the tablet layout.
#include "tests/client/mainUI/TownFixture.h"

#include "client/GameLogic/ui/type/DeviceType.h"

namespace {

using towntest::TownFixture;
using utils::Module;

class MainUIViewTest : public TownFixture {};

guide::GuideStep step(const std::string& subSeq, const std::string& tips) {
    guide::GuideStep s;
    s.instanceName = "主城";
    s.subSeq = subSeq;
    s.tips = tips;
    return s;
}

TEST_F(MainUIViewTest, TutorialStepsMaskTheirTargetsWithTheirAdjustments) {
    openTown();
    auto& v = view();
    auto* layer = v.parent();
    struct Case {
        const char* subSeq;
        std::function<std::shared_ptr<platform::DisplayObject>()> target;
        double dx, dy, dw, dh;
    };
    const Case cases[] = {
        {"木叶之门", [&] { return v.mapUI()->building("deathforestMc"); }, 0, 0, 0, 0},
        {"忍者学院", [&] { return v.mapUI()->building("renzhewuMc"); }, -22, 80, 0, -80},
        {"技能", [&] { return v.bottomUI()->element("jinengBtn")->getChildByName("guidMc"); }, 0, 0, 0, 0},
        {"背包", [&] { return v.bottomUI()->element("beibaoBtn")->getChildByName("guidMc"); }, 0, 0, 0, 0},
        {"副本入口", [&] { return v.topUI()->guidMc(); }, 0, 0, 0, 0},
        {"任务按钮", [&] { return std::shared_ptr<platform::DisplayObject>(v.roleUI()->missionBtn()->skin); }, 0, 0, 0,
         0},
    };
    for (const Case& c : cases) {
        guide->windows.clear();
        v.guideProcess(step(c.subSeq, "tips"));
        ASSERT_EQ(guide->windows.size(), 1u) << c.subSeq;
        auto r = c.target()->getBounds(layer);
        EXPECT_GE(r.x, -1) << c.subSeq << ": a building is scrolled into view first";
        EXPECT_DOUBLE_EQ(guide->windows[0].x, r.x + c.dx) << c.subSeq;
        EXPECT_DOUBLE_EQ(guide->windows[0].y, r.y + c.dy) << c.subSeq;
        EXPECT_DOUBLE_EQ(guide->windows[0].width, r.width + c.dw) << c.subSeq;
        EXPECT_DOUBLE_EQ(guide->windows[0].height, r.height + c.dh) << c.subSeq;
    }
    // The story step: no window, no pointer effect, and the dialogue box.
    guide->windows.clear();
    guide->effects.clear();
    v.guideProcess(step("剧情", "欢迎来到木叶村"));
    EXPECT_EQ(guide->effects, (std::vector<int>{-1}));
    EXPECT_EQ(guide->dialogues, (std::vector<std::string>{"欢迎来到木叶村"}));
    // An unknown step shows nothing.
    guide->windows.clear();
    v.guideProcess(step("未知", ""));
    EXPECT_TRUE(guide->windows.empty());
}

TEST_F(MainUIViewTest, TheFirstScrollIsNotClampedAndTheTopBarIsPlacedOnce) {
    Module::stageWidth = 3000;  // a window wider than the map's left part
    openTown();
    auto map = view().mapUI();
    auto arena = map->building("jingjichangMc");
    EXPECT_DOUBLE_EQ(map->nearRect().x, static_cast<int>(arena->x() + 140 - 1500)) << "below 0: not clamped";
    EXPECT_LT(map->nearRect().x, 0);
    double topX = view().topUI()->ui()->x();
    EXPECT_DOUBLE_EQ(topX, 3000);
    Module::stageWidth = 1136;
    view().update();
    EXPECT_DOUBLE_EQ(view().topUI()->ui()->x(), topX) << "the top bar keeps its first place";
}

TEST_F(MainUIViewTest, OnATabletTheViewSitsLowerByHalfTheExtraHeight) {
    openTown();
    double phoneBarY = view().bottomUI()->ui()->y();
    Module::CloseModule("MainUIModule");
    client::Const::CUR_VERSION_TYPE = GameLogic::DeviceType::DEVICE_IOS_IPAD;
    Module::stageHeight = 852;  // 4:3, scale 1
    openTown();
    EXPECT_DOUBLE_EQ(view().y(), (852 - 640) / 2);
    EXPECT_DOUBLE_EQ(view().bottomUI()->ui()->y(), phoneBarY) << "the bottom bar keeps the design height";
    client::Const::CUR_VERSION_TYPE = GameLogic::DeviceType::DEVICE_ANDROID;
}

}  // namespace
