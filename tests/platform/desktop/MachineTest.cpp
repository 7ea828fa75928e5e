/*
 * Checks how the desktop code deals with the machine around it: resources, the documents folder,
 * temporary folders, the opening of addresses and the accelerometer. Each test builds a small
 * imitation of the machine from files, links, scripts and environment variables, then looks at the
 * result on disk or in events.
 */
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>

#include "platform/base/Format.h"
#include "platform/desktop/Accelerometer.h"
#include "platform/desktop/Directories.h"
#include "platform/desktop/StartupError.h"
#include "platform/desktop/UrlOpener.h"
#include "platform/input/Input.h"
#include "support/platform/EngineTest.h"
#include "support/platform/ScopedVariable.h"

namespace kw::test {
namespace {

namespace fs = std::filesystem;

/// The documents directory stands in for the parts of the machine that the desktop host looks at.
class MachineTest : public EngineTest {
protected:
    // Resolves links, also where the last parts don't exist yet, so that the paths can be compared
    // as text.
    std::string path(std::string_view name) {
        return fs::weakly_canonical(host.documentPath(name));
    }

    void install(const std::string& program, const std::string& script) {
        host.writeDocument(program, "#!/bin/sh\n" + script);
        fs::permissions(path(program), fs::perms::owner_all);
    }
};

TEST_F(MachineTest, FindsResourcesBesideTheRealExecutableOrInstalled) {
    host.writeDocument("usr/bin/game", "");
    fs::create_symlink(path("usr/bin/game"), path("link"));
    const auto find = [&] { return findResources(host.documentPath("link"), "game"); };
    EXPECT_THROW(find(), StartupError);
    // The first folder still exists in the second turn, which thus also shows that resources
    // beside the executable win over installed ones.
    for (const char* folder : {"usr/share/game/resources", "usr/bin/resources"}) {
        fs::create_directories(path(folder));
        EXPECT_EQ(find(), path(folder));
    }
}

TEST_F(MachineTest, DocumentsFallBackOnTheHomeFolder) {
    // A relative XDG_DATA_HOME is invalid and gets ignored, which leaves .local/share in the home
    // folder.
    const ScopedVariable variables[] = {{"XDG_DATA_HOME", "relative"}, {"HOME", path("me")}};
    EXPECT_EQ(prepareDocuments("game"), path("me/.local/share/game"));
    EXPECT_TRUE(fs::is_directory(path("me/.local/share/game")));
}

/// The names in a folder.
std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename());
    }
    return names;
}

TEST_F(MachineTest, AStartClearsTheTemporaryFoldersOfCopiesThatAreGoneAndOnlyThose) {
    fs::create_directories(path("tmp"));
    const ScopedVariable temporary("TMPDIR", path("tmp"));
    // Makes a folder with a page in it and, if marked, the .lock file that a real temporary folder
    // has.
    const auto folder = [&](const std::string& name, bool isMarked) {
        fs::create_directories(path(name));
        host.writeDocument(name + "/page", "");
        if (isMarked) host.writeDocument(name + "/.lock", "");
    };

    int told[2];
    ASSERT_EQ(pipe(told), 0);
    const pid_t killed = fork();
    if (killed == 0) {
        const auto* made = new TemporaryFolder("game");
        (void)!write(told[1], made->path().c_str(), made->path().size());
        pause();
    }
    // With the parent's writing end closed, the read below ends even if the child dies before it
    // writes.
    close(told[1]);
    std::string killedFolder(256, '\0');
    // A failed read gives -1, which becomes an empty name and fails the check for a directory
    // below.
    killedFolder.resize(std::max<ssize_t>(read(told[0], killedFolder.data(), 256), 0));
    close(told[0]);
    // SIGKILL lets no destructor run, so the folder stays behind with a lock file that nobody
    // holds.
    kill(killed, SIGKILL);
    waitpid(killed, nullptr, 0);
    ASSERT_TRUE(fs::is_directory(killedFolder));

    const TemporaryFolder live("game");
    host.writeDocument("tmp/" + fs::path(live.path()).filename().string() + "/page", "");
    folder("tmp/game-nolock", false);
    folder("tmp/other-abc123", true);
    folder("elsewhere/game-dead00", true);
    // A link to a marked folder elsewhere: neither the link nor what it leads to may be removed.
    fs::create_directory_symlink(path("elsewhere/game-dead00"), path("tmp/game-linked"));
    std::set<std::string> kept = namesIn(path("tmp"));
    // Erased by name, which also works if making `live` has already cleared the folder.
    kept.erase(fs::path(killedFolder).filename());
    if (getuid() == 0) {
        // Added after `live` was made, so that only the start below meets it. Giving a folder to
        // another user takes the superuser.
        folder("tmp/game-theirs", true);
        ASSERT_EQ(chown(path("tmp/game-theirs").c_str(), 65534, 65534), 0);
        kept.insert("game-theirs");
    }

    // The start under test.
    const TemporaryFolder next("game");
    kept.insert(fs::path(next.path()).filename());
    EXPECT_EQ(namesIn(path("tmp")), kept);
    EXPECT_EQ(namesIn(live.path()), (std::set<std::string>{".lock", "page"}));
    EXPECT_EQ(namesIn(path("elsewhere/game-dead00")), (std::set<std::string>{".lock", "page"}));
}

