#include "platform/desktop/DocumentsOwner.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/base/Format.h"

namespace kw {

namespace {

/// All that a later copy may say, and all that the owner says back.
constexpr std::string_view kRequest = "raise\n";
constexpr std::string_view kAnswer = "raised\n";
/// How long a later copy waits for the owner's answer. The owner answers from its event loop, which
/// may be busy with its first picture.
constexpr timeval kPatienceOfALaterCopy = {.tv_sec = 3, .tv_usec = 0};
/// How long a later copy waits for an owner that has the lock but does not listen yet, and how
/// often it looks again meanwhile. Between the two steps an owner only makes its socket, so on a
/// machine that is not overloaded the wait is a few milliseconds at most.
constexpr std::chrono::milliseconds kPatienceWithAStartingOwner{3000};
constexpr std::chrono::milliseconds kWhileTheOwnerStarts{5};
/// How long the owner waits for a request, which a copy sends as soon as it connects. A connection
/// that says nothing must not hold up the ones behind it.
constexpr timeval kPatienceOfTheOwner = {.tv_sec = 0, .tv_usec = 500'000};
/// Later copies that may wait at once to be heard.
constexpr int kWaitingCopies = 4;

/// Absent where the path is too long for a socket's address.
std::optional<sockaddr_un> addressOf(const std::string& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    if (path.size() >= sizeof address.sun_path) return std::nullopt;
    std::memcpy(address.sun_path, path.data(), path.size());
    return address;
}

const sockaddr* asSocketAddress(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

bool isSameUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == getuid();
}

void setPatience(int connection, const timeval& patience) {
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(connection, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
}

bool sends(int connection, std::string_view text, int flags = 0) {
    return send(connection, text.data(), text.size(), flags | MSG_NOSIGNAL) ==
           static_cast<ssize_t>(text.size());
}

/// Reads no more than the text's length, so that whatever else was sent is never looked at.
bool receives(int connection, std::string_view text) {
    std::array<char, 8> buffer{};
    if (text.size() > buffer.size()) return false;
    const ssize_t length = recv(connection, buffer.data(), text.size(), MSG_WAITALL);
    return length == static_cast<ssize_t>(text.size()) &&
           std::string_view(buffer.data(), text.size()) == text;
}

/// Whether the process at the other end bound its socket at `path` itself: a link there, or a
/// socket moved there, leads to one bound somewhere else.
bool isBoundAt(int connection, const std::string& path) {
    sockaddr_un peer{};
    socklen_t size = sizeof peer;
    if (getpeername(connection, reinterpret_cast<sockaddr*>(&peer), &size) != 0 ||
        peer.sun_family != AF_UNIX || size <= offsetof(sockaddr_un, sun_path)) {
        return false;
    }
    const std::filesystem::path bound(
        std::string(peer.sun_path, strnlen(peer.sun_path, size - offsetof(sockaddr_un, sun_path))));
    const std::filesystem::path wanted(path);
    // The same folder may go by more than one path.
    std::error_code error;
    return bound.filename() == wanted.filename() &&
           std::filesystem::equivalent(bound.parent_path(), wanted.parent_path(), error);
}

/// What a later copy hears at the owner's socket.
enum class Answer {
    Raised,
    /// There is no socket yet, or it does not listen yet.
    OwnerIsStarting,
    /// The owner cannot be asked, or did not answer as an owner does.
    Nothing,
};

Answer askToRaise(const std::string& socketPath) {
    const auto address = addressOf(socketPath);
    if (!address) return Answer::Nothing;
    // Only a socket of this user's is the owner's, and the link that connect would follow to
    // another is not believed.
    struct stat status {};
    if (lstat(socketPath.c_str(), &status) != 0) {
        return errno == ENOENT ? Answer::OwnerIsStarting : Answer::Nothing;
    }
    if (!S_ISSOCK(status.st_mode) || status.st_uid != getuid()) return Answer::Nothing;

    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0) return Answer::Nothing;
    setPatience(connection, kPatienceOfALaterCopy);
    if (connect(connection, asSocketAddress(*address), sizeof *address) != 0) {
        const bool isStarting = errno == ENOENT || errno == ECONNREFUSED;
        close(connection);
        return isStarting ? Answer::OwnerIsStarting : Answer::Nothing;
    }
    const bool hasRaised = isSameUser(connection) && isBoundAt(connection, socketPath) &&
                           sends(connection, kRequest) && receives(connection, kAnswer);
    close(connection);
    return hasRaised ? Answer::Raised : Answer::Nothing;
}

/// Gives -1 where there can be no socket. The caller holds the lock, so a socket at the path is
/// one that a killed owner left behind; anything else there is not the game's to remove.
int listenAt(const std::string& path) {
    const auto address = addressOf(path);
    if (!address) return -1;
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && (!S_ISSOCK(status.st_mode) || unlink(path.c_str())))
        return -1;
    // Never blocks, so that a copy that gave up before it was heard cannot hold the thread.
    const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (listener < 0) return -1;
    // The file takes its mode from the socket's, so it is private from the moment it exists.
    if (fchmod(listener, S_IRUSR | S_IWUSR) == 0 &&
        bind(listener, asSocketAddress(*address), sizeof *address) == 0 &&
        listen(listener, kWaitingCopies) == 0) {
        return listener;
    }
    close(listener);
    return -1;
}

}  // namespace

DocumentsOwner::DocumentsOwner(const std::string& documentsPath, const std::string& title)
    : socketPath_(documentsPath + "/window.socket") {
    // Opening a file that exists changes nothing in it, not even its times. The lock must not pass
    // to the programs that the game starts, such as the browser, or it would outlive the game.
    const std::string path = documentsPath + "/lock";
    lock_ = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock_ < 0) {
        throw StartupError(
            concat("Cannot save in ", documentsPath, ": ", std::strerror(errno), "."));
    }
    // An owner takes the lock, then makes its socket and listens, so a later copy that comes in
    // between finds no socket, or one that refuses it. It waits for the owner to listen, or to end,
    // in which case it takes the owner's place.
    const auto deadline = std::chrono::steady_clock::now() + kPatienceWithAStartingOwner;
    for (;;) {
        if (flock(lock_, LOCK_EX | LOCK_NB) == 0) {
            listener_ = listenAt(socketPath_);
            return;
        }
        // Any other failure is the system's, where it cannot lock this folder, and says nothing of
        // another copy. Without the lock the socket that is there may be another copy's, and stays.
        if (errno != EWOULDBLOCK) return;
        const Answer answer = askToRaise(socketPath_);
        if (answer != Answer::OwnerIsStarting || std::chrono::steady_clock::now() >= deadline) {
            close(lock_);
            throw AlreadyRunning(concat(title, " is already running."), answer == Answer::Raised);
        }
        std::this_thread::sleep_for(kWhileTheOwnerStarts);
    }
}

