/*
 * Runs an Xvfb process and points DISPLAY at it. The constructor gives the child the write end of
 * a pipe, reads from the other end the display number that the server chose, and only then sets
 * the variable. A failed start is reported as a test failure and leaves `display_` empty.
 */
#include "support/platform/XServer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <string>

namespace kw::test {

namespace {

/// Where the server writes the number of the display that it took.
constexpr int kNumberOut = 3;
/// How long the server may take to start on a busy machine.
constexpr int kPatienceMilliseconds = 60'000;

/// The line that the server writes once it listens, without its end.
std::string readLine(int pipe) {
    std::string line;
    pollfd wait = {.fd = pipe, .events = POLLIN, .revents = 0};
    char byte = 0;
    // The patience counts anew for each byte. A closed pipe also wakes poll, and read then gives
    // 0, which ends the loop.
    while (poll(&wait, 1, kPatienceMilliseconds) == 1 && read(pipe, &byte, 1) == 1 &&
           byte != '\n') {
        line += byte;
    }
    return line;
}

}  // namespace

XServer::XServer() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        ADD_FAILURE() << "No pipe for the X server";
        return;
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&files, ends[1], kNumberOut);
    std::string numberOut = std::to_string(kNumberOut);
    std::array<const char*, 10> arguments = {
        "Xvfb",    "-displayfd", numberOut.c_str(), "-nolisten", "tcp",
        "-screen", "0",          "640x480x24",      "-noreset",  nullptr};
    const int error = posix_spawnp(&server_, arguments[0], &files, nullptr,
                                   const_cast<char* const*>(arguments.data()), environ);
    posix_spawn_file_actions_destroy(&files);
    // The parent's copy must close before the reading starts. Otherwise the pipe would stay open
    // after a server that died, and readLine would wait out its whole patience.
    close(ends[1]);
    // A failed spawn leaves the process id unspecified, so it goes back to a value that the
    // destructor skips.
    if (error != 0) server_ = -1;
    const std::string number = server_ > 0 ? readLine(ends[0]) : "";
    close(ends[0]);
    if (number.empty()) {
        ADD_FAILURE() << "Xvfb did not start";
        return;
    }
    display_.emplace("DISPLAY", ":" + number);
}

XServer::~XServer() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
}

}  // namespace kw::test
