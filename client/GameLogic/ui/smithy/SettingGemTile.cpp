/*
 * Shows one gem socket of a piece of equipment and turns gestures on it into server requests.
 * placeGem checks a gem and hands it to a tile's setPlacingGem, which draws it and asks the server
 * to set it; a drag begun in onDown ends in onUp, which asks for the removal. Neither changes the
 * equipment's record: showRecord redraws the tile from it when updateData brings one. `state_` is
 * 1 while a gem is shown, whether recorded or pending, and 0 while the socket is empty.
 */
#include "client/GameLogic/ui/smithy/SettingGemTile.h"

#include <cmath>
#include <cstdio>

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/smithy/SmithyRequests.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ForgeCfg.h"
#include "client/utils/ItemCfg.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace GameLogic {

namespace {

constexpr int kGem = 9;

// Prints six decimals, then strips zeros from the end: 12.5 goes from "12.500000" to "12.5", and
// 100 from "100.000000" to "100". The point stops the stripping, so the zeros of a whole number
// stay. A tiny negative such as -0.0000001 would end as "-0" and is given as "0".
std::string plainNumber(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    std::string s(buf);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

void ignorePointer(const std::shared_ptr<platform::DisplayObject>& o) {
    if (auto i = std::dynamic_pointer_cast<platform::InteractiveObject>(o)) i->setMouseEnabled(false);
    if (auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(o)) c->setMouseChildren(false);
}

}  // namespace

SettingGemTile::SettingGemTile(std::shared_ptr<platform::DisplayObjectContainer> clip)
    : clip_(clip ? std::move(clip) : std::make_shared<platform::Sprite>()) {
    gemSlot_ = clip_->getChild<platform::DisplayObjectContainer>("gem_slot");
    // The slot is made when the art has none, so showRecord, showGem and reset can use `gemSlot_`
    // without a null test.
    if (!gemSlot_) {
        gemSlot_ = std::make_shared<platform::Sprite>();
        gemSlot_->setName("gem_slot");
        clip_->addChild(gemSlot_);
    }
    ignorePointer(gemSlot_->getChildByName("fit"));
    di_ = gemSlot_->getChild<platform::MovieClip>("di_mc");
    if (di_) {
        di_->gotoAndStop(1);
        di_->setVisible(false);
        ignorePointer(di_);
    }
    lock_ = clip_->getChildByName("gem_lock");
    area_ = clip_->getChildByName("gem_area");
    ignorePointer(area_);
    attrTf_ = clip_->getChild<platform::TextField>("attrTf");
    if (attrTf_) {
        attrTf_->setVisible(false);
        attrTf_->setMouseEnabled(false);
    }
    downId_ = clip_->addEventListener(platform::MouseEvent::MOUSE_DOWN, [this](platform::Event&) { onDown(); });
}

SettingGemTile::~SettingGemTile() { destroy(); }

// Gives the last positive property type, or 0 for an unknown item or one without such a type:
// types 3, 0, 5 give 5.
int SettingGemTile::attributeType(int itemId) {
    auto cfg = utils::ConfigResManager::instance().getItemCfgById(itemId);
    int type = 0;
    if (cfg)
        for (const auto& p : cfg->baseProps)
            if (p.type > 0) type = p.type;
    return type;
}

std::string SettingGemTile::attributeText(int itemId, int enchantType, int enchantLevel) {
    auto& tables = utils::ConfigResManager::instance();
    auto cfg = tables.getItemCfgById(itemId);
    if (!cfg || cfg->baseProps.empty()) return {};
    const auto& first = cfg->baseProps.front();
    const std::string name = utils::CommonUtils::GetAttributesText(first.type);
    if (cfg->type == kGem && enchantLevel > 0) {
        // The base is cut to a whole number before the bonus: 12.7 with a row adding 3 and 2 gives
        // 12 + 3 + 2 = 17. With no row for this level and type, the cut base stands alone.
        double value = std::trunc(first.base);
        for (const auto& [key, row] : tables.genFumoDict())
            if (row && row->index == enchantLevel && row->fmType == enchantType) {
                value += row->atAdd + row->atFumo;
                break;
            }
        return name + plainNumber(value);
    }
    return name + socketValueText(first.type, first.base);
}

// Types 80 to 104, both ends included, are shown as percentages: 0.125 of type 80 gives "12.50%",
// while 12.5 of type 79 gives "12.5".
std::string socketValueText(int type, double base) {
    if (type >= 80 && type <= 104) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.2f%%", base * 100);
        return buf;
    }
    return plainNumber(base);
}

