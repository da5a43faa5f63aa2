/*
 * Runs the role screen from its entrance to its exit: two figures fly in, the player picks one,
 * types or rolls a name and sends the creation request. The constructor only binds and hides the
 * parts; start() queues the entrance, which ends by selecting figure 2 and so rolls the first
 * name. selectFigure() sets sex_, which both onDice() and onClickCreate() read. Timers, tweens and
 * listeners capture a bare this, so release() has to cancel them before the view goes; the
 * destructor calls it as well.
 */
#include "client/chuangJian1/ChuangJian1View.h"

#include "client/GameLogic/net/LoginLog.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/chuangJian1/net/ChooseSexCntPtl.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ReturnKey.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace chuangJian1 {

namespace {

// A null container gives null and a warning too, so a missing nameMc is followed by warnings for
// the parts inside it. Callers keep the null and test it before each use.
template <class T>
std::shared_ptr<T> childOf(const std::shared_ptr<platform::DisplayObjectContainer>& c, std::string_view name) {
    auto child = c ? c->getChild<T>(name) : nullptr;
    if (!child) platform::logWarning("role creation: the art has no " + std::string(name));
    return child;
}

}  // namespace

// Each part of the art is optional: a missing one stays null and the later steps skip it.
// Listeners are registered under this as their key, so that release() can remove them as a group.
ChuangJian1View::ChuangJian1View(std::shared_ptr<platform::DisplayObjectContainer> art, RandomNames names,
                                 std::function<unsigned(unsigned, unsigned)> random)
    : art_(std::move(art)), names_(std::move(names)), random_(std::move(random)) {
    setName("ChuangJian1View");
    if (art_) addChild(art_);
    p1_ = childOf<platform::MovieClip>(art_, "p1Mc");
    p2_ = childOf<platform::MovieClip>(art_, "p2Mc");
    nameMc_ = childOf<platform::DisplayObjectContainer>(art_, "nameMc");
    createBtn_ = childOf<platform::DisplayObjectContainer>(art_, "createBtn");
    dragSp_ = childOf<platform::DisplayObject>(art_, "DragSp");
    nameTf_ = childOf<platform::TextField>(nameMc_, "nameTf");
    if (nameTf_) {
        // Players type their own name or roll one.
        nameTf_->setType(platform::TextFieldType::Input);
        nameTf_->setSelectable(true);
    }
    // Both figures start on the unselected frame, which matches selected_ = 0, and stay hidden
    // until start() has moved them to their starting points.
    for (auto* figure : {&p1_, &p2_}) {
        if (!*figure) continue;
        (*figure)->gotoAndStop(2);
        (*figure)->setVisible(false);
        // The loop runs over the addresses of the members, so the comparison tells the figures
        // apart: p1_ becomes 1 and p2_ becomes 2, the numbers selectFigure() expects.
        const int which = figure == &p1_ ? 1 : 2;
        (*figure)->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                                    [this, which](platform::Event&) { selectFigure(which); });
    }
    if (nameMc_) nameMc_->setVisible(false);
    // The button's visibility is also the condition for the Return key below, so hiding it here
    // keeps Return from sending a request during the entrance.
    if (createBtn_) createBtn_->setVisible(false);
    auto wrap = [this](const std::shared_ptr<platform::DisplayObjectContainer>& skin, std::function<void()> fn) {
        if (!skin) return;
        auto b = zek::TouchButton::overArt(skin);
        b->addEventListener(platform::MouseEvent::CLICK, [fn = std::move(fn)](platform::Event&) { fn(); });
        // buttons_ owns the wrappers, which lets release() detach and destroy them. A missing skin
        // adds no entry.
        buttons_.push_back(std::move(b));
    };
    wrap(childOf<platform::DisplayObjectContainer>(nameMc_, "touzi"), [this] { onDice(); });
    wrap(createBtn_, [this] { onClickCreate(); });
    // Return in the name field is the create button, once it is shown.
    if (nameTf_) {
        zek::submitOnReturn(*nameTf_, platform::ListenerKey(this), [this] {
            if (createBtn_ && createBtn_->visible()) onClickCreate();
        });
    }
}

ChuangJian1View::~ChuangJian1View() { release(); }

