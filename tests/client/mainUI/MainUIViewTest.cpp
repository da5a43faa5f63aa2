// The town view on the town's art: its tutorial steps and their windows, the
// intended quirks (the first scroll is not clamped, the top bar is placed
// once), the tablet layout, and the bars as a player sees them.
#include "tests/client/mainUI/TownFixture.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/type/DeviceType.h"
#include "client/ports/CardRevealPort.h"
#include "client/tip/view/TipsSingleCardPanel.h"
#include "platform/display/Shape.h"
#include "platform/loop/Ports.h"
#include "platform/render/StageRenderer.h"

namespace {

using towntest::TownFixture;
using utils::Module;

// The tips' card reveal, recording each fighter shown.
struct RecordingReveal : client::CardRevealPort {
    std::vector<std::shared_ptr<GameLogic::Fighter>>* shown = nullptr;
    std::function<void()> show(const std::shared_ptr<GameLogic::Fighter>& f,
                               platform::DisplayObjectContainer& layer) override {
        shown->push_back(f);
        return tip::revealCard(platform::SymbolTable::current(), f, layer);
    }
};

class MainUIViewTest : public TownFixture {
protected:
    RecordingReveal reveal;
    // The card step over the tips' own card panel (its art from the tip art),
    // with the fighter of the first team slot in the shared player.
    void cardStepSetUp() {
        platform::SymbolTable::current().load(
            towntest::readFile(std::filesystem::path(VELMORA_RESOURCE_DIR) / "ui/dialog/tip/tip.vmv"),
            "resource/ui/dialog/tip/tip");
        reveal.shown = &shown;
        platform::Ports::current().provide<client::CardRevealPort>(reveal);
        auto card = std::make_shared<GameLogic::FighterCard>();
        card->fighter = std::make_shared<GameLogic::Fighter>();
        card->fighter->id = 1001;
        card->fighter->appr = 300;
        card->fighter->quality = 3;
        card->fighter->starlv = 4;
        auto slot = std::make_shared<GameLogic::ReelInfo>(0);
        slot->cardItem = card;
        auto p = std::make_shared<GameLogic::Player>();
        p->reelInfoVec = std::make_shared<std::vector<std::shared_ptr<GameLogic::ReelInfo>>>();
        p->reelInfoVec->push_back(slot);
        store().player = p;
        fighter = card->fighter;
    }
    std::vector<std::shared_ptr<GameLogic::Fighter>> shown;
    std::shared_ptr<GameLogic::Fighter> fighter;
};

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
        v.guideProcess(c.subSeq, "tips");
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
    guide->pointers.clear();
    v.guideProcess("剧情", "欢迎来到松风村");
    EXPECT_EQ(guide->pointers, (std::vector<int>{-1}));
    EXPECT_EQ(guide->dialogues, (std::vector<std::string>{"欢迎来到松风村"}));
    // An unknown step shows nothing.
    guide->windows.clear();
    v.guideProcess("未知", "");
    EXPECT_TRUE(guide->windows.empty());
}

TEST_F(MainUIViewTest, TheFirstScrollIsNotClampedAndTheTopBarIsPlacedOnce) {
    Module::setStageWidth(3000);  // a window wider than the map's left part
    openTown();
    auto map = view().mapUI();
    auto arena = map->building("jingjichangMc");
    EXPECT_DOUBLE_EQ(map->nearRect().x, static_cast<int>(arena->x() + 140 - 1500)) << "below 0: not clamped";
    EXPECT_LT(map->nearRect().x, 0);
    double topX = view().topUI()->ui()->x();
    EXPECT_DOUBLE_EQ(topX, 3000);
    Module::setStageWidth(1136);
    view().update();
    EXPECT_DOUBLE_EQ(view().topUI()->ui()->x(), topX) << "the top bar keeps its first place";
}

