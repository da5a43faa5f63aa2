// The mail's replies as the router reads them: the two title lists, the mail
// detail with its reward list, the deletion reply.
#include <exception>

#include "client/mail/net/MailMessages.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = [&](auto make) {
        platform::ByteArray body(fuzz::bytes(data, size));
        body.setEndian(platform::Endian::Little);
        try {
            make(body);
        } catch (const std::exception&) {}
    };
    read([](platform::ByteArray& b) { (void)mail::ReturnInboxSrvPtl(b); });
    read([](platform::ByteArray& b) { (void)mail::ReturnGetSendMailsSrvPtl(b); });
    read([](platform::ByteArray& b) { (void)mail::ReturnMailInfoSrvPtl(b); });
    read([](platform::ByteArray& b) { (void)mail::ReturnDelMailSrvPtl(b); });
    return 0;
}
