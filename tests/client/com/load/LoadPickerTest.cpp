/*
 * Checks what a picker hands out for a movie, a bitmap and plain text, and what remains after
 * release. Movies put their symbols into a table shared by the run, so one picker can serve
 * symbols of another movie, and for a repeated name the movie loaded first wins. Releasing a
 * picker withdraws its movie's symbols from the table it was loaded into, whichever run is current
 * at that moment.
 */
#include "client/com/load/LoadPicker.h"

#include <gtest/gtest.h>

#include "client/com/load/LoadItem.h"
#include "client/com/load/SwfLoader.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/image/Image.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/SymbolTable.h"
#include "tests/client/com/load/TestArt.h"

namespace {

// The movies load into the run's symbol table.
class LoadPicker : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
};

// Builds a movie in memory, loads it into the current run's symbol table and wraps the loader in a
// picker. The order of calls matters, since it decides which movie serves a name that both define.
// The fixture shares the short name LoadPicker, so the class under test is written with com:: in
// front.
std::shared_ptr<com::LoadPicker> moviePicker(const std::string& symbols, const std::string& url,
                                             const std::vector<platform::MovieFile>& files = {},
                                             const std::string& root = "[]") {
    auto loader = com::loadMovie(test_art::movie(symbols, files, root), com::LoadContext{true}, url);
    return std::make_shared<com::LoadPicker>(com::LoadPicker::Data(loader));
}

TEST_F(LoadPicker, FirstDefinitionWinsAndEveryCallIsAFreshInstance) {
    // Both movies define PickShared, and the child names fromA and fromB reveal which definition
    // was used.
    auto a = moviePicker(
        R"([{"name":"PickShared","kind":"sprite","children":[{"name":"fromA","placeholder":{"width":10,"height":10}}]},
                            {"name":"PickOnlyA","kind":"sprite"}])",
        "a.vmv");
    auto b = moviePicker(
        R"([{"name":"PickShared","kind":"sprite","children":[{"name":"fromB","placeholder":{"width":10,"height":10}}]},
                            {"name":"PickOnlyB","kind":"clip"}])",
        "b.vmv");
    auto shared = b->getSprite("PickShared");
    ASSERT_TRUE(shared);
    EXPECT_TRUE(shared->getChildByName("fromA")) << "the movie loaded first serves the name";
    EXPECT_TRUE(b->getSprite("PickOnlyA")) << "another movie's symbol through the shared table";
    EXPECT_NE(a->getSprite("PickOnlyA"), a->getSprite("PickOnlyA"));
    EXPECT_TRUE(a->getMovieClip("PickOnlyB"));
    EXPECT_FALSE(a->getMovieClip("PickOnlyA")) << "a sprite is not a clip";
    EXPECT_FALSE(a->getSprite("NoSuchSymbol"));
    EXPECT_TRUE(a->hasClassDefinition("PickOnlyB"));

    a->release();
    EXPECT_FALSE(a->swf());
    // A released picker answers nothing, even for a symbol whose movie is still loaded.
    EXPECT_FALSE(a->getSprite("PickOnlyB"));
    auto after = b->getSprite("PickShared");
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->getChildByName("fromB")) << "an unloaded movie withdraws its symbols";
    b->release();
}

TEST_F(LoadPicker, AMovieAnswersAndUnloadsInTheRunItWasLoadedIn) {
    auto a = moviePicker(R"([{"name":"PickRunA","kind":"sprite"}])", "a.vmv");
    // The reference is taken while this run is current, so that its table can still be checked
    // after another run has come and gone.
    platform::SymbolTable& tableA = platform::SymbolTable::current();
    ASSERT_TRUE(tableA.hasSymbol("PickRunA"));
    {
        // The second loop has a symbol table of its own, in which PickRunA must not turn up.
        platform::EventLoop other{clock};
        platform::EventLoop::Scope inOther{other};
        EXPECT_TRUE(a->getSprite("PickRunA")) << "another run current: still its own run's table";
        a->release();
        EXPECT_FALSE(platform::SymbolTable::current().hasSymbol("PickRunA"));
    }
    EXPECT_FALSE(tableA.hasSymbol("PickRunA")) << "withdrawn from the table it was loaded into";
}

TEST_F(LoadPicker, BitmapCopiesAreIndependentAndSpriteMovesTheBitmap) {
    auto m = moviePicker(R"([{"name":"PickCoin","kind":"bitmap","file":"coin.png"}])", "coin.vmv",
                         {{"coin.png", test_art::png(2, 2, 0xFF0000FF)}});
    auto one = m->getBitmapData("PickCoin");
    auto two = m->getBitmapData("PickCoin");
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    // Painting one copy shows that the copies do not share their pixels.
    one->setPixel32(0, 0, 0xFF00FF00);
    EXPECT_NE(two->getPixel32(0, 0), one->getPixel32(0, 0));
    m->release();

    auto pixels = test_art::png(3, 2, 0x00FF00FF);
    auto bitmap = platform::BitmapData::fromImage(platform::decodeImage(pixels));
    com::LoadPicker image{com::LoadPicker::Data(bitmap)};
    auto first = image.sprite();
    auto second = image.sprite();
    // The picker has a single bitmap child to give, and a display object has only one parent. The
    // second call therefore takes it away from the first sprite, which is left empty.
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(second->numChildren(), 1);
    EXPECT_NE(image.bmpData(), image.bmp());
    image.release();
    // Release disposes the pixels themselves, even though this test still holds the bitmap, so
    // nobody can go on drawing with it.
    EXPECT_TRUE(bitmap->disposed());
    EXPECT_FALSE(image.bmp());
}

TEST_F(LoadPicker, TextPickerHasOnlyData) {
    com::LoadPicker text{std::string("hello")};
    // Asking for a kind of content that the picker does not hold gives an empty result, not an
    // exception.
    EXPECT_FALSE(text.swf());
    EXPECT_FALSE(text.bmp());
    EXPECT_FALSE(text.bytes());
    EXPECT_FALSE(text.zip());
    ASSERT_TRUE(text.text());
    EXPECT_EQ(*text.text(), "hello");
    EXPECT_FALSE(text.getSprite("x"));
}

}  // namespace
