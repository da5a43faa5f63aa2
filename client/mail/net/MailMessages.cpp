/*
 * Turns message bodies into mail records by reading them field by field. Each read moves the
 * body's cursor, so the order of the statements is the format.
 */
#include "client/mail/net/MailMessages.h"

#include "client/GameLogic/Item/RecordCount.h"
#include "platform/bytes/ByteArray.h"

namespace mail {

void MailTitleVO::paresBinary(platform::ByteArray& bytes) {
    id = bytes.readInt();
    type = bytes.readInt();
    state = bytes.readInt();
    title = bytes.readString();
    name = bytes.readString();
    sendTime = bytes.readUnsignedInt();
    hasAward = bytes.readBoolean();
}

MailList readMailList(platform::ByteArray& body, int mailType) {
    const std::size_t n = GameLogic::readCount(body, MailTitleVO::MIN_BYTES, sizeof(MailTitleVO));
    MailList list;
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        MailTitleVO vo;
        vo.paresBinary(body);
        // The record itself doesn't say which list it came from; MailTile::draw() needs this to
        // tell sent mail.
        vo.mailType = mailType;
        list.push_back(std::move(vo));
    }
    return list;
}

ReturnMailInfoSrvPtl::ReturnMailInfoSrvPtl(platform::ByteArray& body) {
    MailDetail& d = *detail;
    d.id = body.readInt();
    d.inbox = body.readBoolean();
    d.type = body.readInt();
    d.state = body.readInt();
    d.name = body.readString();
    d.title = body.readString();
    d.content = body.readString();
    d.sendTime = body.readUnsignedInt();
    d.hasAward = body.readBoolean();
    // Read whatever hasAward says, so the body holds a reward list even when the flag is false.
    d.award->parserBinary(body);
}

}  // namespace mail
