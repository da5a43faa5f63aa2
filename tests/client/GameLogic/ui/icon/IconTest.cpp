// Icons: paths, archive and URL holders with their states, the one-entry
// cache, the failure picture, gray copies and skill icons cut from a sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "client/Const.h"
#include "client/GameLogic/resource/DownloadManager.h"
#include "client/GameLogic/resource/ResLoader.h"
#include "client/GameLogic/ui/icon/IconContainer.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/ui/icon/IconServicesInstall.h"
#include "client/GameLogic/ui/icon/SkillIconManager.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/ZipManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/movie/SymbolTable.h"
#include "tests/client/basic/ModuleFixture.h"
#include "tools/updatepack/UpdatePack.h"

namespace {

namespace fs = std::filesystem;
using GameLogic::IconResManager;
using GameLogic::SkillIconManager;

// These constants are written as RGBA for the PNG writer, while getPixel32 reads ARGB. RED,
// 0xFF0000FF here, is therefore expected back as 0xFFFF0000, and BLUE, 0x0000FFFF, as 0xFF0000FF.
constexpr std::uint32_t RED = 0xFF0000FF, GREEN = 0x00FF00FF, BLUE = 0x0000FFFF;

// The fixture writes its art into the test directory, loads the archives and then lets each test
// turn the event loop by hand. Since loads finish on later turns, a test can look at a holder
// before and after settle() to tell a pending fill from a finished one.
class IconTest : public module_test::ModuleFixture {
protected:
    void SetUp() override {
        // The base goes first because the writeFile calls below build their paths from its
        // directory.
        ModuleFixture::SetUp();
        // Entries are named after the icon id, so 101 is the red picture and 102 the green one. Id
        // 999, used later, is deliberately absent.
        writeFile("zipfile/icon.zip", updatepack::writeZip({{"101.png", test_art::png(4, 4, RED), false},
                                                            {"102.png", test_art::png(4, 4, GREEN), false}}));
        // The archive's name carries the creature kind 99000 and the entry the creature id 7. Kind
        // 99006 has no archive here and goes through a download.
        writeFile("zipfile/creature99000.zip", updatepack::writeZip({{"7.png", test_art::png(3, 3, BLUE), false}}));
        // The two rows cover the left and right halves of a 4 x 2 sheet: id 5 starts at x = 0 and
        // id 6 at x = 2. There is no row for 77, which the skill test uses as the unknown id.
        std::string atlas = R"(<TextureAtlas><SubTexture name="5" x="0" y="0" width="2" height="2"/>
            <SubTexture name="6" x="2" y="0" width="2" height="2"/></TextureAtlas>)";
        writeFile("zipfile/xmlfile.zip", updatepack::writeZip({{"skillicon.xml", text(atlas), true}}));
        writeFile("icon/a.png", test_art::png(5, 5, RED));
        writeFile("icon/b.png", test_art::png(6, 6, GREEN));
        // The zips must be on disk before this call. The turns after it let the loading finish
        // before a test body starts.
        com::ZipManager::Instance().loadZips();
        for (int i = 0; i < 4; ++i) loop.advance(0);
    }
    void TearDown() override {
        runtime::ModuleCommandTable::setFactory("NoviceGuidCommand", {});
        runtime::ModuleCommandTable::setFactory("FunctionControlerCommand", {});
        ModuleFixture::TearDown();
    }
    static std::vector<std::uint8_t> text(const std::string& s) { return {s.begin(), s.end()}; }
    void writeFile(const std::string& rel, const std::vector<std::uint8_t>& bytes) {
        updatepack::writeFile(dir / rel, bytes);
    }
    // Runs six turns of the loop without moving the clock, enough for the decodes and local
    // downloads of these tests to arrive.
    void settle() {
        for (int i = 0; i < 6; ++i) loop.advance(0);
    }
    // A container with a 30 x 40 "fit" placeholder at (10, 20) and a child above it.
    static std::shared_ptr<platform::Sprite> withFit() {
        // The child order matters to the index checks: fit is 0 and the plain sprite 1, so a
        // picture put directly above fit takes index 1 and pushes the sprite to 2.
        auto box = std::make_shared<platform::Sprite>();
        auto fit = std::make_shared<platform::Shape>();
        fit->graphics().beginFill(0x808080);
        fit->graphics().drawRect(0, 0, 30, 40);
        fit->setName("fit");
        fit->setX(10);
        fit->setY(20);
        box->addChild(fit);
        box->addChild(std::make_shared<platform::Sprite>());
        return box;
    }
    // Null means either that the container has no holder or that its holder shows no picture yet.
    static std::shared_ptr<platform::Bitmap> shown(const std::shared_ptr<platform::Sprite>& box) {
        auto holder = IconResManager::holderOf(box);
        return holder ? holder->shownBitmap() : nullptr;
    }
    // Reads the top left pixel as ARGB. A missing bitmap gives 0, which differs from the opaque
    // colours the tests expect.
    static std::uint32_t pixelOf(const std::shared_ptr<platform::Bitmap>& b) {
        return b && b->bitmapData() ? b->bitmapData()->getPixel32(0, 0) : 0;
    }
};