void SettingGemTile::showGem(int itemId, int enchantType, int enchantLevel) {
    gemItemId_ = itemId;
    auto cfg = utils::ConfigResManager::instance().getItemCfgById(itemId);
    if (cfg) IconServices::icon(cfg->icon, *gemSlot_);
    auto made = ItemFactory::CreateItemById(itemId);
    if (di_) utils::CommonUtils::setIconDi(di_.get(), made.get());
    if (attrTf_) {
        attrTf_->setText(attributeText(itemId, enchantType, enchantLevel));
        attrTf_->setVisible(true);
    }
}

// The pointer itself is kept, not a copy. The record has to stay valid until the next updateData
// or reset, since redraws, drags and requests read it.
void SettingGemTile::updateData(const GemPos* record) {
    record_ = record;
    showRecord();
}

// Everything of the previous gem is hidden and its icon cleared before the cases part. No record
// at all counts as locked; a record with a gem shows it without the lock; an empty one shows its
// area, and the lock only if `isLock` is set.
void SettingGemTile::showRecord() {
    gemSlot_->setVisible(false);
    if (area_) area_->setVisible(false);
    if (attrTf_) attrTf_->setVisible(false);
    if (di_) di_->setVisible(false);
    IconServices::clear(*gemSlot_);
    gemSlot_->setVisible(true);
    if (!record_) {
        state_ = 0;
        if (area_) area_->setVisible(true);
        if (lock_) lock_->setVisible(true);
        return;
    }
    if (record_->itemId > 0) {
        if (lock_) lock_->setVisible(false);
        showGem(record_->itemId, record_->enchantType, record_->enchantLevel);
        state_ = 1;
        return;
    }
    if (area_) area_->setVisible(true);
    if (lock_) lock_->setVisible(record_->isLock);
    state_ = 0;
}

void SettingGemTile::setPlacingGem(const ItemPtr& gem) {
    placing_ = gem;
    // This holds for a gem being placed; for null, showRecord sets the state again from the
    // record.
    state_ = 1;
    if (!gem) {
        IconServices::clear(*gemSlot_);
        if (area_) area_->setVisible(true);
        showRecord();
        return;
    }
    // Pending until the server's push: the equipment's record stays as it is.
    const auto* g = dynamic_cast<const GemItem*>(gem.get());
    IconServices::clear(*gemSlot_);
    gemSlot_->setVisible(true);
    if (lock_) lock_->setVisible(false);
    showGem(gem->ItemID(), g ? g->type : 0, g ? g->gemEnchantLevel : 0);
    if (!g && attrTf_) attrTf_->setText(attributeText(gem->ItemID(), 0, 0));
    if (area_) area_->setVisible(false);
    com::SoundPlayer::playBtnXiangqian();
    smithy::ReqSetGemToEquipmentCntPtl request(equip_ ? equip_->Guid() : std::string(), gem->Guid(),
                                               record_ ? record_->pos : 0);
    SocketConnection::sendBin(request);
    utils::LoadingBar::show();
}

void SettingGemTile::reset() {
    stopFollowing();
    gemSlot_->setVisible(false);
    if (attrTf_) attrTf_->setVisible(false);
    if (di_) di_->setVisible(false);
    if (lock_) lock_->setVisible(true);
    IconServices::clear(*gemSlot_);
    placing_.reset();
    equip_.reset();
    record_ = nullptr;
    gemItemId_ = 0;
    state_ = 0;
}

