// The mail's replies as the router reads them: the two title lists, the mail
// detail with its reward list, the deletion reply.
#include "client/mail/net/MailMessages.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readEach(
        data, size, [](platform::ByteArray& b) { (void)mail::ReturnInboxSrvPtl(b); },
        [](platform::ByteArray& b) { (void)mail::ReturnGetSendMailsSrvPtl(b); },
        [](platform::ByteArray& b) { (void)mail::ReturnMailInfoSrvPtl(b); },
        [](platform::ByteArray& b) { (void)mail::ReturnDelMailSrvPtl(b); });
    return 0;
}
