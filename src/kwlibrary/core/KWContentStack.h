#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "kwlibrary/core/Content.h"

namespace kw {

/// A content module, or its path. One that cannot be loaded gives the default content.
using ContentSource = std::variant<std::string_view, Ref<ContentModule>>;

/// What the loading content is given.
struct LoadingParams {
    double loadingTime = 5000;  ///< Milliseconds from its start to the hand-over.
    /// Called right after the loading content has removed itself.
    std::function<void()> callback;
};

inline constexpr std::string_view kLoadingContentModuleFile =
    "kwlibrary.KWContents.KWContentLoading.KWContentLoading";

struct ContentStackDef {
    /// The invisible rectangle that gives the stack its extent. Absent: the screen and a margin.
    std::optional<double> width, height, anchorX, anchorY;
    std::function<void()> onStart, onStop, onPause, onResume;
    GameObjectNotifications notifications;
};

/// Holds contents in drawing order. Those beneath the top stay drawn and keep running.
///
/// Positions count from 1 at the bottom. 0 is above the top, -1 the top, -2 the one below it.
class KWContentStack : public Group, public KWGameObject {
public:
    using Def = ContentStackDef;
    /// The stack is in no group yet and is not started.
    explicit KWContentStack(const Def& def = {});

    bool isEmpty() const;
    int numContents() const;
    std::optional<int> getIndexOfContent(const Content& content) const;
    /// Null when there is none. Here 0 too is the top.
    Ref<Content> peekContent(int position = 0) const;

    // These make and insert a content without starting it.
    Ref<Content> pushContentAtIndex(int position, const ContentSource& module,
                                    const std::any& params = {});
    Ref<Content> pushContent(const ContentSource& module, const std::any& params = {});
    /// Null, with nothing built, when `existing` is not on the stack.
    Ref<Content> pushUnderContent(const Content& existing, const ContentSource& module,
                                  const std::any& params = {});

    void pushContentAndStart(const ContentSource& module, const std::any& params = {});
    /// Shows the loading content first, except on the simulator.
    void pushContentAndStartWithLoading(const ContentSource& module, const std::any& params = {});

    void stopContent(Content& content, const Arguments& arguments = {});
    /// Stops and removes a content, and with it the marked contents that this uncovers.
    Ref<Content> popContentAtIndex(int position, const Arguments& arguments = {});
    Ref<Content> popContent(const Arguments& arguments = {});
    void popAllContents(const Arguments& arguments = {});

    /// Marks a content to be removed as soon as it is uncovered.
    void setWillPopContent(Content& content);
    /// Removes the content if it is the top; otherwise stops and marks it, and it stays drawn.
    void popOrStopContent(Content& content, const Arguments& arguments = {});

private:
    void onStart() override;
    void onStop() override;
    void onPause() override;
    void onResume() override;

    int resolve(int position) const;
    bool willAutoPop(const Content& content) const;

    Def config_;
    Ref<Group> stack_;
    std::vector<Weak<Content>> willAutoPop_;
};

}  // namespace kw
