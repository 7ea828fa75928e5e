/*
 * Runs HTTP transfers side by side on libcurl's multi interface. start wraps a request in an
 * Exchange, which sets up its own handle and joins the pool. Nothing moves until advance is
 * called, and it must be called again and again: it drives the transfers and completes those that
 * have ended. An Exchange leaves the pool in its destructor, so the pool must outlive them all.
 */
#include "platform/net/HttpClient.h"

#include <sys/socket.h>

#include <algorithm>

#include "platform/base/Ascii.h"
#include "platform/base/Format.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/Url.h"
#include "platform/system/Descriptors.h"

namespace kw {

namespace {

// Applies when the library follows redirects itself, as the request may ask.
constexpr long kMaxRedirects = 10;
constexpr const char* kProtocols = "http,https";

// Tells whether the exchange itself worked. A status such as 404 is no error here, because the
// library still reports CURLE_OK for it.
std::optional<NetworkError> errorOf(CURLcode code) {
    switch (code) {
        case CURLE_OK: return std::nullopt;
        case CURLE_URL_MALFORMAT: return NetworkError::BadRequest;
        case CURLE_UNSUPPORTED_PROTOCOL: return NetworkError::UnsupportedUrl;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_CONNECT: return NetworkError::NotConnected;
        case CURLE_OPERATION_TIMEDOUT: return NetworkError::TimedOut;
        case CURLE_TOO_MANY_REDIRECTS: return NetworkError::TooManyRedirects;
        case CURLE_WEIRD_SERVER_REPLY:
        case CURLE_BAD_CONTENT_ENCODING: return NetworkError::BadResponse;
        // Our receivers refuse bytes for no other reason.
        case CURLE_WRITE_ERROR: return NetworkError::ResponseTooLarge;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_PEER_FAILED_VERIFICATION: return NetworkError::SecureConnectionFailed;
        default: return NetworkError::ConnectionLost;
    }
}

/// The library's own answer would take a target such as "app:close" for a path.
std::string redirectOf(const HttpResponse& response) {
    const auto location = findHeader(response.headers, "Location");
    // A Location header counts just with a status from 300 to 399, and a relative one is resolved
    // against the address that answered.
    return location && response.status / 100 == 3 ? resolveUrl(response.url, *location) : "";
}

bool isThisMachine(const std::string& host) {
    return host == "localhost" || host == "127.0.0.1" || host == "[::1]";
}

/// The library keeps its connections for the next request, and would make them without
/// close-on-exec: a program that the game started meanwhile would hold them open.
curl_socket_t openSocket(void*, curlsocktype, curl_sockaddr* address) {
    return socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
}

}  // namespace

/// The library's set of running transfers, with the connections that they share.
struct HttpClient::Pool {
    // Runs before the members are destroyed, so the library is still there for the call.
    ~Pool() { curl.multiCleanup(handle); }

    // Declared before the handle, which is made with it, and so destroyed after it.
    const CurlLibrary curl;
    /// The pool makes a pair of sockets to wake itself.
    CURLM* handle = closingOnExec([&] { return curl.multiInit(); });
};

/// One request and its answer so far. It is in the pool for as long as it lives.
class HttpClient::Exchange {
public:
    // The request need not outlive this call: the library copies the strings and the body that it
    // is given here.
    Exchange(Pool& pool, const HttpRequest& request, Completion onComplete)
        : pool_(pool), maxBytes_(request.maxResponseBytes), onComplete_(std::move(onComplete)) {
        check(handle_ != nullptr, "HTTP is not available");
        setAddress(request);
        setMethod(request);
        setHeaders(request.headers);
        set(CURLOPT_WRITEFUNCTION, &Exchange::receiveBody);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_ACCEPT_ENCODING, "");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_OPENSOCKETFUNCTION, &openSocket);
        // Or else dropping an exchange would wait for a slow name lookup to end.
        set(CURLOPT_QUICK_EXIT, 1L);
        // Comes last, when the options are set. The transfer itself begins with the next advance.
        curl_.multiAddHandle(pool_.handle, handle_);
    }

    ~Exchange() {
        // The handle must leave the pool before it is cleaned up. The header lines go last,
        // because the library uses the list without copying it.
        curl_.multiRemoveHandle(pool_.handle, handle_);
        curl_.easyCleanup(handle_);
        curl_.slistFreeAll(headerLines_);
    }

    // The library keeps a pointer to this object for receiveBody, so it must stay at one address.
    // Deleting the copies rules out moves too.
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    bool uses(const CURL* handle) const { return handle == handle_; }

    // Called once the transfer has ended and while the handle still exists, since the status,
    // address and headers are read from it. A failed exchange keeps those but gives no body and no
    // redirect.
    void complete(CURLcode code) {
        long status = 0;
        const char* url = nullptr;
        curl_.easyGetinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        curl_.easyGetinfo(handle_, CURLINFO_EFFECTIVE_URL, &url);
        HttpResponse response{.error = errorOf(code),
                              .status = static_cast<int>(status),
                              .url = url ? url : "",
                              .headers = responseHeaders()};
        if (!response.isError()) {
            response.body = std::move(body_);
            response.redirectUrl = redirectOf(response);
        }
        onComplete_(std::move(response));
    }

