/*
 * Loads movies built in memory into a SymbolTable and inspects the objects it makes from their
 * symbols. load() returns a handle to the movie, which gives access to its root timeline and is
 * what unload() takes; a name is looked up through the movies in load order, after the parent
 * table if there is one. To tell movies apart, markedSprite() puts a child with a telling name
 * into a sprite and markerOf() reads that name back. Other tests check that instances do not
 * affect one another, that a refused movie leaves nothing behind, how a placeholder is drawn, and
 * that the demo folder packs and loads.
 */
#include "platform/movie/SymbolTable.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Error.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "tests/platform/movie/MovieTestSupport.h"

using namespace platform;
using movietest::markedSprite;
using movietest::movie;

namespace {

// Which movie an instance of a marked sprite came from.
std::string markerOf(const std::shared_ptr<DisplayObject>& o) {
    auto* c = o ? o->asContainer() : nullptr;
    return c && c->numChildren() > 0 ? c->getChildAt(0)->name() : std::string("<none>");
}

TEST(SymbolTable, FirstDefinitionWinsAndUnloadWithdraws) {
    SymbolTable table;
    // Both movies define "Shared", and each also has a name of its own. That separates a name
    // taken over by the next movie from one that disappears with its movie.
    auto a = table.load(movie(markedSprite("Shared", "fromA") + "," + markedSprite("OnlyA", "a")), "a");
    auto b = table.load(movie(markedSprite("Shared", "fromB") + "," + markedSprite("OnlyB", "b")), "b");

    EXPECT_EQ(markerOf(table.createInstance("Shared")), "fromA");
    EXPECT_EQ(table.definingMovie("Shared"), a);
    EXPECT_TRUE(table.hasSymbol("OnlyA"));
    EXPECT_TRUE(table.hasSymbol("OnlyB"));

    // Unloading the first definition lets the next movie serve the name.
    table.unload(*a);
    // The handle can still be asked after the unload; it then reports that the movie is no longer
    // loaded.
    EXPECT_FALSE(a->loaded());
    EXPECT_EQ(markerOf(table.createInstance("Shared")), "fromB");
    EXPECT_FALSE(table.hasSymbol("OnlyA"));
    EXPECT_EQ(table.createInstance("OnlyA"), nullptr);
    table.unload(*a);  // a second unload is harmless

    // Loaded again, its symbols return, behind the definition loaded meanwhile.
    auto again = table.load(movie(markedSprite("Shared", "fromA") + "," + markedSprite("OnlyA", "a")), "a");
    EXPECT_TRUE(table.hasSymbol("OnlyA"));
    EXPECT_EQ(markerOf(table.createInstance("Shared")), "fromB");
    // With `b` gone only the movie loaded again is left, so "Shared" is served by it and the table
    // counts one movie.
    table.unload(*b);
    EXPECT_EQ(markerOf(table.createInstance("Shared")), "fromA");
    EXPECT_EQ(table.movies().size(), 1u);
}

// A movie kept for later decodes at its first use, synchronously, and serves
// exactly as if it had been decoded when it came: in its place in the load
// order, before the movies loaded after it. A name that an earlier movie
// serves leaves it undecoded; one that does not decode is dropped with a warning.
TEST(SymbolTable, ADeferredMovieDecodesAtItsFirstUseInItsPlace) {
    SymbolTable table;
    auto first = table.load(movie(markedSprite("Early", "first")), "first");
    // "Shared" is defined here and in the movie loaded next. If the order of decoding decided,
    // "later" would win, because that movie is decoded first.
    table.loadDeferred(movie(markedSprite("Shared", "deferred") + "," + markedSprite("Own", "own")), "deferred");
    auto later = table.load(movie(markedSprite("Shared", "later") + "," + markedSprite("Late", "late")), "later");
    EXPECT_EQ(table.deferredCount(), 1u);
    // The search finds "Early" in the first movie and stops before it reaches the deferred one,
    // which is why the count below is still 1.
    EXPECT_EQ(markerOf(table.createInstance("Early")), "first") << "served by a movie before it";
    EXPECT_EQ(table.deferredCount(), 1u) << "still undecoded";
    // movies() lists decoded movies only: three were handed in, two are counted.
    EXPECT_EQ(table.movies().size(), 2u);

    EXPECT_EQ(markerOf(table.createInstance("Shared")), "deferred") << "its place in the order, decoded at once";
    EXPECT_EQ(table.deferredCount(), 0u);
    // An ASSERT, since the lines below index up to position 2.
    ASSERT_EQ(table.movies().size(), 3u);
    EXPECT_EQ(table.movies()[0], first);
    EXPECT_EQ(table.movies()[1]->url(), "deferred");
    EXPECT_EQ(table.movies()[2], later);
    EXPECT_EQ(markerOf(table.createInstance("Own")), "own");
    EXPECT_EQ(markerOf(table.createInstance("Late")), "late");

    // A name nobody defines decodes what was kept (it might have defined it).
    SymbolTable other;
    other.loadDeferred(movie(markedSprite("Kept", "kept")), "kept");
    // Even a plain hasSymbol() can decode: only the content of a kept movie can tell whether it
    // defines the name. The answer is no, yet the movie now counts as loaded.
    EXPECT_FALSE(other.hasSymbol("Missing"));
    EXPECT_EQ(other.deferredCount(), 0u);
    EXPECT_TRUE(other.hasSymbol("Kept"));

    // Decoded ahead of use; a broken one is left out.
    SymbolTable ahead;
    // These bytes are accepted without complaint because nothing is decoded yet; the failure comes
    // to light in decodeDeferred().
    ahead.loadDeferred(ByteArray::fromString("not a movie"), "broken");
    ahead.loadDeferred(movie(markedSprite("Fine", "fine")), "fine");
    // The result counts the movies that decoded: two were kept, one was broken, so 1.
    EXPECT_EQ(ahead.decodeDeferred(), 1u);
    EXPECT_EQ(ahead.movies().size(), 1u);
    EXPECT_TRUE(ahead.hasSymbol("Fine"));
    // clear() must also forget movies that were not decoded yet, or the hasSymbol() below would
    // decode this one and find "Gone".
    ahead.loadDeferred(movie(markedSprite("Gone", "gone")), "gone");
    ahead.clear();
    EXPECT_EQ(ahead.deferredCount(), 0u);
    EXPECT_FALSE(ahead.hasSymbol("Gone"));
}

TEST(SymbolTable, ChildTableAsksItsParentFirst) {
    SymbolTable parent;
    parent.load(movie(markedSprite("Shared", "parent")));
    // The child is given the parent's address, so the parent has to outlive it; declared second,
    // the child is destroyed first.
    SymbolTable child(&parent);
    child.load(movie(markedSprite("Shared", "child") + "," + markedSprite("Own", "own")));
    EXPECT_EQ(markerOf(child.createInstance("Shared")), "parent");
    EXPECT_EQ(markerOf(child.createInstance("Own")), "own");
    // The lookup goes from child to parent only; a parent does not see what its child tables hold.
    EXPECT_FALSE(parent.hasSymbol("Own"));
}

TEST(SymbolTable, EveryInstanceIsNewAndIndependent) {
    SymbolTable table;
    // "Anim" places "Box", so its instances contain another symbol. "Slab" carries its shape
    // inline, while "Sh" is a shape symbol of its own, so the sharing of drawings is tested for
    // both forms.
    table.load(
        movie(R"({"name":"Pic","kind":"bitmap","file":"p.png"},)" + markedSprite("Box", "m") +
                  R"(,{"name":"Anim","kind":"clip","frameCount":3,"children":[{"name":"k","symbol":"Box"}]},)"
                  R"({"name":"Sh","kind":"shape","graphics":[{"type":"rect","width":3,"height":2,"fill":"#FF0000"}]},)"
                  R"({"name":"Slab","kind":"sprite","children":[{"name":"s","shape":[)"
                  R"({"type":"roundRect","width":30,"height":10,"radius":3,"fill":"#00FF00"}]}]})",
              "", {{"p.png", movietest::tinyPng()}}));

    auto s1 = table.createSprite("Box");
    auto s2 = table.createSprite("Box");
    ASSERT_TRUE(s1 && s2);
    EXPECT_NE(s1, s2);
    // The nested child is compared as well, because two new sprites could still hold the same
    // child object.
    EXPECT_NE(s1->getChildAt(0), s2->getChildAt(0));
    s1->setX(50);
    s1->getChildAt(0)->setName("changed");
    EXPECT_EQ(s2->x(), 0);
    EXPECT_EQ(s2->getChildAt(0)->name(), "m");

    auto c1 = table.createMovieClip("Anim");
    auto c2 = table.createMovieClip("Anim");
    // Frame 3 is the last of this clip. The other clip must stay on its first frame, as the
    // playing position belongs to the instance.
    c1->gotoAndStop(3);
    EXPECT_EQ(c2->currentFrame(), 1);
    EXPECT_NE(c1->getChildByName("k"), c2->getChildByName("k"));

    // Shapes show one drawing of the movie's; drawing on one (or clearing it)
    // leaves the others as the movie drew them.
    auto sh1 = std::dynamic_pointer_cast<Shape>(table.createInstance("Sh"));
    auto sh2 = std::dynamic_pointer_cast<Shape>(table.createInstance("Sh"));
    ASSERT_TRUE(sh1 && sh2);
    // The new 40×40 square covers the movie's 3×2 rectangle, so sh1 becomes 40 wide while sh2 must
    // remain 3.
    sh1->graphics().beginFill(0x0000FF);
    sh1->graphics().drawRect(0, 0, 40, 40);
    sh1->graphics().endFill();
    EXPECT_DOUBLE_EQ(sh1->width(), 40);
    EXPECT_DOUBLE_EQ(sh2->width(), 3);
    // The instance made after this clear() is still 3 wide, which shows that only sh2's view of
    // the drawing was emptied.
    sh2->graphics().clear();
    EXPECT_DOUBLE_EQ(sh2->width(), 0);
    EXPECT_DOUBLE_EQ(std::dynamic_pointer_cast<Shape>(table.createInstance("Sh"))->width(), 3);
    auto slab1 = table.createSprite("Slab"), slab2 = table.createSprite("Slab");
    auto piece = std::dynamic_pointer_cast<Shape>(slab1->getChildByName("s"));
    ASSERT_NE(piece, nullptr);
    piece->graphics().lineTo(100, 0);  // goes on from where the movie's drawing left the pen
    EXPECT_DOUBLE_EQ(slab2->width(), 30);
    // (15, 5) is the middle of the 30×10 slab. (60, 5) lies past its right edge but short of x =
    // 100, where the line drawn on the other instance ends, so a drawing shared by mistake could
    // be noticed there.
    EXPECT_TRUE(slab2->hitTestPoint(15, 5, true));
    EXPECT_FALSE(slab2->hitTestPoint(60, 5, true));

    // Pixels: each call copies; changing one copy leaves the others alone.
    auto d1 = table.bitmapData("Pic");
    auto d2 = table.bitmapData("Pic");
    ASSERT_TRUE(d1 && d2);
    EXPECT_NE(d1, d2);
    EXPECT_EQ(d1->width(), 2);
    // Pixels are read as alpha, red, green, blue from the top byte down: this is the opaque red
    // first pixel of the picture, and the value written next is opaque blue.
    EXPECT_EQ(d1->getPixel32(0, 0), 0xFFFF0000u);
    d1->setPixel32(0, 0, 0xFF0000FFu);
    EXPECT_EQ(d2->getPixel32(0, 0), 0xFFFF0000u);
    auto b1 = std::dynamic_pointer_cast<Bitmap>(table.createInstance("Pic"));
    auto b2 = std::dynamic_pointer_cast<Bitmap>(table.createInstance("Pic"));
    ASSERT_TRUE(b1 && b2);
    EXPECT_NE(b1->bitmapData(), b2->bitmapData());
    // A copy taken after the change is still red, so the movie's own pixels were not touched
    // either.
    EXPECT_EQ(table.bitmapData("Pic")->getPixel32(0, 0), 0xFFFF0000u);
}

TEST(SymbolTable, InstancesByKind) {
    SymbolTable table;
    table.load(movie(R"(
        {"name":"C","kind":"clip"},
        {"name":"S","kind":"sprite"},
        {"name":"B","kind":"button","up":[{"placeholder":{"width":10,"height":10}}]},
        {"name":"Sh","kind":"shape","graphics":[{"type":"rect","width":3,"height":2,"fill":"#FF0000"}]},
        {"name":"Snd","kind":"sound","file":"s.ogg"},
        {"name":"T","kind":"text","width":50,"height":20,"text":"hi"})",
                     "", {{"s.ogg", {1, 2, 3}}}));
    EXPECT_NE(std::dynamic_pointer_cast<MovieClip>(table.createInstance("C")), nullptr);
    EXPECT_EQ(table.createMovieClip("C")->symbolName(), "C");
    EXPECT_NE(table.createSprite("C"), nullptr);  // a clip is a sprite
    EXPECT_NE(table.createSprite("S"), nullptr);
    // The typed create calls return null when the symbol is of another kind. A sprite is not a
    // clip, although a clip passes as a sprite above.
    EXPECT_EQ(table.createMovieClip("S"), nullptr);
    auto button = table.createButton("B");
    ASSERT_NE(button, nullptr);
    // The button defines only "up"; "over" falls back to the same description but must be built as
    // its own object.
    EXPECT_NE(button->upState(), button->overState());  // states are separate objects
    EXPECT_NE(button->hitTestState(), nullptr);
    auto shape = std::dynamic_pointer_cast<Shape>(table.createInstance("Sh"));
    ASSERT_NE(shape, nullptr);
    EXPECT_DOUBLE_EQ(shape->width(), 3);
    auto text = std::dynamic_pointer_cast<TextField>(table.createInstance("T"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "hi");
    EXPECT_EQ(text->boxWidth(), 50);
    // A sound has no display object, so null is right here even though the symbol exists. Its
    // three bytes are not Ogg data and the movie still loads: sound files are handed out as they
    // came, unlike pictures, which must decode.
    EXPECT_EQ(table.createInstance("Snd"), nullptr);
    EXPECT_EQ(table.soundBytes("Snd")->bytes(), (std::vector<std::uint8_t>{1, 2, 3}));
    // Asking for the wrong kind gives an empty result, not an exception.
    EXPECT_EQ(table.soundBytes("S"), std::nullopt);
    EXPECT_EQ(table.bitmapData("S"), nullptr);
    EXPECT_EQ(table.symbolKind("B"), SymbolKind::Button);
    EXPECT_EQ(table.createInstance("Missing"), nullptr);
}

TEST(SymbolTable, RootTimelineIsOneObjectAndUnloadStopsIt) {
    SymbolTable table;
    auto m = table.load(
        movie(markedSprite("Box", "m"), R"({"frameCount":5,"children":[{"name":"hero","symbol":"Box","x":7}]})"));
    const auto& root = m->root();
    ASSERT_NE(root, nullptr);
    // The root timeline is the same object at each call, whereas createInstance() makes a new one.
    EXPECT_EQ(root, m->root());
    EXPECT_EQ(root->totalFrames(), 5);
    EXPECT_EQ(m->rootChildByName("hero")->x(), 7);
    EXPECT_EQ(m->rootChildByName("nobody"), nullptr);

    auto holder = std::make_shared<Sprite>();
    // The root is put into a container so that the test can see unload() take it out again, which
    // the null parent below shows.
    holder->addChild(root);
    auto kept = table.createSprite("Box");
    table.unload(*m);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_FALSE(root->isPlaying());
    // What was made before the unload keeps working.
    EXPECT_EQ(markerOf(kept), "m");
}

TEST(SymbolTable, MalformedMoviesAreRejectedWhole) {
    SymbolTable table;
    // One good movie goes in first, to show that the refused ones do not disturb it.
    table.load(movie(markedSprite("Keep", "k")));
    // The rows fail at different stages: the archive, the description inside it, and the files or
    // symbols that the description refers to.
    const std::vector<std::pair<std::string, ByteArray>> bad = {
        {"not a zip", ByteArray::fromString("this is not an archive")},
        {"empty", ByteArray()},
        {"empty description", ByteArray(buildMovieArchive("{}", {}))},
        {"bad json", movie("{oops")},
        {"missing file", movie(R"({"name":"P","kind":"bitmap","file":"gone.png"})")},
        {"broken picture", movie(R"({"name":"P","kind":"bitmap","file":"p.png"})", "", {{"p.png", {1, 2, 3, 4}}})},
        {"bad reference", movie(R"({"name":"P","kind":"sprite","children":[{"symbol":"Q"}]})")},
    };
    for (const auto& [what, bytes] : bad) {
        // Unlike a deferred movie, which is dropped with a warning, a direct load reports the
        // failure to its caller.
        EXPECT_THROW(table.load(bytes, what), FormatError) << what;
    }
    EXPECT_EQ(table.movies().size(), 1u);
    EXPECT_TRUE(table.hasSymbol("Keep"));
    // Several refused movies define "P"; finding it here would mean that a load had registered
    // symbols before it failed.
    EXPECT_FALSE(table.hasSymbol("P"));
}

}  // namespace