// True shows the lock. On a tile without a lock clip, true hides the whole tile instead.
void SettingGemTile::setEnabled(bool lock) {
    if (lock_)
        lock_->setVisible(lock);
    else
        clip_->setVisible(!lock);
}
bool SettingGemTile::enabled() const { return lock_ ? lock_->visible() : clip_->visible(); }
bool SettingGemTile::isLock() const { return lock_ && lock_->visible(); }
bool SettingGemTile::visible() const { return clip_->visible(); }
void SettingGemTile::setVisible(bool v) { clip_->setVisible(v); }
void SettingGemTile::setTouchable(bool on) {
    clip_->setMouseEnabled(on);
    clip_->setMouseChildren(on);
}
// A hidden field may still hold the previous gem's text, so only a visible one is read.
std::string SettingGemTile::attrText() const { return attrTf_ && attrTf_->visible() ? attrTf_->text() : std::string(); }

void SettingGemTile::onDown() {
    // A gem pending for an empty socket has `state_` 1 while its record's `itemId` is still 0, so
    // it cannot be dragged until a record holding it arrives.
    if (!equip_ || state_ != 1 || !record_ || record_->itemId == 0 || !clip_->mouseEnabled()) return;
    auto* stage = clip_->stage();
    if (!stage) return;
    const auto origin = clip_->localToGlobal({0, 0});
    drag_.start(
        *stage, origin.x, origin.y, [this] { onMove(); }, [this] { onUp(); });
    // The square is on the stage from the press, its icon from the first move.
    drag_.move();
}

void SettingGemTile::onMove() {
    if (!drag_.stage()) return;
    if (state_ == 1 && record_)
        if (auto cfg = utils::ConfigResManager::instance().getItemCfgById(record_->itemId))
            IconServices::icon(cfg->icon, drag_.follower());
    drag_.move();
}

void SettingGemTile::stopFollowing() {
    drag_.stop();
    drag_.forget();
}

// The pointer's place is read before stopFollowing ends the drag. If `state_` is still 1, a
// release anywhere sends the request, even when the pointer has not moved.
void SettingGemTile::onUp() {
    auto* stage = drag_.stage();
    const double x = stage ? stage->pointerX() : 0, y = stage ? stage->pointerY() : 0;
    stopFollowing();
    if (!stage || !equip_ || !record_) return;
    // Emptied during the drag: only a release over a drop area still asks.
    if (state_ == 0 && !pointOn(dropArea_.lock().get(), stage, x, y)) return;
    smithy::ReqRemoveGemFromEquipCntPtl request(equip_->Guid(), record_->pos);
    SocketConnection::sendBin(request);
    utils::LoadingBar::show();
}

// The destructor runs this again after an explicit call; `downId_` at 0 keeps the listener from
// being removed twice.
void SettingGemTile::destroy() {
    stopFollowing();
    if (downId_ && clip_) clip_->removeEventListener(downId_);
    downId_ = 0;
    if (gemSlot_) IconServices::clear(*gemSlot_);
    if (di_) di_->gotoAndStop(1);
}

// Compares pointers, so another object standing for the same gem is not found; a null gem matches
// no tile.
SettingGemTile* tileOfGem(const std::array<std::unique_ptr<SettingGemTile>, 3>& tiles, const ItemPtr& gem) {
    for (const auto& t : tiles)
        if (t && gem && t->placingGem() == gem) return t.get();
    return nullptr;
}

bool placeGem(std::array<std::unique_ptr<SettingGemTile>, 3>& tiles, const std::shared_ptr<EquipItem>& equip,
              const ItemPtr& gem, int index) {
    if (!gem || index < 0 || index >= static_cast<int>(tiles.size()) || !tiles[static_cast<std::size_t>(index)])
        return false;
    // The gem leaves its old tile first, so that two tiles do not hold it at once; that tile is
    // redrawn from its record.
    if (auto* holder = tileOfGem(tiles, gem)) holder->setPlacingGem(nullptr);
    const int type = SettingGemTile::attributeType(gem->ItemID());
    // Only gems in the equipment's records count, the target socket's own included; gems still
    // pending on other tiles do not. The request carries the tile's own `equip_`, so `equip` has
    // to be the same equipment for this check to fit it.
    if (equip && equip->gems)
        for (const auto& socket : *equip->gems)
            if (socket.itemId > 0 && SettingGemTile::attributeType(socket.itemId) == type) {
                mathext::openWarning(7604);
                return false;
            }
    tiles[static_cast<std::size_t>(index)]->setPlacingGem(gem);
    return true;
}

}  // namespace GameLogic