private:
    // The library's call is variadic and reads the value by the option's type. Numbers must
    // therefore be passed as long or curl_off_t, hence the 1L and the casts.
    void set(CURLoption option, auto value) { curl_.easySetopt(handle_, option, value); }

    void setAddress(const HttpRequest& request) {
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        set(CURLOPT_FOLLOWLOCATION, request.followsRedirects ? 1L : 0L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        if (isThisMachine(parseUrl(request.url).host())) set(CURLOPT_PROXY, "");
    }

    // A new handle already does a GET, so a body given with one is not sent. For the rest, the
    // size is set before the body is copied, or the library would measure the body as a C string
    // and stop at a zero byte.
    void setMethod(const HttpRequest& request) {
        if (request.method == "GET") return;
        if (request.method == "HEAD") return set(CURLOPT_NOBODY, 1L);
        set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        // Setting a body has made this a POST, so another method, such as PUT, just changes the
        // name that is sent.
        if (request.method != "POST") set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }

    void setHeaders(const std::vector<HttpHeader>& headers) {
        for (const auto& [name, value] : headers) {
            // A semicolon is how the library is asked for a header with no value.
            const std::string line = value.empty() ? name + ";" : concat(name, ": ", value);
            // The library copies the line, so the local string may go. The first call gets a null
            // list and starts a new one.
            headerLines_ = curl_.slistAppend(headerLines_, line.c_str());
        }
        set(CURLOPT_HTTPHEADER, headerLines_);
    }

    // Static, since the library takes a plain function and passes the exchange as the last
    // argument. The unnamed size is always 1, so count is in bytes.
    static std::size_t receiveBody(char* bytes, std::size_t, std::size_t count, void* exchange) {
        auto& self = *static_cast<Exchange*>(exchange);
        // Taking fewer bytes than offered makes the library fail with CURLE_WRITE_ERROR, which
        // errorOf turns into ResponseTooLarge. With a limit of 100 and 90 held, a block of 20 is
        // refused whole.
        if (self.body_.size() + count > self.maxBytes_) return 0;
        self.body_.append(bytes, count);
        return count;
    }

    std::vector<HttpHeader> responseHeaders() const {
        // After redirects that the library followed, this picks the headers of the final answer
        // alone.
        constexpr int kLastRequest = -1;
        std::vector<HttpHeader> headers;
        curl_header* header = nullptr;
        // Each header leads to the next, with null to begin and null at the end. Names and values
        // are copied, as they belong to the handle.
        while ((header = curl_.easyNextheader(handle_, CURLH_HEADER, kLastRequest, header))) {
            headers.push_back({header->name, std::string(ascii::trim(header->value))});
        }
        return headers;
    }

    // The order of these members matters: the library is reached through the pool, and the handle
    // is made with the library.
    Pool& pool_;
    const CurlLibrary& curl_ = pool_.curl;
    CURL* handle_ = curl_.easyInit();
    curl_slist* headerLines_ = nullptr;
    std::size_t maxBytes_;
    std::string body_;
    Completion onComplete_;
};

HttpClient::HttpClient() : pool_(std::make_unique<Pool>()) {}

HttpClient::~HttpClient() = default;

HttpClient::ExchangeId HttpClient::start(const HttpRequest& request, Completion onComplete) {
    // Ids count upwards and are not reused, so a late abort cannot hit a newer exchange.
    exchanges_.emplace(++lastId_,
                       std::make_unique<Exchange>(*pool_, request, std::move(onComplete)));
    return lastId_;
}

void HttpClient::abort(ExchangeId id) {
    // Destroying the exchange takes it out of the pool without calling its completion. An id that
    // has already ended is ignored.
    exchanges_.erase(id);
}

void HttpClient::advance() {
    int ignoredCount = 0;
    // Does what can be done now and returns without waiting for the network.
    pool_->curl.multiPerform(pool_->handle, &ignoredCount);
    while (const CURLMsg* message = pool_->curl.multiInfoRead(pool_->handle, &ignoredCount)) {
        // The message names just the library's handle, so its owner is searched for. There is one,
        // because a destroyed exchange has taken its handle out of the pool.
        const auto ended = std::find_if(exchanges_.begin(), exchanges_.end(), [&](auto& entry) {
            return entry.second->uses(message->easy_handle);
        });
        // Taken out of the map first, so the completion may start or abort exchanges, even this
        // one, without destroying it while it runs. It is destroyed at the end of this statement,
        // after the result has been read from the message.
        exchanges_.extract(ended).mapped()->complete(message->data.result);
    }
}

}  // namespace kw