// The entrance takes 1.6 s: 0.5 s of waiting, 0.6 s of flight, then 0.5 s for the name panel and
// the create button. The places the parts hold in the art are their end points, read just before
// each part is displaced.
void ChuangJian1View::start() {
    platform::Tween::delayedCall(
        FLY_IN_DELAY,
        [this] {
            struct Move {
                std::shared_ptr<platform::MovieClip> clip;
                double dx;
            };
            // A p1 figure resting at x 100, y 50 starts at x -100, y -150 and flies back to its
            // rest; p2 comes from the other side.
            for (const Move& m : {Move{p1_, -200}, Move{p2_, 200}}) {
                if (!m.clip) continue;
                const double x = m.clip->x(), y = m.clip->y();
                m.clip->setVisible(true);
                m.clip->setPosition(x + m.dx, y - 200);
                platform::Tween::to(m.clip, FLY_IN, platform::TweenVars().x(x).y(y));
            }
            // This timer lasts as long as the flight, so the selection follows the landing. Like
            // the outer one it is tied to this, so release() cancels whichever of the two is
            // pending.
            platform::Tween::delayedCall(
                FLY_IN,
                [this] {
                    // selected_ is still 0 unless a figure was tapped in flight, so this call
                    // normally gets past the equality check, sets sex_ to 1 and fills the name
                    // field.
                    selectFigure(2);
                    if (nameMc_) {
                        nameMc_->setVisible(true);
                        nameMc_->setScaleX(0.2);
                        nameMc_->setScaleY(0.2);
                        platform::Tween::to(nameMc_, 0.5, platform::TweenVars().scale(1));
                    }
                    if (createBtn_) {
                        platform::logDebug("role creation: the create button shows");
                        // The resting y must be read before the button is pushed down 200, because
                        // it is the target of the tween.
                        const double y = createBtn_->y();
                        createBtn_->setVisible(true);
                        createBtn_->setY(y + 200);
                        platform::Tween::to(createBtn_, 0.5, platform::TweenVars().y(y));
                    }
                },
                platform::TweenTarget::unowned(this));
        },
        platform::TweenTarget::unowned(this));
}

// Can run twice, from the host and again from the destructor; the second time buttons_ is empty
// and no tween or listener is left to stop.
void ChuangJian1View::release() {
    platform::Tween::killTweensOf(static_cast<const void*>(this));
    // These tweens are keyed to the parts, not to the view, so the call above does not reach them.
    // The one on dragSp_ carries the callback of flyOut().
    for (auto* o :
         {static_cast<platform::DisplayObject*>(p1_.get()), static_cast<platform::DisplayObject*>(p2_.get()),
          static_cast<platform::DisplayObject*>(nameMc_.get()), static_cast<platform::DisplayObject*>(createBtn_.get()),
          static_cast<platform::DisplayObject*>(dragSp_.get())})
        if (o) platform::Tween::killTweensOf(static_cast<const void*>(o));
    for (auto* figure : {&p1_, &p2_})
        if (*figure) (*figure)->removeEventListenersOf(this);
    if (nameTf_) nameTf_->removeEventListenersOf(this);
    for (auto& b : buttons_) {
        b->removeAllEventListeners();
        b->destroy();
    }
    buttons_.clear();
}

std::string ChuangJian1View::name() const { return nameTf_ ? nameTf_->text() : std::string(); }

// A tap on the figure already selected changes nothing, so a typed name survives it. A change of
// figure rolls a new name over whatever the field holds.
void ChuangJian1View::selectFigure(int figure) {
    if (figure == selected_) return;
    selected_ = figure;
    if (p1_) p1_->gotoAndStop(figure == 1 ? 1 : 2);
    if (p2_) p2_->gotoAndStop(figure == 2 ? 1 : 2);
    if (nameMc_) {
        if (auto nan = nameMc_->getChildByName("nan")) nan->setVisible(figure == 1);
        if (auto nv = nameMc_->getChildByName("nv")) nv->setVisible(figure == 2);
    }
    // Figure numbers and sex values differ: figure 2 gives sex 1, figure 1 gives sex 0. This has
    // to be set before onDice(), which picks the second name part by it.
    sex_ = figure == 2 ? 1 : 0;
    onDice();
}

// Replaces the whole text, typed or rolled. With empty name lists the field becomes empty, and
// onClickCreate() then refuses it.
void ChuangJian1View::onDice() {
    if (nameTf_) nameTf_->setText(names_.GetRandomName(sex_, random_));
}

// Only an empty name is stopped here, with a warning and no request; a name of spaces passes.
void ChuangJian1View::onClickCreate() {
    const std::string text = name();
    if (text.empty()) {
        GameLogic::mathext::openWarning(13);
        return;
    }
    utils::LoadingBar::show();
    // Sex 1 sends fighter 40002, sex 0 sends 40001.
    ChooseSexCntPtl request(sex_, 40000 + (sex_ == 1 ? 2 : 1), text);
    GameLogic::SocketConnection::sendBin(request);
    GameLogic::LoginLog::writeLoginLog("8");
}

// Moves are relative to where the parts stand. done runs when the background's 1.5 s zoom ends,
// half a second before the 2 s moves would finish, so a done that calls release() cuts them short.
// An empty done is accepted.
void ChuangJian1View::flyOut(std::function<void()> done) {
    auto move = [](const std::shared_ptr<platform::DisplayObject>& o, double dx, double dy) {
        if (o) platform::Tween::to(o, 2, platform::TweenVars().x(o->x() + dx).y(o->y() + dy));
    };
    move(p1_, -800, -800);
    move(p2_, 800, -800);
    move(nameMc_, 0, 800);
    move(createBtn_, 0, 800);
    if (dragSp_) {
        platform::Tween::to(dragSp_, 1.5, platform::TweenVars().scale(10).rotation(50).onComplete([done] {
            if (done) done();
        }));
    } else if (done) {
        // Without the background there is no tween to wait for, so a timer of the same length
        // keeps the timing and still calls done.
        platform::Tween::delayedCall(1.5, done, platform::TweenTarget::unowned(this));
    }
}

}  // namespace chuangJian1
