// A test screen built from the shared prefab library with every widget of the
// kit, rendered headless into PNG files of the build folder:
//   <build>/screenshots/uikit_widgets.png  the widgets
//   <build>/screenshots/uikit_popup.png    the same screen under a popup and its mask
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../../utils/TestTables.h"
#include "../../../zek/components/UiFixture.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/ui/compent/PopupView.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/zek/components/NormalButton.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/SymbolTable.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "tools/moviepack/MoviePack.h"

namespace GameLogic {
namespace {

// A variable that is unset and one set to an empty value both give the fallback, so the
// compiled-in directory holds unless the environment names another.
std::string env(const char* name, const char* fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

// SetUp fills the shared symbol table and the icon hooks, the test builds its screen on the
// fixture's stage, and shot() turns the stage into a file. The two pixel fields carry colours from
// the last shot() back to the test, so a check on them belongs right after the call it is about.
class ScreenshotTest : public uitest::UiFixture {
protected:
    testing_tables::Tables tables;
    std::shared_ptr<platform::Movie> prefabs;

    void SetUp() override {
        // The source directory can be redirected at run time. If the file cannot be opened the
        // assertion leaves SetUp at once, with prefabs still null; TearDown runs even then.
        std::ifstream in(env("VELMORA_SOURCE_DIR", UIKIT_SOURCE_DIR) + "/resources/movies/ui/prefabs/movie.json");
        ASSERT_TRUE(in) << "prefab library not found";
        std::stringstream json;
        json << in.rdbuf();
        // The JSON is packed into a movie archive in memory, with no extra files, and loaded from
        // those bytes. The returned movie is kept because TearDown needs it to unload the same
        // library.
        prefabs =
            platform::SymbolTable::current().load(platform::ByteArray(platform::buildMovieArchive(json.str(), {})));
        using testing_tables::row;
        // The ids and types of these two rows are repeated by the items the test builds: 5001 with
        // type 2 and 6001 with type 14. Change them together.
        tables.set("item.xml", row("道具", {{"编号", "5001"}, {"道具类型", "2"}, {"icon底", "4"}}) +
                                   row("道具", {{"编号", "6001"}, {"道具类型", "14"}, {"icon底", "3"}}));
        tables.set("fighter.xml", "");
        // Placeholder icons: a coloured square over "fit".
        auto& icons = loop.services().ensure<IconServices>();
        // The hook stands in for real icon art, so the screen needs no picture files. With a "fit"
        // child the square goes directly above it, inset by 4; without one it goes to the bottom
        // of the container at its origin.
        icons.loadIcon = [](int id, platform::DisplayObjectContainer& c, bool) {
            auto fit = c.getChildByName("fit");
            // The product wraps as unsigned arithmetic and its low 24 bits become the colour, so
            // an id gives the same colour on every run. Id 5001 gives 0xB842B9, and the OR makes
            // it opaque: 0xFFB842B9.
            auto pic = platform::BitmapData::create(56, 56, true, 0xFF000000u | ((id * 2654435761u) & 0xFFFFFF));
            auto bmp = std::make_shared<platform::Bitmap>(pic);
            if (fit) bmp->setPosition(fit->x() + 4, fit->y() + 4);
            c.addChildAt(bmp, fit ? c.getChildIndex(*fit) + 1 : 0);
        };
        // The second number is ignored; the id goes on to the plain icon call together with the
        // gray flag.
        icons.loadCreatureIcon = [](int id, int, platform::DisplayObjectContainer& c, bool g) {
            IconServices::icon(id, c, g);
        };
        utils::Module::setStageWidth(1136);
        utils::Module::setStageHeight(640);
        stage->setColor(0x101820);
    }
    void TearDown() override {
        // The symbol table is shared state reached through current(), so the library is taken out
        // again. The pointer is null when SetUp stopped at its file check.
        if (prefabs) platform::SymbolTable::current().unload(*prefabs);
    }
    template <class T = platform::Sprite>
    std::shared_ptr<T> place(platform::DisplayObjectContainer& parent, const char* symbol, double x, double y) {
        // The cast yields null both for an unknown symbol that gave no instance and for one whose
        // root is not a T, such as a plain sprite asked for as a MovieClip. EXPECT is used since
        // ASSERT cannot return from a function with a result; the failure is recorded with the
        // symbol's name.
        auto o = std::dynamic_pointer_cast<T>(platform::SymbolTable::current().createInstance(symbol));
        EXPECT_TRUE(o) << symbol;
        if (!o) return nullptr;
        o->setPosition(x, y);
        parent.addChild(o);
        return o;
    }
    static std::shared_ptr<platform::TextField> caption(platform::DisplayObjectContainer& parent, const std::string& t,
                                                        double x, double y) {
        auto tf = std::make_shared<platform::TextField>();
        platform::TextFormat f;
        f.size = 13;
        f.color = 0x8FA8D8;
        tf->setDefaultTextFormat(f);
        tf->setSize(220, 20);
        tf->setText(t);
        tf->setPosition(x, y);
        parent.addChild(tf);
        return tf;
    }
    // Renders the stage as it is now, writes the PNG and samples two pixels from that same
    // rendering. A second call overwrites both samples. The directory is created first, and an
    // existing one is no error.
    std::string shot(const char* name) {
        platform::StageRenderer renderer(*stage);
        renderer.render();
        const std::filesystem::path dir =
            std::filesystem::path(env("VELMORA_BINARY_DIR", UIKIT_BINARY_DIR)) / "screenshots";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / name).string();
        renderer.writePng(path);
        // The point lies 120 right of and 20 below the tab list's origin at (400, 40). Moving the
        // tab list in the test means moving this probe too.
        pixelAtTab_ = renderer.pixel(520, 60);
        // A spot near the bottom right corner of the 1136 x 640 stage, away from where the test
        // places its widgets, so it shows the bare stage colour.
        background_ = renderer.pixel(1120, 630);
        return path;
    }
    std::uint32_t pixelAtTab_ = 0, background_ = 0;
};

TEST_F(ScreenshotTest, EveryWidgetOnOneScreen) {
    auto screen = std::make_shared<platform::Sprite>();
    stage->addChild(screen);
    auto& s = *screen;

    caption(s, "TouchButton / NormalButton", 40, 16);
    zek::TouchButton touch(place(s, "PrefabButton", 40, 40));
    zek::NormalButton normal(place<platform::MovieClip>(s, "PrefabNormalButton", 200, 44));

    caption(s, "ScrollView", 40, 110);
    auto holder = place(s, "PrefabScrollHolder", 48, 140);
    auto content = std::make_shared<platform::Sprite>();
    // Rows stand 48 apart, so the eighth starts at y = 336. They are added to a sprite that is not
    // yet on the stage; the scroll view receives it below.
    for (int i = 0; i < 8; ++i) {
        auto row = place(*content, "PrefabListRow", 2, i * 48);
        row->getChild<platform::TextField>("nameTf")->setText("第 " + std::to_string(i + 1) + " 项  ·  list row");
    }
    zek::ScrollView scroll(holder, content, stage.get());
    scroll.setPosition(-30);

    caption(s, "TabList", 400, 16);
    TabList tabs(place(s, "PrefabTabList", 400, 40));
    const char* names[] = {"背包", "裝備", "宠物", "商店"};
    // The loop runs to the number of tabs in the prefab while names has four entries, so the
    // prefab must not have more than four tabs.
    for (std::size_t i = 0; i < tabs.tabNameArray().size(); ++i) tabs.tabNameArray()[i]->setText(names[i]);
    tabs.setCurrIndex(1);
    // The flag is true for index 2 alone, a different tab from the selected index 1, so the two
    // settings do not fall on the same tab.
    for (int i = 0; i < 4; ++i) tabs.updateSimpleTabState(i, i == 2);

    caption(s, "FlipPage / CheckBox", 400, 96);
    FlipPage flip;
    flip.setSkin(place(s, "PrefabFlipPage", 400, 120));
    // The total is set first, so page 2 already lies within the 5 pages when it is chosen.
    flip.setTotalPage(5);
    flip.setCurrPage(2);
    CheckBox on(place<platform::MovieClip>(s, "PrefabCheckBox", 600, 126));
    on.setIsSelected(true);
    CheckBox off(place<platform::MovieClip>(s, "PrefabCheckBox", 640, 126));
    off.setIsSelected(false);
    // Puts the clip on frame 1 explicitly, whatever frame the call above left it on.
    off.clip()->gotoAndStop(1);

    caption(s, "ItemLabel / CardSlot", 400, 180);
    ItemLabel label(place(s, "PrefabItemSlot", 400, 206), 0);
    auto material = std::make_shared<Item>();
    material->setType(2);
    material->setItemID(5001);
    material->setIcon(5001);
    material->setStack(12);
    label.setItemVo(material, "体力药水");
    ItemLabel fragment(place(s, "PrefabItemSlot", 520, 206), 0);
    auto piece = std::make_shared<SuipianItem>();
    piece->setType(14);
    piece->setItemID(6001);
    piece->setIcon(6001);
    piece->level = 1;
    piece->setStack(3);
    fragment.setItemVo(piece, "碎片");
    CardSlot cardSlot(place(s, "PrefabCardSlot", 640, 206));
    auto card = std::make_shared<FighterCard>();
    card->setType(16);
    card->setItemID(5001);
    card->fighter = std::make_shared<Fighter>();
    card->fighter->appr = 4242;
    card->fighter->level = 12;
    card->fighter->quality = 2;
    card->fighter->starlv = 3;
    cardSlot.setItemVo(card);
    cardSlot.setIsSelected(true);

    caption(s, "NumberBitmapRanger", 900, 16);
    NumberBitmapRanger rank(place(s, "PrefabRankDigits", 900, 40));
    rank.setNumber(2048);
    NumberBitmapRanger num(place(s, "PrefabNumDigits", 900, 80), "num_");
    num.setNumber(75);
    num.rightAlign();

    // Lets the fixture run three frames before the picture is taken, so that work the widgets put
    // off to a later frame can show in it.
    frames(3);
    const std::string widgets = shot("uikit_widgets.png");
    EXPECT_TRUE(std::filesystem::exists(widgets));
    EXPECT_NE(pixelAtTab_, background_);  // the selected tab is drawn

    // Created last on the same sprite, the popup lies above all the widgets in the child order.
    PopupView popup(place(s, "PrefabPopup", 0, 0));
    popup.setParent(s);
    frames(2);
    const std::string covered = shot("uikit_popup.png");
    EXPECT_TRUE(std::filesystem::exists(covered));
    std::printf("screenshots: %s %s\n", widgets.c_str(), covered.c_str());
}

}  // namespace
}  // namespace GameLogic
