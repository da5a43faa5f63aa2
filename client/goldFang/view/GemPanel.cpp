/*
 * Fills the inlay tab from one equipment and keeps its listeners and tiles in step with it. The
 * constructor wires name field, socket tiles and rule button once; updateGemPreview then stores
 * the equipment that setGemToEquip passes on with each gem. reset empties the tab for reuse, while
 * destroy ends it, with ui_ as the mark that it is still alive.
 */
#include "client/goldFang/view/GemPanel.h"

#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/goldFang/GoldFangProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace goldFang {

using GameLogic::mathext;

std::string colouredName(const GameLogic::ItemLabel& slot, const std::string& name) {
    // A slot without a "di_mc" clip takes the colour for frame 0.
    auto frame = slot.labelContainer()->getChild<platform::MovieClip>("di_mc");
    const std::string colour = utils::CommonUtils::getEquipColor(frame ? frame->currentFrame() : 0);
    return mathext::addBoldToName(mathext::addColorToName(name, colour)).html;
}

GemPanel::GemPanel(std::shared_ptr<platform::DisplayObjectContainer> art)
    : GameLogic::SmithyBasicWindow(std::move(art)) {
    nameTf_ = ui_->getChild<platform::TextField>("nameTf");
    if (nameTf_) nameTf_->setText(utils::ConfigResManager::instance().getUiTips(87004));
    for (int i = CONST_PUNCH_NUM - 1; i >= 0; --i) {
        auto clip = ui_->getChild<platform::DisplayObjectContainer>("gem_tile_" + std::to_string(i));
        gemTiles_[static_cast<std::size_t>(i)] = std::make_unique<GameLogic::SettingGemTile>(clip);
        gemTiles_[static_cast<std::size_t>(i)]->setDropArea(dragArea_);
    }
    if (auto skin = ui_->getChild<platform::DisplayObjectContainer>("ruleBtn"))
        ruleBtn_ = std::make_shared<zek::TouchButton>(skin);
    // Inside a constructor this virtual call reaches GemPanel's own version, so it must come after
    // ruleBtn_ is set.
    registerListener();
}

GemPanel::~GemPanel() { GemPanel::destroy(); }

void GemPanel::registerListener() {
    GameLogic::SmithyBasicWindow::registerListener();
    // A ruleId_ of 0 means not registered, so repeated calls add a single rule listener;
    // removeListener puts the 0 back so that it can be added again.
    if (ruleBtn_ && !ruleId_)
        ruleId_ = ruleBtn_->addEventListener(platform::MouseEvent::CLICK, [](platform::Event&) {
            utils::Module::SendNotification(GoldFangProxy::EVENT_SHOW_INLAYRULE);
        });
}

void GemPanel::removeListener() {
    GameLogic::SmithyBasicWindow::removeListener();
    if (ruleBtn_ && ruleId_) ruleBtn_->removeEventListener(ruleId_);
    ruleId_ = 0;
}

void GemPanel::updateGemPreview(const std::shared_ptr<GameLogic::EquipItem>& equip) {
    // Without an equipment or a slot label the tab keeps what it showed before.
    if (!equip || !equipLabel_) return;
    _equipItem = equip;
    // The slot takes the item before the name is built, because colouredName reads the colour from
    // the slot's frame.
    equipLabel_->setItemVo(equip);
    if (nameTf_) nameTf_->setHtmlText(colouredName(*equipLabel_, equip->Name()));
    // An equipment with null gems counts as having no sockets. With one entry, tile 0 gets that
    // entry and tiles 2 and 1 are reset.
    const std::size_t sockets = equip->gems ? equip->gems->size() : 0;
    for (int i = CONST_PUNCH_NUM - 1; i >= 0; --i) {
        auto& tile = gemTiles_[static_cast<std::size_t>(i)];
        if (static_cast<std::size_t>(i) < sockets) {
            // The tile receives the address of the equipment's own entry, not a copy.
            tile->updateData(&(*equip->gems)[static_cast<std::size_t>(i)]);
        } else {
            tile->reset();
            tile->setEnabled(true);
        }
        tile->setEquipItem(equip);
    }
}

bool GemPanel::setGemToEquip(const GameLogic::ItemPtr& gem, int index) {
    return GameLogic::placeGem(gemTiles_, _equipItem, gem, index);
}

GameLogic::SettingGemTile* GemPanel::getGemItem(const GameLogic::ItemPtr& gem) const {
    return GameLogic::tileOfGem(gemTiles_, gem);
}

void GemPanel::reset() {
    GameLogic::SmithyBasicWindow::reset();
    if (nameTf_) nameTf_->setText(utils::ConfigResManager::instance().getUiTips(86009));
    // Tiles are null once destroy has run, hence the check.
    for (auto& t : gemTiles_)
        if (t) t->reset();
    _equipItem.reset();
}

void GemPanel::destroy() {
    // The destructor calls this again after an explicit destroy; the empty ui_ turns the second
    // call into nothing.
    if (!ui_) return;
    GameLogic::SmithyBasicWindow::destroy();
    if (ruleBtn_) ruleBtn_->destroy();
    ruleBtn_.reset();
    for (auto& t : gemTiles_) t.reset();
    ui_.reset();
}

std::string GemPanel::nameText() const { return nameTf_ ? nameTf_->text() : std::string(); }

}  // namespace goldFang
