/*
 * Finds the tab's parts by name in the art it is given and ties them to the cell list last handed
 * to lifeCellInfo. Parts the art lacks stay null, which is why later methods test them before use.
 * A press on a filled cell runs pressCell, dragMove and releaseDrag, which share pressed_ and
 * drag_; the release asks the view for a target name and acts on it. Drops from outside enter
 * through dragToLifeCell with the same kind of name. Neither path alters a cell locally.
 */
#include "client/lifeSoul/view/LifePanel.h"

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/lifeSoul/LifeSoulRequests.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/lifeSoul/LifeSoulProxy.h"
#include "client/lifeSoul/LifeSoulRules.h"
#include "client/lifeSoul/LifeSoulView.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"

namespace lifeSoul {

using GameLogic::mathext;
using utils::Module;
namespace ls = GameLogic::lifeSoul;

namespace {

// The parent walk matters because a child of a hidden container still reports itself visible. The
// right and bottom edges are exclusive: with x 10 and width 20, a pointer at 29 hits and one at 30
// misses, so two adjoining areas never both claim a point.
bool inside(const platform::DisplayObject* o, const platform::Stage& stage, double x, double y) {
    if (!o || !o->visible() || !o->stage()) return false;
    for (auto* p = o->parent(); p; p = p->parent())
        if (!p->visible()) return false;
    const auto r = o->getBounds(&stage);
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

// Without a player the level is 0, so each row that opens above level 0 counts as locked.
int playerLevel() {
    auto player = utils::CommonUtils::GetPlayer();
    return player && player->baseInfo ? player->baseInfo->level : 0;
}

}  // namespace

LifePanel::LifePanel(std::shared_ptr<platform::DisplayObjectContainer> art, LifeSoulProxy& proxy, LifeSoulView& view)
    : ui_(std::move(art)), proxy_(proxy), view_(view) {
    openRows_ = utils::ConfigResManager::instance().mingHunDict().cellOpen;
    auto& a = *ui_;
    if (auto rule = a.getChild<platform::DisplayObjectContainer>("lifeRuleBtn")) {
        ruleBtn_ = std::make_shared<zek::TouchButton>(rule);
        ruleBtn_->addEventListener(platform::MouseEvent::CLICK,
                                   [](platform::Event&) { Module::SendNotification(LifeSoulProxy::OPEN_LIFERULE); });
    }
    // Only field 0 supplies the template. It is copied here because the later loop overwrites that
    // field's text too; if field 0 is absent, the other lock texts become empty.
    std::string lockTemplate;
    for (int i = 0; i < CELLS; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (auto cell = a.getChild<platform::DisplayObjectContainer>("cellslot_" + std::to_string(i))) {
            labels_[n] = std::make_unique<GameLogic::ItemLabel>(cell, 0, i);
            labels_[n]->setVisible(false);
            cell->addEventListener(platform::MouseEvent::MOUSE_DOWN, [this, i](platform::Event& e) {
                pressCell(i);
                // Once a soul is held, the press stops here and does not reach the containers
                // above the cell.
                if (pressed_ >= 0) e.stopPropagation();
            });
        }
        lockTf_[n] = a.getChild<platform::TextField>("lockTf_" + std::to_string(i));
        if (i == 0 && lockTf_[n]) lockTemplate = lockTf_[n]->text();
        kitMc_[n] = a.getChildByName("kitMc_" + std::to_string(i));
        if (kitMc_[n]) {
            kitMc_[n]->setVisible(false);
            // A mark may carry its own drop areas. While the mark is hidden, inside() rejects them
            // through the parent walk, so a closed cell's areas take no drops.
            if (auto mark = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(kitMc_[n]))
                for (const char* name : {"fit", "dragHit"})
                    if (auto d = mark->getChildByName(name)) dropAreas_.push_back(d);
        }
    }
    for (const char* name : {"fit", "dragHit"})
        if (auto d = a.getChildByName(name)) dropAreas_.push_back(d);
    // Lock text i: the template with the opening level of cell row i.
    for (std::size_t i = 0; i < lockTf_.size(); ++i) {
        if (!lockTf_[i]) continue;
        std::string text = lockTemplate;
        const auto at = text.find("|param1|");
        // A cell beyond the end of the table shows "-" instead of a level.
        const std::string level = i < openRows_.size() ? std::to_string(openRows_[i].level) : "-";
        // 8 is the length of "|param1|". For a row level of 30, "at |param1|" becomes "at 30";
        // only the first occurrence is replaced.
        if (at != std::string::npos) text.replace(at, 8, level);
        lockTf_[i]->setText(text);
        lockTf_[i]->setVisible(false);
    }
    if (auto digits = a.getChild<platform::DisplayObjectContainer>("zhanli")) {
        zhanli_ = std::make_unique<GameLogic::NumberBitmapRanger>(digits);
        zhanli_->setNumber(0);
    }
    roleSp_ = a.getChild<platform::DisplayObjectContainer>("roleSp");
}

LifePanel::~LifePanel() { destroy(); }

bool LifePanel::visible() const { return ui_ && ui_->visible(); }
void LifePanel::setVisible(bool v) {
    if (ui_) ui_->setVisible(v);
}

GameLogic::ItemLabel* LifePanel::cellLabel(int place) const {
    return place >= 0 && place < CELLS ? labels_[static_cast<std::size_t>(place)].get() : nullptr;
}

const std::shared_ptr<platform::TextField>& LifePanel::lockText(int place) const {
    // The static null pointer lets the method return a reference even for a place out of range.
    static const std::shared_ptr<platform::TextField> none;
    return place >= 0 && place < CELLS ? lockTf_[static_cast<std::size_t>(place)] : none;
}

const std::shared_ptr<platform::DisplayObject>& LifePanel::openMark(int place) const {
    static const std::shared_ptr<platform::DisplayObject> none;
    return place >= 0 && place < CELLS ? kitMc_[static_cast<std::size_t>(place)] : none;
}

int LifePanel::fightPower() const { return zhanli_ ? zhanli_->number() : 0; }

void LifePanel::lifeCellInfo(const ls::LifeCell& cells, int slot, const std::shared_ptr<GameLogic::ReelInfo>& reel) {
    // Only the address is kept, and dragToLifeCell reads through it later, so the caller's
    // LifeCell must stay alive until the next call or destroy().
    cells_ = &cells;
    slot_ = slot;
    updateReel(reel);
    const int level = playerLevel();
    // Reaching the level is enough: at level 30 a row of 30 loses its lock text, at 29 it keeps
    // it.
    for (std::size_t i = 0; i < lockTf_.size(); ++i)
        if (lockTf_[i]) lockTf_[i]->setVisible(i < openRows_.size() && level < openRows_[i].level);
    for (int i = 0; i < CELLS; ++i) {
        const auto n = static_cast<std::size_t>(i);
        // A list shorter than the panel's cells leaves the rest without a unit, drawn as closed
        // and empty.
        const ls::LifeCellUnit* unit = n < cells.lifeCellUnitVec.size() ? &cells.lifeCellUnitVec[n] : nullptr;
        if (kitMc_[n]) kitMc_[n]->setVisible(unit && unit->open);
        if (!labels_[n]) continue;
        // Resetting first keeps the former soul from lingering in a cell that is now empty. The
        // hidden label then also keeps pressCell and targetAt away from it.
        labels_[n]->reset();
        if (unit && unit->has && unit->item) labels_[n]->setItemVo(unit->item);
        labels_[n]->setVisible(unit && unit->has && unit->item);
    }
    utils::LoadingBar::hide();
}

void LifePanel::updateReel(const std::shared_ptr<GameLogic::ReelInfo>& reel) {
    const bool has = reel && reel->hasFighter && reel->fighter;
    if (zhanli_) zhanli_->setNumber(has ? reel->zhanli : 0);
    if (!roleSp_) return;
    // The old figure is cleared even when no fighter follows, so an empty slot shows nobody.
    GameLogic::IconServices::clear(*roleSp_);
    if (has) GameLogic::IconServices::creature(reel->fighter->appr, 99006, *roleSp_);
}

void LifePanel::showFighting(const std::string& text) {
    int value = 0;
    try {
        // std::stoi takes leading digits, so "120x" gives 120. Text without a number, or one too
        // large for int, throws and shows 0.
        value = text.empty() ? 0 : std::stoi(text);
    } catch (const std::exception&) {
        value = 0;
    }
    if (zhanli_) zhanli_->setNumber(value);
}

// Filled cells are tried before the drop areas and win where they overlap. An empty cell's label
// is hidden, so a point over it yields the area beneath, or an empty string.
std::string LifePanel::targetAt(const platform::Stage& stage, double x, double y) const {
    for (int i = 0; i < CELLS; ++i)
        if (auto* l = cellLabel(i); l && l->visible() && inside(l->labelContainer().get(), stage, x, y))
            return "cellslot_" + std::to_string(i);
    for (const auto& d : dropAreas_)
        if (inside(d.get(), stage, x, y)) return d->name();
    return {};
}

void LifePanel::dragToLifeCell(const GameLogic::ItemPtr& soul, const std::string& target) {
    if (!soul || soul->ItemID() == SOUL_EXP_ONLY) return;
    // Until lifeCellInfo has brought a list with cells, no drop sends anything.
    if (!cells_ || cells_->lifeCellUnitVec.empty()) return;
    const auto at = target.find("cellslot_");
    if (at != std::string::npos) {
        int place = -1;
        try {
            // 9 is the length of "cellslot_", so "cellslot_3" gives place 3; a tail that is no
            // number drops the request.
            place = std::stoi(target.substr(at + 9));
        } catch (const std::exception&) {
            return;
        }
        ls::ReqPutLifeSoulToCellCntPtl request(soul->Guid(), slot_, place, true);
        GameLogic::SocketConnection::sendBin(request);
        return;
    }
    std::vector<CellView> cells;
    // The item counts only together with the has flag, so placeSoul sees a unit without it as
    // empty.
    for (const auto& u : cells_->lifeCellUnitVec) cells.push_back({u.open, u.has ? u.item : nullptr});
    const auto placement = placeSoul(cells, attributeOf(*soul));
    // The type clash is tested before the place, so the player gets the warning even if a cell is
    // free. With no clash and no free cell, nothing is sent.
    if (placement.sameType) {
        mathext::openWarning(7400);
        return;
    }
    if (!placement.place) return;
    ls::ReqPutLifeSoulToCellCntPtl request(soul->Guid(), slot_, *placement.place, true);
    GameLogic::SocketConnection::sendBin(request);
}

void LifePanel::pressCell(int place) {
    auto* label = cellLabel(place);
    if (!label || !label->visible() || !label->item() || !ui_->stage()) return;
    stopDrag();
    pressed_ = place;
    // The cell's own origin in stage coordinates is where the drag starts from.
    const auto origin = label->labelContainer()->localToGlobal({0, 0});
    drag_.start(
        *ui_->stage(), origin.x, origin.y, [this] { dragMove(); }, [this] { releaseDrag(); });
}

void LifePanel::dragMove() {
    if (pressed_ < 0 || !drag_.stage()) return;
    if (drag_.move())
        if (auto* l = cellLabel(pressed_); l && l->item())
            GameLogic::IconServices::icon(l->item()->Icon(), drag_.follower());
}

void LifePanel::stopDrag() { drag_.stop(); }

void LifePanel::releaseDrag() {
    if (pressed_ < 0) return;
    // Stage and pointer are read before the drag is stopped and forgotten. Clearing pressed_
    // before acting makes a second release return at once.
    auto* s = drag_.stage();
    const double x = s ? s->pointerX() : 0, y = s ? s->pointerY() : 0;
    const int place = pressed_;
    stopDrag();
    pressed_ = -1;
    auto* label = cellLabel(place);
    auto soul = label && label->visible() ? label->item() : nullptr;
    const std::string target = s ? view_.targetAt(x, y) : std::string();
    drag_.forget();
    if (!soul) return;
    // Stored before the notification goes out, so whoever handles it can already read which cell
    // was meant.
    proxy_.setCellIndex(place);
    // This test must come first, because "cellslot_3" also contains "slot_" and would otherwise be
    // taken for a bag place and pull the soul out. Any filled cell counts here, so a soul released
    // over another cell opens the tip and does not move.
    if (target.find("cellslot_") != std::string::npos) {
        Module::SendNotification(
            shareDataModule::ShareDataProxy::CONST_CLICK_BAGGRID,
            com::makeRecord({{"item", soul}, {"fromType", GameLogic::ItemConst::FROM_TYPE_LIFECELL}}));
    } else if (target == "dragBagArea" || target.find("slot_") != std::string::npos) {
        if (proxy_.bagFull()) {
            mathext::openWarning(7512);
            return;
        }
        // The final false takes the soul out of the cell; dragToLifeCell passes true to put one
        // in.
        ls::ReqPutLifeSoulToCellCntPtl request(soul->Guid(), slot_, place, false);
        GameLogic::SocketConnection::sendBin(request);
    }
}

void LifePanel::destroy() {
    // ui_ doubles as the alive flag: it is reset last, so the destructor's call after an explicit
    // destroy() does nothing.
    if (!ui_) return;
    stopDrag();
    drag_.forget();
    if (roleSp_) GameLogic::IconServices::clear(*roleSp_);
    if (ruleBtn_) ruleBtn_->destroy();
    ruleBtn_.reset();
    for (auto& l : labels_)
        if (l) l->relase();
    if (zhanli_) zhanli_->destroy();
    zhanli_.reset();
    cells_ = nullptr;
    if (ui_->parent()) ui_->parent()->removeChild(*ui_);
    ui_.reset();
}

}  // namespace lifeSoul
