/*
 * Shows one fighter card with what its next quality step takes and gives (advance) or what undoing
 * its last one returns (deflation). setItem does nearly all the work: it redraws the whole panel
 * for a card and a tab and, as its last step, stores the card in the proxy's curCard. The two
 * buttons read curCard back and send its guid to the server. A tap on the target area asks for the
 * card picker, and a tap on a material cell asks for the popup on that material. Pieces the art
 * lacks are skipped, so lookups by name are tested before use.
 */
#include "client/cardUpgrade/view/CardAdvancedPanel.h"

#include <algorithm>

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/cardUpgrade/CardUpgradeProxy.h"
#include "client/cardUpgrade/CardUpgradeRules.h"
#include "client/cardUpgrade/net/CardUpgradeMessages.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CardSkillCfg.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FighterCfg.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace cardUpgrade {

namespace {

using GameLogic::mathext;
using Share = shareDataModule::ShareDataProxy;
constexpr std::uint32_t kAdvancedCardArt = 99006;

template <class T>
std::shared_ptr<T> advancedChild(const std::shared_ptr<platform::DisplayObjectContainer>& c, const std::string& name) {
    return c ? std::dynamic_pointer_cast<T>(c->getChildByName(name)) : nullptr;
}

void show(const std::shared_ptr<platform::DisplayObjectContainer>& c, const std::string& name, bool on) {
    if (auto o = c ? c->getChildByName(name) : nullptr) o->setVisible(on);
}

void frameOf(const std::shared_ptr<platform::DisplayObjectContainer>& c, const std::string& name, int frame) {
    // Frames count from 1, so a table or card value of 0 shows the first frame.
    if (auto clip = advancedChild<platform::MovieClip>(c, name)) clip->gotoAndStop(std::max(1, frame));
}

std::shared_ptr<Share> store() { return std::dynamic_pointer_cast<Share>(utils::Module::RetrieveProxy(Share::NAME)); }

// The total stack of an item id in the bag; the soul for -11.
int owned(int itemId) {
    // Soul is a number on the player, not a bag item, so the search below would not find it.
    if (itemId == CardAdvancedPanel::SOUL) {
        auto player = utils::CommonUtils::GetPlayer();
        return player && player->baseInfo ? player->baseInfo->soul : 0;
    }
    int n = 0;
    // Without a store or a bag map the count is 0, and the material shows as lacking.
    if (auto s = store(); s && s->bagMap)
        for (const auto& [pos, item] : *s->bagMap)
            if (item && item->ItemID() == itemId) n += item->Stack();
    return n;
}

// Copies of the card's fighter in the bag, the card itself not counted.
int copiesOf(const GameLogic::FighterCard& card) {
    int n = 0;
    if (auto s = store(); s && s->bagMap)
        for (const auto& [pos, item] : *s->bagMap) {
            auto* other = dynamic_cast<GameLogic::FighterCard*>(item.get());
            // Fighters are matched by id and the card itself is left out by guid: with three cards
            // of one fighter in the bag, one of them the target, the result is 2.
            if (other && other->fighter && card.fighter && other->fighter->id == card.fighter->id &&
                other->Guid() != card.Guid())
                ++n;
        }
    return n;
}

// A negative number brings its own minus sign, so a plus is added by hand from 0 up: 20 gives
// "(+20)", 0 gives "(+0)" and -20 gives "(-20)".
std::string signedDiff(int v) { return v >= 0 ? "(+" + std::to_string(v) + ")" : "(" + std::to_string(v) + ")"; }

}  // namespace

// Empties the card picture and keeps a transparent area of the card's size, so
// that the empty target still takes the touch.
void CardAdvancedPanel::clearTarget() {
    if (!targetMc) return;
    // Drops the old hit area along with the picture, so repeated calls do not pile up sprites. The
    // click listener sits on targetMc itself and survives.
    targetMc->removeChildren();
    auto hit = std::make_shared<platform::Sprite>();
    hit->graphics().beginFill(0x000000, 0);
    hit->graphics().drawRect(0, 0, targetW_, targetH_);
    hit->graphics().endFill();
    targetMc->addChild(hit);
}

