#include "platform/desktop/UrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <optional>
#include <thread>
#include <vector>

#include "platform/base/Ascii.h"
#include "platform/net/Url.h"

namespace kw {

namespace {

/// The program gets a session of its own and none of the game's files or signal settings, so that
/// it outlives the game and behaves as if the desktop had started it.
bool launch(std::vector<std::string> command, std::optional<int> output = {}) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (output) posix_spawn_file_actions_adddup2(&files, *output, STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t child = 0;
    const int error =
        posix_spawnp(&child, arguments[0], &files, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error == 0) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return error == 0;
}

/// xdg-open tells of a missing program only by its exit status, which may come hours later.
bool hasProgramFor(const std::string& scheme) {
    std::array<int, 2> pipeEnds{};
    if (pipe2(pipeEnds.data(), O_CLOEXEC) != 0) return false;
    launch({"xdg-mime", "query", "default", "x-scheme-handler/" + scheme}, pipeEnds[1]);
    close(pipeEnds[1]);
    char first = ' ';
    const bool hasAnswer = read(pipeEnds[0], &first, 1) == 1 && !ascii::isSpace(first);
    close(pipeEnds[0]);
    return hasAnswer;
}

}  // namespace

bool openWithDesktop(const std::string& url) {
    // A scheme starts with a letter, so the address can be taken for neither an option nor a path.
    const Url parsed = parseUrl(url);
    if (parsed.scheme.empty() || parsed.scheme == "file") return false;
    if (std::any_of(url.begin(), url.end(), ascii::isControl)) return false;
    return (parsed.isWeb() || hasProgramFor(parsed.scheme)) && launch({"xdg-open", url});
}

}  // namespace kw
