/*
 * Loads an address and hands the page to a WebPageView. Requests, link taps and redirects all pass
 * through navigate, which asks the filter, ends a load under way and then turns to the file or the
 * network. A network answer comes to receive, which follows redirects through navigate again or
 * ends in show or reportError. loadingUrl_ holds an address just while a network load is under
 * way.
 */
#include "platform/native/WebView.h"

#include "platform/base/Ascii.h"
#include "platform/native/NativeLayers.h"
#include "platform/native/WebPageView.h"
#include "platform/net/Url.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

constexpr int kMaxRedirects = 10;
constexpr std::size_t kMaxPageBytes = 4 << 20;

/// Absent for a picture, an archive or anything else that is not to be read.
std::optional<WebPage> pageOf(const HttpResponse& response) {
    // A missing type counts as HTML. Searching for "html" also accepts "text/html; charset=utf-8"
    // and "application/xhtml+xml".
    const auto type = ascii::toLower(findHeader(response.headers, "Content-Type").value_or("html"));
    if (type.find("html") != std::string::npos) return WebPage::fromHtml(response.body);
    if (type.starts_with("text/")) return WebPage::fromPlainText(response.body);
    return std::nullopt;
}

}  // namespace

WebView::WebView(const Def& def)
    : urlFilter_(def.urlFilter),
      page_(add<WebPageView>(Size{def.width, def.height}, def.hasBackground)) {
    setPosition(def.x, def.y);
    // Links are resolved against the page on show, even while another is loading.
    page_->linkTapped.listen(*this,
                             [this](const std::string& link) { request(resolveUrl(url_, link)); });
}

void WebView::request(std::string url) {
    // Posted, so the filter is not called from inside request, and dropped if the view is gone by
    // then.
    eventLoop().post(whileAlive([this, url = std::move(url)] { navigate(url, 0); }));
}

void WebView::request(std::string_view file, Directory directory) {
    localPage_ = {std::string(file), directory};
    request(fileUrl(file, directory));
}

std::string WebView::pageText() const {
    return page_->text();
}

std::optional<Vec2> WebView::linkPosition(std::string_view text) const {
    return page_->linkPosition(text);
}

void WebView::onRemove() {
    transfer_.cancel();
}

// The filter may remove the view at any of its calls, hence the checks after each.
void WebView::navigate(const std::string& url, int redirects) {
    const bool isAllowed = !urlFilter_ || urlFilter_({url});
    // A refused address leaves a load under way undisturbed.
    if (!isAllowed || isRemoved()) return;
    if (loadingUrl_) {
        transfer_.cancel();
        // Passes a copy, because reportError empties loadingUrl_ before it uses the address.
        reportError(std::string(*loadingUrl_), NetworkError::Cancelled);
        if (isRemoved()) return;
    }
    // The address must match what fileUrl gives, so a link back to the requested file works, while
    // other file addresses go to the network.
    const bool isOwnFile = localPage_ && url == fileUrl(localPage_->file, localPage_->directory);
    isOwnFile ? loadFile(url) : load(url, redirects);
}

void WebView::load(const std::string& url, int redirects) {
    setLoading(url);
    transfer_ = network().request(
        {.url = url,
         .headers = {{"Accept", "text/html, text/plain"}},
         .followsRedirects = false,
         .maxResponseBytes = kMaxPageBytes},
        whileAlive([this, redirects](const HttpResponse& answer) { receive(answer, redirects); }));
}

void WebView::loadFile(const std::string& url) {
    const auto html = files().read(localPage_->file, localPage_->directory).bytes;
    html ? show(url, WebPage::fromHtml(*html)) : reportError(url, NetworkError::FileNotFound);
}

void WebView::receive(const HttpResponse& response, int redirects) {
    const std::string url = *loadingUrl_;
    // Cleared before a redirect is followed, or else navigate would report this finished load as
    // cancelled.
    setLoading(std::nullopt);
    if (response.error) return reportError(url, *response.error);
    if (!response.redirectUrl.empty()) {
        // The count starts at 0, so ten redirects are followed and the eleventh is an error.
        if (redirects == kMaxRedirects) return reportError(url, NetworkError::TooManyRedirects);
        return navigate(response.redirectUrl, redirects + 1);
    }
    const auto page = pageOf(response);
    page ? show(url, *page) : reportError(url, NetworkError::BadResponse);
}

void WebView::show(const std::string& url, const WebPage& page) {
    url_ = url;
    page_->show(page);
}

void WebView::setLoading(std::optional<std::string> url) {
    loadingUrl_ = std::move(url);
    page_->setBusy(isLoading());
}

void WebView::reportError(const std::string& url, NetworkError error) {
    // The load is over before the filter hears of it, so isLoading() is already false there.
    setLoading(std::nullopt);
    if (urlFilter_) urlFilter_({url, static_cast<int>(error), std::string(describe(error))});
}

Ref<WebView> newWebView(const WebViewDef& def) {
    return nativeLayers().group(NativeLevel::Views).add<WebView>(def);
}

std::string fileUrl(std::string_view file, Directory directory) {
    std::string url = "file://";
    for (const char c : files().path(file, directory)) {
        url += c == '/' ? "/" : escapeUrl({&c, 1});
    }
    return url;
}

}  // namespace kw
