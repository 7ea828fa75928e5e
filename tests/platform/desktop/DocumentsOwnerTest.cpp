#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>

#include "platform/desktop/Directories.h"
#include "platform/desktop/DocumentsOwner.h"

namespace kw::test {
namespace {

namespace fs = std::filesystem;

/// Each entry's name, with the bytes and time of change of a file.
std::map<std::string, std::pair<std::string, fs::file_time_type>> contentsOf(
    const std::string& folder) {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        auto& [bytes, time] = contents[entry.path().filename()];
        if (!entry.is_regular_file()) continue;
        std::ostringstream read;
        read << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        bytes = read.str();
        time = entry.last_write_time();
    }
    return contents;
}

/// Starts as a later copy would: absent where it became the owner, else whether the owner answered
/// that it raised its window.
std::optional<bool> startAnother(const std::string& documents) {
    try {
        const DocumentsOwner owner(documents, "Test");
        return std::nullopt;
    } catch (const AlreadyRunning& error) {
        EXPECT_STREQ(error.what(), "Test is already running.");
        return error.hasRaisedItsWindow();
    }
}

/// One byte from the pipe, or 0 when none comes within a few seconds.
char readByte(int pipe) {
    pollfd wait = {.fd = pipe, .events = POLLIN, .revents = 0};
    char byte = 0;
    if (poll(&wait, 1, 5000) != 1 || read(pipe, &byte, 1) != 1) return 0;
    return byte;
}

/// An owner in this process, which answers each request at once and counts them.
struct Owner {
    explicit Owner(const std::string& documents) : claim(documents, "Test") {}

