#pragma once

#include <functional>
#include <string>
#include <thread>

#include "platform/desktop/StartupError.h"

namespace kw {

/// Another copy of the game owns the documents directory.
class AlreadyRunning : public StartupError {
public:
    AlreadyRunning(const std::string& message, bool hasRaisedItsWindow)
        : StartupError(message), hasRaisedItsWindow_(hasRaisedItsWindow) {}

    /// The other copy answered that its window came to the front: the player needs no message.
    bool hasRaisedItsWindow() const { return hasRaisedItsWindow_; }

private:
    bool hasRaisedItsWindow_;
};

/// Makes this process the one copy of the game that uses a documents directory, for as long as it
/// lives. Each copy keeps the player's progress in memory and saves all of it, so of two copies the
/// one that saved last would put back what the other had won.
///
/// The claim is a lock on the file "lock" in the directory, which the system drops when the process
/// ends, however it ends: a crash or a kill leaves no stale claim behind. Beside it the owner
/// listens on the socket "window.socket", where a later copy asks it to raise its window. Only the
/// same user can open the socket, and each side checks that the other is that user. A later copy
/// believes only a socket that the owner bound at that very place, so a link there to another
/// program's socket is not taken for the owner. A socket that a killed owner left behind is
/// replaced by the next.
class DocumentsOwner {
public:
    /// Claims the directory, which must exist. Where another process holds it, asks that one to
    /// raise its window and throws `AlreadyRunning` with "<title> is already running.", having
    /// changed nothing in the directory. Two copies started at once race for the lock, so the one
    /// that loses waits a few seconds at most for the other to listen, and takes its place where
    /// the other ends meanwhile. Throws a `StartupError` when the lock file can be neither
    /// opened nor made. A socket that cannot be made, for instance because the directory's path is
    /// too long for one, only means that later copies cannot raise this one.
    DocumentsOwner(const std::string& documentsPath, const std::string& title);
    /// Removes the socket, then gives up the claim.
    ~DocumentsOwner();
    DocumentsOwner(const DocumentsOwner&) = delete;
    DocumentsOwner& operator=(const DocumentsOwner&) = delete;

private:
    friend class WindowRequests;

    int lock_ = -1;
    /// -1 without a socket.
    int listener_ = -1;
    std::string socketPath_;
};

/// While it lives, hears the later copies that ask the owner to raise its window, on a thread of
/// its own. It reads nothing from them but the one request, and believes nothing but that.
class WindowRequests {
public:
    /// `onRequest` is called on that thread with the connection of each copy that asked, and must
    /// see that the window is raised on the thread of the window, which then gives the connection
    /// to `answer`. Where it gives false it did not take the connection, and the copy hears no.
    WindowRequests(const DocumentsOwner& owner, std::function<bool(int connection)> onRequest);
    /// Waits for the thread, which is never held up for long by a copy that says nothing.
    ~WindowRequests();
    WindowRequests(const WindowRequests&) = delete;
    WindowRequests& operator=(const WindowRequests&) = delete;

    /// Tells the copy at the other end of `connection` that the window came forward, and closes the
    /// connection. Never blocks.
    static void answer(int connection);

private:
    int listener_;
    /// Written to end the thread.
    int stop_ = -1;
    std::thread thread_;
};

}  // namespace kw
