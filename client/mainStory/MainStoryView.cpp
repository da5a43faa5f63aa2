/*
 * Plays a drama step by step: each step names a speaker on the left or right, slides the portrait
 * in and types the line one character per timer tick. showPanel loads the story and, if there is a
 * background, waits for it before the first step. A click completes the line being typed, and the
 * next one moves on; past the last step the view sends CONST_DRAMA_END and leaves the rest to the
 * mediator. Loads and posted calls can outlive the view, so they carry a watch on alive_ that
 * release revokes.
 */
#include "client/mainStory/MainStoryView.h"

#include <algorithm>

#include "client/Const.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/resource/DownloadEvent.h"
#include "client/GameLogic/resource/DownloadManager.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/ui/type/DeviceType.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadEvent.h"
#include "client/com/load/LoadItem.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/load/LoadType.h"
#include "client/mainStory/MainStoryProxy.h"
#include "client/ports/BattleFlowPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FeatureCfg.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Timer.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace mainStory {

namespace {

using platform::Tween;
using platform::TweenVars;

constexpr double PORTRAIT_SECONDS = 0.3;
constexpr double ENTRANCE_SECONDS = 0.4;
constexpr double SPEAKER_SCALE = 1.1;
// These two ids repeat the constants of MainStoryMediator and have to stay equal to them.
constexpr int FIRST_STORY = 998;
constexpr int OPENING_STORY = 999;

std::shared_ptr<platform::DisplayObjectContainer> childContainer(const platform::DisplayObjectContainer* parent,
                                                                 std::string_view name) {
    if (!parent) return nullptr;
    auto child = parent->getChildByName(name);
    // The result points at the child's container part but shares ownership of the child itself, so
    // it keeps the child alive. If asContainer gives null, the result tests false, just like a
    // missing child.
    return child ? std::shared_ptr<platform::DisplayObjectContainer>(child, child->asContainer()) : nullptr;
}

std::shared_ptr<platform::TextField> childText(const platform::DisplayObjectContainer* parent, std::string_view name) {
    return parent ? std::dynamic_pointer_cast<platform::TextField>(parent->getChildByName(name)) : nullptr;
}

// The characters of a UTF-8 text, one code point each (a broken byte counts as one).
std::vector<std::string> characters(const std::string& text) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length: 0x41 is below 0x80 and takes 1 byte, while 0xE4 shifted
        // right by 4 is 0xE and takes 3. A stray continuation byte matches no pattern and counts
        // as 1, so the loop moves on in any case.
        std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
        // A character cut off at the end of the text is shortened to the bytes that are left.
        if (i + n > text.size()) n = text.size() - i;
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

// The search resumes behind the inserted text, so a replacement that itself contains the marker
// isn't replaced again without end.
std::string replaceAll(std::string text, const std::string& marker, const std::string& with) {
    // An empty marker would be found at every position and the loop would not end.
    if (marker.empty()) return text;
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + with.size()))
        text.replace(at, marker.size(), with);
    return text;
}

}  // namespace

MainStoryView::MainStoryView(std::shared_ptr<basic::BasicMediator> mediator,
                             std::shared_ptr<platform::DisplayObjectContainer> ui)
    : basic::BasicView(std::move(mediator), std::move(ui)) {}

// Cleans up what would still point at this view if release was not called: the timer and the two
// listeners at the download manager, key 1 for the left portrait and key 2 for the right.
MainStoryView::~MainStoryView() {
    if (timer_) timer_->stop();
    GameLogic::DownloadManager::removeEventListener(GameLogic::DownloadEvent::LOAD_COMPLETE,
                                                    platform::ListenerKey(this, 1));
    GameLogic::DownloadManager::removeEventListener(GameLogic::DownloadEvent::LOAD_COMPLETE,
                                                    platform::ListenerKey(this, 2));
}

namespace {
bool onTablet() { return client::Const::CUR_VERSION_TYPE == GameLogic::DeviceType::DEVICE_IOS_IPAD; }
}  // namespace