DocumentsOwner::~DocumentsOwner() {
    if (listener_ >= 0) {
        unlink(socketPath_.c_str());
        close(listener_);
    }
    close(lock_);
}

WindowRequests::WindowRequests(const DocumentsOwner& owner,
                               std::function<bool(int connection)> onRequest)
    : listener_(owner.listener_) {
    if (listener_ < 0) return;
    stop_ = eventfd(0, EFD_CLOEXEC);
    if (stop_ < 0) return;
    thread_ = std::thread([this, onRequest = std::move(onRequest)] {
        std::array<pollfd, 2> waits = {pollfd{.fd = listener_, .events = POLLIN, .revents = 0},
                                       pollfd{.fd = stop_, .events = POLLIN, .revents = 0}};
        while (poll(waits.data(), waits.size(), -1) >= 0 || errno == EINTR) {
            if (waits[1].revents != 0) return;
            const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            setPatience(connection, kPatienceOfTheOwner);
            const bool isRequest = isSameUser(connection) && receives(connection, kRequest);
            if (!isRequest || !onRequest(connection)) close(connection);
        }
    });
}

WindowRequests::~WindowRequests() {
    if (!thread_.joinable()) return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(stop_, &one, sizeof one);
    thread_.join();
    close(stop_);
}

void WindowRequests::answer(int connection) {
    sends(connection, kAnswer, MSG_DONTWAIT);
    close(connection);
}

}  // namespace kw
