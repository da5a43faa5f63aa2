/*
 * Fills the title panel from a title reply. updateData draws the pictures, the bar and the glows,
 * stores the player's own realm in index and hands that realm's config row to setDisplayTitle,
 * which fills the two bonus blocks and the need text. Pictures and glows follow the reply's title,
 * while the bonuses follow the player's jingjie, so the two halves have separate sources. The glow
 * clips stay in effects_ until a later reply of title 22 or more, or release, lets them go.
 */
#include "client/arena/view/ArenaDetailPanel.h"

#include <algorithm>

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/arena/ArenaRules.h"
#include "client/arena/view/ArtParts.h"
#include "client/basic/BasicView.h"
#include "client/com/bmd/BmdClip.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Sprite.h"
#include "platform/movie/SymbolTable.h"

namespace arena {

using GameLogic::mathext;
using utils::CommonUtils;

namespace {
constexpr int TEXT_ATTR = 606, TEXT_DEDUCT = 86015, TEXT_NEED = 30027, TEXT_TOP = 83710;

// Null when there is no player yet, so callers test it before reading realm or reputation.
std::shared_ptr<GameLogic::PlayerBaseInfo> base() {
    auto p = CommonUtils::GetPlayer();
    return p ? p->baseInfo : nullptr;
}
}  // namespace

// Visibility hangs on the value, not on the row alone: a row with attr2Value 0 still gets its
// texts written, but the second label and value are hidden. A null row blanks and hides all three
// pairs.
void ArenaTitleItem::updateData(const utils::UpgradeLevelVO* row) {
    const auto* c = ui_.get();
    const int codes[3] = {row ? row->attr1 : 0, row ? row->attr2 : 0, row ? row->attr3 : 0};
    const double values[3] = {row ? row->attr1Value : 0, row ? row->attr2Value : 0, row ? row->attr3Value : 0};
    for (int j = 0; j < 3; ++j) {
        auto label = art::field(c, "label" + std::to_string(j));
        auto value = art::field(c, "value" + std::to_string(j));
        const bool on = row && values[j] != 0;
        art::setText(label, row ? CommonUtils::GetUiTipsText(TEXT_ATTR) : "");
        art::setText(value, row ? CommonUtils::GetAttributesText(codes[j]) + ArenaRules::bonusText(values[j]) : "");
        art::show(label, on);
        art::show(value, on);
    }
    art::setHtml(
        art::field(c, "deductTf"),
        row && row->netOfPrestige > 0
            ? mathext::addColorToName(
                  GameLogic::HtmlText::raw(CommonUtils::GetUiTipsText(TEXT_DEDUCT, row->netOfPrestige)), "#FFFF00")
                  .html
            : "");
}

// The bar's full width is measured here, before a reply can shrink it. Taken later, it would be
// the width of the last reputation drawn, and the bar would be scaled from that.
ArenaDetailPanel::ArenaDetailPanel(std::shared_ptr<platform::DisplayObjectContainer> clip, platform::SymbolTable& art)
    : GameLogic::PopupView(clip), art_(art) {
    const auto* c = clip.get();
    current_ = std::make_unique<ArenaTitleItem>(art::box(c, "attr1Mc"));
    next_ = std::make_unique<ArenaTitleItem>(art::box(c, "attr2Mc"));
    if (auto bar = art::box(c, "pgMc")) fullWidth_ = bar->width();
    art::show(art::field(c, "maxTf"), false);
    for (const char* holder : {"ChenghaoName", "nextChenghaoName"})
        art::show(art::box(art::box(c, holder).get(), "jingjieMC"), false);
}

ArenaDetailPanel::~ArenaDetailPanel() = default;

// The product starts with the double, so no integer division cuts the fraction: a full width of
// 200 at 50 of 400 gives 25. Reputation above the maximum is capped, so 500 of 400 still gives
// 200.
double ArenaDetailPanel::barWidth(double full, int reputation, int maxReputation) {
    if (maxReputation <= 0) return 0;
    return full * std::min(reputation, maxReputation) / maxReputation;
}

std::string ArenaDetailPanel::effectOf(int title) {
    switch (title) {
    case CHENGHAO_ONE: return "chenghao_effect";
    case CHENGHAO_TWO: return "chenghao_effect_1";
    case CHENGHAO_THREE: return "chenghao_effect_2";
    default: return {};
    }
}

// A title without a glow returns before the holder is touched. Holder and source are also both
// checked before the old children go, so a missing symbol leaves the picture as it was.
void ArenaDetailPanel::setEffect(const std::string& holderName, int title) {
    const std::string name = effectOf(title);
    if (name.empty()) return;
    auto holder = art::box(art::box(ui().get(), holderName).get(), "jingjieMC");
    auto source = art_.createMovieClip(name);
    if (!holder || !source) return;
    // Drawn once into the frame cache shared by the clip's name, then played
    // at 30 frames a second, its light added to the picture below.
    auto glow = com::BmdClip::create(source, true, name, std::nullopt, com::BmdClip::NORMAL_FPS);
    holder->removeChildren();
    glow->setMouseEnabled(false);
    glow->setMouseChildren(false);
    glow->setBlendMode(platform::BlendMode::Add);
    holder->addChild(glow);
    holder->setVisible(true);
    // Kept by slot, 0 for the current title and 1 for the next, so that releaseEffects can release
    // the clip later.
    effects_[holderName == "ChenghaoName" ? 0 : 1] = glow;
}

void ArenaDetailPanel::releaseEffects() {
    for (auto& e : effects_) {
        if (e) e->release();
        e.reset();
    }
}

void ArenaDetailPanel::updateData(const BillboardTitleInfoResponseProtocol& r) {
    const auto* c = ui().get();
    // The second picture is one level above the reply's title. A negative level is raised to 0
    // before the cast, which would otherwise turn it into a huge unsigned number.
    for (auto [holder, level] : {std::pair{"ChenghaoName", r.title}, std::pair{"nextChenghaoName", r.title + 1}}) {
        auto pic = art::box(art::box(c, holder).get(), "picMc");
        if (pic) {
            pic->removeChildren();
            GameLogic::IconResManager::loadJjcChenghaoIcon(static_cast<std::uint32_t>(std::max(level, 0)), pic);
        }
    }
    auto pgTf = art::field(c, "pgTf");
    art::setText(pgTf, std::to_string(r.reputation) + "/" + std::to_string(r.maxReputation));
    // The floor of 0.01 keeps the width above zero for an empty bar; the line after it hides the
    // bar in that case.
    if (auto bar = art::box(c, "pgMc"))
        bar->setWidth(std::max(barWidth(fullWidth_, r.reputation, r.maxReputation), 0.01));
    art::show(art::box(c, "pgMc"), r.maxReputation > 0 && r.reputation > 0);
    auto b = base();
    // Set before setDisplayTitle, which compares index with the top level. Without player info it
    // is 0.
    index = b ? b->jingjie : 0;
    auto row = utils::ConfigResManager::instance().getJinjieCfgByLv(index);
    setDisplayTitle(row.get());
    if (closeBtn()) closeBtn()->setEnabled(true);
    if (b && index >= utils::ConfigResManager::instance().getMaxUpgradeLevel())
        art::setText(pgTf, std::to_string(r.reputation) + "/" + std::to_string(b->reputation));
    // The limit is one below the first glowing title, because the next picture can glow too. At 22
    // a glow exists for the next title (23) only, at 23 and 24 for both, at 25 for the current one
    // only. Old clips are released before their slots are filled again.
    if (r.title >= 22) {
        releaseEffects();
        setEffect("ChenghaoName", r.title);
        setEffect("nextChenghaoName", r.title + 1);
    }
}

// A null row changes nothing, so the texts of the last known realm stay.
void ArenaDetailPanel::setDisplayTitle(const utils::UpgradeLevelVO* row) {
    if (!row) return;
    const auto* c = ui().get();
    auto& tables = utils::ConfigResManager::instance();
    const int top = tables.getMaxUpgradeLevel();
    auto nextRow = tables.getJinjieCfgByLv(row->lv + 1);
    current_->updateData(row);
    auto b = base();
    // Taken from index, not from row->lv, so a caller must set index to the row's realm first.
    const bool atTop = index >= top;
    auto req = art::field(c, "reqRpTf");
    if (atTop) {
        if (auto pic = art::box(art::box(c, "nextChenghaoName").get(), "picMc")) pic->removeChildren();
        art::setText(art::field(c, "maxTf"), CommonUtils::GetUiTipsText(TEXT_TOP));
        art::show(art::field(c, "maxTf"), true);
        art::show(art::box(c, "attr2Mc"), false);
        art::show(art::field(c, "nextTf"), false);
        art::setText(req, CommonUtils::GetUiTipsText(TEXT_TOP));
        // next_ is not filled at the top realm; its box was hidden above, so its old texts do not
        // show.
        return;
    }
    art::show(art::field(c, "maxTf"), false);
    art::show(art::box(c, "attr2Mc"), true);
    art::show(art::field(c, "nextTf"), true);
    next_->updateData(nextRow.get());
    // A next realm that needs 500 against a reputation of 320 gives 180. When the next row is
    // missing or is itself the top level, need is 0 and the text stays empty. Reputation beyond
    // the bound gives a negative need, which is shown as 0.
    const int need = nextRow && nextRow->lv < top ? nextRow->blessBound - (b ? b->reputation : 0) : 0;
    art::setText(req, need != 0 ? CommonUtils::GetUiTipsText(TEXT_NEED, std::max(need, 0)) : "");
}

// The glows are released before the base class lets go of the panel they play in.
void ArenaDetailPanel::release() {
    if (current_) current_->destroy();
    if (next_) next_->destroy();
    releaseEffects();
    GameLogic::PopupView::release();
}

}  // namespace arena