// Looks up the parts of the art, remembers their resting places and sizes, and connects the timer
// and the clicks. A part that is missing stays null, and later code checks for that before using
// it.
void MainStoryView::initialize() {
    basic::BasicView::initialize();
    if (onTablet()) {
        // On a tablet the black mask lies around the stage's centre: opaque,
        // or clear when the view is made during a battle.
        removeMaskBG();
        const double w = utils::Module::stageWidth(), h = utils::Module::stageHeight();
        auto mask = std::make_shared<platform::Sprite>();
        mask->setName("maskbg");
        mask->graphics().beginFill(0x000000, 1);
        // Twice the stage's size, starting half a stage before its corner. For a stage of 1000 by
        // 600 it covers x from -500 to 1500 and y from -300 to 900, which leaves the stage in the
        // middle.
        mask->graphics().drawRect(-w / 2, -h / 2, 2 * w, 2 * h);
        mask->graphics().endFill();
        mask->setAlpha(client::battleFighting() ? 0 : 1);
        addChildAt(mask, 0);
    }
    const auto* art = ui().get();
    left_.portrait = childContainer(art, "zuo_mc");
    right_.portrait = childContainer(art, "you_mc");
    left_.plate = childContainer(art, "zuo_name");
    right_.plate = childContainer(art, "you_name");
    for (Side* s : {&left_, &right_}) {
        s->role = childContainer(s->portrait.get(), "role");
        s->name = childText(s->plate.get(), "nameTf");
        // Taken before the portrait first moves: showStep places it off this point and entrance
        // slides it back here.
        if (s->portrait) s->homeX = s->portrait->x();
    }
    content_ = childText(art, "contentTf");
    dragSp_ = art ? art->getChildByName("DragSp") : nullptr;
    if (!art) platform::logWarning("story: the main art movie has no darma_ui; the dialogue shows without art");
    if (art && art->name().empty()) ui()->setName("darma_ui");
    // Until a drama starts the art shows without portraits, name plates or text.
    perperClose();
    for (Side* s : {&left_, &right_})
        if (s->plate) s->plate->setVisible(false);
    if (content_) content_->setText("");
    // Kept from this moment: resetLication measures from this height on devices other than a
    // tablet.
    artBottom_ = basic::BasicView::visibleHeight();
    // The art's own size, before any background picture joins it.
    artWidth_ = art ? art->width() : 0;
    artHeight_ = art ? art->height() : 0;

    // One timer serves all steps. showStep restarts it for each line and it stops itself when the
    // line is complete.
    timer_ = std::make_unique<platform::Timer>(TYPE_INTERVAL_MS);
    timer_->addEventListener(platform::TimerEvent::TIMER, platform::ListenerKey(this),
                             [this](platform::Event&) { onTick(); });
    // Clicks are heard on the whole story layer, so a press beside the art also moves the drama
    // on. The layer is kept so that release removes the listener from the same object.
    clickLayer_ = GameLogic::LayerManager::storyLayer();
    if (clickLayer_)
        clickLayer_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                      [this](platform::Event&) { onClick(); });
}

// Can be called more than once; the later calls do nothing. The base class releases its part last,
// after everything that hangs on the art has been undone.
void MainStoryView::release() {
    if (released_) return;
    released_ = true;
    // Revoked first: callbacks of loads, icons and the posted first step that still arrive find
    // their watch expired and return.
    alive_.revoke();
    if (clickLayer_) clickLayer_->removeEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this));
    clickLayer_.reset();
    if (timer_) {
        timer_->stop();
        timer_->removeEventListenersOf(this);
    }
    stopIcon(true);
    stopIcon(false);
    for (Side* s : {&left_, &right_}) {
        if (s->portrait) Tween::killTweensOf(platform::TweenTarget(s->portrait));
        if (s->role) GameLogic::IconResManager::clearIcon(s->role);
    }
    dropLoader();
    if (bg_) {
        if (auto* parent = bg_->parent()) parent->removeChild(*bg_);
        bg_->setBitmapData(nullptr);
        bg_.reset();
    }
    basic::BasicView::release();
}

