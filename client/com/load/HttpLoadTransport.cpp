/*
 * Connects the platform's HTTP loader to the transfer interface of load items. The installed
 * factory makes one HttpTransfer per call, which starts its request while being constructed and
 * passes the loader's events on to the item's handlers.
 */
#include "client/com/load/HttpLoadTransport.h"

#include "client/com/load/LoadTransport.h"
#include "platform/http/HttpClient.h"
#include "platform/net/NetEvents.h"

namespace com {
namespace {

// The listeners hold bare pointers to this object and its loader, so neither may go while an event
// is being delivered. LoadItem::dropTransfer therefore puts off the destruction to a later loop
// turn.
class HttpTransfer final : public LoadTransfer {
public:
    HttpTransfer(platform::HttpClient& client, const std::string& url, LoadTransferHandlers handlers)
        : loader_(std::make_unique<platform::HttpLoader>(client)), handlers_(std::move(handlers)) {
        auto* loader = loader_.get();
        loader->addEventListener(platform::HttpLoader::OPEN, [this, loader](platform::Event&) {
            handlers_.onOpen(static_cast<double>(loader->bytesLoaded()), static_cast<double>(loader->bytesTotal()));
        });
        loader->addEventListener(platform::HttpLoader::PROGRESS, [this](platform::Event& e) {
            auto* p = dynamic_cast<platform::ProgressEvent*>(&e);
            if (p) handlers_.onProgress(static_cast<double>(p->bytesLoaded()), static_cast<double>(p->bytesTotal()));
        });
        loader->addEventListener(platform::HttpLoader::COMPLETE, [this, loader](platform::Event&) {
            // Moves the body out instead of copying it; the loader's data is not to be read
            // afterwards.
            platform::ByteArray body = std::move(loader->data());
            handlers_.onComplete(std::move(body));
        });
        loader->addEventListener(platform::HttpLoader::IO_ERROR, [this, url](platform::Event& e) {
            auto* io = dynamic_cast<platform::IoErrorEvent*>(&e);
            handlers_.onIoError("Error #2032: Stream Error. URL: " + url + (io ? " (" + io->text() + ")" : ""));
        });
        platform::HttpRequest request;
        request.url = url;
        // Comes last so that the listeners are in place before the first event.
        loader->load(request);
    }
    ~HttpTransfer() override { cancel(); }
    void cancel() override {
        // Runs twice when an item cancels the transfer and later destroys it, so closing has to be
        // repeatable.
        if (loader_) loader_->close();
    }

private:
    std::unique_ptr<platform::HttpLoader> loader_;
    LoadTransferHandlers handlers_;
};

}  // namespace

void installHttpLoadTransport(platform::HttpClient* client) {
    if (!client) {
        setHttpLoadTransport({});
        return;
    }
    setHttpLoadTransport([client](const std::string& url, LoadTransferHandlers handlers) {
        return std::unique_ptr<LoadTransfer>(std::make_unique<HttpTransfer>(*client, url, std::move(handlers)));
    });
}

}  // namespace com