namespace {

TEST(SymbolTable, PlaceholderIsALabelledBoxNamedLikeThePlacement) {
    SymbolTable table;
    auto m = table.load(movie("", R"({"children":[{"name":"closeBtn","x":500,
        "placeholder":{"width":60,"height":40,"color":"#884444","label":"X"}}]})"));
    auto box = std::dynamic_pointer_cast<Sprite>(m->rootChildByName("closeBtn"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->x(), 500);
    // Measured in the box's own coordinates, so its position at x = 500 plays no part. The caption
    // inside must not enlarge the box beyond 60×40.
    const Rectangle r = box->getRect(box.get());
    EXPECT_DOUBLE_EQ(r.width, 60);
    EXPECT_DOUBLE_EQ(r.height, 40);
    ASSERT_EQ(box->numChildren(), 1);
    auto caption = std::dynamic_pointer_cast<TextField>(box->getChildAt(0));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), "X");

    // Drawn: the box's colour at 80 % over the background, outline darker.
    auto stage = Stage::create(600, 60);
    // On black, a colour at 80 % is simply the colour times 0.8, which keeps the expected values
    // easy to work out.
    stage->setColor(0x000000);
    stage->addChild(m->root());
    StageRenderer renderer(*stage);
    renderer.render();
    // The box covers x 500 to 560 and y 0 to 40, so this point is 10 pixels in from the left edge.
    const std::uint32_t inside = renderer.pixel(510, 30);  // left of the caption, off the cross
    // Red is 0x88 = 136, and 136 * 8 / 10 gives 108; blue is 0x44 = 68 and gives 54. The margin of
    // 3 allows for rounding in the blend.
    EXPECT_NEAR(static_cast<int>(inside >> 16 & 0xFF), 0x88 * 8 / 10, 3);
    EXPECT_NEAR(static_cast<int>(inside & 0xFF), 0x44 * 8 / 10, 3);
    // Alpha is masked off, so only the colour of the background is compared.
    EXPECT_EQ(renderer.pixel(480, 30) & 0xFFFFFF, 0u);  // outside the box
}

