#pragma once

// Private to the HTTP client.

#include <curl/curl.h>

namespace kw {

/// The calls of libcurl, which is loaded here instead of being linked. With all that it brings
/// along it would add 10 ms and 6 MB to every start, and most runs never connect to anything.
struct CurlLibrary {
    /// Throws an `Error` when the library is not installed.
    CurlLibrary();
    ~CurlLibrary() { globalCleanup(); }
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_nextheader) easyNextheader = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_global_cleanup) globalCleanup = nullptr;
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

}  // namespace kw
