#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Signal.h"
#include "platform/services/CredentialStore.h"

namespace kw {

/// The desktop's keyring, through libsecret, which is not even loaded before the first call. The
/// keyring may wait for its password, so it is asked from a thread while the game goes on.
class Keyring : public CredentialStore {
public:
    Keyring();
    /// Gives the calls that are under way a moment to take effect. They are not answered.
    ~Keyring() override;

    void read(const std::string& name, ReadCallback callback) override;
    void write(const std::string& name, const std::string& secret,
               ChangeCallback callback) override;
    void remove(const std::string& name, ChangeCallback callback) override;

private:
    class Library;
    struct Call;
    /// Runs on the thread. Gives the secret, an empty text for a change made, or nothing.
    using Work = std::function<std::optional<std::string>(const Library&)>;

    void ask(Work work, ReadCallback callback);
    void deliverAnswers();

    std::unique_ptr<Library> library_;
    /// The oldest first.
    std::deque<std::unique_ptr<Call>> calls_;
    Listener polling_;
};

}  // namespace kw