// The sample movie that the demo shows loads and has what the demo uses.
TEST(SymbolTable, DemoMovieLoads) {
    const char* source = VELMORA_SOURCE_DIR;
    const auto dir = std::filesystem::path(source) / "resources" / "movies" / "demo";
    // The process id keeps test processes that run at the same time from writing to the same file.
    const auto out = std::filesystem::temp_directory_path() / ("demo_movie_" + std::to_string(::getpid()) + ".vmv");
    packMovie(dir, out);
    std::ifstream in(out, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration. The file is removed before the first check, so a failed assertion leaves
    // nothing in the temporary folder.
    ByteArray bytes(std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    std::filesystem::remove(out);

    SymbolTable table;
    auto m = table.load(bytes, "demo");
    auto title = std::dynamic_pointer_cast<TextField>(m->rootChildByName("title"));
    ASSERT_NE(title, nullptr);
    // Text outside ASCII also shows that the encoding survives packing and loading.
    EXPECT_NE(title->text().find("忍者世界"), std::string::npos);
    EXPECT_NE(std::dynamic_pointer_cast<SimpleButton>(m->rootChildByName("startBtn")), nullptr);
    auto spinner = std::dynamic_pointer_cast<MovieClip>(m->rootChildByName("spinner"));
    ASSERT_NE(spinner, nullptr);
    // More than one frame and at least one label are required, not exact numbers, so the animation
    // can be edited without touching this test.
    EXPECT_GT(spinner->totalFrames(), 1);
    EXPECT_FALSE(spinner->currentLabels().empty());
    EXPECT_NE(table.bitmapData("DemoCoin"), nullptr);
}

}  // namespace
