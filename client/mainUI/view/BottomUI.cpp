#include "client/mainUI/view/BottomUI.h"

#include <algorithm>

#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/mainUI/MainUIProxy.h"
#include "client/mainUI/view/ArtKit.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/Tween.h"

namespace mainUI {

using shareDataModule::ShareDataProxy;
using utils::Module;

namespace {
constexpr double kDesignWidth = 1136;
}

BottomUI::BottomUI(std::shared_ptr<platform::DisplayObjectContainer> ui, client::TutorialPort* tutorial)
    : ui_(std::move(ui)), tutorial_(tutorial) {
    proxy_ = std::dynamic_pointer_cast<MainUIProxy>(Module::RetrieveProxy(MainUIProxy::NAME));
    featureButtons_[utils::ModuleDefined::FriendModuleID] = art::box(ui_, "haoyouBtn");
    featureButtons_[utils::ModuleDefined::SkillModuleID] = art::box(ui_, "jinengBtn");
    featureButtons_[utils::ModuleDefined::RoleBagModuleID] = art::box(ui_, "beibaoBtn");
    if (ui_) {
        toRight_ = kDesignWidth - ui_->x();
        height_ = ui_->height();
    }
    auto add = [this](std::string_view name, bool row) {
        auto element = art::box(ui_, name);
        if (!element) return;
        Entry e;
        e.element = element;
        e.row = row;
        e.home = row ? element->x() : element->y();
        element->addEventListener(platform::MouseEvent::CLICK, this, &BottomUI::onTap);
        // The bag and skills buttons press their inner clip of the same name.
        auto skin = element;
        if (name == "beibaoBtn" || name == "jinengBtn")
            if (auto inner = art::box(element, name)) skin = inner;
        e.button = std::make_shared<zek::TouchButton>(skin, nullptr, false);
        entries_.push_back(std::move(e));
    };
    for (auto name : ROW) add(name, true);
    for (auto name : COLUMN) add(name, false);

    fold_ = art::clip(ui_, "kongzhiBtn");
    foldBox_ = art::box(ui_, "kongzhiBtn");
    if (foldBox_) {
        foldX_ = foldBox_->x();
        foldY_ = foldBox_->y();
        // Its arrow and red dot let the press through to the button.
        foldButton_ = zek::TouchButton::overArt(foldBox_);
        foldButton_->_begin = 1;
        foldButton_->_tran = 1;
        foldButton_->addEventListener("mouseDown", this, &BottomUI::onFoldPress);
        foldButton_->addEventListener("mouseUp", this, &BottomUI::onFoldUp);
        if (fold_) fold_->stop();
    }
    bg_ = art::child(ui_, "bgMc");
    art::show(bg_, false);
    if (!proxy_ || proxy_->isZhanKai)
        expandImmediately();
    else
        closeImmediately();
}

BottomUI::~BottomUI() { release(); }

std::shared_ptr<platform::DisplayObjectContainer> BottomUI::element(std::string_view name) const {
    if (name == "kongzhiBtn") return foldBox_;
    for (const auto& e : entries_)
        if (e.element->name() == name) return e.element;
    return nullptr;
}

std::shared_ptr<zek::TouchButton> BottomUI::button(std::string_view name) const {
    if (name == "kongzhiBtn") return foldButton_;
    for (const auto& e : entries_)
        if (e.element->name() == name) return e.button;
    return nullptr;
}

std::shared_ptr<platform::DisplayObject> BottomUI::foldDot() const { return art::dot(foldBox_); }

bool BottomUI::folded() const { return proxy_ && !proxy_->isZhanKai; }

bool BottomUI::anyNotice() {
    return ShareDataProxy::run().apply_count > 0 || ShareDataProxy::run().mailCnt > 0 ||
           ShareDataProxy::run().tiLi_count > 0;
}

void BottomUI::onTap(platform::Event& e) {
    if (tutorial_) tutorial_->nextStep();
    auto* target = dynamic_cast<platform::DisplayObject*>(e.currentTarget());
    if (!target || target->alpha() == 0) return;
    Module::SendNotification(ShareDataProxy::MAINUI_CLICK, {}, target->name());
}

void BottomUI::onFoldPress(platform::Event&) {
    if (foldButton_) foldButton_->changeDisplayToDark(true);
}

void BottomUI::onFoldUp(platform::Event&) {
    if (foldButton_) foldButton_->changeDisplayToDark(false);
    kongzhiRun();
}

void BottomUI::setState(bool open) {
    if (proxy_) proxy_->isZhanKai = open;
}

void BottomUI::kongzhiRun() {
    bool open = folded();
    setState(open);
    for (auto& e : entries_) {
        platform::TweenVars vars;
        vars.alpha(open ? 1 : 0).ease(platform::ease::cubicOut);
        if (e.row)
            vars.x(open ? e.home : foldX_);
        else
            vars.y(open ? e.home : foldY_);
        platform::Tween::to(e.element, DURATION, std::move(vars));
    }
    if (foldBox_)
        platform::Tween::to(foldBox_, DURATION,
                            platform::TweenVars().rotation(open ? -360 : 360).ease(platform::ease::cubicOut));
    art::show(bg_, open);
    art::show(foldDot(), open ? false : anyNotice());
    platform::logInfo(open ? "town: the bottom bar unfolded" : "town: the bottom bar folded");
}

void BottomUI::expandImmediately() {
    for (auto& e : entries_) {
        if (e.row)
            e.element->setX(e.home);
        else
            e.element->setY(e.home);
        e.element->setAlpha(1);
    }
    setState(true);
    art::show(bg_, true);
}

void BottomUI::closeImmediately() {
    for (auto& e : entries_) {
        if (e.row)
            e.element->setX(foldX_);
        else
            e.element->setY(foldY_);
        e.element->setAlpha(0);
    }
    setState(false);
    art::show(bg_, false);
}

void BottomUI::setEnable(bool able) {
    for (auto& e : entries_)
        if (e.element->name() != "gonggaoMc") e.button->setEnabled(able);
    if (folded()) closeImmediately();
}

void BottomUI::update() {
    if (!ui_) return;
    int W = basic::BasicView::visibleWidth();
    int H = basic::BasicView::visibleHeight();
    ui_->setX(static_cast<int>(W - toRight_));
    ui_->setY(static_cast<int>(art::barsHeight(H) - height_));
    if (folded()) {
        for (auto& e : entries_) {
            if (e.row)
                e.element->setX(static_cast<int>(foldX_));
            else
                e.element->setY(foldY_);
            e.element->setAlpha(0);
        }
    }
}

void BottomUI::startAlpha() {
    if (ui_) platform::Tween::to(ui_, DURATION, platform::TweenVars().alpha(0.3));
}

void BottomUI::stopAlpha() {
    if (ui_) platform::Tween::to(ui_, DURATION, platform::TweenVars().alpha(1));
}

void BottomUI::updateOpenUi(const std::vector<int>& ids) {
    for (auto& [id, element] : featureButtons_) {
        if (!element) continue;
        bool open = std::find(ids.begin(), ids.end(), id) != ids.end();
        if (!open)
            element->setVisible(false);
        else if (!folded())
            element->setVisible(true);
    }
}

void BottomUI::release() {
    if (!ui_) return;
    platform::Tween::killTweensOf(ui_.get());
    for (auto& e : entries_) {
        platform::Tween::killTweensOf(e.element.get());
        e.element->removeEventListener(platform::MouseEvent::CLICK, this, &BottomUI::onTap);
        e.button->destroy();
    }
    entries_.clear();
    if (foldBox_) platform::Tween::killTweensOf(foldBox_.get());
    if (foldButton_) {
        foldButton_->removeAllEventListeners();
        foldButton_->destroy();
        foldButton_.reset();
    }
    featureButtons_.clear();
    basic::BasicView::removeFromParent(ui_.get());
    ui_->removeChildren();
    ui_.reset();
    foldBox_.reset();
    fold_.reset();
    bg_.reset();
}

}  // namespace mainUI