// ------------------------------------------------------------------ cell

CardAdvanceMetalItem::CardAdvanceMetalItem(std::shared_ptr<platform::DisplayObjectContainer> ui) : ui_(std::move(ui)) {
    if (auto slot = advancedChild<platform::DisplayObjectContainer>(ui_, "cardMc"))
        slot_ = std::make_unique<GameLogic::ItemLabel>(slot, 1);
}

CardAdvanceMetalItem::~CardAdvanceMetalItem() { release(); }

void CardAdvanceMetalItem::updateData(std::shared_ptr<GameLogic::Item> item, const std::string& label, bool grey) {
    // The parameter is empty after the move, so the lines below have to use item_.
    item_ = std::move(item);
    // An emptied cell keeps its label alive: the panel fills it again for the
    // next card or tab.
    if (slot_) slot_->setItemVo(item_, {}, false, item_ && grey);
    if (auto tf = advancedChild<platform::TextField>(ui_, "cardTf")) tf->setText(label);
}

std::string CardAdvanceMetalItem::label() const {
    auto tf = advancedChild<platform::TextField>(ui_, "cardTf");
    return tf ? tf->text() : std::string();
}

// Runs from the panel's release and again from the destructor; the reset slot makes the second run
// do nothing.
void CardAdvanceMetalItem::release() {
    if (slot_) slot_->relase();
    slot_.reset();
    item_.reset();
}

// ------------------------------------------------------------------ panel

CardAdvancedPanel::CardAdvancedPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, CardUpgradeProxy& proxy,
                                     std::function<void()> advance)
    : ui_(std::move(ui)), proxy_(proxy), advance_(std::move(advance)) {
    if (!ui_) return;
    targetMc = advancedChild<platform::DisplayObjectContainer>(ui_, "targetMc");
    // The cover over an empty target lets the touch through to the target area.
    if (auto cover = advancedChild<platform::DisplayObjectContainer>(ui_, "masklv")) {
        cover->setMouseEnabled(false);
        cover->setMouseChildren(false);
    }
    // The mask child serves as a measure: it gives the target its place and the hit area its size,
    // then leaves the art. This must happen before the setItem call at the end, whose clearTarget
    // draws with that size.
    if (auto mask = ui_->getChildByName("cardMask")) {
        if (targetMc) targetMc->setPosition(mask->x(), mask->y());
        targetW_ = mask->width();
        targetH_ = mask->height();
        ui_->removeChild(*mask);
    }
    if (targetMc) targetMc->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { onCard(); });
    for (int i = 0; i < JINJIE_MAT_COUNT; ++i)
        if (auto c = advancedChild<platform::DisplayObjectContainer>(ui_, "mat" + std::to_string(i))) {
            cells_[static_cast<std::size_t>(i)] = std::make_unique<CardAdvanceMetalItem>(c);
            // The listener keeps a raw pointer. It stays valid because the cell is held by a
            // unique_ptr in cells_, so the cell does not move.
            auto* cell = cells_[static_cast<std::size_t>(i)].get();
            c->addEventListener(platform::MouseEvent::CLICK, [this, cell](platform::Event&) { onMaterial(*cell); });
            c->setVisible(false);
        }
    if (auto btn = advancedChild<platform::DisplayObjectContainer>(ui_, "advancedBtn")) {
        advancedBtn = std::make_shared<zek::TouchButton>(btn);
        advancedBtn->addEventListener(zek::TouchButton::RELEASE, [this](platform::Event&) { onAdvance(); });
    }
    if (auto btn = advancedChild<platform::DisplayObjectContainer>(ui_, "lowBtn")) {
        lowBtn = std::make_shared<zek::TouchButton>(btn);
        lowBtn->addEventListener(zek::TouchButton::RELEASE, [this](platform::Event&) { onDeflate(); });
    }
    auto digits = [this](const char* name) -> std::unique_ptr<GameLogic::NumberBitmapRanger> {
        auto c = advancedChild<platform::DisplayObjectContainer>(ui_, name);
        return c ? std::make_unique<GameLogic::NumberBitmapRanger>(c) : nullptr;
    };
    num1_ = digits("num1");
    num2_ = digits("num2");
    levelDigits_ = digits("dengji");
    // Mind the names: the counter inside "cardLevel" gets the card's quality in setItem, while
    // "dengji" gets its level.
    if (auto lv = advancedChild<platform::DisplayObjectContainer>(ui_, "cardLevel"))
        if (auto d = advancedChild<platform::DisplayObjectContainer>(lv, "level"))
            qualityDigits_ = std::make_unique<GameLogic::NumberBitmapRanger>(d);
    // The value columns are numbered from 1, so their fields with index 0 ("p0Tf", "p10Tf",
    // "p20Tf") are not filled and are hidden here. setItem shows "cardLevel", "xiaohaoMc" and the
    // two "_txtmc" hints again when a card calls for them.
    for (const char* name : {"cardLevel", "zhengPic", "p0Tf", "p10Tf", "p20Tf", "xiaohaoMc", "up_txtmc", "low_txtmc"})
        show(ui_, name, false);
    for (int i = 0; i < STEPS; ++i) {
        show(ui_, "suo" + std::to_string(i), false);
        frameOf(ui_, "bar" + std::to_string(i), 2);
    }
    if (levelDigits_) levelDigits_->setNumber(0);
    setText("jinjieTipTf", "");
    // Starts empty on the advance tab. This also clears the proxy's curCard, so building the panel
    // drops a target chosen earlier.
    setItem(nullptr, 1);
}