TEST_F(IconTest, Paths) {
    EXPECT_EQ(IconResManager::getIconPath(12), "resource/icon/12.png");
    EXPECT_EQ(IconResManager::getCreatureIconPath(3001, 99006), "resource/creature/3001/99006.png");
    EXPECT_EQ(IconResManager::getCreatureNameIconPath(3001, 1, false), "resource/icon/fnames/3001.png");
    // With the last flag set the path ends in exp.png and the creature id no longer appears in it.
    EXPECT_EQ(IconResManager::getCreatureNameIconPath(3001, 1, true), "resource/icon/fnames/exp.png");
    EXPECT_EQ(IconResManager::getJjcChenghaoPath(4), "resource/icon/chenghao/chenghao4.png");
    // The number is padded to two digits: 7 becomes 07, while 12 stays as it is.
    EXPECT_EQ(IconResManager::getMonshPath(7), "resource/icon/monsh/07.png");
    EXPECT_EQ(IconResManager::getMonshPath(12), "resource/icon/monsh/12.png");
    // Device type 3 drops the leading "resource/" from the path. The value is static, so it goes
    // back to 0 before the checks below, which expect the prefix again.
    client::Const::DEVICE_TYPE = 3;
    EXPECT_EQ(IconResManager::getIconPath(12), "icon/12.png");
    client::Const::DEVICE_TYPE = 0;

    // Only the creature picture looks for a storage copy.
    fs::path storage = dir / "storage";
    // One byte is enough, because the test asks for the path and does not decode the picture.
    updatepack::writeFile(storage / com::LoadURL::SDCARD.get() / "resource/creature/3001/99006.png", {1});
    com::LoadURL::setStorageDirectory(storage);
    // This is the loader's own device type, separate from the Const value above. With it set to 1,
    // the stored 99006 is found under the storage directory, while 99007, which has no copy there,
    // keeps the ordinary path.
    com::LoadURL::setDeviceType(1);
    std::string path = IconResManager::getCreatureIconPath(3001, 99006);
    EXPECT_EQ(path, (storage / com::LoadURL::SDCARD.get()).string() + "/resource/creature/3001/99006.png");
    EXPECT_EQ(IconResManager::getCreatureIconPath(3001, 99007), "resource/creature/3001/99007.png");
    com::LoadURL::setDeviceType(3);
}

