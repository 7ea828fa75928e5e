#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/net/Network.h"

namespace kw {

/// The wire behind `Network`: moves the bytes of any number of exchanges without ever waiting. It
/// knows nothing of time-outs, files or the event loop.
class HttpClient {
public:
    using ExchangeId = int;
    using Completion = std::function<void(HttpResponse)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    ExchangeId start(const HttpRequest& request, Completion onComplete);
    /// Drops an exchange without completing it. Harmless once it has ended.
    void abort(ExchangeId id);
    /// Does the work that can be done now, and completes the exchanges that have ended.
    void advance();

    bool isIdle() const { return exchanges_.empty(); }

private:
    class Exchange;
    struct Pool;

    std::unique_ptr<Pool> pool_;
    std::map<ExchangeId, std::unique_ptr<Exchange>> exchanges_;
    ExchangeId lastId_ = 0;
};

}  // namespace kw
