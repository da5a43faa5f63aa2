// The card catalogue over a small fighter table: cards made from the table
// (rows without a card item left out), pages pairing the star levels, tabs by
// fighter type, slot placement and reuse, taps that ask for the tip and taps
// that end a drag. Screenshot: <build>/screenshots/directory.png.
#include <gtest/gtest.h>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/directory/DirectoryCommand.h"
#include "client/directory/DirectoryMediator.h"
#include "client/directory/DirectoryView.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"

namespace {

using directory::DirectoryView;
using testing_tables::row;
using utils::Module;

struct Row {
    int id;
    int type;
    int star;
    bool hasItem;
};

// Seven 6-star fighters, thirteen 5-star ones (more than the right area shows
// at once), a few of each lower level, a fighter without card item and
// fighters of star levels 0 and 7.
const std::vector<Row> kRows = {
    {101, 1, 6, true}, {102, 2, 6, true}, {103, 1, 6, true}, {104, 2, 6, true},  {105, 1, 6, true}, {106, 3, 6, true},
    {107, 1, 6, true}, {201, 2, 5, true}, {202, 1, 5, true}, {203, 3, 5, true},  {204, 3, 5, true}, {205, 3, 5, true},
    {206, 3, 5, true}, {207, 3, 5, true}, {208, 3, 5, true}, {209, 3, 5, true},  {210, 3, 5, true}, {211, 3, 5, true},
    {212, 3, 5, true}, {213, 3, 5, true}, {301, 2, 4, true}, {302, 1, 4, true},  {303, 2, 4, true}, {401, 2, 3, true},
    {402, 3, 3, true}, {501, 1, 2, true}, {601, 2, 1, true}, {701, 2, 4, false}, {801, 2, 0, true}, {802, 1, 7, true}};

int fighterOf(const std::shared_ptr<GameLogic::Item>& item) {
    auto card = std::dynamic_pointer_cast<GameLogic::FighterCard>(item);
    return card && card->fighter ? card->fighter->id : -1;
}
std::vector<int> ids(const std::vector<std::shared_ptr<GameLogic::Item>>& items) {
    std::vector<int> out;
    for (const auto& i : items) out.push_back(fighterOf(i));
    return out;
}

class DirectoryTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    std::vector<com::RecordPtr> tips;
    int tipKey = 0;

    void SetUp() override {
        TownFixture::SetUp();
        std::string fighters, items;
        for (const Row& r : kRows) {
            fighters += row("武将", {{"编号", std::to_string(r.id)},
                                     {"名字", "忍者" + std::to_string(r.id)},
                                     {"品质", std::to_string(r.star)},
                                     {"类型", std::to_string(r.type)},
                                     {"武将卡", std::to_string(9000 + r.id)}});
            if (r.hasItem)
                items += row("i", {{"编号", std::to_string(9000 + r.id)},
                                   {"道具类型", "16"},
                                   {"武将编号", std::to_string(r.id)},
                                   {"道具名", "卡" + std::to_string(r.id)}});
        }
        tables.set("fightconfig.xml", fighters);
        tables.set("item.xml", items);
        utils::ConfigResManager::instance().preLoadItemXml(nullptr);
        runtime::ModuleCommandTable::setFactory("DirectoryCommand", [] {
            return std::unique_ptr<platform::Command>(std::make_unique<directory::DirectoryCommand>());
        });
        facade->registerObserver("const_click_baggrid", &tipKey, [this](platform::Notification& n) {
            if (const auto* r = std::any_cast<com::RecordPtr>(&n.body())) tips.push_back(*r);
        });
    }
    void TearDown() override {
        facade->removeObserver("const_click_baggrid", &tipKey);
        if (Module::GetMediator("DirectoryModule")) Module::CloseModule("DirectoryModule");
        runtime::ModuleCommandTable::setFactory("DirectoryCommand", {});
        com::LoadCache::releaseCache("DirectoryModule");
        TownFixture::TearDown();
    }
    std::shared_ptr<DirectoryView> open() {
        Module::OpenModule("DirectoryModule");
        for (int i = 0; i < 4; ++i) loop.advance(0);
        auto m = std::dynamic_pointer_cast<directory::DirectoryMediator>(Module::GetMediator("DirectoryModule"));
        return m ? m->directoryView() : nullptr;
    }
    int badgeFrame(DirectoryView& v, const char* holder) {
        auto h = v.ui()->getChild<platform::DisplayObjectContainer>(holder);
        auto clip = h ? h->getChild<platform::MovieClip>("type") : nullptr;
        EXPECT_TRUE(clip && clip->visible()) << holder;
        return clip ? clip->currentFrame() : -1;
    }
    void nextPage(DirectoryView& v) { tapOn(*v.flipPage()->skin()->getChildByName("nextBtn")); }
    void tab(DirectoryView& v, int n) { tapOn(*v.tabList()->tabArray[static_cast<std::size_t>(n)]); }
    std::string pageText(DirectoryView& v) { return v.flipPage()->pageTf->text(); }
};