// Starts a drama from its first step, also when another one was playing. The first step shows at
// once, after the background has loaded or failed, or on the next turn of the loop if the drama is
// unknown.
void MainStoryView::showPanel(int dramaId, int bgId) {
    dramaId_ = dramaId;
    started_ = true;
    auto player = utils::CommonUtils::GetPlayer();
    auto info = player ? player->baseInfo : nullptr;
    // For these two dramas the name comes from the shared data's role name, not from the player's
    // base info.
    if (dramaId == FIRST_STORY || dramaId == OPENING_STORY) {
        auto shared = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
            utils::Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
        playerName_ = shared ? shared->roleName : std::string();
    } else {
        playerName_ = info ? info->name : std::string();
    }
    // Without player info the boy's appearance is used, as it is for sex 0.
    playerAppr_ = info && info->sex != 0 ? GIRL_APPEARANCE : BOY_APPEARANCE;
    resetLication();
    // Forgets who stood on each side, so the first speaker with a fighter id other than 0 counts
    // as new and gets a fresh portrait, even if the last drama ended with the same one.
    left_.fighter = right_.fighter = 0;
    step_ = 0;
    story_ = utils::ConfigResManager::instance().getStoryById(dramaId);
    if (!story_) {
        // A drama the table does not hold ends at once, on the next turn, so
        // that whatever follows it (a fight, a result panel) is not held back.
        platform::logWarning("story: the story table has no drama " + std::to_string(dramaId) + "; it ends at once");
        // Two conditions protect the posted call: the weak pointer covers a view that has been
        // destroyed, the watch one that was released but is still held somewhere. With no story
        // there are 0 steps, so showStep(0) goes straight to the end of the drama.
        platform::LifeGuard::Watch guard = alive_.watch();
        auto keep = std::static_pointer_cast<MainStoryView>(self());
        if (auto* loop = platform::EventLoop::currentOrNull())
            loop->post([this, guard, weak = std::weak_ptr<MainStoryView>(keep)] {
                auto hold = weak.lock();
                if (hold && !guard.expired()) showStep(0);
            });
        return;
    }
    if (bgId == 0) {
        showStep(0);
        return;
    }
    // The first step isn't shown here: onBackground does that whether or not the picture arrives.
    setBg(bgId);
}

// Centres the art: 800 wide on a visible width of 960, it stands at x 80. The stored sizes are
// used because the background is a child of the art and could change its live size. The background
// is fitted last, as it depends on the art's new position.
void MainStoryView::resetLication() {
    auto art = ui();
    if (!art) return;
    const double w = basic::BasicView::visibleWidth();
    art->setX((w - artWidth_) / 2);
    // At the bottom of the screen; on a tablet around the design height's centre.
    art->setY(onTablet() ? (basic::BasicView::visibleHeight() - DESIGN_HEIGHT) / 2 : artBottom_ - artHeight_);
    fitBackground();
}

void MainStoryView::fitBackground() {
    auto art = ui();
    // Back to scale 1 first, so that the width and height read next are the picture's own and an
    // earlier fit isn't counted twice.
    if (!bg_ || !art) return;
    // The background picture covers the whole visible screen from its top-left
    // corner: on a screen scaled from the design size it is scaled up with it
    // (keeping its proportions), so no band of the screen stays dark.
    bg_->setScale(1);
    const double pw = bg_->width(), ph = bg_->height();
    // The larger ratio wins, so both directions are covered. A picture of 960 by 640 on a screen
    // of 1136 by 640 is scaled by about 1.18 and overlaps at the bottom. A picture larger than the
    // screen keeps its size.
    if (pw > 0 && ph > 0)
        bg_->setScale(std::max({1.0, basic::BasicView::visibleWidth() / pw, basic::BasicView::visibleHeight() / ph}));
    // The picture is a child of the art, so its position undoes the art's offset: with the art at
    // x 80 it goes to -80.
    bg_->setPosition(-art->x(), -art->y());
}

// An earlier load is dropped first, so at most one background is on its way and its late result
// can't replace the newer one.
void MainStoryView::setBg(int bgId) {
    dropLoader();
    const std::string url =
        GameLogic::IconResManager::resBase() + "ui/dialog/fightui/background/" + std::to_string(bgId) + ".jpg";
    bgLoader_ = com::LoadType::createItem(url);
    platform::LifeGuard::Watch guard = alive_.watch();
    bgLoader_->addEventListener(com::LoadEvent::COMPLETE, platform::ListenerKey(this), [this, guard](platform::Event&) {
        if (!guard.expired()) onBackground(true);
    });
    bgLoader_->addEventListener(com::LoadEvent::ERROR, platform::ListenerKey(this), [this, guard](platform::Event&) {
        if (!guard.expired()) onBackground(false);
    });
    // Started after both listeners are in place, so a result that comes at once is heard too.
    bgLoader_->start();
}

