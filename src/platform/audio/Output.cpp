/*
 * Carries commands from the game's thread to a Mixer in one of two ways. DeviceOutput queues them
 * under a mutex for a thread of its own, which sleeps in await until there is a command or the
 * mixer is due for an update. LoopbackOutput runs each at once, after mixing up to the clock's
 * present, so that it takes effect at its own frame. start and sendTo work on top of either,
 * naming voices by id.
 */
#include "platform/audio/Output.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/base/Error.h"

namespace kw {
namespace {

class DeviceOutput final : public Output {
public:
    ~DeviceOutput() override {
        {
            // Without the lock, the thread could miss the change between checking closing_ and
            // falling asleep. Commands still queued are dropped.
            const std::lock_guard lock(mutex_);
            closing_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

    void send(Command command) override {
        {
            const std::lock_guard lock(mutex_);
            commands_.push_back(std::move(command));
        }
        wake_.notify_one();
        if (!thread_.joinable()) thread_ = std::thread(&DeviceOutput::run, this);
    }

private:
    using Clock = std::chrono::steady_clock;
    using Milliseconds = std::chrono::duration<double, std::milli>;

    void run() {
        const auto mixer = Mixer::openDevice();
        auto last = Clock::now();
        while (auto commands = await(mixer ? mixer->updateInterval() : std::nullopt)) {
            // Without a device the commands are still taken out, and dropped, so the queue does
            // not grow.
            if (!mixer) continue;
            const auto now = Clock::now();
            // The wait is charged before the commands run, so a voice that they start does not
            // skip it.
            mixer->update(Milliseconds(now - std::exchange(last, now)).count());
            if (commands->empty()) continue;
            for (const Command& command : *commands) {
                command(*mixer);
            }
            mixer->update(0);
        }
    }

    /// Sleeps until there are commands or `timeout` has passed. Gives nothing once closing.
    std::optional<std::vector<Command>> await(std::optional<double> timeout) {
        std::unique_lock lock(mutex_);
        const auto hasWork = [this] { return closing_ || !commands_.empty(); };
        if (timeout) {
            wake_.wait_for(lock, Milliseconds(*timeout), hasWork);
        } else {
            wake_.wait(lock, hasWork);
        }
        if (closing_) return std::nullopt;
        // Taken out under the lock but run without it, so send need not wait while a sound is
        // decoded.
        return std::exchange(commands_, {});
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Command> commands_;
    bool closing_ = false;
    std::thread thread_;
};

class LoopbackOutput final : public Output {
public:
    LoopbackOutput(int sampleRate, std::function<double()> clock)
        : mixer_(Mixer::openLoopback(sampleRate)),
          clock_(std::move(clock)),
          framesPerMillisecond_(sampleRate / 1000.0),
          frame_(frameNow()) {
        check(mixer_ != nullptr, "The audio library has no loopback device");
    }

    void send(Command command) override {
        catchUp();
        command(*mixer_);
        mixer_->update(0);
    }

    std::vector<float> takeRecording() override {
        catchUp();
        return std::exchange(recording_, {});
    }

private:
    // Rounded from the whole time, so errors do not add up: at 44100 a second, 1 ms is frame 44
    // and 10 ms is 441.
    std::int64_t frameNow() const { return std::llround(clock_() * framesPerMillisecond_); }

    /// Mixes up to the present.
    void catchUp() {
        // Milliseconds. As on a device, a change of gain glides over one block.
        constexpr double kBlock = 20;
        for (const std::int64_t now = frameNow(); frame_ < now;) {
            const double interval = mixer_->updateInterval().value_or(kBlock);
            // At most 882 frames for 20 ms at 44100 a second, and at least 1, so the loop moves on
            // even if the interval rounds to 0.
            const auto frames = std::clamp<std::int64_t>(
                std::llround(std::min(interval, kBlock) * framesPerMillisecond_), 1, now - frame_);
            const auto samples = static_cast<std::size_t>(frames) * Decoder::kChannels;
            recording_.resize(recording_.size() + samples);
            mixer_->render(std::span(recording_).last(samples));
            mixer_->update(static_cast<double>(frames) / framesPerMillisecond_);
            frame_ += frames;
        }
    }

    std::unique_ptr<Mixer> mixer_;
    std::function<double()> clock_;
    double framesPerMillisecond_;
    // Has to follow clock_ and framesPerMillisecond_, which frameNow reads while this is
    // initialised.
    std::int64_t frame_;
    std::vector<float> recording_;
};

}  // namespace

std::unique_ptr<Output> Output::toDevice() {
    return std::make_unique<DeviceOutput>();
}

std::unique_ptr<Output> Output::toLoopback(int sampleRate, std::function<double()> clock) {
    return std::make_unique<LoopbackOutput>(sampleRate, std::move(clock));
}

VoiceId Output::start(const VoiceDef& def) {
    // Counting from 1 leaves 0 for a refused play. The definition is copied, since the command may
    // run after this returns.
    send([id = ++lastVoice_, def](Mixer& mixer) { mixer.start(id, def); });
    return lastVoice_;
}

void Output::sendTo(VoiceId id, std::function<void(Voice&)> command) {
    send([id, command = std::move(command)](Mixer& mixer) {
        if (Voice* voice = mixer.find(id)) command(*voice);
    });
}

}  // namespace kw