TEST_F(DirectoryTest, OpensOnPageOneOfAllCardsThreeToARow) {
    auto v = open();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->parent(), GameLogic::LayerManager::uiLayer().get());
    // Every row with a card item, in the table's order of fighter ids.
    EXPECT_EQ(ids(v->allCards()),
              (std::vector<int>{101, 102, 103, 104, 105, 106, 107, 201, 202, 203, 204, 205, 206, 207, 208,
                                209, 210, 211, 212, 213, 301, 302, 303, 401, 402, 501, 601, 801, 802}));
    EXPECT_EQ(v->currentPage(), 1);
    EXPECT_EQ(pageText(*v), "1/3");
    EXPECT_FALSE(v->flipPage()->prevBtn()->enabled());
    EXPECT_EQ(ids(v->cards(DirectoryView::LEFT)), (std::vector<int>{101, 102, 103, 104, 105, 106, 107}));
    EXPECT_EQ(ids(v->cards(DirectoryView::RIGHT)),
              (std::vector<int>{201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 213}));
    EXPECT_EQ(badgeFrame(*v, "left_type"), 6);
    EXPECT_EQ(badgeFrame(*v, "right_type"), 5);
    const auto slots = v->shownSlots(DirectoryView::LEFT);
    ASSERT_EQ(slots.size(), 7u);
    const std::pair<double, double> at[] = {{16, 7}, {136, 7}, {256, 7}, {16, 100}, {136, 100}, {256, 100}, {16, 193}};
    for (std::size_t k = 0; k < slots.size(); ++k) {
        EXPECT_EQ(fighterOf(slots[k]->item()), fighterOf(v->cards(DirectoryView::LEFT)[k])) << k;
        EXPECT_DOUBLE_EQ(slots[k]->ui->x(), at[k].first) << k;
        EXPECT_DOUBLE_EQ(slots[k]->ui->y(), at[k].second) << k;
        EXPECT_TRUE(slots[k]->ui->stage()) << k;
    }
    std::filesystem::create_directories(VELMORA_SCREENSHOT_DIR);
    platform::StageRenderer renderer(*stage);
    renderer.render();
    renderer.writePng(std::string(VELMORA_SCREENSHOT_DIR) + "/directory.png");

    // Taking one slot out puts it in the area's pool and off the screen; the
    // next drawing takes it back from the pool.
    v->delFighter(slots[6], DirectoryView::LEFT);
    EXPECT_EQ(v->shownSlots(DirectoryView::LEFT).size(), 6u);
    EXPECT_EQ(v->pooledSlots(DirectoryView::LEFT), 1u);
    EXPECT_FALSE(slots[6]->ui->parent());
    v->delFighter(slots[6], DirectoryView::RIGHT);  // not shown there: nothing happens
    EXPECT_EQ(v->shownSlots(DirectoryView::RIGHT).size(), 13u);
    v->showPanel();
    EXPECT_EQ(v->shownSlots(DirectoryView::LEFT).size(), 7u);
    EXPECT_EQ(v->pooledSlots(DirectoryView::LEFT), 0u);
    EXPECT_TRUE(slots[6]->ui->stage());
}

