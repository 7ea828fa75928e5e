/*
 * Grows one escaped string piece by piece, whose own content tells how the next parameter is
 * joined.
 */
#include "kwlibrary/social/GraphPath.h"

#include <utility>

#include "platform/net/Url.h"

namespace kw {

GraphPath::GraphPath(std::string_view id, std::string_view edge) : text_(escapeUrl(id)) {
    if (!edge.empty()) text_ += "/" + escapeUrl(edge);
}

GraphPath& GraphPath::with(std::string_view name, std::string_view value) {
    beginParameter(name);
    text_ += escapeUrl(value);
    return *this;
}

GraphPath& GraphPath::withFields(const GraphFields& fields) {
    if (!fields.empty()) beginParameter("fields");
    const char* separator = "";
    for (const std::string& field : fields) {
        // The first field gets the empty separator, later ones a comma: id and name give
        // "fields=id,name".
        text_ += std::exchange(separator, ",") + escapeUrl(field);
    }
    return *this;
}

void GraphPath::beginParameter(std::string_view name) {
    // Escaping leaves no question mark in the id, so one found here means a parameter came before.
    text_ += text_.find('?') == std::string::npos ? '?' : '&';
    text_ += escapeUrl(name) + "=";
}

}  // namespace kw
