/*
 * Runs one HTTP download per transfer and turns the loader's events into the handler calls a load
 * item expects. The service's fetch builds a transfer, whose constructor attaches its listeners,
 * picks a body cap from the URL and starts the load. Cancelling or destroying the transfer
 * silences it.
 */
#include "client/com/version/HttpLoadTransport.h"

#include <algorithm>

#include <memory>

#include "client/com/load/LoadTransport.h"
#include "client/com/version/CheckVersion.h"
#include "client/com/version/UpdateSigning.h"
#include "platform/http/HttpClient.h"
#include "platform/net/NetEvents.h"

namespace com {
namespace {

class HttpTransfer final : public LoadTransfer {
public:
    HttpTransfer(platform::HttpClient& client, const std::string& url, LoadTransferHandlers handlers)
        : loader_(std::make_unique<platform::HttpLoader>(client)), handlers_(std::move(handlers)) {
        auto* loader = loader_.get();
        loader_->addEventListener("open", [this](platform::Event&) {
            if (handlers_.onOpen) handlers_.onOpen(0, 0);
        });
        loader_->addEventListener(platform::ProgressEvent::PROGRESS, [this, loader](platform::Event& e) {
            auto* p = dynamic_cast<platform::ProgressEvent*>(&e);
            double loaded = p ? static_cast<double>(p->bytesLoaded()) : static_cast<double>(loader->bytesLoaded());
            double total = p ? static_cast<double>(p->bytesTotal()) : static_cast<double>(loader->bytesTotal());
            if (handlers_.onProgress) handlers_.onProgress(loaded, total);
        });
        loader_->addEventListener("complete", [this, loader](platform::Event&) {
            auto onComplete = handlers_.onComplete;  // the item may cancel this transfer from it
            platform::ByteArray body = std::move(loader->data());
            if (onComplete) onComplete(std::move(body));
        });
        loader_->addEventListener(platform::IoErrorEvent::IO_ERROR, [this](platform::Event& e) {
            auto* io = dynamic_cast<platform::IoErrorEvent*>(&e);
            auto onIoError = handlers_.onIoError;
            if (onIoError) onIoError("Error #2032: Stream Error. " + (io ? io->text() : std::string()));
        });
        platform::HttpRequest request;
        request.url = url;
        // A maxBytes of 0 means the item sets no limit; another value can lower the URL's cap but
        // not raise it, so 1 MiB asked for "resource3.zip.sig" still gives 4 KiB.
        request.maxBodyBytes =
            handlers_.maxBytes != 0 ? std::min(handlers_.maxBytes, bodyCapFor(url)) : bodyCapFor(url);
        loader_->load(request);
    }
    ~HttpTransfer() override { cancel(); }
    // Listeners go first, so nothing that close() sets off reaches the handlers. After one call
    // loader_ is null, and the destructor's call returns at once.
    void cancel() override {
        if (!loader_) return;
        loader_->removeAllEventListeners();
        loader_->close();
        // Dropped on a later turn: the loader may be dispatching right now.
        std::shared_ptr<platform::HttpLoader> doomed(std::move(loader_));
        platform::EventLoop::current().post([doomed] {});
    }

private:
    std::unique_ptr<platform::HttpLoader> loader_;
    LoadTransferHandlers handlers_;
};

}  // namespace

std::size_t bodyCapFor(std::string_view url) {
    std::string_view path = url.substr(0, url.find_first_of("?#"));
    // This test must precede the ".sig" one: "update.dat.sig" matches both and would otherwise get
    // 4 KiB instead of 64 KiB. The slash demands the whole file name.
    if (path.ends_with("/" + std::string(CheckVersion::STATEMENT_FILE))) return kStatementBodyCap;
    if (path.ends_with(UpdateSigning::SIGNATURE_SUFFIX)) return kSignatureBodyCap;
    if (path.ends_with("/" + std::string(CheckVersion::VERSION_FILE))) return kVersionFileBodyCap;
    return platform::HttpRequest{}.maxBodyBytes;
}

std::shared_ptr<HttpLoadServices> makeHttpLoadServices(platform::HttpClient& client) {
    auto services = std::make_shared<HttpLoadServices>();
    services->fetch = [&client](const std::string& url, LoadTransferHandlers handlers) {
        // The load has already been started when this returns; the caller must keep the pointer,
        // since dropping it cancels the transfer.
        return std::unique_ptr<LoadTransfer>(std::make_unique<HttpTransfer>(client, url, std::move(handlers)));
    };
    return services;
}

}  // namespace com
