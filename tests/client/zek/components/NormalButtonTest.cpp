// The normal button: clicks anywhere, auto-disable order, unusable art.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "client/zek/components/NormalButton.h"
#include "platform/movie/SymbolTable.h"
#include "tools/moviepack/MoviePack.h"

namespace zek {
namespace {

// Each test gets fresh movie art on the fixture's stage and a log of the events a button sends.
// "Btn" wraps a picture with the labels normal, over and select; "BadBtn" wraps one that lacks
// select, and that alone makes it unusable.
class NormalButtonTest : public uitest::UiFixture {
protected:
    platform::SymbolTable table;
    std::vector<std::string> log;
    void SetUp() override {
        const std::string json = R"({"format":"velmora-movie","version":1,"symbols":[
          {"name":"Pic","kind":"clip","frameCount":3,"labels":{"normal":1,"over":2,"select":3},
           "children":[{"placeholder":{"width":80,"height":30}}]},
          {"name":"PicTwo","kind":"clip","frameCount":2,"labels":{"normal":1,"over":2},
           "children":[{"placeholder":{"width":80,"height":30}}]},
          {"name":"Btn","kind":"clip","frameCount":2,"labels":{"normal":1,"disable":2},
           "children":[{"name":"btn_mc","symbol":"Pic"},
                       {"name":"hitArea","placeholder":{"width":80,"height":30}}]},
          {"name":"BadBtn","kind":"clip","frameCount":2,"labels":{"normal":1,"disable":2},
           "children":[{"name":"btn_mc","symbol":"PicTwo"},
                       {"name":"hitArea","placeholder":{"width":80,"height":30}}]}]})";
        table.load(platform::ByteArray(platform::buildMovieArchive(json, {})));
    }
    // Placed at (100, 100), the 80 x 30 hit area covers x 100 to 180 and y 100 to 130, so the
    // tests' press at (120, 110) lands inside it.
    std::shared_ptr<platform::MovieClip> art(const char* name) {
        auto clip = table.createMovieClip(name);
        clip->setPosition(100, 100);
        stage->addChild(clip);
        return clip;
    }
    // The log keeps each event name without its first 12 characters, which is why the expected
    // lists hold short names such as "PressEvent". Since all five types share one log, the tests
    // can compare the order between types.
    void record(NormalButton& b) {
        for (auto t : {NormalButtonEvent::PRESSDOWN, NormalButtonEvent::CLICK, NormalButtonEvent::RELEASEUP,
                       NormalButtonEvent::ENABLED, NormalButtonEvent::DISABLE})
            b.addEventListener(t, [this, t](platform::Event&) { log.push_back(std::string(t.substr(12))); });
    }
};

TEST_F(NormalButtonTest, ReleaseFarAwayIsAClickAndAutoDisableComesFirst) {
    auto clip = art("Btn");
    NormalButton b(clip);
    ASSERT_TRUE(b.usable());
    record(b);
    stage->pointerDown(120, 110);
    // The pointer ends far outside the hit area, yet the release must still count as a click.
    stage->pointerMove(900, 600);
    stage->pointerUp(900, 600);
    EXPECT_EQ(log, (std::vector<std::string>{"PressEvent", "ClickEvent", "ReleaseEvent"}));
    log.clear();
    b.autoDisable = true;
    stage->pointerDown(120, 110);
    stage->pointerUp(120, 110);
    // The disabling has to come before the click: a click listener then finds the button already
    // disabled and can enable it again without being overruled afterwards.
    EXPECT_EQ(log, (std::vector<std::string>{"PressEvent", "DisabledEvent", "ClickEvent", "ReleaseEvent"}));
    EXPECT_EQ(clip->currentFrame(), 2);
    log.clear();
    // Still disabled from the last click, so even the press is silent.
    stage->pointerDown(120, 110);
    EXPECT_TRUE(log.empty());
    b.setEnabled(true);
    // Enabling an enabled button is announced again, so listeners must cope with repeats.
    b.setEnabled(true);
    EXPECT_EQ(log, (std::vector<std::string>{"EnabledEvent", "EnabledEvent"}));
    frames(4);
    EXPECT_DOUBLE_EQ(clip->getChildByName("btn_mc")->scaleX(), 1);
}

TEST_F(NormalButtonTest, ArtWithoutTheLabelsNeverReactsAndRemovalDisposes) {
    auto bad = art("BadBtn");
    NormalButton b(bad);
    EXPECT_FALSE(b.usable());
    record(b);
    stage->pointerDown(120, 110);
    stage->pointerUp(120, 110);
    b.setEnabled(false);
    EXPECT_TRUE(log.empty());
    auto clip = art("Btn");
    NormalButton c(clip);
    // The test still holds the clip, so it is the removal from the stage, not the clip's
    // destruction, that makes the button let go of it.
    stage->removeChild(*clip);
    EXPECT_EQ(c.ui(), nullptr);
}

}  // namespace
}  // namespace zek
