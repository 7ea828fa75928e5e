/*
 * Turns the text of an answer into the form its request asked for, and gathers lists that arrive
 * in pages. `ResponseBuffer::process` picks the processor, and only the list one can return a
 * path. A path means that the list goes on: the caller requests it and passes the answer to the
 * same buffer, which keeps the entries between calls until `clear`.
 */
#include "kwlibrary/social/ResponseProcessors.h"

#include <algorithm>
#include <utility>

#include "kwlibrary/core/KWTableToFile.h"
#include "platform/base/Json.h"

namespace kw {

namespace {

constexpr std::string_view kPostedMark = "success?post_id";

std::string textOf(const SocialResult& result) {
    return result.response.text().value_or("");
}

Value decoded(const SocialResult& result) {
    return json::decode(textOf(result)).value_or(Value());
}

bool passes(const Value& entry, const Filters& filters) {
    // With no filters this holds for every entry, so an unfiltered list is kept whole.
    return std::all_of(filters.begin(), filters.end(),
                       [&](const auto& filter) { return entry[filter.first] == filter.second; });
}

}  // namespace

void processResponse(SocialResult& result) {
    if (!result.isError) result.response = decoded(result);
}

void processPostToWallResponse(SocialResult& result) {
    if (result.isError) return;
    // The mark is looked for in the raw text, so this has to come before the response is
    // overwritten.
    result.isError = textOf(result).find(kPostedMark) == std::string::npos;
    result.response = result.isError ? "User cancelled" : decoded(result);
}

ResponseBuffer::ResponseBuffer(std::string graphAddress) : graphAddress_(std::move(graphAddress)) {
    // Without the slash, another host whose name begins the same would count as this one.
    if (!graphAddress_.empty() && !graphAddress_.ends_with('/')) graphAddress_ += '/';
}

std::optional<std::string> ResponseBuffer::process(const SocialRequest& request,
                                                   SocialResult& result) {
    switch (request.processResponse) {
        case ResponseProcessor::None: break;
        case ResponseProcessor::Json: processResponse(result); break;
        case ResponseProcessor::DialogOutcome: processPostToWallResponse(result); break;
        case ResponseProcessor::List:
            return processResponseData(result, request.processResponseParams);
    }
    return std::nullopt;
}

std::optional<std::string> ResponseBuffer::processResponseData(SocialResult& result,
                                                               const Filters& filters) {
    if (result.isError) return std::nullopt;
    Value document = decoded(result);
    // An answer that is not a JSON table counts as an empty last page, so what earlier pages
    // brought is still handed out.
    if (!document.isTable()) document = Value::record();

    if (const Value data = document["data"]; !data.isNothing()) {
        collect(data, filters);
        // While pages remain, the result keeps its raw text. A page without `data` does not get
        // here and ends the list, even if it names a next one.
        if (auto nextPath = pathOf(document["paging"]["next"])) return nextPath;
    }
    document.set("data", data_);
    result.response = document;
    return std::nullopt;
}

void ResponseBuffer::collect(const Value& data, const Filters& filters) {
    const bool isList = KWTableToFile::isList(data);
    for (const auto& [key, entry] : data.entries()) {
        if (!isList) {
            // Members of an object are set by key, unfiltered, so a later page replaces a member
            // of the same name.
            data_.set(key, entry);
        } else if (passes(entry, filters)) {
            data_.append(entry);
        }
    }
}

std::optional<std::string> ResponseBuffer::pathOf(const Value& link) const {
    const std::string address = link.text().value_or("");
    if (graphAddress_.empty() || !address.starts_with(graphAddress_)) return std::nullopt;
    // If the stored address is "base/", the link "base/me/posts?after=5" gives "me/posts?after=5".
    return address.substr(graphAddress_.size());
}

}  // namespace kw
