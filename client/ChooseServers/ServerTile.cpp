/*
 * Draws a server entry onto art by child name, skipping children the art lacks.
 */
#include "client/ChooseServers/ServerTile.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace ChooseServers {

void ServerTile::fill(platform::DisplayObjectContainer& art, const SeverInfoData& entry) {
    if (auto name = art.getChild<platform::TextField>("nameTf")) name->setText(entry.name);
    // Set in both cases, so art filled again with another entry loses its old mark.
    if (auto mark = art.getChildByName("new_icon")) mark->setVisible(entry.state == 1);
    if (auto mark = art.getChildByName("hot_icon")) mark->setVisible(entry.state == 2);
}

void ServerTile::show(const SeverInfoData& entry) {
    entry_ = entry;
    if (art_) fill(*art_, entry);
}

}  // namespace ChooseServers
