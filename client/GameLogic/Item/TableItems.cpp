// The pieces of the configuration tables and of CommonUtils that make or
// inspect items. The item model reads the tables, so these are built with the
// items rather than with the tables: the tables' library never links the items.
#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ForgeCfg.h"
#include "platform/xml/Xml.h"

namespace utils {

using platform::XmlDocument;
using platform::XmlNode;
using platform::XmlRow;
namespace xml = platform::xml;

// Each casting row makes the item of its equipment id when it is built.
CastingCfg::CastingCfg(platform::XmlNode node) {
    const XmlRow r(node);
    suitId = r.toInt("套装ID");
    id = r.toInt("装备ID");
    name = r.str("装备名称");
    for (int n = 1; !r.blank("消耗材料", n, "ID"); ++n) {
        costData.push_back(IdNum{r.toInt("消耗材料", n, "ID"), r.toInt("消耗数量", n)});
    }
    costType = r.toInt("消耗材料4ID");
    costNum = r.toInt("消耗数量4");
    item = GameLogic::ItemFactory::CreateItemById(id);
}

// The casting rows of "zhuzao.xml", read on the first look-up and grouped by suit.
const std::vector<ConfigResManager::Ptr<CastingCfg>>* ConfigResManager::getCastList(int suitId) {
    if (!casting_) {
        std::shared_ptr<XmlDocument> doc;
        const XmlNode r = root("zhuzao.xml", doc);
        if (!doc) return nullptr;
        GroupMap<CastingCfg> map;
        xml::forEachChild(r, "装备打造", [&](XmlNode n) {
            auto cfg = std::make_shared<CastingCfg>(n);
            map[cfg->suitId].push_back(std::move(cfg));
        });
        casting_ = std::move(map);
    }
    auto it = casting_->find(suitId);
    return it == casting_->end() ? nullptr : &it->second;
}

int CommonUtils::iconDiFrame(const GameLogic::Item* item, int iconDiType, bool* known) {
    if (known) *known = true;
    int kind = iconDiType;
    if (item) {
        const std::shared_ptr<ItemCfg> cfg = GetItemCfg(item->ItemID());
        if (!cfg) {
            if (known) *known = false;
            return 1;
        }
        kind = cfg->iconDiType;
    }
    switch (kind) {
    case -1: return 6;
    case 0: {
        const auto* equip = dynamic_cast<const GameLogic::EquipItem*>(item);
        if (!equip) return 1;
        if (equip->inSuit() || equip->ItemID() == 4950) return 5;
        const std::size_t n = equip->randCount();
        if (n == 1) return 2;
        if (n == 2) return 3;
        if (n == 3 || n == 4) return 4;
        return 1;
    }
    case 1:
    case 2:
    case 3:
    case 4:
    case 5: return kind;
    default: return 0;
    }
}

}  // namespace utils
