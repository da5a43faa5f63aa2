/*
 * Shows the sockets of one equipment with the price of opening the next, and sends the request to
 * open it. updatePunch does the main work: it fills the tiles, derives pos_ from the socket
 * records and sets materialEnough_ and silverEnough_. onPunch relies on those results and computes
 * nothing anew, so updatePunch has to run again whenever the equipment, the bag or the silver
 * changes. equip_ keeps the shown equipment for the gem helpers and the request.
 */
#include "client/smithy/view/PunchPanel.h"

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/smithy/SmithyRequests.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ItemCfg.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace smithy {

using GameLogic::mathext;
using Share = shareDataModule::ShareDataProxy;
using utils::Module;

namespace {

// Null when the proxy is not registered or is of another type; updatePunch then counts 0 held.
std::shared_ptr<Share> sharedData() { return std::dynamic_pointer_cast<Share>(Module::RetrieveProxy(Share::NAME)); }

}  // namespace

PunchPanel::PunchPanel(std::shared_ptr<platform::DisplayObjectContainer> art)
    : GameLogic::SmithyBasicWindow(std::move(art)) {
    auto& a = *ui_;
    for (int i = CONST_PUNCH_NUM - 1; i >= 0; --i) {
        auto clip = a.getChild<platform::DisplayObjectContainer>("gem_tile_" + std::to_string(i));
        auto tile = std::make_unique<GameLogic::SettingGemTile>(clip);
        // The tiles only display sockets here, so they take no touch.
        tile->setTouchable(false);
        gemTiles_[static_cast<std::size_t>(i)] = std::move(tile);
    }
    nameTf_ = a.getChild<platform::TextField>("nameTf");
    costTf_ = a.getChild<platform::TextField>("costTf");
    needNumTf_ = a.getChild<platform::TextField>("needNumTf");
    if (costTf_) costTf_->setText("x 0");
    if (nameTf_) nameTf_->setText(utils::ConfigResManager::instance().getUiTips(86009));
    if (auto skin = a.getChild<platform::DisplayObjectContainer>("punchBtn"))
        punchBtn_ = std::make_shared<zek::TouchButton>(skin);
    auto slot = a.getChild<platform::DisplayObjectContainer>("punch_slot");
    // Without this child in the art a sprite takes its place, so the label and the click listener
    // below have something to attach to.
    if (!slot) {
        slot = std::make_shared<platform::Sprite>();
        slot->setName("punch_slot");
        a.addChild(slot);
    }
    punchSlot_ = std::make_unique<GameLogic::ItemLabel>(slot, 1, 1);
    materialId_ = slot->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { onMaterial(); });
    // Last, because it attaches to the punch button only if that already exists.
    registerListener();
}

// After an explicit destroy() this does nothing, as ui_ is already empty.
PunchPanel::~PunchPanel() { PunchPanel::destroy(); }

void PunchPanel::registerListener() {
    GameLogic::SmithyBasicWindow::registerListener();
    // A non-zero punchId_ means the button is already attached, so repeated calls do not double
    // the request.
    if (punchBtn_ && !punchId_)
        punchId_ = punchBtn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { onPunch(); });
}

void PunchPanel::removeListener() {
    if (punchBtn_ && punchId_) punchBtn_->removeEventListener(punchId_);
    punchId_ = 0;
    GameLogic::SmithyBasicWindow::removeListener();
}