TEST_F(IconTest, ArchiveFillsDecodeOnALaterTurnAndAMissingEntryKeepsThePicture) {
    auto box = withFit();
    EXPECT_TRUE(IconResManager::isEmpty(box));
    // The result is a download id; 0 says that the archive serves the request and no download was
    // started.
    EXPECT_EQ(IconResManager::loadIcon(101, box), 0u);
    EXPECT_TRUE(IconResManager::isEmpty(box));  // decoding
    settle();
    EXPECT_FALSE(IconResManager::isEmpty(box));
    auto first = shown(box);
    ASSERT_TRUE(first);
    EXPECT_EQ(pixelOf(first), 0xFFFF0000u);
    // Placed on the fit rectangle, directly above the hidden fit.
    EXPECT_EQ(first->x(), 10);
    // The 4 x 4 picture is stretched to the 30 x 40 of fit, without keeping its proportions.
    EXPECT_EQ(first->width(), 30);
    EXPECT_EQ(first->height(), 40);
    EXPECT_FALSE(box->getChildByName("fit")->visible());
    EXPECT_EQ(box->getChildIndex(*first), 1);

    IconResManager::loadIcon(999, box);  // not in the archive
    settle();
    // Compares bitmap objects, not colours, so a reload of an identical picture would fail too.
    EXPECT_EQ(shown(box), first);

    IconResManager::loadIcon(102, box);
    settle();
    EXPECT_EQ(pixelOf(shown(box)), 0xFF00FF00u);
    // The test's own pointer keeps the replaced bitmap object alive, so its pixel data can still
    // be asked whether it was disposed.
    EXPECT_TRUE(first->bitmapData()->disposed());  // an archive holder frees what it cleared

    // Clearing undoes the whole fill: fit is visible again, the two original children remain, and
    // the holder leaves the manager's table.
    IconResManager::clearIcon(box);
    EXPECT_TRUE(IconResManager::isEmpty(box));
    EXPECT_TRUE(box->getChildByName("fit")->visible());
    EXPECT_EQ(box->numChildren(), 2);
    EXPECT_EQ(IconResManager::holderCount(), 0u);
}

TEST_F(IconTest, AnIconLoadedWhileItsPopupScalesInFromNothingStillFillsTheFitRectangle) {
    auto popup = std::make_shared<platform::Sprite>();
    popup->setPosition(300, 100);
    // At scale 0, any size measured in stage coordinates would collapse to nothing. The picture
    // must therefore take its place from fit in the container's own coordinates, and raising the
    // scale after the fill shows whether it did.
    popup->setScale(0);  // the first frame of a scale-in
    auto box = withFit();
    box->setPosition(20, 50);
    popup->addChild(box);
    IconResManager::loadIcon(101, box);
    settle();
    popup->setScale(1);
    auto picture = shown(box);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->x(), 10);
    EXPECT_EQ(picture->y(), 20);
    EXPECT_EQ(picture->width(), 30);
    EXPECT_EQ(picture->height(), 40);
}

TEST_F(IconTest, CreatureKindsChooseTheArchiveOrADownload) {
    auto head = std::make_shared<platform::Sprite>();
    EXPECT_EQ(IconResManager::loadCreatureIcon(7, 99000, head), 0u);
    settle();
    EXPECT_EQ(pixelOf(shown(head)), 0xFF0000FFu);

    auto body = std::make_shared<platform::Sprite>();
    // There is no settle() after this call on purpose: the checks below look at the download while
    // it is still in the queue.
    std::uint32_t rid = IconResManager::loadCreatureIcon(3001, 99006, body);
    EXPECT_GT(rid, 0u);
    auto holder = std::dynamic_pointer_cast<GameLogic::IconContainer>(IconResManager::holderOf(body));
    ASSERT_TRUE(holder);
    EXPECT_TRUE(holder->isLoading());
    EXPECT_EQ(GameLogic::DownloadManager::loadingQueue().at(0)->resInfo()->url(), "resource/creature/3001/99006.png");
    EXPECT_EQ(GameLogic::DownloadManager::loadingQueue().at(0)->resInfo()->caption(), "IconContainer_res");
    // A null container is accepted and starts nothing.
    EXPECT_EQ(IconResManager::loadIcon(101, nullptr), 0u);
}

