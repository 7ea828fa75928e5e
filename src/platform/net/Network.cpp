/*
 * Carries a request from the caller to its callback, which runs as an event of its own. A refusal,
 * an answer from the client and a time-out all meet in `answerLater`: it drops the exchange and
 * the alarm, then posts an event that takes the request out of `pending_`, saves a download and
 * calls back. The callers' handles hold the shared state only weakly, and its `network` pointer
 * tells whether the request still counts. The client is made for the first request that passes the
 * checks, and is polled only while it has exchanges.
 */
#include "platform/net/Network.h"

#include <algorithm>

#include "platform/base/Ascii.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

bool isOneLine(std::string_view text) {
    return std::none_of(text.begin(), text.end(), ascii::isControl);
}

bool isToken(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return ascii::isLetterOrDigit(c) || c == '-' || c == '_';
    });
}

/// A line break in any of these would let whoever supplied it write a request of their own.
bool isWellFormed(const HttpRequest& request) {
    return isOneLine(request.url) && isToken(request.method) &&
           std::all_of(request.headers.begin(), request.headers.end(), [](const auto& header) {
               return isToken(header.name) && isOneLine(header.value);
           });
}

/// Why the request must not go out, if there is a reason.
std::optional<NetworkError> refusalOf(const HttpRequest& request) {
    const Url url = parseUrl(request.url);
    // Comes before the test for a host, so that "mailto:someone", which has none, is unsupported
    // rather than not connected. An empty or relative address falls through to the next line.
    if (!url.scheme.empty() && !url.isWeb()) return NetworkError::UnsupportedUrl;
    if (url.scheme.empty() || url.host().empty()) return NetworkError::NotConnected;
    if (!isWellFormed(request)) return NetworkError::BadRequest;
    if (const auto& file = request.saveAs) {
        if (file->filename.empty() || !Files::isSafeName(file->filename)) {
            return NetworkError::CannotWriteFile;
        }
    }
    return std::nullopt;
}

void saveDownload(const DownloadFile& file, HttpResponse& response) {
    // Emptied before any return, so the callback of a download gets no body, even after a failure.
    const std::string bytes = std::exchange(response.body, {});
    if (response.isError()) return;
    if (!response.isSuccess()) {
        response.error = NetworkError::BadResponse;
    } else if (files().replace(file.filename, file.baseDirectory, bytes)) {
        response.error = NetworkError::CannotWriteFile;
    } else {
        response.file = file;
    }
}

}  // namespace

std::string_view describe(NetworkError error) {
    switch (error) {
        case NetworkError::Cancelled: return "Loading was cancelled.";
        case NetworkError::BadRequest: return "The address is not valid.";
        case NetworkError::TimedOut: return "The server took too long to answer.";
        case NetworkError::UnsupportedUrl: return "This kind of address cannot be opened here.";
        case NetworkError::ConnectionLost: return "The connection was lost.";
        case NetworkError::TooManyRedirects: return "The server keeps redirecting.";
        case NetworkError::NotConnected: return "There seems to be no internet connection.";
        case NetworkError::BadResponse: return "The server's answer cannot be used.";
        case NetworkError::FileNotFound: return "The file was not found.";
        case NetworkError::ResponseTooLarge: return "The server's answer is too large.";
        case NetworkError::SecureConnectionFailed: return "A secure connection could not be made.";
        case NetworkError::CannotWriteFile: return "The download could not be saved.";
    }
    return {};
}

std::optional<std::string> findHeader(const std::vector<HttpHeader>& headers,
                                      std::string_view name) {
    for (const HttpHeader& header : headers) {
        if (ascii::toLower(header.name) == ascii::toLower(name)) return header.value;
    }
    return std::nullopt;
}

struct Transfer::State {
    /// Set while the request is among this network's pending ones.
    Network* network = nullptr;
    HttpCallback callback;
    std::optional<DownloadFile> saveAs;
    std::optional<HttpClient::ExchangeId> exchange;
    Alarm timeout;
};

// Stays true while a finished answer waits for its event, and is already false inside the
// callback, since `forget` runs first.
bool Transfer::isPending() const {
    const auto state = state_.lock();
    return state && state->network;
}

// The local reference keeps the state alive while `forget` erases the one in `pending_`. An answer
// already posted is dropped too, as its event finds no `network`.
void Transfer::cancel() {
    const auto state = state_.lock();
    if (state && state->network) state->network->forget(state);
}

Network::Network() = default;

Network::~Network() {
    // What a callback captured may cancel a transfer as it is freed.
    for (const auto& transfer : pending_) {
        transfer->network = nullptr;
    }
}

Transfer Network::request(HttpRequest request, HttpCallback callback) {
    const auto state = std::make_shared<Transfer::State>();
    state->network = this;
    state->callback = std::move(callback);
    state->saveAs = request.saveAs;

    if (const auto error = refusalOf(request)) {
        answerLater(state, {.error = error, .url = std::move(request.url)});
    } else {
        start(state, request);
    }
    // A refusal has only been posted by now, so the state is listed before its event looks for it.
    pending_.push_back(state);

    Transfer transfer;
    transfer.state_ = state;
    return transfer;
}

void Network::start(const Ref<Transfer::State>& transfer, const HttpRequest& request) {
    if (!client_) client_ = std::make_unique<HttpClient>();
    // Both callbacks are withdrawn before the transfer leaves `pending_`.
    const std::weak_ptr<Transfer::State> weak = transfer;
    transfer->exchange = client_->start(request, [this, weak](HttpResponse response) {
        answerLater(weak.lock(), std::move(response));
    });
    transfer->timeout = eventLoop().schedule(
        request.timeout, whileAlive([this, weak, url = request.url] {
            answerLater(weak.lock(), {.error = NetworkError::TimedOut, .url = url});
        }));
    if (!polling_.isActive()) {
        polling_ = eventLoop().poll.listen(*this, [this] { client_->advance(); });
    }
}

// The first outcome wins: disconnecting here stops the alarm when an answer came, and the exchange
// when time ran out, so the other cannot answer as well.
void Network::answerLater(const Ref<Transfer::State>& transfer, HttpResponse response) {
    disconnect(*transfer);
    eventLoop().post(whileAlive([this, transfer, response = std::move(response)]() mutable {
        if (!transfer->network) return;
        // Comes before the callback, so that there the request no longer counts as pending. The
        // captured reference keeps the state alive from here on.
        forget(transfer);
        // Written only now, so that a download cancelled before this event leaves the file
        // untouched.
        if (transfer->saveAs) saveDownload(*transfer->saveAs, response);
        if (transfer->callback) transfer->callback(response);
    }));
}

// Runs twice for an answered request, from `answerLater` and again from `forget`; the second run
// finds no exchange.
void Network::disconnect(Transfer::State& transfer) {
    transfer.timeout.cancel();
    // A refused request never had an exchange, and `client_` may not exist yet.
    if (!transfer.exchange) return;
    client_->abort(*std::exchange(transfer.exchange, std::nullopt));
    if (client_->isIdle()) polling_.remove();
}

// `transfer` must be a reference of the caller's own, not the element of `pending_`, which is
// erased here.
void Network::forget(const Ref<Transfer::State>& transfer) {
    disconnect(*transfer);
    transfer->network = nullptr;
    std::erase(pending_, transfer);
}

}  // namespace kw
