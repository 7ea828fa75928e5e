#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kwlibrary/social/SocialRequest.h"

namespace kw {

// Each of the processors leaves an error result as it is.

/// Replaces the response by its JSON decoding; by nothing when it is not JSON.
void processResponse(SocialResult& result);

/// Decodes the outcome of a dialog that made a post. Any other outcome becomes the error "User
/// cancelled".
void processPostToWallResponse(SocialResult& result);

/// Collects the `data` of a list that is answered page by page.
class ResponseBuffer {
public:
    /// Next pages are followed only below this address, and never when it is empty.
    explicit ResponseBuffer(std::string graphAddress);

    /// What has been handed out stays as it is.
    void clear() { data_ = Value::record(); }

    /// Runs the request's processor, and gives the path of the next page if there is one.
    std::optional<std::string> process(const SocialRequest& request, SocialResult& result);

    /// Adds the page's entries that pass the filters, or the members of a `data` that is an object.
    /// Gives the Graph path of the next page. After the last page it gives nothing, and the
    /// response becomes the decoded document, with all that was collected as its `data`.
    std::optional<std::string> processResponseData(SocialResult& result,
                                                   const Filters& filters = {});

private:
    void collect(const Value& data, const Filters& filters);
    std::optional<std::string> pathOf(const Value& link) const;

    std::string graphAddress_;
    Value data_ = Value::record();
};

}  // namespace kw
