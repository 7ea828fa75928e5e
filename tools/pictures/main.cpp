/*
 * Command line entry that runs the chosen picture sets against one resource directory. Names are
 * looked up in a table of writers and all checked before the first set is written.
 */
#include <exception>
#include <iostream>
#include <string_view>

#include "sheets/Sheets.h"

namespace {

using namespace kw::art;

struct Job {
    std::string_view name;
    void (*write)(const Output&);
};

// The names are what the user types and what the usage text lists, so a new set needs only an
// entry here.
constexpr Job kJobs[] = {
    {"game", writeGame},         {"gameover", writeGameOver}, {"general", writeGeneral},
    {"home", writeHome},         {"launch", writeLaunch},     {"levels", writeLevelSelection},
    {"library", writeLibrary},   {"offers", writeOffers},     {"packs", writePackSelection},
    {"settings", writeSettings}, {"shop", writeShop},         {"skeleton", writeTutorialSkeleton},
    {"stock", writeStock},       {"tiles", writeTiles},       {"tutorial", writeTutorial},
};

int printUsage() {
    std::cerr << "Usage: make_pictures RESOURCES [SET...]\nThe sets, all of them by default:";
    for (const Job& job : kJobs) {
        std::cerr << ' ' << job.name;
    }
    std::cerr << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return printUsage();

    std::vector<Job> jobs;
    for (int i = 2; i < argc; ++i) {
        const Job* job = std::find_if(std::begin(kJobs), std::end(kJobs),
                                      [&](const Job& known) { return known.name == argv[i]; });
        // One unknown name ends the run with status 2 before any file is touched. A name given
        // twice is run twice.
        if (job == std::end(kJobs)) return printUsage();
        jobs.push_back(*job);
    }
    if (jobs.empty()) jobs.assign(std::begin(kJobs), std::end(kJobs));

    try {
        const Output output(argv[1]);
        for (const Job& job : jobs) {
            job.write(output);
        }
    } catch (const std::exception& error) {
        // The first failure skips the remaining sets, while files already written stay in place.
        std::cerr << "make_pictures: " << error.what() << '\n';
        return 1;
    }
}
