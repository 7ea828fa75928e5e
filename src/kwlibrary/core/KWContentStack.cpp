/*
 * Keeps contents in an ordered group and runs their life cycle as they are pushed and popped. A
 * push finds a constructor, builds the content with the stack as an argument and inserts it;
 * starting it is a separate step. A pop stops the content, detaches it and goes on to a newly
 * exposed top that was marked for removal. Pushes, peeks and pops send their positions through one
 * resolver, so they share a numbering. Stopping the stack pops everything.
 */
#include "kwlibrary/core/KWContentStack.h"

#include <algorithm>

#include "kwlibrary/core/KWDefaultContent.h"
#include "kwlibrary/core/KWDevices.h"
#include "kwlibrary/core/KWScreenDimensions.h"
#include "platform/base/Console.h"
#include "platform/scene/Shapes.h"

namespace kw {

namespace {

/// Content units by which a stack reaches beyond the screen.
constexpr double kMargin = 8;

constexpr int kAboveTop = 0;
constexpr int kTop = -1;

Ref<Rect> newExtent(const ContentStackDef& def) {
    const double width = def.width.value_or(screenWidth() + 2 * kMargin);
    const double height = def.height.value_or(screenHeight() + 2 * kMargin);
    auto extent = make<Rect>({.width = width, .height = height});
    // With a screen 320 wide whose left edge is at 0, the width is 336 and the anchor 8/336, so
    // the rectangle runs from -8 to 328 and passes both edges by the margin.
    extent->setAnchor(def.anchorX.value_or((kMargin - screenLeft()) / width),
                      def.anchorY.value_or((kMargin - screenTop()) / height));
    extent->isVisible = false;
    return extent;
}

ContentModule::Constructor constructorOf(const ContentSource& source) {
    const auto* path = std::get_if<std::string_view>(&source);
    const ContentModule* module =
        path ? require<ContentModule>(*path) : std::get<Ref<ContentModule>>(source).get();
    // A module that was found but has no constructor falls through to the default content as well.
    if (module && module->newContent) return module->newContent;
    return contentModuleOf<KWDefaultContent>()->newContent;
}

/// A push that is made later, and so cannot borrow its path.
std::function<void()> deferredPush(KWContentStack& stack, const ContentSource& module,
                                   const std::any& params) {
    if (const auto* path = std::get_if<std::string_view>(&module)) {
        return [&stack, path = std::string(*path), params] {
            stack.pushContentAndStart(path, params);
        };
    }
    return [&stack, module, params] { stack.pushContentAndStart(module, params); };
}

}  // namespace

KWContentStack::KWContentStack(const Def& def) : KWGameObject(def.notifications), config_(def) {
    insert(newExtent(def));
    // The contents get a group of their own, so that counts and positions leave out the extent
    // rectangle.
    stack_ = add<Group>();
}

bool KWContentStack::isEmpty() const {
    return numContents() == 0;
}

int KWContentStack::numContents() const {
    return stack_->numChildren();
}

std::optional<int> KWContentStack::getIndexOfContent(const Content& content) const {
    return stack_->positionOf(content);
}

Ref<Content> KWContentStack::peekContent(int position) const {
    // Position 0 names the free slot above the top, which suits a push but holds nothing to look
    // at, so it is read as the top.
    const int index = resolve(position == kAboveTop ? kTop : position);
    return std::static_pointer_cast<Content>(stack_->childAt(index));
}

Ref<Content> KWContentStack::pushContentAtIndex(int position, const ContentSource& module,
                                                const std::any& params) {
    const int index = resolve(position);
    auto content = constructorOf(module)(*this, params);
    stack_->insertAt(index, content);
    return content;
}

Ref<Content> KWContentStack::pushContent(const ContentSource& module, const std::any& params) {
    return pushContentAtIndex(kAboveTop, module, params);
}

Ref<Content> KWContentStack::pushUnderContent(const Content& existing, const ContentSource& module,
                                              const std::any& params) {
    const auto index = getIndexOfContent(existing);
    // Inserting at the index of the existing content moves that one up by one, which puts the new
    // content directly beneath it.
    return index ? pushContentAtIndex(*index, module, params) : nullptr;
}

void KWContentStack::pushContentAndStart(const ContentSource& module, const std::any& params) {
    pushContent(module, params)->gameObject_start();
}

void KWContentStack::pushContentAndStartWithLoading(const ContentSource& module,
                                                    const std::any& params) {
    if (platform().simulator) return pushContentAndStart(module, params);
    pushContentAndStart(kLoadingContentModuleFile,
                        LoadingParams{.callback = deferredPush(*this, module, params)});
}

void KWContentStack::stopContent(Content& content, const Arguments& arguments) {
    content.gameObject_stop(arguments);
}

Ref<Content> KWContentStack::popContentAtIndex(int position, const Arguments& arguments) {
    if (isEmpty()) {
        print("WARNING : KWContentStack : attempting to popContent on an empty contentStack .");
        return nullptr;
    }
    const int index = resolve(position);
    // This reference keeps the content alive while it is stopped and taken out of the group, so
    // that it can be returned.
    auto content = std::static_pointer_cast<Content>(stack_->childAt(index));
    if (!content) {
        fail(format(
            "WARNING : KWContentStack : popContentAtIndex : there is no content at index %d .",
            index));
    }

    stopContent(*content, arguments);
    content->removeSelf();
    // A content that was removed along with its stack is still in the group.
    stack_->detach(*content);
    // The recursion clears a whole run of marked contents. With A, B and C from bottom to top and
    // B marked, popping C also pops B and ends at A.
    if (const auto top = peekContent(); top && willAutoPop(*top)) popContent(arguments);
    return content;
}

Ref<Content> KWContentStack::popContent(const Arguments& arguments) {
    return popContentAtIndex(kTop, arguments);
}

void KWContentStack::popAllContents(const Arguments& arguments) {
    // One pop may remove several contents, so the loop tests for emptiness instead of counting.
    while (!isEmpty()) {
        popContent(arguments);
    }
    willAutoPop_.clear();
}

void KWContentStack::setWillPopContent(Content& content) {
    // Marks are weak and keep no content alive. Those whose content is gone are dropped here,
    // which stops the list from growing with every mark.
    std::erase_if(willAutoPop_, [](const Weak<Content>& marked) { return !marked; });
    willAutoPop_.emplace_back(&content);
}

void KWContentStack::popOrStopContent(Content& content, const Arguments& arguments) {
    if (peekContent().get() == &content) {
        popContent(arguments);
    } else {
        // Marked before it is stopped, so that the mark already counts if stopping it leads to a
        // pop of what lies above.
        setWillPopContent(content);
        stopContent(content, arguments);
    }
}

void KWContentStack::onStart() {
    willAutoPop_.clear();
    if (config_.onStart) config_.onStart();
}

void KWContentStack::onStop() {
    // The configured callback runs while the contents are still on the stack.
    if (config_.onStop) config_.onStop();
    popAllContents(gameObject_arguments());
}

void KWContentStack::onPause() {
    if (config_.onPause) config_.onPause();
}

void KWContentStack::onResume() {
    if (config_.onResume) config_.onResume();
}

// With three contents, 0 gives 4, the slot above the top, -1 gives 3 and -2 gives 2. Positions
// from 1 upwards pass unchanged, and no range is checked here.
int KWContentStack::resolve(int position) const {
    return position >= 1 ? position : position + numContents() + 1;
}

bool KWContentStack::willAutoPop(const Content& content) const {
    return std::any_of(willAutoPop_.begin(), willAutoPop_.end(),
                       [&](const Weak<Content>& marked) { return marked.get() == &content; });
}

}  // namespace kw