TEST_F(MainUIViewTest, OnATabletTheViewSitsLowerByHalfTheExtraHeight) {
    openTown();
    double phoneBarY = view().bottomUI()->ui()->y();
    Module::CloseModule("MainUIModule");
    client::Const::CUR_VERSION_TYPE = GameLogic::DeviceType::DEVICE_IOS_IPAD;
    Module::setStageHeight(852);  // 4:3, scale 1
    openTown();
    EXPECT_DOUBLE_EQ(view().y(), (852 - 640) / 2);
    EXPECT_DOUBLE_EQ(view().bottomUI()->ui()->y(), phoneBarY) << "the bottom bar keeps the design height";
}

// Drawn, the role bar is opaque (the town never shows through it), each
// currency's icon sits inside its box, and no guide box is outlined round the
// head frame or the campaign emblem.
TEST_F(MainUIViewTest, TheBarsAreOpaqueTheirIconsInTheirBoxesAndNoGuideBoxIsOutlined) {
    openTown();
    frames(5);
    platform::StageRenderer renderer(*stage);
    renderer.render();
    auto at = [&](const platform::Point& p) { return renderer.pixel(static_cast<int>(p.x), static_cast<int>(p.y)); };
    auto role = view().roleUI()->ui();
    auto inRole = [&](double x, double y) { return role->localToGlobal({x, y}); };
    // Two points of the bar's body, one over the sky and one over the hills.
    const std::uint32_t body = 0xFF1A2236;
    EXPECT_EQ(at(inRole(96, 50)), body) << "between the head frame and the name";
    EXPECT_EQ(at(inRole(286, 90)), body) << "beside the skill button";

    auto center = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(role->getChildByName("center_mc"));
    ASSERT_TRUE(center);
    for (const char* name : {"coin_mc", "gold_mc", "eng_mc"}) {
        auto box = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(center->getChildByName(name));
        ASSERT_TRUE(box) << name;
        auto bg = box->getChildByName("bg");
        ASSERT_TRUE(bg) << name;
        const platform::Rectangle r = bg->getBounds(stage.get());
        // The box is 150 x 32 with its rim; its icon is drawn within it, at its left end.
        EXPECT_LE(r.width, 152) << name << ": the icon reaches out of its box";
        EXPECT_LE(r.height, 34) << name << ": the icon reaches out of its box";
        const std::uint32_t pill = at(box->localToGlobal({112, 6}));
        EXPECT_EQ(pill, 0xFF1A1E2Cu) << name << ": the box is opaque";
        EXPECT_NE(at(box->localToGlobal({16, 8})), pill) << name << ": no icon at the box's left end";
    }

    // The guide boxes round the head frame and the emblem draw nothing.
    auto top = view().topUI()->ui();
    for (const auto& [what, box] : {std::pair{"head", role->getChildByName("guidMc")},
                                    std::pair{"emblem", std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                                                            top->getChildByName("qRaidBtn"))
                                                            ->getChildByName("guidMc")}}) {
        ASSERT_TRUE(box) << what;
        const platform::Rectangle g = box->getBounds(stage.get());
        auto out = [&](double x, double y) { return at({x, y}); };
        // Just inside the box's right edge, and just outside it: the same picture.
        EXPECT_EQ(out(g.right() - 1, g.y + g.height / 4), out(g.right() + 2, g.y + g.height / 4))
            << what << ": an outline on the box's right edge";
    }
}

// A first-recharge state that arrived before the town was built holds in the
// town: claimed (2), the entry is gone; otherwise it is shown.
TEST_F(MainUIViewTest, ATownBuiltAfterTheFirstRechargeStateShowsIt) {
    for (const auto& [state, expected] : {std::pair{2, false}, std::pair{0, true}}) {
        store().firstRechargeState = state;
        openTown();
        auto center = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            view().roleUI()->ui()->getChildByName("center_mc"));
        ASSERT_TRUE(center);
        auto entry = center->getChildByName("shouchongMc");
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->visible(), expected) << "state " << state;
        Module::CloseModule("MainUIModule");
        frames(2);
    }
}

