#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include "platform/base/Error.h"
#include "platform/base/Format.h"

namespace kw {

CurlLibrary::CurlLibrary() {
    // Never unloaded: an abandoned name lookup may still be running in it.
    void* library = dlopen("libcurl.so.4", RTLD_LAZY);
    if (!library) fail(concat("HTTP is not available: ", dlerror()));

    const auto find = [library]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        if (!function) fail(concat("HTTP is not available: libcurl lacks ", name));
    };
    find(easyCleanup, "curl_easy_cleanup");
    find(easyGetinfo, "curl_easy_getinfo");
    find(easyInit, "curl_easy_init");
    find(easyNextheader, "curl_easy_nextheader");
    find(easySetopt, "curl_easy_setopt");
    find(globalCleanup, "curl_global_cleanup");
    find(globalInit, "curl_global_init");
    find(multiAddHandle, "curl_multi_add_handle");
    find(multiCleanup, "curl_multi_cleanup");
    find(multiInfoRead, "curl_multi_info_read");
    find(multiInit, "curl_multi_init");
    find(multiPerform, "curl_multi_perform");
    find(multiRemoveHandle, "curl_multi_remove_handle");
    find(slistAppend, "curl_slist_append");
    find(slistFreeAll, "curl_slist_free_all");

    check(globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK, "HTTP is not available");
}

}  // namespace kw
