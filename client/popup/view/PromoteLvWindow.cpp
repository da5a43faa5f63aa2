/*
 * Fills the promotion window by comparing the configuration row of the player's realm with the row
 * of the realm below. updateData() can run again for each promotion on the same window; its first
 * run also starts the turning glow, which goes on until the window is destroyed. Closing tells the
 * owner through onCloseFunc before the popup base closes.
 */
#include "client/popup/view/PromoteLvWindow.h"

#include <cmath>

#include "client/GameLogic/Player/Player.h"
#include "client/utils/CardSkillCfg.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "platform/core/Log.h"
#include "platform/display/BlendMode.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"

namespace popup {

namespace {

// Gives null for a missing parent, a missing child or a child of another type, so art that lacks a
// part is filled as far as it goes.
template <class T>
std::shared_ptr<T> promoteChild(const std::shared_ptr<platform::DisplayObjectContainer>& parent,
                                std::string_view name) {
    return parent ? std::dynamic_pointer_cast<T>(parent->getChildByName(name)) : nullptr;
}

void setText(const std::shared_ptr<platform::DisplayObjectContainer>& parent, std::string_view name,
             const std::string& text) {
    if (auto tf = promoteChild<platform::TextField>(parent, name)) tf->setText(text);
}

void show(const std::shared_ptr<platform::DisplayObjectContainer>& parent, std::string_view name, bool on) {
    if (auto child = parent ? parent->getChildByName(name) : nullptr) child->setVisible(on);
}

std::shared_ptr<platform::DisplayObjectContainer> windowArt(platform::SymbolTable& symbols) {
    auto art = symbols.createSprite("mc_ArenaLevelUpWindow");
    if (!art) platform::logWarning("PromoteLvWindow: the main movie has no mc_ArenaLevelUpWindow; nothing is drawn");
    return art;
}

}  // namespace

PromoteLvWindow::PromoteLvWindow(platform::SymbolTable& art) : GameLogic::PopupView(windowArt(art), true) {
    loop_ = platform::EventLoop::currentOrNull();
    if (panel_) {
        panel_->setVisible(false);
        if (auto glow = panel_->getChildByName("eff")) {
            glow->setBlendMode(platform::BlendMode::Add);
            glow->setScaleX(4);
            glow->setScaleY(4);
        }
    }
}

PromoteLvWindow::~PromoteLvWindow() {
    // The frame listener belongs to the loop and would keep running after the window is gone if it
    // were not removed here.
    if (glowFrame_ && loop_) loop_->removeFrameListener(glowFrame_);
}

// The percentage is cut, not rounded: 0.125 gives "12%" and 1.5 gives "150%", while 3 gives "3". A
// negative fraction fails the test and is written as plain decimal text.
std::string PromoteLvWindow::valueText(double value) {
    if (value - std::trunc(value) > 0) return std::to_string(static_cast<long long>(value * 100)) + "%";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    return buf;
}

void PromoteLvWindow::updateData() {
    auto player = utils::CommonUtils::GetPlayer();
    // Without player data the realm counts as 0.
    const int realm = player && player->baseInfo ? player->baseInfo->jingjie : 0;
    auto& cfg = utils::ConfigResManager::instance();
    // A realm without a configuration row leaves the texts and rows as they were.
    if (auto now = cfg.getJinjieCfgByLv(realm); now && panel_) {
        setText(panel_, "titleTf", now->name);
        // The lowest realm may have no row below it; its old title is then empty and its old
        // values are 0.
        auto before = cfg.getJinjieCfgByLv(realm - 1);
        setText(panel_, "curTitleTf", before ? before->name : std::string());
        const int types[] = {now->attr1, now->attr2, now->attr3};
        const double news[] = {now->attr1Value, now->attr2Value, now->attr3Value};
        const double olds[] = {before ? before->attr1Value : 0, before ? before->attr2Value : 0,
                               before ? before->attr3Value : 0};
        for (int k = 0; k < COUNT_PROP_NUM; ++k) {
            auto row = promoteChild<platform::DisplayObjectContainer>(panel_, "pro" + std::to_string(k));
            if (!row) continue;
            std::string name = utils::CommonUtils::GetAttributesText(types[k]);
            // A full-width colon takes three bytes, so the cut moves back over two continuation
            // bytes to the lead byte; an ASCII sign needs no step.
            if (!name.empty()) {
                // Drop the last character (the sign after the name), whole UTF-8 sequence.
                std::size_t cut = name.size() - 1;
                while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
                name.erase(cut);
            }
            setText(row, "proTitle", name);
            setText(row, "pro", valueText(olds[k]));
            setText(row, "addPro", valueText(news[k]));
            // Zero means the realm lacks that attribute. Old 100 and new 150 show title, "100",
            // arrow and "150"; old 0 and new 150 show only the arrow and "150"; two zeros hide the
            // row.
            const bool hasOld = olds[k] != 0, hasNew = news[k] != 0;
            row->setVisible(hasOld || hasNew);
            show(row, "proTitle", hasOld);
            show(row, "pro", hasOld);
            show(row, "arrow", hasNew);
            show(row, "addPro", hasNew);
        }
        show(panel_, "tips_mc", realm >= 5);
    }
    // Added once, however often updateData() runs; a second listener would double the turning
    // speed. The weak pointer lets the art go while the listener is still registered.
    if (!glowFrame_ && loop_ && panel_) {
        std::weak_ptr<platform::DisplayObject> glow = panel_->getChildByName("eff");
        glowFrame_ = loop_->addFrameListener([glow] {
            if (auto g = glow.lock()) g->setRotation(g->rotation() + 5);
        });
    }
}

void PromoteLvWindow::onClickClose(platform::Event& e) {
    if (onCloseFunc) {
        // Called through a copy, so a handler that replaces or clears onCloseFunc does not destroy
        // the function while it runs.
        auto call = onCloseFunc;
        call();
    }
    GameLogic::PopupView::onClickClose(e);
}

}  // namespace popup
