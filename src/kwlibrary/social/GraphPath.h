#pragma once

#include <set>
#include <string>
#include <string_view>

namespace kw {

/// The names of the fields to ask the network for.
using GraphFields = std::set<std::string>;

/// Builds a path of the Graph API. Every piece is escaped, so no id or value can change what the
/// path means.
///
///     GraphPath(userId, "scores").with("score", "12").signedWith(token)
class GraphPath {
public:
    /// An object, or one of its lists.
    explicit GraphPath(std::string_view id, std::string_view edge = {});

    GraphPath& with(std::string_view name, std::string_view value);
    /// Adds nothing for an empty set.
    GraphPath& withFields(const GraphFields& fields);

    const std::string& text() const { return text_; }
    /// With a final "&", behind which the library appends parameters of its own.
    std::string openEnded() const { return text_ + "&"; }
    /// Open-ended, with the access token as the last parameter.
    std::string signedWith(std::string_view token) {
        return with("access_token", token).openEnded();
    }

private:
    void beginParameter(std::string_view name);

    std::string text_;
};

}  // namespace kw
