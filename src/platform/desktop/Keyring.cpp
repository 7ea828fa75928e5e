/*
 * Reads, writes and removes secrets in the keyring without holding up the caller. Each request
 * becomes a task on a thread of its own, which first waits for the task before it, so that
 * requests take effect in the order they were made. Their answers queue in `calls_` until a
 * listener on the event loop's poll hands them to the callbacks, oldest first. Success and failure
 * travel as one optional text, where nothing means that an entry was not found or a call failed.
 */
#include "platform/desktop/Keyring.h"

#include <libsecret/secret.h>

#include <chrono>
#include <future>
#include <utility>

#include "platform/base/Console.h"
#include "platform/system/Device.h"
#include "platform/system/SharedLibrary.h"
#include "platform/time/EventLoop.h"

namespace kw {

namespace {

using Answer = std::optional<std::string>;

constexpr std::chrono::seconds kGraceAtExit(1);
constexpr const char* kEntryAttribute = "entry";

// Without patience it only looks, and returns at once.
bool isReady(const std::shared_future<Answer>& answer, std::chrono::seconds patience = {}) {
    return answer.wait_for(patience) == std::future_status::ready;
}

// Success is that there is an answer at all: a change made gives an empty text, so the text itself
// must not be tested.
CredentialStore::ReadCallback tellingWhetherDone(CredentialStore::ChangeCallback callback) {
    return [callback = std::move(callback)](const Answer& answer) {
        if (callback) callback(answer.has_value());
    };
}

}  // namespace

/// The blocking calls of libsecret, for the entries of one app.
class Keyring::Library {
public:
    /// Throws an `Error` when libsecret is not installed.
    explicit Library(std::string appName) : appName_(std::move(appName)) {
        const SharedLibrary library("libsecret-1.so.0", "The keyring");
        library.find(lookup_, "secret_password_lookup_sync");
        library.find(store_, "secret_password_store_sync");
        library.find(clear_, "secret_password_clear_sync");
        library.find(freePassword_, "secret_password_free");
        library.find(freeError_, "g_error_free");
        library.find(newCancellable_, "g_cancellable_new");
        library.find(cancel_, "g_cancellable_cancel");
        library.find(release_, "g_object_unref");
        cancellable_ = newCancellable_();
    }
    ~Library() { release_(cancellable_); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    // No error is asked for, so a missing entry and a failed call look the same to the caller.
    Answer lookup(const std::string& name) const {
        gchar* password =
            lookup_(&schema_, cancellable_, nullptr, kEntryAttribute, name.c_str(), nullptr);
        if (!password) return std::nullopt;
        // Copied first, since the text is libsecret's own and must go back through its own
        // function.
        Answer secret = password;
        freePassword_(password);
        return secret;
    }

    Answer store(const std::string& name, const std::string& secret) const {
        // People see the label in a keyring manager; entries are found by the schema and the
        // attribute alone.
        const std::string label = concat(appName_, ": ", name);
        const bool isStored =
            store_(&schema_, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), cancellable_,
                   nullptr, kEntryAttribute, name.c_str(), nullptr);
        return isStored ? Answer("") : std::nullopt;
    }

    Answer clear(const std::string& name) const {
        // The result only tells whether there was such an entry.
        GError* error = nullptr;
        clear_(&schema_, cancellable_, &error, kEntryAttribute, name.c_str(), nullptr);
        // Removing an entry that does not exist counts as done.
        if (!error) return "";
        freeError_(error);
        return std::nullopt;
    }

    /// Makes the call under way and every later one fail, from any thread.
    void cancel() const { cancel_(cancellable_); }

private:
    const std::string appName_;
    // The order of these three members matters: the schema points into this text, which is built
    // from the app's name. For an app "Foo" it is "kwlibrary.Foo", and another name would no
    // longer find the entries stored before.
    const std::string schemaName_ = "kwlibrary." + appName_;
    const SecretSchema schema_ = {
        .name = schemaName_.c_str(),
        .flags = SECRET_SCHEMA_NONE,
        .attributes = {{kEntryAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};
    GCancellable* cancellable_ = nullptr;

    // `decltype` takes only the types from the header, so the program does not link to libsecret.
    decltype(&secret_password_lookup_sync) lookup_ = nullptr;
    decltype(&secret_password_store_sync) store_ = nullptr;
    decltype(&secret_password_clear_sync) clear_ = nullptr;
    decltype(&secret_password_free) freePassword_ = nullptr;
    decltype(&g_error_free) freeError_ = nullptr;
    decltype(&g_cancellable_new) newCancellable_ = nullptr;
    decltype(&g_cancellable_cancel) cancel_ = nullptr;
    decltype(&g_object_unref) release_ = nullptr;
};

struct Keyring::Call {
    // Shared, because both the next task and `deliverAnswers` look at it.
    std::shared_future<Answer> answer;
    ReadCallback callback;
};

Keyring::Keyring() = default;

// The last task ends after all the others, so waiting for it is enough. One that outlasts the
// grace is cancelled and still waited for, since the tasks use `library_` through a plain pointer.
Keyring::~Keyring() {
    if (calls_.empty() || isReady(calls_.back()->answer, kGraceAtExit)) return;
    library_->cancel();
    calls_.back()->answer.wait();
}

void Keyring::read(const std::string& name, ReadCallback callback) {
    ask([name](const Library& library) { return library.lookup(name); }, std::move(callback));
}

void Keyring::write(const std::string& name, const std::string& secret, ChangeCallback callback) {
    ask([name, secret](const Library& library) { return library.store(name, secret); },
        tellingWhetherDone(std::move(callback)));
}

void Keyring::remove(const std::string& name, ChangeCallback callback) {
    ask([name](const Library& library) { return library.clear(name); },
        tellingWhetherDone(std::move(callback)));
}

void Keyring::ask(Work work, ReadCallback callback) {
    try {
        // When loading throws, `library_` stays empty and the next call tries again.
        if (!library_) library_ = std::make_unique<Library>(device().profile().appName);
    } catch (const Error& error) {
        print(error.what());
        // Posted, so that the callback runs from the loop, as it does for any other answer.
        if (callback) eventLoop().post([callback] { callback(std::nullopt); });
        return;
    }
    // Each call waits for the one before it, so that a removal never overtakes a write.
    const auto previous = calls_.empty() ? std::shared_future<Answer>() : calls_.back()->answer;
    auto answer = std::async(std::launch::async, [previous, work, library = library_.get()] {
        // The first task has no predecessor, and its future is not valid.
        if (previous.valid()) previous.wait();
        return work(*library);
    });
    calls_.push_back(std::make_unique<Call>(Call{answer.share(), std::move(callback)}));
    if (!polling_.isActive()) polling_ = eventLoop().poll.listen(*this, &Keyring::deliverAnswers);
}

void Keyring::deliverAnswers() {
    while (!calls_.empty() && isReady(calls_.front()->answer)) {
        const auto call = std::move(calls_.front());
        // Taken out before the callback runs, which may itself ask for more and so add to the
        // queue.
        calls_.pop_front();
        if (call->callback) guarded([&] { call->callback(call->answer.get()); });
    }
    // Calls that a callback has just added keep the listener in place.
    if (calls_.empty()) polling_.remove();
}

}  // namespace kw
