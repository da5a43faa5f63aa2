/*
 * Drives the opening as a chain of steps, each started by a timer, a tap or the server's answer.
 * initialize() leads to startComic(); taps go through doClickBtn() to playEndFilmEff(), which
 * opens the role screen after a pause. createCb() flies that screen out and shows page 4, and the
 * next tap runs handOff(), which ends in onHandOff. comic_, role_ and handingOff_ tell which step
 * is current. The callbacks hold a bare this, so destroy() must cancel them.
 */
#include "client/chuangJian1/OpenLightPanel.h"

#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/chuangJian1/ChuangJian1View.h"
#include "client/chuangJian1/PlayComicPanel.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/load/ZipManager.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/utils/CommonUtils.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace chuangJian1 {

namespace {
const void* key(const void* p) { return p; }
}  // namespace

OpenLightPanel::OpenLightPanel(std::shared_ptr<basic::BasicMediator> mediator,
                               std::shared_ptr<platform::DisplayObjectContainer> art,
                               std::shared_ptr<com::LoadPicker> picker)
    : basic::BasicView(std::move(mediator), std::move(art)), picker_(std::move(picker)) {
    maskAlpha = 0;
    setName("OpenLightPanel");
}

// destroy() may have run already; its null checks and resets let it run again here.
OpenLightPanel::~OpenLightPanel() { destroy(); }

double OpenLightPanel::stageW() const { return visibleWidth(); }
double OpenLightPanel::stageH() const { return visibleHeight(); }

// The base call comes first, before ui() is used. The fade then serves as a clock: the comic
// starts when it completes.
void OpenLightPanel::initialize() {
    basic::BasicView::initialize();
    utils::Module::CloseAllModules();
    const auto& art = ui();
    if (art) art->setAlpha(0);
    com::BGMManager::stop();
    // The art goes only from alpha 0 to 0.01, so it stays practically invisible until handOff();
    // what matters is the 2.5 s and the callback. Without art a plain timer gives the same delay.
    if (art)
        platform::Tween::to(
            art, FADE_SECONDS,
            platform::TweenVars().alpha(0.01).ease(platform::ease::linear).onComplete([this] { startComic(); }));
    else
        platform::Tween::delayedCall(
            FADE_SECONDS, [this] { startComic(); }, platform::TweenTarget::unowned(this));
    endTxt_ = art ? art->getChild<platform::TextField>("endTxt") : nullptr;
    if (endTxt_) {
        endTxt_->setText(utils::CommonUtils::GetUiTipsText(83805));
        addChild(endTxt_);  // shown although the art is transparent
        centreText();
    }
    // The button stays inside the transparent art for now; startComic() moves it onto the panel,
    // where it can be seen.
    goonBtn_ = art ? art->getChild<platform::DisplayObjectContainer>("goonBtn") : nullptr;
    if (auto next = goonBtn_ ? goonBtn_->getChild<platform::DisplayObjectContainer>("next") : nullptr)
        next_ = zek::TouchButton::overArt(next);
    // next_ gets no listener of its own here. The click is heard on the panel itself, and
    // doClickBtn() decides by state whether it counts.
    addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                     [this](platform::Event&) { doClickBtn(); });
}

// Stops whatever could still call back into the panel, then lets the child screens go.
void OpenLightPanel::destroy() {
    platform::Tween::killTweensOf(key(this));
    if (ui()) platform::Tween::killTweensOf(key(ui().get()));
    if (endTxt_) platform::Tween::killTweensOf(key(endTxt_.get()));
    // handOff() chains two tweens on bgMc, and the second one ends in onHandOff, so they have to
    // be stopped under that child's own address.
    if (auto bg = ui() ? ui()->getChildByName("bgMc") : nullptr) platform::Tween::killTweensOf(key(bg.get()));
    removeEventListenersOf(this);
    if (next_) {
        next_->destroy();
        next_.reset();
    }
    // Dropping role_ alone would not be enough: the display list may still hold the screen, and
    // its timers would go on.
    if (role_) role_->release();
    role_.reset();
    comic_.reset();
}

// Works from the width of the current text, so it has to be called again after each setText(). A
// text 336 wide on a stage 1136 wide lands at x 400.
void OpenLightPanel::centreText() {
    if (!endTxt_) return;
    endTxt_->setX((stageW() - endTxt_->width()) * 0.5);
    endTxt_->setY((stageH() - endTxt_->height()) * 0.5);
}

void OpenLightPanel::startComic() {
    platform::logInfo("screen: the opening story");
    com::BGMManager::playBGM(com::SoundPlayer::musicAddress("sound/first.mp3"));
    auto strip = picker_ ? picker_->getSprite("comicCla") : nullptr;
    if (!strip) platform::logWarning("role creation: the module art has no comicCla");
    if (endTxt_) endTxt_->setVisible(false);
    comic_ = std::make_shared<PlayComicPanel>(strip);
    // The strip's origin is the middle of its top edge, so x is the stage's centre while y leaves
    // equal margins: a stage 768 high gives y 64, one of 640 gives 0.
    comic_->setPosition(stageW() * 0.5, (stageH() - PlayComicPanel::PAGE_HEIGHT) * 0.5);
    addChild(comic_);
    if (goonBtn_) {
        // Added after the comic so that it lies on top. A button 100 wide on a stage 1136 wide
        // lands at x 986; its y is left as it was.
        addChild(goonBtn_);
        goonBtn_->setX(stageW() - 1.5 * goonBtn_->width());
    }
}

