#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Facilities.h"
#include "platform/base/Signal.h"
#include "platform/storage/Files.h"

namespace kw {

/// Why an address could not be loaded. The numbers are the codes that a web view reports.
enum class NetworkError {
    Cancelled = -999,
    BadRequest = -1000,  ///< The address, the method or a header is malformed.
    TimedOut = -1001,
    UnsupportedUrl = -1002,
    ConnectionLost = -1005,
    TooManyRedirects = -1007,
    NotConnected = -1009,  ///< The address names no host, or one that cannot be reached.
    BadResponse = -1011,
    FileNotFound = -1100,
    ResponseTooLarge = -1103,
    SecureConnectionFailed = -1200,
    CannotWriteFile = -3003,
};

/// A sentence about the error that a player can be shown.
std::string_view describe(NetworkError error);

struct HttpHeader {
    std::string name;
    std::string value;
};

/// The value of the first header called `name`, in any letter case.
std::optional<std::string> findHeader(const std::vector<HttpHeader>& headers,
                                      std::string_view name);

struct DownloadFile {
    std::string filename;
    Directory baseDirectory = Directory::Temporary;
};

struct HttpRequest {
    std::string url;  ///< Only http and https are loaded, and certificates are checked.
    std::string method = "GET";
    std::vector<HttpHeader> headers;
    std::string body;
    /// Milliseconds of the run-time clock that the whole exchange may take.
    double timeout = 30'000;
    /// When false a redirect is the answer, with its target in `redirectUrl`.
    bool followsRedirects = true;
    std::size_t maxResponseBytes = 16 << 20;
    /// Makes the request a download: the body replaces this file instead of being handed over. An
    /// answer whose status is not a success counts as an error and leaves the file alone.
    std::optional<DownloadFile> saveAs;
};

struct HttpResponse {
    /// Set when no answer came. An answer with a status such as 404 is not an error.
    std::optional<NetworkError> error;
    int status = 0;
    std::string url;  ///< The address that answered, after any redirects.
    std::vector<HttpHeader> headers;
    std::string body;
    std::string redirectUrl;
    /// Where a good download lies.
    std::optional<DownloadFile> file;

    bool isError() const { return error.has_value(); }
    /// An answer came, with a status from 200 to 299.
    bool isSuccess() const { return !error && status / 100 == 2; }
};

using HttpCallback = std::function<void(const HttpResponse&)>;

/// A handle to a request. Letting go of it does not cancel.
class Transfer {
public:
    Transfer() = default;

    /// True until the callback is called or the request is cancelled.
    bool isPending() const;
    /// The callback will not be called. Harmless when nothing is pending.
    void cancel();

private:
    friend class Network;
    struct State;

    std::weak_ptr<State> state_;
};

class HttpClient;

/// Asynchronous HTTP. It costs nothing while no request is in flight.
class Network : public virtual Object {
public:
    Network();
    ~Network() override;

    /// Starts a request. `callback` is called once, always as a later event; tie it to its owner
    /// with `whileAlive`. An empty address fails without connecting.
    Transfer request(HttpRequest request, HttpCallback callback = {});

    int pendingCount() const { return static_cast<int>(pending_.size()); }

private:
    friend class Transfer;

    void start(const Ref<Transfer::State>& transfer, const HttpRequest& request);
    void answerLater(const Ref<Transfer::State>& transfer, HttpResponse response);
    void disconnect(Transfer::State& transfer);
    void forget(const Ref<Transfer::State>& transfer);

    std::unique_ptr<HttpClient> client_;
    std::vector<Ref<Transfer::State>> pending_;
    Listener polling_;
};

inline Network& network() {
    return facility<Network>();
}

}  // namespace kw
