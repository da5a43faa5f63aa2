/*
 * Loads the demo movie, looks up its named parts, shows it on the stage and animates it until the
 * scene is destroyed. The constructor checks the parts before it touches the stage, so a bad movie
 * leaves the stage as it was. The click listener and the pulse callback both hold a bare pointer
 * to the scene, so the destructor ends them before the members go. Stage and symbol table are kept
 * by reference and must outlive the scene.
 */
#include "app/DemoScene.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/storage/Storage.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace app {
namespace {

// The demo movie is a few hundred kilobytes; anything far larger is not it.
constexpr std::size_t kMaxMovieBytes = std::size_t{64} << 20;

}  // namespace

DemoScene::DemoScene(platform::Stage& stage, const std::filesystem::path& resources, platform::SymbolTable& symbols)
    : stage_(stage), symbols_(symbols), file_((resources / kMovieFile).string()) {
    platform::ByteArray bytes;
    try {
        bytes = platform::Storage(resources).read(kMovieFile, kMaxMovieBytes);
    } catch (const std::exception& e) {
        throw platform::IoError("cannot read the demo movie " + file_ + ": " + e.what());
    }
    try {
        movie_ = symbols_.load(bytes, "demo");
    } catch (const std::exception& e) {
        throw platform::FormatError("the demo movie " + file_ + " is malformed: " + e.what());
    }
    root_ = movie_->root();
    try {
        title_ = part<platform::TextField>("title");
        subtitle_ = part<platform::TextField>("subtitle");
        startButton_ = part<platform::SimpleButton>("startBtn");
        spinner_ = part<platform::MovieClip>("spinner");
    } catch (...) {
        // The destructor does not run for a constructor that throws, so the loaded movie has to be
        // unloaded here.
        symbols_.unload(*movie_);
        throw;
    }

    stage_.setColor(kBackground);
    stage_.addChild(root_);

    startButton_->addEventListener(platform::MouseEvent::CLICK, this, &DemoScene::onStartClick);
    // from() takes starting values and plays to the current ones: a title at y 200 starts at 60,
    // fully transparent, and lands on 200.
    platform::Tween::from(title_, kTitleSeconds,
                          platform::TweenVars().y(title_->y() - kTitleDrop).alpha(0).ease(platform::ease::bounceOut));
    pulse(true);
}

DemoScene::~DemoScene() {
    startButton_->removeEventListenersOf(this);
    // Tweens are looked up by the address of their target. Ending the spinner's also stops its
    // onComplete from calling pulse() on a destroyed scene.
    for (const void* key : {static_cast<const void*>(title_.get()), static_cast<const void*>(spinner_.get())}) {
        platform::Tween::killTweensOf(key);
    }
    // The root may have been taken off or moved elsewhere in the meantime, so it is removed only
    // when this stage is still its parent.
    if (root_->parent() == &stage_) stage_.removeChild(*root_);
    symbols_.unload(*movie_);
}

template <class T>
std::shared_ptr<T> DemoScene::part(std::string_view name) const {
    // The cast gives null both for a missing child and for one of another type, so one check
    // covers the two.
    auto object = std::dynamic_pointer_cast<T>(movie_->rootChildByName(name));
    if (!object) {
        throw platform::FormatError("the demo movie " + file_ + " has no \"" + std::string(name) +
                                    "\" of the expected kind");
    }
    return object;
}

std::string DemoScene::clickText(int clicks) { return "開始！已按下 " + std::to_string(clicks) + " 次"; }

void DemoScene::onStartClick(platform::Event&) {
    ++clicks_;
    subtitle_->setText(clickText(clicks_));
    spinner_->gotoAndPlay("sparkle");
    platform::logInfo("demo: start pressed (" + std::to_string(clicks_) + ")");
}

// Each half starts the other when it completes: up to 1.15 in 0.6 seconds, then back to 1.0, a
// cycle of 1.2 seconds. It has no end of its own.
void DemoScene::pulse(bool grow) {
    platform::Tween::to(
        spinner_, kPulseSeconds,
        platform::TweenVars().scale(grow ? kPulseScale : 1.0).ease(platform::ease::sineInOut).onComplete([this, grow] {
            pulse(!grow);
        }));
}

}  // namespace app