TEST_F(DirectoryTest, PagesPairTheStarLevelsAndTabsFilterByTypeBackToPageOne) {
    auto v = open();
    ASSERT_TRUE(v);
    struct Case {
        int tab;
        int pages;  // next-page taps after choosing the tab
        std::vector<int> left, right;
        int leftFrame, rightFrame;
    } cases[] = {
        // Each case picks another tab than the one before (the current tab's tap changes nothing).
        {2, 1, {301, 303}, {401}, 4, 3},
        {0, 1, {301, 302, 303}, {401, 402}, 4, 3},
        {3, 2, {}, {}, 2, 1},  // no card of either level: empty areas, badges still there
        {2, 0, {102, 104}, {201}, 6, 5},
        {1, 1, {302}, {}, 4, 3},
        {0, 2, {501}, {601}, 2, 1},
    };
    for (const Case& c : cases) {
        tab(*v, c.tab);
        EXPECT_EQ(v->currentPage(), 1) << c.tab;
        for (int i = 0; i < c.pages; ++i) nextPage(*v);
        EXPECT_EQ(v->currentPage(), 1 + c.pages) << c.tab;
        EXPECT_EQ(pageText(*v), std::to_string(1 + c.pages) + "/3");
        EXPECT_EQ(ids(v->cards(DirectoryView::LEFT)), c.left) << c.tab << "/" << c.pages;
        EXPECT_EQ(ids(v->cards(DirectoryView::RIGHT)), c.right) << c.tab << "/" << c.pages;
        EXPECT_EQ(v->shownSlots(DirectoryView::LEFT).size(), c.left.size());
        EXPECT_EQ(v->shownSlots(DirectoryView::RIGHT).size(), c.right.size());
        EXPECT_EQ(badgeFrame(*v, "left_type"), c.leftFrame);
        EXPECT_EQ(badgeFrame(*v, "right_type"), c.rightFrame);
    }
    // Slots are reused: the left area never built more than its seven.
    EXPECT_EQ(v->shownSlots(DirectoryView::LEFT).size() + v->pooledSlots(DirectoryView::LEFT), 7u);
    EXPECT_EQ(v->pooledSlots(DirectoryView::RIGHT) + v->shownSlots(DirectoryView::RIGHT).size(), 13u);
    // The last page cannot go further; star levels 0 and 7 never show.
    nextPage(*v);
    nextPage(*v);
    EXPECT_FALSE(v->flipPage()->nextBtn()->enabled());
    tab(*v, 0);
    for (int page = 1; page <= 3; ++page) {
        for (auto side : {DirectoryView::LEFT, DirectoryView::RIGHT})
            for (int id : ids(v->cards(side))) EXPECT_TRUE(id != 801 && id != 802) << page;
        if (page < 3) nextPage(*v);
    }
}

TEST_F(DirectoryTest, APlainTapAsksForTheTipAndATapEndingADragDoesNot) {
    auto v = open();
    ASSERT_TRUE(v);
    auto slot = v->shownSlots(DirectoryView::RIGHT)[1];
    tapOn(*slot->ui);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(fighterOf(*tips[0]->get<std::shared_ptr<GameLogic::Item>>("item")), 202);
    EXPECT_EQ(tips[0]->value<int>("fromType", -1), 12);
    EXPECT_EQ(tips[0]->value<int>("fromPos", -1), 0);

    // Press on a card of the right area, drag its list 90 up, release over the card.
    tips.clear();
    auto card = v->shownSlots(DirectoryView::RIGHT)[4];
    const auto p = centre(*card->ui);
    stage->pointerDown(p.x, p.y);
    for (int dy = 10; dy <= 90; dy += 10) {
        stage->pointerMove(p.x, p.y - dy);
        frames(1);
    }
    const auto q = centre(*card->ui);
    stage->pointerUp(q.x, q.y);
    frames(3);
    EXPECT_TRUE(v->scrollView(DirectoryView::RIGHT)->isChange());
    EXPECT_TRUE(tips.empty());
    // A drag of one area does not swallow a tap on the other; the dragged
    // area's next plain tap counts again.
    frames(30);
    tapOn(*v->shownSlots(DirectoryView::LEFT)[2]->ui);
    frames(30);
    tapOn(*v->shownSlots(DirectoryView::RIGHT)[7]->ui);  // a card still in view
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(fighterOf(*tips[0]->get<std::shared_ptr<GameLogic::Item>>("item")), 103);
    EXPECT_EQ(fighterOf(*tips[1]->get<std::shared_ptr<GameLogic::Item>>("item")), 208);
}

TEST_F(DirectoryTest, CloseRemovesTheScreenAndTheNextOpeningStartsOver) {
    auto v = open();
    ASSERT_TRUE(v);
    tab(*v, 2);
    nextPage(*v);
    tapOn(*v->ui()->getChildByName("CloseBtn"));
    frames(3);
    EXPECT_FALSE(Module::GetMediator("DirectoryModule"));
    EXPECT_TRUE(v->flipPage() == nullptr) << "released with the module";
    v = open();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->currentPage(), 1);
    EXPECT_EQ(v->tabList()->currIndex(), 0);
    EXPECT_EQ(v->cards(DirectoryView::LEFT).size(), 7u);
}

}  // namespace
