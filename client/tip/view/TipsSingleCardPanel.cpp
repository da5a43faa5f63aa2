/*
 * Shows one fighter as a card clip and can reveal it through a white flash onto a dark backdrop.
 * The constructor binds the clip's children by name, setFighter fills them and, with the mask
 * flag, adds the two layers, and showAni animates the clip and whichever layers exist by then. So
 * the clip has to be on its parent before setFighter, and setFighter has to come before showAni,
 * which is the order revealCard uses. release stops everything the panel started but leaves the
 * clip on its parent for the caller to take off.
 */
#include "client/tip/view/TipsSingleCardPanel.h"

#include "client/Const.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/basic/Module.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/tween/Tween.h"

namespace tip {

namespace {
constexpr std::uint32_t kCardPicture = 99006;
}

TipsSingleCardPanel::TipsSingleCardPanel(platform::SymbolTable& art)
    : mc_(art.createMovieClip("SingleCardMc2")), art_(art) {
    if (!mc_) return;
    if (mc_->name().empty()) mc_->setName("SingleCardMc2");
    mc_->gotoAndStop(2);
    nums_ = mc_->getChild<platform::DisplayObjectContainer>("nums");
    picture_ = mc_->getChild<platform::DisplayObjectContainer>("fitConMc");
    name_ = mc_->getChild<platform::DisplayObjectContainer>("CardName");
    type_ = mc_->getChild<platform::MovieClip>("sugongfang");
    stars_ = mc_->getChild<platform::MovieClip>("CardTypeMc");
    // The digits stay hidden until setFighter brings a quality above 0.
    if (nums_) nums_->setVisible(false);
    if (auto btn = mc_->getChild<platform::DisplayObjectContainer>("getBtn")) {
        button_ = std::make_shared<zek::TouchButton>(btn, nullptr, false);
        button_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this), [this](platform::Event&) {
            if (clickBntFun) {
                // The callback may release the panel, which sets clickBntFun to null; running a
                // copy keeps the closure's captured data alive until the call returns.
                auto call = clickBntFun;
                call();
            }
        });
    }
}

// Ends the watches handed out by showAni, so a white layer tween that completes later does not
// touch the panel's members.
TipsSingleCardPanel::~TipsSingleCardPanel() { alive_.revoke(); }

void TipsSingleCardPanel::setFighter(const std::shared_ptr<GameLogic::Fighter>& fighter, bool mask) {
    fighter_ = fighter;
    if (!mc_) return;
    if (!fighter) {
        if (picture_) GameLogic::IconResManager::clearIcon(picture_);
        if (name_) GameLogic::IconResManager::clearIcon(name_);
        return;
    }
    if (nums_) {
        nums_->removeChildren();
        // One clip per decimal digit, 26 apart, with frame = digit + 1 because frames count from
        // 1. Quality 12 gives frame 2 at x 0 and frame 3 at x 26.
        const std::string digits = std::to_string(fighter->quality);
        for (std::size_t i = 0; i < digits.size(); ++i) {
            auto d = art_.createMovieClip("TipNumber");
            if (!d) break;
            d->gotoAndStop(digits[i] - '0' + 1);
            d->setX(26.0 * static_cast<double>(i));
            nums_->addChild(d);
        }
        nums_->setVisible(fighter->quality > 0);
    }
    if (type_) {
        int kind = 1;
        // The type is text and stoi throws when it holds no number or one too large; those cases
        // and an empty text show frame 1.
        try {
            kind = fighter->type.empty() ? 1 : std::stoi(fighter->type);
        } catch (const std::exception&) {
            kind = 1;
        }
        type_->gotoAndStop(kind);
    }
    // Star levels are held to frames 1 to 6: 0 shows frame 1 and 8 shows frame 6.
    if (stars_) stars_->gotoAndStop(fighter->starlv >= 6 ? 6 : (fighter->starlv < 1 ? 1 : fighter->starlv));
    if (picture_) GameLogic::IconResManager::loadCreatureIcon(fighter->appr, kCardPicture, picture_);
    if (name_) GameLogic::IconResManager::loadCreatureNameIcon(fighter->appr, kCardPicture, name_, {}, true);
    // The layers become siblings of the card, so without a parent the card is filled but gets no
    // backdrop.
    if (mask && mc_->parent() == nullptr) return;
    if (mask) {
        const double w = utils::Module::stageWidth(), h = utils::Module::stageHeight();
        auto* parent = mc_->parent();
        dark_ = std::make_shared<platform::Shape>();
        dark_->graphics().beginFill(0x000000, 0.9);
        // Three stages wide and high, starting one stage up and left: on an 800 by 600 stage x
        // runs from -800 to 1600. The stage stays covered when the parent is moved by up to one
        // stage size.
        dark_->graphics().drawRect(-w, -h, 3 * w, 3 * h);
        dark_->graphics().endFill();
        white_ = std::make_shared<platform::Shape>();
        white_->graphics().beginFill(0xFFFFFF, 1);
        white_->graphics().drawRect(-w, -h, 3 * w, 3 * h);
        white_->graphics().endFill();
        // Dark goes to the bottom and white directly above it, which pushes the card and the
        // layer's other children above both.
        parent->addChildAt(dark_, 0);
        parent->addChildAt(white_, 1);
    }
}