// A tap counts only while a comic page is on show and at rest. It is dropped during the opening
// fade (no comic yet), during a page turn, on the dark and role screens (comic hidden) and once
// the hand-off has begun. From page 1, two taps reach page 3 and a third ends the strip.
void OpenLightPanel::doClickBtn() {
    if (!comic_ || !comic_->visible() || comic_->isPlay() || handingOff_) return;
    const int page = comic_->pageIdx();
    if (page == 1 || page == 2) {
        comic_->playNextComic();
    } else if (page == 3) {
        // Hidden and not dropped: createCb() needs the strip again for page 4, and until then its
        // invisibility keeps taps on the role screen from advancing the story.
        comic_->setVisible(false);
        if (goonBtn_) goonBtn_->setVisible(false);
        playEndFilmEff();
    } else if (page == 4) {
        handOff();
    }
}

void OpenLightPanel::playEndFilmEff() {
    dark_ = std::make_shared<platform::Shape>();
    dark_->setName("darkCover");
    dark_->graphics().beginFill(0x000000);
    // The rectangle reaches one stage size to the left of and above the origin as well; for 1136 x
    // 640 it runs from -1136, -640 to 1136, 640.
    dark_->graphics().drawRect(-stageW(), -stageH(), 2 * stageW(), 2 * stageH());
    dark_->graphics().endFill();
    addChild(dark_);
    if (endTxt_) {
        endTxt_->setText(utils::CommonUtils::GetUiTipsText(83806));
        endTxt_->setVisible(true);
        endTxt_->setAlpha(0);
        // Adding the text again puts it above the cover that was just added; otherwise the black
        // would hide it.
        addChild(endTxt_);
        centreText();
        platform::Tween::to(endTxt_, 2, platform::TweenVars().alpha(1));
    }
    // The text needs 2 s to fade in, which leaves it fully readable for 1 s before the role screen
    // opens.
    platform::Tween::delayedCall(
        DARK_SECONDS, [this] { openSexSelectView(); }, platform::TweenTarget::unowned(this));
}

void OpenLightPanel::openSexSelectView() {
    if (dark_ && dark_->parent()) removeChild(*dark_);
    // darkScreen() reports this pointer, so it has to be cleared along with the removal.
    dark_.reset();
    if (endTxt_) endTxt_->setVisible(false);
    auto art = picker_ ? picker_->getSprite("create_UI") : nullptr;
    if (!art) platform::logWarning("role creation: the module art has no create_UI");
    // The document is needed only for the fromXml() call below, which copies the names out.
    // Without a document the lists are empty and the player has to type a name.
    com::ZipManager::Doc names = com::ZipManager::Instance().getXml("loginname.xml");
    role_ = std::make_shared<ChuangJian1View>(art, RandomNames::fromXml(names.get()), [](unsigned lo, unsigned hi) {
        return GameLogic::mathext::getRandom(lo, hi);
    });
    role_->setPosition(stageW() * 0.5, stageH() * 0.5);
    addChild(role_);
    role_->start();
    platform::logInfo("screen: the role's name and look");
}

void OpenLightPanel::createCb() {
    // An answer that arrives with no role screen up is ignored.
    if (!role_) return;
    role_->flyOut([this] {
        // Released on a later turn: the tween that calls this is the role screen's.
        auto done = role_;
        role_.reset();
        if (done) {
            done->release();
            if (done->parent()) removeChild(*done);
        }
        // The page is set while the comic is about to be shown again, so page 4 appears without a
        // turn. Visible and at rest, it lets the next tap through to handOff().
        if (comic_) {
            comic_->setVisible(true);
            comic_->gotoTargetPage(4);
            addChild(comic_);
            platform::logInfo("screen: the story after the role's creation");
        }
    });
}

// Runs once: the flag and the dropped comic_ both make doClickBtn() ignore later taps.
void OpenLightPanel::handOff() {
    handingOff_ = true;
    com::BGMManager::playBGM(com::SoundPlayer::musicAddress("sound/zhuanchang1.mp3"));
    if (comic_ && comic_->parent()) removeChild(*comic_);
    comic_.reset();
    const auto& art = ui();
    // With no art there is nothing to animate, so the battle is asked for at once.
    if (!art) {
        if (onHandOff) onHandOff();
        return;
    }
    art->setAlpha(1);
    addChild(art);
    // Measured before the scaling, so this is the centred place at the art's own size. The art
    // then starts five times as large at the right edge and shrinks into it.
    const double x = (stageW() - art->width()) * 0.5;
    art->setScaleX(5);
    art->setScaleY(5);
    art->setX(stageW());
    platform::Tween::to(art, 0.3, platform::TweenVars().x(x).scale(1));
    auto bg = art->getChildByName("bgMc");
    // onHandOff may close the module and with it this panel, so nothing of the panel is used after
    // the call.
    auto finish = [this] {
        if (onHandOff) onHandOff();
    };
    if (!bg) {
        // Same length as the background's movement: 0.4 s delay, 0.5 s and 0.8 s make 1.7 s.
        platform::Tween::delayedCall(1.7, finish, platform::TweenTarget::unowned(this));
        return;
    }
    platform::Tween::to(bg, 0.5, platform::TweenVars().delay(0.4).scale(1.2).onComplete([bg, finish] {
        platform::Tween::to(bg, 0.8, platform::TweenVars().rotation(9.2).scale(1.5).onComplete(finish));
    }));
}

}  // namespace chuangJian1