CardAdvancedPanel::~CardAdvancedPanel() { release(); }

bool CardAdvancedPanel::visible() const { return ui_ && ui_->visible(); }
void CardAdvancedPanel::setVisible(bool on) {
    if (ui_) ui_->setVisible(on);
}

// The cost field may sit on the panel or inside "xiaohaoMc", so "costTf" is written in both
// places; text() reads the panel's own field first.
void CardAdvancedPanel::setText(const std::string& field, const std::string& text) {
    if (auto tf = advancedChild<platform::TextField>(ui_, field)) tf->setText(text);
    auto box = advancedChild<platform::DisplayObjectContainer>(ui_, "xiaohaoMc");
    if (field == "costTf")
        if (auto tf = advancedChild<platform::TextField>(box, "costTf")) tf->setText(text);
}

std::string CardAdvancedPanel::text(const std::string& field) const {
    std::shared_ptr<platform::TextField> tf = advancedChild<platform::TextField>(ui_, field);
    if (!tf && field == "costTf")
        tf = advancedChild<platform::TextField>(advancedChild<platform::DisplayObjectContainer>(ui_, "xiaohaoMc"),
                                                "costTf");
    return tf ? tf->text() : std::string();
}

void CardAdvancedPanel::clearCells() {
    for (auto* c : shown_) {
        // Called without arguments it takes the item out of the cell, and onMaterial ignores a
        // cell without an item. Hiding alone would leave the old item held.
        c->updateData();
        if (c->ui()) c->ui()->setVisible(false);
    }
    shown_.clear();
    for (auto& c : cells_)
        if (c && c->ui()) c->ui()->setVisible(false);
}

void CardAdvancedPanel::fillCell(int index, std::shared_ptr<GameLogic::Item> item, int materialId,
                                 const std::string& label, bool grey) {
    // An index without a cell is dropped silently. When cell 0 holds the fighter copies, the fifth
    // material asks for index 5.
    if (index < 0 || index >= JINJIE_MAT_COUNT) return;
    auto* cell = cells_[static_cast<std::size_t>(index)].get();
    if (!cell) return;
    cell->materialId = materialId;
    cell->updateData(std::move(item), label, grey);
    if (cell->ui()) cell->ui()->setVisible(true);
    shown_.push_back(cell);
}

