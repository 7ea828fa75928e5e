/*
 * Opens libcurl at run time, looks up each call by name and then starts the library, so a
 * constructed object is ready for use.
 */
#include "platform/net/CurlLibrary.h"

#include "platform/base/Error.h"
#include "platform/system/SharedLibrary.h"

namespace kw {

CurlLibrary::CurlLibrary() {
    const SharedLibrary library("libcurl.so.4", "HTTP");
    library.find(easyCleanup, "curl_easy_cleanup");
    library.find(easyGetinfo, "curl_easy_getinfo");
    library.find(easyInit, "curl_easy_init");
    library.find(easyNextheader, "curl_easy_nextheader");
    library.find(easySetopt, "curl_easy_setopt");
    library.find(globalCleanup, "curl_global_cleanup");
    library.find(globalInit, "curl_global_init");
    library.find(multiAddHandle, "curl_multi_add_handle");
    library.find(multiCleanup, "curl_multi_cleanup");
    library.find(multiInfoRead, "curl_multi_info_read");
    library.find(multiInit, "curl_multi_init");
    library.find(multiPerform, "curl_multi_perform");
    library.find(multiRemoveHandle, "curl_multi_remove_handle");
    library.find(slistAppend, "curl_slist_append");
    library.find(slistFreeAll, "curl_slist_free_all");

    // Called through a pointer found above, so it comes last. If the constructor throws, the
    // destructor does not run, and globalCleanup is not called without a successful start.
    check(globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK, "HTTP is not available");
}

}  // namespace kw
