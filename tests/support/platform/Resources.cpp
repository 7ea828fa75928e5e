/*
 * Gives a host a folder of symbolic links in place of its resource directory, so that tests can
 * change files without touching the shipped ones. Folders are opened out into real folders of
 * links only along the path to a changed file.
 */
#include "support/platform/Resources.h"

#include <filesystem>
#include <fstream>

namespace kw::test {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kOwnResources = "resources";

/// Turns a link to a folder into a folder of links, so that writing in it spares the shipped one.
void unshare(const fs::path& folder) {
    if (!fs::is_symlink(folder)) return;
    // Resolved first, since the link is gone after the next line.
    const fs::path shared = fs::canonical(folder);
    fs::remove(folder);
    fs::create_directory(folder);
    for (const auto& entry : fs::directory_iterator(shared)) {
        fs::create_symlink(entry.path(), folder / entry.path().filename());
    }
}

}  // namespace

void useOwnResources(HeadlessHost& host) {
    const std::string own = host.documentPath(kOwnResources);
    fs::create_directory_symlink(fs::canonical(host.resourcePath), own);
    unshare(own);
    host.resourcePath = own;
}

void replaceResource(const HeadlessHost& host, std::string_view name,
                     const std::optional<std::string>& text) {
    check(host.resourcePath == host.documentPath(kOwnResources), "Call useOwnResources first");
    fs::path path = host.resourcePath;
    // For "a/b.txt" this opens out the root, then "a", and leaves `path` at the file itself.
    for (const fs::path& part : fs::path(name)) {
        unshare(path);
        path /= part;
    }
    // Removes the link, since writing through it would change the shipped file. A file that does
    // not exist yet is no error.
    fs::remove(path);
    if (text) std::ofstream(path) << *text;
}

}  // namespace kw::test