void CardAdvancedPanel::emptyColumns() {
    // The value fields count from 1 and the name fields from 0: i = 1 clears "p1Tf", "p11Tf",
    // "p21Tf", "l00Tf" and "l10Tf".
    for (int i = 1; i <= 4; ++i) {
        for (const char* p : {"p", "p1", "p2"}) setText(p + std::to_string(i) + "Tf", "");
        setText("l0" + std::to_string(i - 1) + "Tf", "");
        setText("l1" + std::to_string(i - 1) + "Tf", "");
    }
}

// Redraws everything for the card and the tab, with nothing assumed about what was shown before. A
// null card, or one without a fighter, gives the empty panel and clears curCard; otherwise curCard
// is set at the very end. After release it does nothing.
void CardAdvancedPanel::setItem(std::shared_ptr<GameLogic::FighterCard> card, int tab) {
    if (!ui_) return;
    tab_ = tab;
    // Hints and cost box are hidden first, because the branches below turn on just those that
    // apply and would leave the last card's showing.
    show(ui_, "up_txtmc", false);
    show(ui_, "low_txtmc", false);
    show(ui_, "xiaohaoMc", false);
    // A tab number other than 2 counts as advance.
    const bool adv = tab != 2;
    frameOf(ui_, "arrow_mc", adv ? 1 : 2);
    frameOf(ui_, "material_title", adv ? 1 : 2);
    if (advancedBtn) advancedBtn->setVisible(adv);
    if (lowBtn) lowBtn->setVisible(!adv);
    if (!card || !card->fighter) {
        if (num1_) num1_->setNumber(0);
        if (num2_) num2_->setNumber(0);
        if (targetMc) clearTarget();
        frameOf(ui_, "cardBg", 2);
        frameOf(ui_, "gongsufang", 4);
        for (const char* name : {"cardLevel", "CardTypeMc", "dengji", "jinjieTipTf"}) show(ui_, name, false);
        for (int i = 0; i < STEPS; ++i) {
            show(ui_, "suo" + std::to_string(i), false);
            frameOf(ui_, "bar" + std::to_string(i), 2);
        }
        clearCells();
        show(ui_, "masklv", true);
        emptyColumns();
        setText("costTf", "");
        // With no target left, onAdvance answers with a warning and onDeflate does nothing.
        proxy_.curCard.reset();
        return;
    }
    const auto& f = *card->fighter;
    const int q = f.quality;
    frameOf(ui_, "cardBg", 1);
    if (num1_) num1_->setNumber(q);
    // The target quality is held within 0 to STEPS: a card at the top shows STEPS on both sides,
    // and one at 0 shows 0 on the deflation tab.
    if (num2_) num2_->setNumber(adv ? std::min(q + 1, STEPS) : std::max(q - 1, 0));
    show(ui_, "cardLevel", q > 0);
    if (qualityDigits_ && q > 0) {
        qualityDigits_->setNumber(q);
        qualityDigits_->rightAlign();
    }
    auto& tables = utils::ConfigResManager::instance();
    auto row = tables.getFighterInfoById(f.id);
    for (int s = 1; s <= STEPS; ++s) {
        const std::string name = "suo" + std::to_string(s - 1);
        int talent = 0;
        // openS and talentS are read in parallel, so talentS needs at least as many entries as
        // openS. The first entry for step s with a talent other than 0 wins; a step without one
        // hides its marker.
        if (row)
            for (std::size_t k = 0; k < row->openS.size(); ++k)
                if (row->openS[k] == s && row->talentS[k] != 0) {
                    talent = row->talentS[k];
                    break;
                }
        show(ui_, name, talent != 0);
        if (!talent) continue;
        auto marker = advancedChild<platform::MovieClip>(ui_, name);
        if (!marker) continue;
        // Frame 2 marks a step the card has not reached. At quality 2 the marker of step 3 shows
        // frame 2 with the step text, while that of step 2 shows frame 1 without text.
        marker->gotoAndStop(q < s ? 2 : 1);
        frameOf(marker, "jiesuoType", talent);
        if (auto tf = advancedChild<platform::TextField>(marker, "jiesuoTf"))
            tf->setText(q < s ? utils::CommonUtils::GetUiTipsText(TEXT_TALENT_STEP, s) : "");
    }
    for (int i = 0; i < STEPS; ++i) frameOf(ui_, "bar" + std::to_string(i), i < q ? 1 : 2);
    show(ui_, "dengji", true);
    if (levelDigits_) {
        levelDigits_->setNumber(f.level);
        levelDigits_->rightAlign();
    }
    int kind = 1;
    // stoi throws on text that does not start with a number and on one too large for an int; the
    // kind then stays 1.
    if (row) try {
            kind = std::stoi(row->type);
        } catch (const std::exception&) {}
    frameOf(ui_, "gongsufang", kind);
    if (targetMc) {
        // The old picture has to go before the new icon is loaded into the same container.
        clearTarget();
        GameLogic::IconResManager::loadCreatureIcon(f.appr, kAdvancedCardArt, targetMc);
    }
    show(ui_, "CardTypeMc", true);
    frameOf(ui_, "CardTypeMc", f.starlv);
    show(ui_, "masklv", false);
    emptyColumns();
    // Must run before the branches below fill cells: they touch just the cells they need, so the
    // last card's materials would otherwise stay on screen.
    clearCells();

    // The row of quality q holds the attribute bonus at q and the materials of the step up to q.
    // So advancing reads its price from the next row, while deflation lists the materials of the
    // current row R. Quality 0 has no current row.
    auto R = q > 0 ? tables.getCardJinjieInfoByIdAndLv(f.id, q) : nullptr;
    auto name = [&](int code) { return tables.getUnsignedAttributes(code)[0]; };
    // The value fields: "p" + index + "Tf" (before), "p1" (after) and "p2" (difference).
    auto column = [&](const char* prefix, std::size_t k, const std::string& text) {
        setText(prefix + std::to_string(k + 1) + "Tf", text);
    };
    if (adv) {
        auto N = q + 1 <= STEPS ? tables.getCardJinjieInfoByIdAndLv(f.id, q + 1) : nullptr;
        if (q >= STEPS) {
            show(ui_, "jinjieTipTf", false);
            show(ui_, "up_txtmc", true);
        }
        // At the top quality there is no next row, so the needed level is 0 and the else branch
        // runs; the button is then disabled by the quality test.
        const int needLevel = N ? N->strengthLv : 0;
        if (f.level < needLevel) {
            show(ui_, "xiaohaoMc", false);
            show(ui_, "jinjieTipTf", true);
            setText("jinjieTipTf", utils::CommonUtils::GetUiTipsText(TEXT_NEED_LEVEL, needLevel));
            if (advancedBtn) advancedBtn->setEnabled(false);
        } else {
            show(ui_, "jinjieTipTf", false);
            show(ui_, "xiaohaoMc", q < STEPS);
            if (auto box = advancedChild<platform::DisplayObjectContainer>(ui_, "xiaohaoMc"))
                frameOf(box, "type_mc", 1);
            if (advancedBtn) advancedBtn->setEnabled(q < STEPS);
        }
        if (N) {
            int start = 0;
            // The fighter copies take cell 0 when the step needs some, and the materials move up
            // by one. With 2 copies owned and 3 needed the label reads "2/3".
            if (N->matralCardCount > 0) {
                fillCell(0, card, card->ItemID(),
                         std::to_string(copiesOf(*card)) + "/" + std::to_string(N->matralCardCount), false);
                start = 1;
            }
            for (int k = 0; k < 5; ++k) {
                const int id = N->jinjieMats[static_cast<std::size_t>(k)];
                // Id 0 is an unused place in the row. Its cell stays hidden and the materials
                // after it keep their own positions.
                if (id == 0) continue;
                const int need = N->jinjieMCounts[static_cast<std::size_t>(k)];
                const int have = owned(id);
                fillCell(k + start, GameLogic::ItemFactory::CreateItemById(id), id,
                         std::to_string(have) + "/" + std::to_string(need), have < need);
            }
        }
        // The codes come from the current row, or from the next one at quality 0, so the
        // attributes are named there too. The last operand is a temporary, which makes the whole
        // expression a copy; the const reference keeps that copy alive for the loop.
        const auto& codes = R ? R->jinjiePros : (N ? N->jinjiePros : std::array<int, 4>{});
        for (std::size_t k = 0; k < 4 && (R || N); ++k) {
            // The fighter's own value plus the bonus of the row: with 500, a current bonus of 40
            // and a next bonus of 60, the columns show 540, 560 and (+20).
            column("p", k, std::to_string(f.getAttrValueById(codes[k]) + (R ? R->jinjiePCounts[k] : 0)));
            setText("l0" + std::to_string(k) + "Tf", name(codes[k]));
        }
        if (N && q < STEPS)
            for (std::size_t k = 0; k < 4; ++k) {
                column("p1", k, std::to_string(f.getAttrValueById(N->jinjiePros[k]) + N->jinjiePCounts[k]));
                // Subtracts by position k, so it gives a true difference as long as both rows list
                // the same attribute at k.
                column("p2", k, signedDiff(N->jinjiePCounts[k] - (R ? R->jinjiePCounts[k] : 0)));
                setText("l1" + std::to_string(k) + "Tf", name(N->jinjiePros[k]));
            }
        setText("costTf", N ? std::to_string(N->silver) : "");
    } else {
        auto L = q >= 1 ? tables.getCardJinjieInfoByIdAndLv(f.id, q - 1) : nullptr;
        show(ui_, "jinjieTipTf", false);
        if (q > 0) {
            show(ui_, "xiaohaoMc", true);
            if (auto box = advancedChild<platform::DisplayObjectContainer>(ui_, "xiaohaoMc"))
                frameOf(box, "type_mc", 2);
        }
        if (lowBtn) lowBtn->setEnabled(q > 0);
        if (!R) {
            if (q == 0) {
                show(ui_, "low_txtmc", true);
                // A card at quality 0 has nothing to undo. Row 1 is read just to learn which
                // attributes to list, and their values are shown without a bonus.
                if (auto first = tables.getCardJinjieInfoByIdAndLv(f.id, 1))
                    for (std::size_t k = 0; k < 4; ++k) {
                        column("p", k, std::to_string(f.getAttrValueById(first->jinjiePros[k])));
                        setText("l0" + std::to_string(k) + "Tf", name(first->jinjiePros[k]));
                    }
            }
            setText("costTf", "");
        } else {
            int start = 0;
            if (R->matralCardCount > 0) {
                const std::string n = std::to_string(R->matralCardCount);
                // These are amounts taken from the table, not compared with the bag, so both
                // halves of the label are equal, such as "2/2", and the cell is not grey.
                fillCell(0, card, card->ItemID(), n + "/" + n, false);
                start = 1;
            }
            for (int k = 0; k < 5; ++k) {
                const int id = R->jinjieMats[static_cast<std::size_t>(k)];
                if (id == 0) continue;
                const std::string n = std::to_string(R->jinjieMCounts[static_cast<std::size_t>(k)]);
                fillCell(k + start, GameLogic::ItemFactory::CreateItemById(id), id, n + "/" + n, false);
            }
            for (std::size_t k = 0; k < 4; ++k) {
                const int code = R->jinjiePros[k];
                column("p", k, std::to_string(f.getAttrValueById(code) + R->jinjiePCounts[k]));
                setText("l0" + std::to_string(k) + "Tf", name(code));
                setText("l1" + std::to_string(k) + "Tf", name(code));
                // With a row below, the drop is the difference of the two bonuses: 500 with
                // bonuses 60 and 40 shows 560, 540 and (-20). Without one the whole bonus goes: a
                // bonus of 40 shows 540, 500 and (-40).
                if (L) {
                    column("p1", k, std::to_string(f.getAttrValueById(L->jinjiePros[k]) + L->jinjiePCounts[k]));
                    column("p2", k, signedDiff(L->jinjiePCounts[k] - R->jinjiePCounts[k]));
                } else {
                    column("p1", k, std::to_string(f.getAttrValueById(code)));
                    column("p2", k, "(-" + std::to_string(R->jinjiePCounts[k]) + ")");
                }
            }
            setText("costTf", std::to_string(R->deflationCost));
        }
    }
    // Both tabs end here, so the buttons act on the card that is on screen.
    proxy_.curCard = card;
}

