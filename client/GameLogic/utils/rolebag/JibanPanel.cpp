/*
 * Draws a team row, a row of level-gated bond slots and an HTML summary of which bonds are
 * complete. The constructor looks the art up once and keeps labels and text fields that may be
 * null, so the update methods test them before use. updateJiban drives the page: it redraws the
 * team row through updateCheckZhenwei, fills the slots while collecting their fighter ids in
 * bondFighters_, and builds the text last, because bondText counts those ids as present partners.
 * bondValue and bondText need no panel and read the config tables.
 */
#include "client/GameLogic/utils/rolebag/JibanPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/FighterCfg.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace GameLogic {

namespace {

// Text ids for GetUiTipsText: the first is filled with an opening level, the second with a
// fighter's name, the third with the joined names and the attribute text.
constexpr int TEXT_OPENS_AT = 2201;
constexpr int TEXT_FIGHTER = 85000;
constexpr int TEXT_BOND = 85001;
// Opening level shown per team place. It feeds the text alone; whether a place is open follows
// from the size of the line-up.
constexpr int SLOT_LEVELS[3] = {0, 20, 35};

// A null container gives a null child, so lookups can be nested without a test at each level.
template <class T>
std::shared_ptr<T> jibanChild(const std::shared_ptr<platform::DisplayObjectContainer>& c, const std::string& name) {
    return c ? c->getChild<T>(name) : nullptr;
}

std::string fighterName(int id) {
    auto row = utils::ConfigResManager::instance().getFighterInfoById(id);
    return row ? row->fightname : std::string();
}

// 0 stands for an empty place: a null reel, a cleared hasFighter flag or a missing fighter.
int idOf(const std::shared_ptr<ReelInfo>& reel) {
    return reel && reel->hasFighter && reel->fighter ? reel->fighter->id : 0;
}

// A null item or another item kind fails the cast and gives 0, which updateJiban leaves out of the
// partner ids.
int cardFighter(const ItemPtr& item) {
    auto* card = dynamic_cast<FighterCard*>(item.get());
    return card && card->fighter ? card->fighter->id : 0;
}

std::shared_ptr<Item> cardOf(const std::shared_ptr<ReelInfo>& reel) {
    return reel ? std::static_pointer_cast<Item>(reel->cardItem) : nullptr;
}

JibanPanel::LineUp ownLineUp() {
    auto player = utils::CommonUtils::GetPlayer();
    return player && player->reelInfoVec ? *player->reelInfoVec : JibanPanel::LineUp{};
}

}  // namespace

std::string JibanPanel::bondValue(int attrType, double value) {
    const bool percent = (attrType >= 80 && attrType <= 103) || attrType == 244 || attrType == 246;
    // Floor alone would turn 0.29 into 28%, since 0.29 * 100 is 28.999999999999996 as a double;
    // the epsilon lifts it to 29%.
    if (percent) return std::to_string(static_cast<long long>(std::floor(value * 100 + 1e-6))) + "%";
    char buf[32];
    // %g drops trailing zeros, so 150.0 prints as 150 and 2.5 stays 2.5.
    std::snprintf(buf, sizeof buf, "%g", value);
    return buf;
}

std::string JibanPanel::bondText(const LineUp& lineUp, const std::vector<int>& bondFighters) {
    using utils::CommonUtils;
    std::vector<int> present;
    for (const auto& reel : lineUp)
        if (int id = idOf(reel)) present.push_back(id);
    // A partner counts as present from either source, the team or the bond slots.
    auto here = [&](int id) {
        return std::find(present.begin(), present.end(), id) != present.end() ||
               std::find(bondFighters.begin(), bondFighters.end(), id) != bondFighters.end();
    };
    std::string out;
    for (const auto& reel : lineUp) {
        const int id = idOf(reel);
        if (!id) continue;
        const std::string own = reel->fighter->name.empty() ? fighterName(id) : reel->fighter->name;
        out += CommonUtils::GetUiTipsText(TEXT_FIGHTER, mathext::escapeHtml(own)) + "<br>";
        auto row = utils::ConfigResManager::instance().getFetterAt(id);
        // A fighter without a bond row keeps its heading, but gets no blank line after it.
        if (!row) continue;
        for (const auto& bond : row->fetters) {
            if (bond.type <= 0) continue;
            const std::string grade =
                bond.quality > 0 ? "+" + std::to_string(static_cast<long long>(bond.quality)) : std::string();
            // Names are escaped because the result is set as HTML. The grade follows the own name
            // and each partner alike: quality 2 gives "A+2、B+2".
            std::string names = mathext::escapeHtml(own) + grade;
            int count = 0;
            for (const auto& partner : bond.useFight) {
                const int pid = std::atoi(partner.c_str());
                if (pid <= 0) continue;
                names += "、" + mathext::escapeHtml(fighterName(pid)) + grade;
                if (here(pid)) ++count;
            }
            const std::string attr =
                CommonUtils::GetAttributesText(bond.attrType) + bondValue(bond.attrType, bond.attrNum);
            // The count must reach the full length of useFight: with two of three partners present
            // the line stays grey. An empty list compares 0 with 0 and counts as complete.
            const bool whole = count == static_cast<int>(bond.useFight.size());
            out += "<font color=\"" + std::string(whole ? "#00FF00" : "#666666") + "\">[" +
                   mathext::escapeHtml(bond.name) + "]\t" + CommonUtils::GetUiTipsText(TEXT_BOND, names, attr) +
                   "</font><br>";
        }
        out += "<br>";
    }
    return out;
}

