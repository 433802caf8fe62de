// tarsel-service: the stand-in web service on 127.0.0.1 (see server/StandInService.h).
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "server/PasswordHash.h"
#include "server/StandInService.h"

using namespace tarsel::service;

namespace {

// Goes to standard output for --help and to standard error after a parse failure, so a caller that
// captures standard output gets the text only when it asked for it.
const char* const USAGE =
    "usage: tarsel-service [--port N (8765)] [--root DIR (service-root beside this program)] "
    "[--accounts FILE] [--pending-polls N] [--token-file FILE]\n"
    "                      [--fault PATH=OUTCOME[,OUTCOME...]]... [--verbose]\n"
    "       tarsel-service --hash-password   (reads a password on standard input)\n"
    "       tarsel-service --help\n";

enum class Command { Serve, HashPassword, Help };

// What the command line comes to. The faults stay raw text here because checking and storing them
// needs the service object, which serve() creates later.
struct Arguments {
    Command command = Command::Serve;
    ServiceOptions options;
    std::vector<std::string> faults;
};

// Takes decimal text from 0 to 65535 and leaves out untouched on failure. The same range holds for
// --port and --pending-polls. "8765" gives 8765, "80x" fails because strtol stops at the x, and
// "70000" fails on the range. The empty text needs its own test, since strtol then stops at once
// on the terminator and would pass the *end check as 0.
bool toInt(const std::string& text, int& out) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0 || value > 65535) return false;
    out = static_cast<int>(value);
    return true;
}

// By default the sample root that the build makes beside the executable.
std::string defaultRoot() {
    // /proc/self/exe links to the running program, so the default does not depend on the working
    // directory. If the link cannot be read, the plain relative name is used, and that one does.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("service-root") : (exe.parent_path() / "service-root").string();
}

// Gives none, with a message on standard error, for an unknown flag or a bad or missing value.
std::optional<Arguments> parseArguments(int argc, char** argv) {
    Arguments args;
    args.options.root = defaultRoot();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the value, whatever it looks like, and moves i past it. It
        // returns false when the flag is the last argument.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        // --help and --hash-password end the parse at once: arguments after them are not looked
        // at, while a bad one before them has already failed.
        if (arg == "--help" || arg == "-h") {
            args.command = Command::Help;
            return args;
        } else if (arg == "--hash-password") {
            args.command = Command::HashPassword;
            return args;
        } else if (arg == "--port" && value(v) && toInt(v, args.options.port)) {
        } else if (arg == "--pending-polls" && value(v) && toInt(v, args.options.pendingPolls)) {
        } else if (arg == "--root" && value(args.options.root)) {
        } else if (arg == "--accounts" && value(args.options.accountsPath)) {
        } else if (arg == "--token-file" && value(args.options.controlTokenFile)) {
        } else if (arg == "--fault" && value(v)) {
            args.faults.push_back(v);
        } else if (arg == "--verbose") {
            args.options.verbose = true;
        } else {
            // A known flag lands here too when its value is missing or refused, because its
            // condition in the chain above is then false. arg still holds the flag, so the message
            // names the flag and not the value.
            std::cerr << "tarsel-service: unknown argument or bad value: " << arg << "\n";
            return std::nullopt;
        }
    }
    return args;
}

// Prints the members that AccountStore::load reads for one account, ready to paste into an entry
// of the accounts file. The e-mail and the state have to be added by hand; without "state":
// "confirmed" the account loads as pending and cannot log in.
int hashPassword() {
    std::string password;
    std::getline(std::cin, password);
    auto hash = PasswordHash::create(password);
    if (!hash) return 1;
    std::cout << "\"salt\": \"" << hash->saltHex << "\", \"iterations\": " << hash->iterations
              << ", \"hash\": \"" << hash->hashHex << "\"\n";
    return 0;
}

int serve(const Arguments& args) {
    // Signals are taken by sigwait below, so block them before any server thread starts.
    sigset_t signals;
    // Threads inherit the mask of the thread that creates them. If a server thread had either
    // signal unblocked, the signal could be delivered there and end the process before
    // service.stop() runs.
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    StandInService service(args.options);
    // Scripts are set before start(), so that the very first request already meets them.
    for (const auto& f : args.faults) {
        if (!service.faults().setFromText(f)) {
            std::cerr << "tarsel-service - bad --fault " << f << "\n";
            return 2;
        }
    }
    if (!service.accounts().loaded()) {
        std::cerr << "tarsel-service - no accounts file; log-in rejects everyone until someone registers\n";
    }
    if (!service.start()) {
        std::cerr << "tarsel-service - cannot listen on 127.0.0.1:" << args.options.port << "\n";
        return 1;
    }
    // std::endl flushes, so a program reading this output through a pipe sees the address as soon
    // as the service listens.
    std::cout << "tarsel-service - listening on " << service.baseUrl() << " (root " << args.options.root
              << ")" << std::endl;
    // Printed this once; the file beside the root holds it while the service runs.
    std::cout << "tarsel-service - control token " << service.controlToken() << " (in "
              << service.controlTokenFile() << ")" << std::endl;
    int received = 0;
    // The main thread sleeps here while the server's own threads answer requests. Either signal
    // leads to an orderly stop, which also removes the token file.
    sigwait(&signals, &received);
    service.stop();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Exit codes: 0 for success, 1 when hashing or starting fails, 2 for a command line that
    // cannot be used.
    const auto args = parseArguments(argc, argv);
    if (!args) {
        std::cerr << USAGE;
        return 2;
    }
    switch (args->command) {
        case Command::Help:
            std::cout << USAGE;
            return 0;
        case Command::HashPassword:
            return hashPassword();
        case Command::Serve:
            break;
    }
    return serve(*args);
}
