#pragma once

#include <map>

#include "platform/services/CredentialStore.h"
#include "platform/time/EventLoop.h"

namespace kw::test {

/// A credential store in memory, which outlasts a relaunch. It answers at the host's next turn.
class MemoryCredentialStore : public CredentialStore {
public:
    std::map<std::string, std::string> entries;
    /// When false it is a keyring that does not answer.
    bool isAvailable = true;
    int readCount = 0;

    void read(const std::string& name, ReadCallback callback) override {
        ++readCount;
        const bool isFound = isAvailable && entries.contains(name);
        answer(callback, isFound ? std::optional(entries[name]) : std::nullopt);
    }

    void write(const std::string& name, const std::string& secret,
               ChangeCallback callback) override {
        if (isAvailable) entries[name] = secret;
        answer(callback, isAvailable);
    }

    void remove(const std::string& name, ChangeCallback callback) override {
        if (isAvailable) entries.erase(name);
        answer(callback, isAvailable);
    }

private:
    static void answer(const auto& callback, const auto& result) {
        if (callback) eventLoop().post([callback, result] { callback(result); });
    }
};

}  // namespace kw::test