JibanPanel::JibanPanel(std::shared_ptr<platform::DisplayObjectContainer> art) {
    // Art names count from 1 and the arrays from 0, so index 0 belongs to "card1". Without a
    // "cardicon" the label stays null.
    for (int i = 0; i < 3; ++i) {
        auto card = jibanChild<platform::DisplayObjectContainer>(art, "card" + std::to_string(i + 1));
        if (auto icon = jibanChild<platform::DisplayObjectContainer>(card, "cardicon"))
            cardLabels_[static_cast<std::size_t>(i)] = std::make_unique<ItemLabel>(icon, 1);
        cardTexts_[static_cast<std::size_t>(i)] = jibanChild<platform::TextField>(card, "nameTf");
    }
    for (int i = 0; i < BOND_SLOTS; ++i) {
        auto slot = jibanChild<platform::DisplayObjectContainer>(art, "jiban" + std::to_string(i + 1));
        if (auto icon = jibanChild<platform::DisplayObjectContainer>(slot, "cardicon"))
            bondLabels_[static_cast<std::size_t>(i)] = std::make_unique<ItemLabel>(icon, 1);
        bondTexts_[static_cast<std::size_t>(i)] = jibanChild<platform::TextField>(slot, "nameTf");
    }
    auto scroll = jibanChild<platform::DisplayObjectContainer>(art, "scroll_content");
    content_ =
        jibanChild<platform::TextField>(jibanChild<platform::DisplayObjectContainer>(scroll, "content_mc"), "content");
}

JibanPanel::~JibanPanel() { destroy(); }

void JibanPanel::updateZhenwei() { updateCheckZhenwei(ownLineUp()); }

// A place has three looks: a card when a fighter stands there, nothing when it is open but empty,
// and the opening level when the line-up is too short. With two entries, the third place announces
// level 35.
void JibanPanel::updateCheckZhenwei(const LineUp& lineUp) {
    for (std::size_t i = 0; i < 3; ++i) {
        auto& label = cardLabels_[i];
        auto& text = cardTexts_[i];
        if (i < lineUp.size()) {
            if (text) text->setVisible(false);
            const bool filled = idOf(lineUp[i]) != 0;
            if (label) {
                label->setItemVo(filled ? cardOf(lineUp[i]) : nullptr);
                label->setVisible(filled);
            }
        } else {
            if (label) label->setVisible(false);
            if (text) {
                text->setText(utils::CommonUtils::GetUiTipsText(TEXT_OPENS_AT, SLOT_LEVELS[i]));
                text->setVisible(true);
            }
        }
    }
}

void JibanPanel::updateJiban(const std::vector<recruit::JibanSlot>& slots, int viewerLevel, const LineUp* lineUp) {
    // This copy has to live as long as the reference below, which points at it when no line-up is
    // passed.
    const LineUp own = lineUp ? LineUp{} : ownLineUp();
    const LineUp& shown = lineUp ? *lineUp : own;
    updateCheckZhenwei(shown);
    bondFighters_.clear();
    // Slots beyond the end of the data keep what they last showed.
    for (std::size_t i = 0; i < slots.size() && i < BOND_SLOTS; ++i) {
        const auto& s = slots[i];
        auto& label = bondLabels_[i];
        auto& text = bondTexts_[i];
        // A locked slot is left before its card is read, so its fighter does not count as a
        // partner in the text.
        if (s.limitLv > viewerLevel) {
            if (label) label->setVisible(false);
            if (text) {
                text->setText(utils::CommonUtils::GetUiTipsText(TEXT_OPENS_AT, s.limitLv));
                text->setVisible(true);
            }
            continue;
        }
        if (text) text->setVisible(false);
        if (label) {
            label->setVisible(true);
            label->setItemVo(s.has ? s.item : nullptr);
        }
        if (s.has)
            if (int id = cardFighter(s.item)) bondFighters_.push_back(id);
    }
    if (content_) {
        const std::string html = bondText(shown, bondFighters_);
        content_->setHtmlText(html);
        double lines = 1;
        // One line plus one per tag; the search resumes four characters on, the length of "<br>".
        // Ten tags give (11 + 5) * 22 = 352.
        for (std::size_t at = html.find("<br>"); at != std::string::npos; at = html.find("<br>", at + 4)) ++lines;
        content_->setHeight((lines + 5) * 22);
    }
}

std::string JibanPanel::slotText(int slot) const {
    if (slot < 0 || slot >= BOND_SLOTS) return {};
    const auto& t = bondTexts_[static_cast<std::size_t>(slot)];
    // A hidden field reads as empty, because opening a slot hides its text but leaves the old
    // words in it.
    return t && t->visible() ? t->text() : std::string();
}

std::string JibanPanel::text() const { return content_ ? content_->text() : std::string(); }

// The destructor runs this too; a second call finds null labels and changes nothing. The text
// fields stay held, so text() still answers afterwards.
void JibanPanel::destroy() {
    for (auto& l : cardLabels_) l.reset();
    for (auto& l : bondLabels_) l.reset();
    bondFighters_.clear();
}

}  // namespace GameLogic