TEST_F(IconTest, UrlFillsKeepTheFirstLayoutAndUseTheOneEntryCache) {
    auto box = std::make_shared<platform::Sprite>();
    // The last two arguments are the picture's position, used here because the container has no
    // fit child.
    EXPECT_GT(IconResManager::loadIconByUrl("resource/icon/a.png", box, "", false, false, 3, 4), 0u);
    settle();
    auto a = shown(box);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->x(), 3);
    EXPECT_EQ(a->y(), 4);
    IconResManager::loadIconByUrl("resource/icon/b.png", box, "", false, false, 50, 60);
    settle();
    EXPECT_EQ(pixelOf(shown(box)), 0xFF00FF00u);
    EXPECT_EQ(shown(box)->x(), 3);  // the layout of the first fill stays

    // b.png is the cache's one entry now: a pending download of the same
    // holder is superseded by a fill served from the cache.
    auto other = std::make_shared<platform::Sprite>();
    // Loading b.png pushed a.png out of the one-entry cache, so this needs a real download and
    // returns an id above 0.
    EXPECT_GT(IconResManager::loadIconByUrl("resource/icon/a.png", other), 0u);
    // Served from the cache: the result is 0 and the picture is there before the loop turns. The
    // download of a.png is still under way, and its late arrival must not replace the newer
    // picture.
    EXPECT_EQ(IconResManager::loadIconByUrl("resource/icon/b.png", other), 0u);
    EXPECT_EQ(pixelOf(shown(other)), 0xFF00FF00u);
    settle();  // the earlier download of a.png arrives
    EXPECT_EQ(pixelOf(shown(other)), 0xFF00FF00u);
}

TEST_F(IconTest, AFailedDownloadShowsTheFailurePictureOnTheFitRectangle) {
    auto box = withFit();
    IconResManager::loadIconByUrl("resource/icon/missing.png", box);
    settle();
    auto shownBitmap = shown(box);
    ASSERT_TRUE(shownBitmap);
    // The failure picture is one shared bitmap, compared here by identity. Its own width stays 100
    // while the displayed bitmap is scaled to the 30 x 40 of fit.
    EXPECT_EQ(shownBitmap->bitmapData(), GameLogic::IconContainer::failurePicture());
    EXPECT_EQ(shownBitmap->bitmapData()->width(), 100);
    EXPECT_EQ(shownBitmap->width(), 30);
    EXPECT_EQ(shownBitmap->height(), 40);
    EXPECT_FALSE(std::dynamic_pointer_cast<GameLogic::IconContainer>(IconResManager::holderOf(box))->isLoading());
}

TEST_F(IconTest, BreakLoadIconsCancelsOnlyLoadingUrlHolders) {
    auto url = std::make_shared<platform::Sprite>();
    auto archive = std::make_shared<platform::Sprite>();
    IconResManager::loadIconByUrl("resource/icon/a.png", url);
    IconResManager::loadIcon(101, archive);
    // Called before the loop has turned, so both fills are still pending. The download is dropped
    // and its container stays empty, while the archive decode goes on and fills its own.
    IconResManager::breakLoadIcons();
    settle();
    EXPECT_TRUE(IconResManager::isEmpty(url));
    EXPECT_FALSE(std::dynamic_pointer_cast<GameLogic::IconContainer>(IconResManager::holderOf(url))->isLoading());
    EXPECT_FALSE(IconResManager::isEmpty(archive));
    EXPECT_TRUE(GameLogic::DownloadManager::loadingQueue().empty());
}

TEST_F(IconTest, GrayFillsShowAGrayCopy) {
    auto box = std::make_shared<platform::Sprite>();
    // The last argument asks for the gray version, which the holder keeps as a separate copy.
    IconResManager::loadIcon(101, box, "", true, true);
    settle();
    auto holder = IconResManager::holderOf(box);
    ASSERT_TRUE(holder && holder->grayCopy());
    std::uint32_t p = pixelOf(shown(box));
    std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    EXPECT_EQ(r, g);
    EXPECT_EQ(g, b);
    // Pure red turns gray with the red luminance weight: 0.3086 x 255 is about 78.7, so the
    // tolerance of 1 accepts both 78 and 79.
    EXPECT_NEAR(static_cast<double>(r), 0.3086 * 255, 1.0);
}