void CardAdvancedPanel::onAdvance() {
    if (!proxy_.curCard) {
        mathext::openWarning(WARNING_NO_CARD);
        return;
    }
    ReqUpFightCardQuilityCntPtl request(proxy_.curCard->Guid());
    GameLogic::SocketConnection::sendBin(request);
    utils::LoadingBar::show();
    // The tutorial moves on as soon as the request is sent, without waiting for the reply.
    if (advance_) advance_();
}

void CardAdvancedPanel::onDeflate() {
    // Unlike onAdvance, an empty target gives no warning here.
    if (!proxy_.curCard) return;
    ReqDeflationFightCardCntPtl request(proxy_.curCard->Guid());
    GameLogic::SocketConnection::sendBin(request);
    utils::LoadingBar::show();
}

void CardAdvancedPanel::onCard() {
    if (tab_ == 2) {
        utils::Module::SendNotification(CardUpgradeProxy::CONST_OPEN_CARDBAG,
                                        com::makeRecord({{"type", static_cast<int>(DEFLATION)}}));
        // The deflation picker lists cards with a quality above 0, so a current card at 0 could
        // not be chosen there and is dropped from the panel.
        if (proxy_.curCard && proxy_.curCard->fighter && proxy_.curCard->fighter->quality == 0) setItem(nullptr, 2);
    } else {
        utils::Module::SendNotification(CardUpgradeProxy::CONST_OPEN_CARDBAG,
                                        com::makeRecord({{"type", static_cast<int>(ADVANCE)}}));
    }
}

void CardAdvancedPanel::onMaterial(const CardAdvanceMetalItem& cell) {
    if (!cell.item()) return;
    // The lookup uses the id stored by fillCell. A material without a row in the table opens no
    // popup.
    auto row = utils::ConfigResManager::instance().getMatLinkById(cell.materialId);
    if (row) utils::Module::SendNotification(CardUpgradeProxy::CONST_OPEN_TIPS, com::makeRecord({{"cfg", row}}));
}

void CardAdvancedPanel::release() {
    // An empty ui_ marks a panel already released. Without this test the destructor would clear
    // curCard a second time, even if another target had been chosen since.
    if (!ui_) return;
    for (auto* b : {&advancedBtn, &lowBtn})
        if (*b) {
            (*b)->destroy();
            b->reset();
        }
    for (auto* d : {&num1_, &num2_, &levelDigits_, &qualityDigits_})
        if (*d) d->get()->destroy();
    for (auto& c : cells_)
        if (c) c->release();
    shown_.clear();
    if (targetMc) clearTarget();
    // Uses the proxy by reference, so the proxy has to outlive the panel; the view's keep_ holds
    // it for that time.
    proxy_.curCard.reset();
    ui_.reset();
}

}  // namespace cardUpgrade
