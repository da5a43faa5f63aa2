/*
 * Carries one account request from sending to reaction, owning it in request_ while it is pending.
 * Three handlers cover the outcomes: a JSON reply, a reply that is not JSON, and a failed
 * transfer. Each of them releases the request before it runs caller code or opens a warning, so
 * the site is free for another send by then.
 */
#include "client/Login/AccountCallSite.h"

#include "client/GameLogic/utils/mathext.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"
#include "platform/text/StyledText.h"

namespace Login {

namespace {

// A warning's id beside the text the player reads, for the log.
std::string warningLine(int id) {
    const std::string line = "warning " + std::to_string(id);
    const auto* rows = utils::ConfigResManager::instance().warning();
    // Both the table and the row's pointer may be null; the log line then says the text is
    // lacking.
    if (rows)
        if (auto it = rows->find(id); it != rows->end() && it->second)
            return line + ": " + platform::htmlToPlainText(it->second->notice);
    return line + ", which the text table lacks";
}

}  // namespace

void AccountCallSite::send(std::unique_ptr<HttpRequest> request, AccountCall call, OnSuccess onSuccess,
                           std::function<void()> fallback, bool spinnerTimeout,
                           std::function<void(const std::string& status)> onAnswered) {
    if (!request) {
        GameLogic::mathext::openWarning(NETWORK_WARNING);
        return;
    }
    request_ = std::move(request);
    // Kept only to recognise this request later; ownership stays with request_.
    HttpRequest* sent = request_.get();
    // The request is dropped on a later turn: its own event is still running.
    auto drop = [this, sent] {
        // If request_ has since been cancelled or replaced by a newer send, there is nothing of
        // this call to release.
        if (request_.get() != sent) return;
        if (auto* loop = platform::EventLoop::currentOrNull())
            loop->post([r = std::shared_ptr<HttpRequest>(std::move(request_))] {});
        // After the move above request_ is already empty and this does nothing; without a loop it
        // destroys the request at once.
        request_.reset();
    };
    // The name is copied now because the handler still logs it after drop has given the request
    // up.
    request_->respond([call, name = sent->callName(), onSuccess = std::move(onSuccess),
                       onAnswered = std::move(onAnswered), drop](const platform::JsonValue& reply) {
        utils::LoadingBar::hide();
        drop();
        const std::string status = replyText(reply, "StatusCode");
        if (onAnswered) onAnswered(status);
        const StatusReaction reaction = reactionOf(call, status);
        platform::logInfo("account API: " + name + " answered " + (status.empty() ? "without a status" : status) +
                          (reaction.success ? ", accepted" : ", refused") +
                          (reaction.warning ? " (" + warningLine(reaction.warning) + ")" : std::string()));
        // onSuccess runs before the warning opens, and a reaction may carry both.
        if (reaction.success && onSuccess) onSuccess(reply);
        if (reaction.warning != 0) GameLogic::mathext::openWarning(reaction.warning);
    });
    request_->callBack([fallback = std::move(fallback), drop] {
        drop();
        // With a fallback set, the spinner is not hidden here and no warning opens; both are left
        // to the fallback.
        if (fallback) {
            fallback();
            return;
        }
        // A reply that is not JSON is a failed call like any other.
        utils::LoadingBar::hide();
        GameLogic::mathext::openWarning(NETWORK_WARNING);
    });
    request_->onFailure([drop](const std::string&) {
        utils::LoadingBar::hide();
        drop();
        GameLogic::mathext::openWarning(NETWORK_WARNING);
    });
    utils::LoadingBar::show(spinnerTimeout);
    // Comes last, so the handlers and the spinner are in place before an answer can arrive.
    request_->call();
}

}  // namespace Login