// Ends the wait for the background, whether it succeeded or not. A new picture takes the old one's
// place at the bottom of the art, behind portraits and text.
void MainStoryView::onBackground(bool loaded) {
    auto art = ui();
    if (loaded && art && bgLoader_ && bgLoader_->picker()) {
        if (auto pixels = bgLoader_->picker()->bmpData()) {
            if (bg_ && bg_->parent()) bg_->parent()->removeChild(*bg_);
            bg_ = std::make_shared<platform::Bitmap>(pixels, platform::PixelSnapping::Auto, true);
            bg_->setName("storyBg");
            bg_->setCacheAsBitmap(true);
            art->addChildAt(bg_, 0);
            fitBackground();
        }
    } else {
        // The drama goes on without its picture.
        platform::logInfo("story: the background of drama " + std::to_string(dramaId_) +
                          " did not load; the dialogue starts without it");
    }
    dropLoader();
    // Clicks while the picture was loading may have moved on: that step shows.
    showStep(step_);
}

// The member is emptied before the loader is released, so a nested call finds nothing to drop,
// while the local pointer keeps the loader alive until the end.
void MainStoryView::dropLoader() {
    if (!bgLoader_) return;
    auto loader = std::move(bgLoader_);
    loader->removeEventListenersOf(this);
    loader->release();
}

// Shows step i or, one past the last, ends the drama. The text starts typing at once and doesn't
// wait for the portrait, which may still be loading.
void MainStoryView::showStep(int i) {
    finished_ = false;
    step_ = i;
    const int n = story_ ? static_cast<int>(story_->steps.size()) : 0;
    if (i >= n) {
        // The end is reported for exactly this index. With 3 steps, 0 to 2 show lines, 3 sends the
        // notification and 4 does nothing, so further clicks don't report the drama again.
        if (i == n) {
            perperClose();
            if (dragSp_) dragSp_->setVisible(false);
            if (left_.plate) left_.plate->setVisible(false);
            if (right_.plate) right_.plate->setVisible(false);
            if (timer_) timer_->stop();
            // Sent after the view has been tidied up, since the mediator may close the module
            // during this call.
            utils::Module::SendNotification(MainStoryProxy::CONST_DRAMA_END, com::makeRecord({{"dramaid", dramaId_}}));
        }
        return;
    }
    const utils::StoryStepInfo& s = story_->steps[static_cast<std::size_t>(i)];
    if (content_) content_->setText("");
    // Position 1 is the left side; any other value is the right.
    const bool onLeft = s.pos == 1;
    Side& speaker = side(onLeft);
    Side& other = side(!onLeft);
    if (speaker.plate) speaker.plate->setVisible(true);
    if (other.plate) other.plate->setVisible(false);
    // In the name field the mark stands for the whole name; in the line below, each occurrence of
    // the marker is replaced.
    if (speaker.name) speaker.name->setText(s.fightName == PLAYER_NAME_MARK ? playerName_ : s.fightName);

    // Names are put in before the split, so the player's name is typed character by character like
    // the rest.
    line_ = characters(replaceAll(s.content, NAME_MARKER, playerName_));
    typed_ = 0;
    if (timer_) {
        timer_->stop();
        // Started for an empty line as well: its first tick marks the step as finished.
        timer_->start();
    }

    if (other.portrait) Tween::to(other.portrait, PORTRAIT_SECONDS, TweenVars().scale(1));
    // Without a portrait the line still types; just the movement is left out.
    if (!speaker.portrait) return;
    // A new speaker on this side: the old one's pending icon and tweens are stopped first, so that
    // neither moves or reveals the portrait during the change.
    if (speaker.fighter != s.fightId) {
        stopIcon(onLeft);
        Tween::killTweensOf(platform::TweenTarget(speaker.portrait));
        speaker.portrait->setAlpha(0);
        speaker.portrait->setVisible(true);
        speaker.fighter = s.fightId;
        // Scaled back to 1 before the width is read, or a portrait enlarged to 1.1 would start too
        // far out.
        speaker.portrait->setScale(1);
        const double w = speaker.portrait->width();
        // Starts one width outside its resting place: with a width of 200, a left portrait at home
        // on 100 begins at -100 and a right one at home on 700 begins at 900.
        speaker.portrait->setX(onLeft ? speaker.homeX - w : speaker.homeX + w);
        const int appearance = s.fightId == PLAYER_FIGHTER ? playerAppr_ : s.fightId;
        const std::uint32_t request =
            speaker.role ? GameLogic::IconResManager::loadCreatureIcon(appearance, PORTRAIT_KIND, speaker.role) : 0;
        // Request 0 leaves nothing to wait for, so the portrait enters at once. Otherwise it stays
        // transparent until its icon has loaded.
        if (request == 0)
            entrance(onLeft);
        else
            listenIcon(onLeft, request);
    } else {
        Tween::to(speaker.portrait, PORTRAIT_SECONDS, TweenVars().scale(SPEAKER_SCALE));
    }
}

