// tarsel-service: the stand-in web service on 127.0.0.1 (see server/StandInService.h).
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "server/PasswordHash.h"
#include "server/StandInService.h"

namespace {

int usage() {
    std::cerr << "usage: tarsel-service [--port N (8765)] [--root DIR (service-root beside this program)] "
                 "[--accounts FILE] [--pending-polls N] [--token-file FILE]\n"
                 "                      [--fault PATH=OUTCOME[,OUTCOME...]]... [--verbose]\n"
                 "       tarsel-service --hash-password   (reads a password on standard input)\n";
    return 2;
}

bool toInt(const std::string& text, int& out) {
    char* end = nullptr;
    long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < 0 || value > 65535) return false;
    out = static_cast<int>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tarsel::service;
    ServiceOptions options;
    // By default the sample root that the build makes beside the executable.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    options.root = ec ? std::string("service-root") : (exe.parent_path() / "service-root").string();
    std::vector<std::string> faults;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--hash-password") {
            std::string password;
            std::getline(std::cin, password);
            auto hash = PasswordHash::create(password);
            if (!hash) return 1;
            std::cout << "\"salt\": \"" << hash->saltHex << "\", \"iterations\": " << hash->iterations
                      << ", \"hash\": \"" << hash->hashHex << "\"\n";
            return 0;
        } else if (arg == "--port" && value(v) && toInt(v, options.port)) {
        } else if (arg == "--pending-polls" && value(v) && toInt(v, options.pendingPolls)) {
        } else if (arg == "--root" && value(options.root)) {
        } else if (arg == "--accounts" && value(options.accountsPath)) {
        } else if (arg == "--token-file" && value(options.controlTokenFile)) {
        } else if (arg == "--fault" && value(v)) {
            faults.push_back(v);
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            return usage();
        }
    }

    // Signals are taken by sigwait below, so block them before any server thread starts.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    StandInService service(options);
    for (const auto& f : faults) {
        if (!service.faults().setFromText(f)) {
            std::cerr << "tarsel-service - bad --fault " << f << "\n";
            return 2;
        }
    }
    if (!service.accounts().loaded()) {
        std::cerr << "tarsel-service - no accounts file; log-in rejects everyone until someone registers\n";
    }
    if (!service.start()) {
        std::cerr << "tarsel-service - cannot listen on 127.0.0.1:" << options.port << "\n";
        return 1;
    }
    std::cout << "tarsel-service - listening on " << service.baseUrl() << " (root " << options.root << ")"
              << std::endl;
    // Printed this once; the file beside the root holds it while the service runs.
    std::cout << "tarsel-service - control token " << service.controlToken() << " (in "
              << service.controlTokenFile() << ")" << std::endl;
    int received = 0;
    sigwait(&signals, &received);
    service.stop();
    return 0;
}