TEST_F(IconTest, SkillIconsAreCutOnceAndGrayCopiesBelongToTheContainer) {
    // The sheet: a 4 x 2 picture, red on the left half, green on the right.
    auto sheet = test_art::movie(R"([{"name":"L","kind":"bitmap","file":"l.png"},
        {"name":"R","kind":"bitmap","file":"r.png"},
        {"name":"skillicon_mc_all","kind":"sprite","children":[{"symbol":"L"},{"symbol":"R","x":2}]}])",
                                 {{"l.png", test_art::png(2, 2, RED)}, {"r.png", test_art::png(2, 2, GREEN)}});
    // The sheet has to be in the symbol table before the first skill icon is requested, since
    // icons are cut from it.
    platform::SymbolTable::current().load(sheet, "main.vmv");

    auto icon5 = SkillIconManager::getSkillIcon(5);
    ASSERT_TRUE(icon5);
    EXPECT_EQ(icon5->width(), 2);
    // The second request returns the same bitmap object, which shows that the cut is cached by id.
    EXPECT_EQ(SkillIconManager::getSkillIcon(5), icon5);
    EXPECT_EQ(SkillIconManager::getSkillIcon(6)->getPixel32(0, 0) & 0xFFFFFF, 0x00FF00u);
    EXPECT_FALSE(SkillIconManager::getSkillIcon(77));

    auto box = withFit();
    SkillIconManager::loadSkillIcon(5, box, true, true);
    auto bmp = std::dynamic_pointer_cast<platform::Bitmap>(box->getChildByName("iconBmp"));
    ASSERT_TRUE(bmp);
    // This differs from the archive icons, which go above fit at index 1.
    EXPECT_EQ(box->getChildIndex(*bmp), 0);  // in the fit's place, just below the hidden fit
    EXPECT_EQ(bmp->x(), 10);
    EXPECT_EQ(bmp->width(), 30);
    auto gray5 = bmp->bitmapData();
    SkillIconManager::loadSkillIcon(6, box, true);
    // The gray copy is kept for the container and not for the id, so asking for skill 6 still
    // shows the copy made from skill 5. After clearSkillIcon the next gray request makes a new
    // one, as the checks below confirm.
    EXPECT_EQ(bmp->bitmapData(), gray5);  // the container's first gray copy
    SkillIconManager::clearSkillIcon(box);
    EXPECT_FALSE(box->getChildByName("iconBmp"));
    SkillIconManager::loadSkillIcon(6, box, true);
    auto again = std::dynamic_pointer_cast<platform::Bitmap>(box->getChildByName("iconBmp"));
    std::uint32_t p = again->bitmapData()->getPixel32(0, 0);
    EXPECT_EQ((p >> 16) & 0xFF, (p >> 8) & 0xFF);
    EXPECT_NE(again->bitmapData(), gray5);

    // Drops the cached cuts. The next request must cut the icon anew from the sheet, which is
    // still loaded.
    SkillIconManager::destroy();
    auto plain = std::make_shared<platform::Sprite>();
    SkillIconManager::loadSkillIcon(5, plain);
    auto shownAfter = std::dynamic_pointer_cast<platform::Bitmap>(plain->getChildByName("iconBmp"));
    ASSERT_TRUE(shownAfter && shownAfter->bitmapData());
    EXPECT_EQ(shownAfter->bitmapData()->getPixel32(1, 1) & 0xFFFFFF, 0xFF0000u);

    // An id without a row shows an empty bitmap.
    auto none = std::make_shared<platform::Sprite>();
    SkillIconManager::loadSkillIcon(77, none);
    EXPECT_FALSE(std::dynamic_pointer_cast<platform::Bitmap>(none->getChildByName("iconBmp"))->bitmapData());
}

TEST_F(IconTest, TheSlotsIconHooksReachTheIconServices) {
    // The slots reach the icon code through this service and pass a plain reference to their
    // container. Once it is withdrawn, the same call does nothing and no holder appears.
    loop.services().provide(GameLogic::makeIconServices());
    auto box = std::make_shared<platform::Sprite>();
    GameLogic::IconServices::icon(101, *box);
    settle();
    EXPECT_FALSE(IconResManager::isEmpty(box));
    GameLogic::IconServices::clear(*box);
    EXPECT_EQ(IconResManager::holderCount(), 0u);
    loop.services().withdraw<GameLogic::IconServices>();
    GameLogic::IconServices::icon(101, *box);
    EXPECT_EQ(IconResManager::holderCount(), 0u);
}

}  // namespace