// Slides and fades the portrait in for 0.4 seconds, then enlarges it for 0.3. The callback holds
// it weakly, so a tween doesn't keep a portrait alive.
void MainStoryView::entrance(bool left) {
    auto p = side(left).portrait;
    if (!p) return;
    std::weak_ptr<platform::DisplayObjectContainer> weak = p;
    Tween::to(p, ENTRANCE_SECONDS, TweenVars().alpha(1).x(side(left).homeX).onComplete([weak] {
        if (auto q = weak.lock()) Tween::to(q, PORTRAIT_SECONDS, TweenVars().scale(SPEAKER_SCALE));
    }));
}

// Each side has its own listener key, so both portraits can wait for an icon at the same time.
void MainStoryView::listenIcon(bool left, std::uint32_t requestId) {
    side(left).pendingIcon = requestId;
    platform::LifeGuard::Watch guard = alive_.watch();
    GameLogic::DownloadManager::addEventListener(
        GameLogic::DownloadEvent::LOAD_COMPLETE, platform::ListenerKey(this, left ? 1 : 2),
        [this, guard, left, requestId](platform::Event&) {
            // A request that was replaced or stopped in the meantime no longer matches
            // pendingIcon, and its late event is ignored.
            if (guard.expired() || side(left).pendingIcon != requestId) return;
            stopIcon(left);
            entrance(left);
        },
        requestId);
}

// 0 means that no icon is awaited, which makes this call harmless at any time.
void MainStoryView::stopIcon(bool left) {
    if (side(left).pendingIcon == 0) return;
    side(left).pendingIcon = 0;
    GameLogic::DownloadManager::removeEventListener(GameLogic::DownloadEvent::LOAD_COMPLETE,
                                                    platform::ListenerKey(this, left ? 1 : 2));
}

void MainStoryView::onTick() {
    if (typed_ < line_.size()) {
        if (content_) content_->appendText(line_[typed_]);
        ++typed_;
    }
    // Checked after the character is added, so a line of 3 characters is finished on its third
    // tick without an extra one.
    if (typed_ >= line_.size()) {
        if (timer_) timer_->stop();
        finished_ = true;
    }
}

// Replaces the text instead of appending the rest, so the characters already typed don't appear
// twice.
void MainStoryView::talkQuickEnd() {
    if (timer_) timer_->stop();
    std::string whole;
    for (const auto& c : line_) whole += c;
    typed_ = line_.size();
    if (content_) content_->setText(whole);
    finished_ = true;
}

void MainStoryView::onClick() {
    if (!started_) return;
    // The end of the drama may close the module, and the view with it.
    auto keep = self();
    // The first click on a running line completes it, the next one moves on; a line that has typed
    // itself out needs just one.
    if (finished_)
        showStep(step_ + 1);
    else
        talkQuickEnd();
}

// Hides both portraits; showStep shows one again when its side gets a new fighter.
void MainStoryView::perperClose() {
    for (Side* s : {&left_, &right_})
        if (s->portrait) s->portrait->setVisible(false);
}

}  // namespace mainStory