TEST_F(MainUIViewTest, TheCardStepRevealsTheFirstSlotsFighterAndOneTapMovesTheTutorialOnOnce) {
    cardStepSetUp();
    openTown();
    auto guideLayer = GameLogic::LayerManager::guideLayer();
    const int before = guideLayer->numChildren();
    view().guideProcess("托文卡", "");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], fighter) << "the fighter of the first team slot";
    EXPECT_TRUE(guide->windows.empty()) << "no screen mask";
    ASSERT_TRUE(view().showsCard());
    auto card = guideLayer->getChildByName("SingleCardMc2");
    ASSERT_TRUE(card) << "the card panel lies on the guide layer";
    EXPECT_EQ(guideLayer->numChildren(), before + 3) << "the card over its white layer and dark backdrop";
    // Early in the reveal: scaled up from 0.5 and fading in.
    frames(4);
    EXPECT_GT(card->scaleX(), 0.5);
    EXPECT_LT(card->scaleX(), 1.0);
    frames(30);
    EXPECT_DOUBLE_EQ(card->scaleX(), 1.0);
    EXPECT_DOUBLE_EQ(card->alpha(), 1.0);
    EXPECT_EQ(guideLayer->numChildren(), before + 2) << "the white flash is gone, the dark backdrop stays";
    platform::StageRenderer renderer(*stage);
    renderer.render();
    renderer.writePng(VELMORA_TOWN_CARD_SCREENSHOT);
    EXPECT_NE(renderer.pixel(20, 20), renderer.pixel(568, 320)) << "the card over the darkened town";

    // One tap anywhere on the guide layer takes the card away and moves on once.
    tap(20, 20);
    EXPECT_EQ(guide->steps, 1);
    EXPECT_FALSE(view().showsCard());
    EXPECT_EQ(guideLayer->numChildren(), before);
    EXPECT_FALSE(card->parent());
    platform::MouseEvent again{std::string(platform::MouseEvent::CLICK)};
    guideLayer->dispatchEvent(again);
    EXPECT_EQ(guide->steps, 1) << "a second tap on the guide layer does nothing";
}

TEST_F(MainUIViewTest, ADoubleTapOrClosingTheTownEndsTheCardStepOnce) {
    cardStepSetUp();
    openTown();
    auto guideLayer = GameLogic::LayerManager::guideLayer();
    const int before = guideLayer->numChildren();
    // Two taps in one go, before the reveal has finished.
    view().guideProcess("托文卡", "");
    frames(2);
    auto backdrop = guideLayer->getChildAt(before);
    for (int i = 0; i < 2; ++i) {
        platform::MouseEvent click(std::string(platform::MouseEvent::CLICK), true);
        backdrop->dispatchEvent(click);
        platform::MouseEvent onLayer{std::string(platform::MouseEvent::CLICK)};
        guideLayer->dispatchEvent(onLayer);
    }
    frames(30);
    EXPECT_EQ(guide->steps, 1);
    EXPECT_EQ(guideLayer->numChildren(), before);

    // Closing the town while the card is up cancels its reveal and takes it away.
    view().guideProcess("托文卡", "");
    auto card = guideLayer->getChildByName("SingleCardMc2");
    ASSERT_TRUE(card);
    frames(2);
    const double scale = card->scaleX();
    Module::CloseModule("MainUIModule");
    loop.advance(0);
    EXPECT_EQ(guideLayer->numChildren(), before);
    frames(30);
    EXPECT_DOUBLE_EQ(card->scaleX(), scale) << "the reveal stopped";
    platform::MouseEvent late{std::string(platform::MouseEvent::CLICK)};
    guideLayer->dispatchEvent(late);
    EXPECT_EQ(guide->steps, 1) << "the guide layer no longer listens";
}

TEST_F(MainUIViewTest, TheCardStepWaitsWithoutAFighterOrCardArt) {
    openTown();
    auto guideLayer = GameLogic::LayerManager::guideLayer();
    const int before = guideLayer->numChildren();
    // No fighter in the first team slot and no card service: nothing shows.
    view().guideProcess("托文卡", "");
    EXPECT_FALSE(view().showsCard());
    EXPECT_EQ(guideLayer->numChildren(), before);
    platform::MouseEvent click{std::string(platform::MouseEvent::CLICK)};
    guideLayer->dispatchEvent(click);
    EXPECT_EQ(guide->steps, 0);
}

}  // namespace