TEST_F(MachineTest, AnAddressReachesTheDesktopAsOneUntouchedArgumentOrNotAtAll) {
    // Only this folder is searched, so no real program of the desktop can be started.
    const ScopedVariable programs("PATH", path("bin"));
    EXPECT_FALSE(openWithDesktop("https://example.org"));

    // Notes the number of arguments and the first one, so a line that begins with "1 " proves that
    // the address arrived whole.
    install("bin/xdg-open", concat("echo \"$# $1\" >> '", path("opened"), "'"));
    install("bin/xdg-mime", "[ \"$3\" = x-scheme-handler/mailto ] && echo mail.desktop");
    for (const char* url :
         {"", "--help", "-x:y", "/bin/sh", "FILE:///bin/sh", "http://a\nb", "market://x"}) {
        EXPECT_FALSE(openWithDesktop(url)) << url;
    }

    std::string expected;
    for (const char* url : {"https://example.org/?a=$(id);b c&`id`", "mailto:a@example.org"}) {
        EXPECT_TRUE(openWithDesktop(url));
        expected += concat("1 ", url, "\n");
        // The program runs on its own, hence the wait. The file keeps growing, so an address
        // refused above would show up here if it had been opened after all.
        ASSERT_TRUE(host.waitUntil([&] { return host.readDocument("opened") == expected; }));
    }
}

TEST_F(MachineTest, TheAccelerometerIsReadOnlyWhileSomebodyListens) {
    const auto set = [&](const char* name, const char* value) {
        host.writeDocument(concat("devices/sensor/in_accel_", name), value);
    };
    set("scale", "0.0980665");
    set("x_raw", "0");
    set("y_raw", "100");
    set("z_raw", "0");
    Accelerometer sensor(path("devices"));
    const auto takeReading = [&] {
        sensor.followDemand();
        host.advance(100);
    };

    AccelerometerEvent last;
    Listener listener = input().accelerometer.listen([&](const auto& event) { last = event; });
    takeReading();
    // 100 x 0.0980665 is 9.80665 m/s², exactly 1 g. The sensor's y axis arrives as the game's x,
    // with its sign turned.
    EXPECT_NEAR(last.xGravity, -1, 1e-9);
    EXPECT_DOUBLE_EQ(last.deltaTime, 0.1);
    EXPECT_FALSE(last.isShake);

    set("z_raw", "300");
    takeReading();
    // 300 raw is 3 g. A sudden change is split between the gravity and instant parts, so only
    // their sum is certain.
    EXPECT_NEAR(last.zGravity + last.zInstant, -3, 1e-9);
    EXPECT_TRUE(last.isShake);

    listener.remove();
    // With no listener left, this must also drop the alarm for the next reading.
    sensor.followDemand();
    EXPECT_EQ(eventLoop().alarmCount(), 0);
}

}  // namespace
}  // namespace kw::test
