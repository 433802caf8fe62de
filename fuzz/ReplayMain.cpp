// Runs a fuzz target over files, without libFuzzer, so that the committed inputs are replayed in every
// test run by the normal compiler. Arguments are files or folders (every file inside, in name order);
// "-timeout=N" sets the limit per input in seconds (default 10); other "-" options are libFuzzer's and
// are ignored. An input over the limit ends the run with its name.
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

// The input being run, for the alarm handler (which may only write).
char currentName[4096] = "";

void onAlarm(int) {
    const char prefix[] = "replay: time limit exceeded by ";
    [[maybe_unused]] auto a = write(2, prefix, sizeof(prefix) - 1);
    [[maybe_unused]] auto b = write(2, currentName, strlen(currentName));
    [[maybe_unused]] auto c = write(2, "\n", 1);
    _exit(1);
}

std::vector<fs::path> inputsOf(const fs::path& arg) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_directory(arg, ec)) {
        for (const auto& entry : fs::directory_iterator(arg, ec))
            if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(arg);
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    unsigned limit = 10;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("-timeout=", 0) == 0) {
            limit = static_cast<unsigned>(std::strtoul(arg.c_str() + 9, nullptr, 10));
        } else if (arg[0] != '-') {
            auto found = inputsOf(arg);
            inputs.insert(inputs.end(), found.begin(), found.end());
        }
    }
    std::signal(SIGALRM, onAlarm);
    for (const auto& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "replay: cannot read %s\n", path.c_str());
            return 1;
        }
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::snprintf(currentName, sizeof(currentName), "%s", path.c_str());
        alarm(limit);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        alarm(0);
    }
    std::printf("replay: %zu inputs\n", inputs.size());
    return 0;
}
