#pragma once

#include <optional>
#include <string_view>

#include "platform/system/EventChannel.h"

namespace kw {

class KWGameLivesManager;

inline constexpr std::string_view kLivesEvent = "lives";
inline constexpr std::string_view kLivesEventPhaseChanged = "changed";
inline constexpr std::string_view kLivesEventPhaseEnded = "ended";

/// Sent through `globalEvents`.
struct LivesEvent {
    static constexpr std::string_view name = kLivesEvent;

    /// One of the two phases above.
    std::string_view phase;
    KWGameLivesManager* target = nullptr;
    int lives = 0;
    int initialLives = 0;
    /// Whether the count rose. Only a change has it.
    std::optional<bool> increased;
};

struct LivesParams {
    int lives = 1;
    std::optional<int> maxLives;
    int minLives = 0;
};

/// A count of lives between two bounds. It announces every change, and "ended" whenever it is set
/// to its minimum, even if it was there already.
class KWGameLivesManager : public virtual Object {
public:
    static constexpr std::string_view kModulePath = "kwlibrary.KWGameLivesManager";

    /// Announces an initial count that had to be moved within the bounds, or is at the minimum.
    static Ref<KWGameLivesManager> create(const LivesParams& params = {});

    // These are read at each change.
    int initialLives;
    std::optional<int> maxLives;
    int minLives;

    int lives() const { return lives_; }
    void setLives(int value);
    void increaseLives(int count = 1) { setLives(lives_ + count); }
    void decreaseLives(int count = 1) { increaseLives(-count); }
    void resetLives() { setLives(initialLives); }

private:
    explicit KWGameLivesManager(const LivesParams& params);

    int lives_;
};

}  // namespace kw