// Without an equipment or a label it returns before touching anything, so the earlier display and
// its flags stay.
void PunchPanel::updatePunch(const std::shared_ptr<GameLogic::EquipItem>& equip) {
    if (!equip || !equipLabel_) return;
    // Both are only lowered further down, so they must be raised again for each equipment.
    silverEnough_ = materialEnough_ = true;
    equip_ = equip;
    equipLabel_->setItemVo(equip);
    if (nameTf_) {
        // The frame is read after setItemVo, since it belongs to the item now in the label and
        // decides the colour of the name.
        auto frame = equipLabel_->labelContainer()->getChild<platform::MovieClip>("di_mc");
        const std::string colour = utils::CommonUtils::getEquipColor(frame ? frame->currentFrame() : 0);
        nameTf_->setHtmlText(mathext::addBoldToName(mathext::addColorToName(equip->Name(), colour)).html);
    }
    // An equipment without a gem list counts as having no sockets, which gives pos_ 0.
    const std::size_t sockets = equip->gems ? equip->gems->size() : 0;
    int locked = 0;
    for (int i = CONST_PUNCH_NUM - 1; i >= 0; --i) {
        auto& tile = gemTiles_[static_cast<std::size_t>(i)];
        if (static_cast<std::size_t>(i) < sockets) {
            const auto& record = (*equip->gems)[static_cast<std::size_t>(i)];
            tile->updateData(&record);
            if (record.isLock) ++locked;
        } else {
            tile->reset();
            // A tile without a record is emptied but left enabled.
            tile->setEnabled(true);
        }
        tile->setEquipItem(equip);
    }
    // The number of open sockets. With three records of which two are locked it is 1, and the
    // price of the second socket applies.
    pos_ = static_cast<int>(sockets) - locked;
    auto cfg = utils::ConfigResManager::instance().getItemCfgById(equip->ItemID());
    int id = 0, need = 0, cost = 0;
    // Only 1 and 2 have a price in the item row. At 0 or 3, or without a row, id stays 0 and the
    // branch that turns the button off runs.
    if (cfg && pos_ == 1) {
        id = cfg->punchIdSec;
        need = cfg->punchIdSecNum;
        cost = cfg->punchIdSecCost;
    } else if (cfg && pos_ == 2) {
        id = cfg->punchIdTrd;
        need = cfg->punchIdTrdNum;
        cost = cfg->punchIdTrdCost;
    }
    if (id > 0) {
        auto share = sharedData();
        const int held = share ? share->getRolBagItemNumAt(id) : 0;
        // The slot shows how many are held, not how many are needed; needNumTf_ gives both.
        punchSlot_->setItemVo(GameLogic::ItemFactory::CreateItemById(id, held));
        if (costTf_) costTf_->setText("x " + std::to_string(cost));
        if (punchBtn_) punchBtn_->setEnabled(true);
        // The button stays on when something is lacking, so that a press can explain it with a
        // warning. Held 2 of 3 lowers the flag, 3 of 3 does not.
        if (held < need) materialEnough_ = false;
        if (needNumTf_)
            needNumTf_->setHtmlText(
                mathext::addColorToName(std::to_string(held), held < need ? "#FF0000" : "#FFF2D3").html + "/" +
                std::to_string(need));
        auto player = utils::CommonUtils::GetPlayer();
        // A missing player counts as too little silver, even at a cost of 0.
        if (!player || !player->baseInfo || player->baseInfo->silver < cost) silverEnough_ = false;
    } else {
        if (costTf_) costTf_->setText("x 0");
        punchSlot_->reset();
        if (punchBtn_) punchBtn_->setEnabled(false);
        if (needNumTf_) needNumTf_->setText("");
        // Backs up the disabled button: a direct onPunch call ends in the material warning, as
        // silverEnough_ is still true here.
        materialEnough_ = false;
    }
}

// Leaves the placing to the shared helper, which works on this panel's tiles and on the equipment
// from the last updatePunch.
bool PunchPanel::setGemToEquip(const GameLogic::ItemPtr& gem, int index) {
    return GameLogic::placeGem(gemTiles_, equip_, gem, index);
}

GameLogic::SettingGemTile* PunchPanel::getGemItem(const GameLogic::ItemPtr& gem) const {
    return GameLogic::tileOfGem(gemTiles_, gem);
}

// Needs both an item in the label and equip_; reset() drops equip_, so nothing is sent for a
// cleared panel.
void PunchPanel::onPunch() {
    if (!equipLabel_ || !equipLabel_->item() || !equip_) return;
    if (!silverEnough_) {
        mathext::openWarning(4);
        return;
    }
    if (!materialEnough_) {
        mathext::openWarning(7605);
        return;
    }
    com::SoundPlayer::playBtnDakong();
    // pos_ goes out as updatePunch left it: with one open socket the request carries 1.
    GameLogic::smithy::ReqPunchingItemCntPtl request(equip_->Guid(), pos_);
    GameLogic::SocketConnection::sendBin(request);
    utils::LoadingBar::show();
}

void PunchPanel::onMaterial() {
    // The slot is tested as well as its item, since destroy() releases it.
    if (punchSlot_ && punchSlot_->item())
        Module::SendNotification(Share::CONST_CLICK_BAGGRID,
                                 com::makeRecord({{"item", punchSlot_->item()}, {"fromType", 11}}));
}

// pos_ and the two flags keep their old values; the empty equip_ is what blocks a punch until the
// next updatePunch.
void PunchPanel::reset() {
    GameLogic::SmithyBasicWindow::reset();
    if (!ui_) return;
    if (nameTf_) nameTf_->setText(utils::ConfigResManager::instance().getUiTips(86009));
    if (punchBtn_) punchBtn_->setEnabled(false);
    if (costTf_) costTf_->setText("x 0");
    if (needNumTf_) needNumTf_->setText("");
    if (punchSlot_) punchSlot_->reset();
    for (auto& t : gemTiles_)
        if (t) t->reset();
    equip_.reset();
}

void PunchPanel::destroy() {
    // ui_ is released at the end, so a second call, such as the one from the destructor, stops
    // here.
    if (!ui_) return;
    GameLogic::SmithyBasicWindow::destroy();
    for (auto& t : gemTiles_) t.reset();
    if (punchBtn_) punchBtn_->destroy();
    punchBtn_.reset();
    if (punchSlot_) {
        // The click listener captures this, so it is detached while the slot still has its
        // container.
        if (materialId_) punchSlot_->labelContainer()->removeEventListener(materialId_);
        punchSlot_->relase();
    }
    punchSlot_.reset();
    ui_->removeChildren();
    ui_.reset();
}

std::string PunchPanel::text(const char* field) const {
    // Gives an empty string for an unknown field and after destroy().
    auto t = ui_ ? ui_->getChild<platform::TextField>(field) : nullptr;
    return t ? t->text() : std::string();
}

}  // namespace smithy