    DocumentsOwner claim;
    std::atomic<int> requests = 0;
    WindowRequests windowRequests{claim, [this](int connection) {
                                      ++requests;
                                      WindowRequests::answer(connection);
                                      return true;
                                  }};
};

/// A connection to the owner's socket, as anything of the same user could make one.
int connectTo(const std::string& socket) {
    const int connection = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
    const timeval patience = {.tv_sec = 5, .tv_usec = 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        close(connection);
        return -1;
    }
    return connection;
}

TEST(DocumentsOwner, ALaterProcessRaisesTheOwnerTouchingNothingAndAKilledOwnerLeavesNoClaim) {
    const TemporaryFolder documents("tovalo-test");
    std::ofstream(documents.path() + "/KWSettingsFile.json") << R"({"Pack1InfoKey":[3,3,3,0]})";
    int fromOwner[2];
    ASSERT_EQ(pipe(fromOwner), 0);

    const pid_t owner = fork();
    if (owner == 0) {
        try {
            const DocumentsOwner claim(documents.path(), "Test");
            const WindowRequests requests(claim, [&](int connection) {
                (void)!write(fromOwner[1], "r", 1);
                WindowRequests::answer(connection);
                return true;
            });
            (void)!write(fromOwner[1], "o", 1);
            pause();
        } catch (...) {
        }
        _exit(1);
    }
    const char ready = readByte(fromOwner[0]);
    if (ready != 'o') kill(owner, SIGKILL);
    ASSERT_EQ(ready, 'o');
    const auto before = contentsOf(documents.path());

    EXPECT_EQ(startAnother(documents.path()), true);
    EXPECT_EQ(readByte(fromOwner[0]), 'r');
    EXPECT_EQ(contentsOf(documents.path()), before);

    // The killed owner's socket stays behind, and the next owner makes its own in its place.
    kill(owner, SIGKILL);
    waitpid(owner, nullptr, 0);
    close(fromOwner[0]);
    close(fromOwner[1]);
    const std::string socket = documents.path() + "/window.socket";
    ASSERT_TRUE(fs::is_socket(socket));
    {
        Owner next(documents.path());
        EXPECT_EQ(startAnother(documents.path()), true);
        EXPECT_EQ(next.requests, 1);
    }
    EXPECT_FALSE(fs::exists(socket));
    EXPECT_EQ(startAnother(documents.path()), std::nullopt);
}

TEST(DocumentsOwner, BelievesNothingButTheOneRequest) {
    const TemporaryFolder documents("tovalo-test");
    Owner owner(documents.path());
    const std::string socket = documents.path() + "/window.socket";

    for (const std::string_view said : {"", "rais", "raise", "RAISE\n", "lower\n"}) {
        SCOPED_TRACE(said);
        const int connection = connectTo(socket);
        ASSERT_GE(connection, 0);
        EXPECT_EQ(send(connection, said.data(), said.size(), MSG_NOSIGNAL), ssize_t(said.size()));
        shutdown(connection, SHUT_WR);
        char answer = 0;
        EXPECT_EQ(recv(connection, &answer, 1, 0), 0) << "the owner hangs up without a word";
        close(connection);
    }
    EXPECT_EQ(owner.requests, 0);

    // A copy that says nothing holds up the next only for a moment.
    const int silent = connectTo(socket);
    EXPECT_EQ(startAnother(documents.path()), true);
    EXPECT_EQ(owner.requests, 1);
    close(silent);
}

TEST(DocumentsOwner, OnlyTheSameUserReachesTheSocket) {
    const TemporaryFolder documents("tovalo-test");
    fs::permissions(documents.path(), fs::perms::all);
    Owner owner(documents.path());
    const std::string socket = documents.path() + "/window.socket";
    struct stat status {};
    ASSERT_EQ(lstat(socket.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, S_IRUSR | S_IWUSR);
    EXPECT_EQ(status.st_uid, getuid());

    // Another user cannot open it and, were it opened to all, would still not be heard.
    if (getuid() != 0) GTEST_SKIP() << "only the superuser can act as another user";
    const auto asNobody = [&] {
        const pid_t child = fork();
        if (child == 0) {
            if (setgid(65534) != 0 || setuid(65534) != 0) _exit(2);
            const int connection = connectTo(socket);
            if (connection < 0) _exit(errno == EACCES ? 3 : 4);
            send(connection, "raise\n", 6, MSG_NOSIGNAL);
            char answer = 0;
            _exit(recv(connection, &answer, 1, 0) <= 0 ? 5 : 6);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WEXITSTATUS(status);
    };
    EXPECT_EQ(asNobody(), 3) << "refused by the socket's mode";
    fs::permissions(socket, fs::perms::all);
    EXPECT_EQ(asNobody(), 5) << "hung up on without a word";
    EXPECT_EQ(owner.requests, 0);
}

/// The lock of the documents, held as an owner holds it, but by the test.
class HeldLock {
public:
    explicit HeldLock(const std::string& documents)
        : lock_(open((documents + "/lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600)) {
        EXPECT_EQ(flock(lock_, LOCK_EX | LOCK_NB), 0);
    }
    ~HeldLock() { release(); }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;

    void release() {
        if (lock_ >= 0) close(lock_);
        lock_ = -1;
    }

private:
    int lock_;
};

/// A socket at `path` made by hand, as an owner makes it in steps.
int bindAt(const std::string& path) {
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    return listener;
}

/// Waits a few seconds for one request at `listener`, and answers it as the owner does.
void answerOne(int listener) {
    pollfd wait = {.fd = listener, .events = POLLIN, .revents = 0};
    if (poll(&wait, 1, 5000) != 1) return ADD_FAILURE() << "no copy asked";
    const int connection = accept(listener, nullptr, nullptr);
    char request[6] = {};
    EXPECT_EQ(recv(connection, request, sizeof request, MSG_WAITALL), ssize_t(sizeof request));
    EXPECT_EQ(send(connection, "raised\n", 7, MSG_NOSIGNAL), 7);
    close(connection);
}

TEST(DocumentsOwner, ALaterCopyWaitsForAnOwnerThatIsStillStarting) {
    // The owner takes the lock, then makes its socket, then listens. A later copy that comes in
    // between waits, and raises the owner once it listens, or takes its place once it is gone.
    const struct {
        const char* stage;
        /// Brings the owner as far as the stage, and gives its socket or -1.
        std::function<int(const std::string& socket)> reach;
        bool doesOwnerEnd;
    } cases[] = {
        {"locked", [](const std::string&) { return -1; }, false},
        {"bound", bindAt, false},
        {"locked, with a killed owner's socket",
         [](const std::string& socket) {
             close(bindAt(socket));
             return -1;
         },
         false},
        {"locked, and ending", [](const std::string&) { return -1; }, true},
    };
    for (const auto& [stage, reach, doesOwnerEnd] : cases) {
        SCOPED_TRACE(stage);
        const TemporaryFolder documents("tovalo-test");
        const std::string socket = documents.path() + "/window.socket";
        HeldLock lock(documents.path());
        int listener = reach(socket);
        auto later = std::async(std::launch::async, startAnother, documents.path());
        // Where the later copy did not wait, it has its answer by now.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (doesOwnerEnd) {
            lock.release();
            EXPECT_EQ(later.get(), std::nullopt) << "the later copy took the owner's place";
            continue;
        }
        if (listener < 0) {
            std::filesystem::remove(socket);
            listener = bindAt(socket);
        }
        ASSERT_EQ(listen(listener, 1), 0);
        answerOne(listener);
        EXPECT_EQ(later.get(), true);
        close(listener);
    }
}

TEST(DocumentsOwner, OfTwoCopiesStartedAtTheSameInstantOneOwnsAndTheOtherRaisesIt) {
    // As a double click starts them: two processes wait at one gate, which opens for both at once.
    constexpr int kDoubleStarts = 200;
    std::map<std::string, int> outcomes;
    for (int start = 0; start < kDoubleStarts; ++start) {
        const TemporaryFolder documents("tovalo-test");
        int gate[2];
        int told[2];
        int end[2];
        ASSERT_EQ(pipe(gate), 0);
        ASSERT_EQ(pipe(told), 0);
        ASSERT_EQ(pipe(end), 0);
        pid_t copies[2];
        for (pid_t& copy : copies) {
            copy = fork();
            if (copy != 0) continue;
            close(gate[1]);
            close(end[1]);
            char byte = 0;
            (void)!read(gate[0], &byte, 1);
            try {
                const DocumentsOwner claim(documents.path(), "Test");
                const WindowRequests requests(claim, [](int connection) {
                    WindowRequests::answer(connection);
                    return true;
                });
                (void)!write(told[1], "o", 1);
                (void)!read(end[0], &byte, 1);
            } catch (const AlreadyRunning& error) {
                (void)!write(told[1], error.hasRaisedItsWindow() ? "r" : "n", 1);
            }
            _exit(0);
        }
        close(gate[0]);
        close(gate[1]);
        std::string heard = {readByte(told[0]), readByte(told[0])};
        std::sort(heard.begin(), heard.end());
        ++outcomes[heard];
        close(end[1]);
        for (const pid_t copy : copies) {
            waitpid(copy, nullptr, 0);
        }
        for (const int pipe : {told[0], told[1], end[0]}) {
            close(pipe);
        }
    }
    // "o" is an owner, "r" a copy that raised it, "n" one that did not.
    EXPECT_EQ(outcomes, (std::map<std::string, int>{{"or", kDoubleStarts}}));
}

TEST(DocumentsOwner, ALaterCopyBelievesOnlyTheSocketThatTheOwnerBoundThere) {
    const TemporaryFolder folder("tovalo-test");
    const std::string documents = folder.path() + "/documents";
    const std::string elsewhere = folder.path() + "/elsewhere";
    const std::string socket = documents + "/window.socket";
    const struct {
        const char* what;
        std::function<void()> put;
        bool needsSuperuser = false;
    } cases[] = {
        {"a link to another owner's socket",
         [&] {
             fs::remove(socket);
             fs::create_symlink(elsewhere + "/window.socket", socket);
         }},
        {"a hard link to it",
         [&] {
             fs::remove(socket);
             fs::create_hard_link(elsewhere + "/window.socket", socket);
         }},
        {"a link to the owner's own socket, moved away",
         [&] {
             fs::rename(socket, documents + "/moved");
             fs::create_symlink("moved", socket);
         }},
        {"the owner's socket, given to another user",
         [&] { ASSERT_EQ(lchown(socket.c_str(), 65534, 65534), 0); }, true},
    };
    for (const auto& [what, put, needsSuperuser] : cases) {
        if (needsSuperuser && getuid() != 0) continue;
        SCOPED_TRACE(what);
        fs::create_directory(documents);
        fs::create_directory(elsewhere);
        {
            Owner owner(documents);
            Owner other(elsewhere);
            put();
            EXPECT_EQ(startAnother(documents), false) << "the later copy says so";
            EXPECT_EQ(owner.requests + other.requests, 0);
        }
        fs::remove_all(documents);
        fs::remove_all(elsewhere);
    }
}

TEST(DocumentsOwner, APathTooLongForASocketStillKeepsLaterCopiesOut) {
    const TemporaryFolder folder("tovalo-test");
    const std::string documents = folder.path() + "/" + std::string(120, 'd');
    fs::create_directory(documents);
    Owner owner(documents);
    EXPECT_FALSE(fs::exists(documents + "/window.socket"));
    EXPECT_EQ(startAnother(documents), false);
}

}  // namespace
}  // namespace kw::test