// Reads the grade back from the clips' frames, undoing the digit + 1 of setFighter: frames 2 and 3
// give 1 and 2.
std::vector<int> TipsSingleCardPanel::gradeDigits() const {
    std::vector<int> out;
    if (!nums_) return out;
    for (const auto& c : nums_->children())
        if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(c)) out.push_back(clip->currentFrame() - 1);
    return out;
}

void TipsSingleCardPanel::centre() {
    if (!mc_ || !stars_) return;
    // A scale of 0 or less counts as 1, which keeps the divisions below valid. The star clip's
    // size stands for the card's: stage width 1000, scale 2 and a star clip 300 wide give x = (500
    // - 300) / 2 = 100.
    const double scale = client::Const::SCALExy > 0 ? client::Const::SCALExy.get() : 1;
    mc_->setX((utils::Module::stageWidth() / scale - stars_->width()) / 2);
    mc_->setY((utils::Module::stageHeight() / scale - stars_->height()) / 2);
}

void TipsSingleCardPanel::showAni() {
    if (!mc_) return;
    // Only the first call adds the frame listener; it then re-centres the card each frame,
    // following stage changes, until release removes it.
    if (!centring_) {
        centring_ = true;
        mc_->addEventListener("enterFrame", platform::ListenerKey(this, 2), [this](platform::Event&) { centre(); });
    }
    centre();
    mc_->setScaleX(0.5);
    mc_->setScaleY(0.5);
    mc_->setAlpha(0);
    platform::LifeGuard::Watch alive = alive_.watch();
    auto art = mc_;
    // Grows past nothing to full size in 0.24 s, dips to 0.94 in 0.12 s and returns in 0.18 s,
    // 0.54 s in all. The callbacks hold the clip itself and not the panel.
    platform::Tween::to(art, 0.24, platform::TweenVars().scale(1).alpha(1).onComplete([art] {
        platform::Tween::to(art, 0.12, platform::TweenVars().scale(0.94).onComplete([art] {
            platform::Tween::to(art, 0.18, platform::TweenVars().scale(1));
        }));
    }));
    if (white_) {
        white_->setAlpha(0);
        auto white = white_;
        // Fades in for 0.24 s and out for 0.36 s, then takes the layer off its parent. The panel
        // is touched only while the watch is live, and white_ is reset only if it still holds this
        // same layer.
        platform::Tween::to(white, 0.24, platform::TweenVars().alpha(1).onComplete([this, alive, white] {
            platform::Tween::to(white, 0.36, platform::TweenVars().alpha(0).onComplete([this, alive, white] {
                if (white->parent()) white->parent()->removeChild(*white);
                if (!alive.expired() && white_ == white) white_.reset();
            }));
        }));
    }
    if (dark_) {
        dark_->setAlpha(0);
        // The delay makes the dark layer finish at 0.6 s, the moment the white one has faded out.
        platform::Tween::to(dark_, 0.24, platform::TweenVars().alpha(0.9).delay(0.36));
    }
}

void TipsSingleCardPanel::release() {
    if (picture_) GameLogic::IconResManager::clearIcon(picture_);
    if (name_) GameLogic::IconResManager::clearIcon(name_);
    if (button_) {
        button_->removeEventListenersOf(this);
        button_->destroy();
        button_.reset();
    }
    clickBntFun = nullptr;
    if (nums_) nums_->removeChildren();
    if (mc_) {
        if (centring_) mc_->removeEventListenersOf(this);
        centring_ = false;
        platform::Tween::killTweensOf(mc_);
    }
    // The loop goes over the members' addresses so that reset empties dark_ and white_ themselves,
    // and a second release skips them.
    for (auto* layer : {&dark_, &white_}) {
        if (!*layer) continue;
        platform::Tween::killTweensOf(*layer);
        if ((*layer)->parent()) (*layer)->parent()->removeChild(**layer);
        layer->reset();
    }
}

std::function<void()> revealCard(platform::SymbolTable& art, const std::shared_ptr<GameLogic::Fighter>& fighter,
                                 platform::DisplayObjectContainer& layer) {
    auto panel = std::make_shared<TipsSingleCardPanel>(art);
    // Without the clip the caller gets an empty function, which it has to test before calling.
    if (!panel->mc()) return {};
    layer.addChild(panel->mc());
    panel->setFighter(fighter, true);
    panel->showAni();
    platform::logDebug("card reveal: a fighter's card shows");
    // The closure is the panel's only owner from here on, so the caller has to keep it until the
    // card closes.
    return [panel] {
        auto mc = panel->mc();
        panel->release();
        if (mc && mc->parent()) mc->parent()->removeChild(*mc);
        platform::logDebug("card reveal: the card closed");
    };
}

}  // namespace tip
