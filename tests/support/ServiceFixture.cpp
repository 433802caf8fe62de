#include "support/ServiceFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/io/Files.h"

namespace tarsel::test {

namespace fs = std::filesystem;

std::string ServiceFixture::sampleRoot() {
    return TARSEL_SERVICE_ROOT;
}
std::string ServiceFixture::dataFolder() {
    return TARSEL_DATA_DIR;
}

service::ServiceOptions ServiceFixture::defaultOptions() {
    service::ServiceOptions options;
    options.root = sampleRoot();
    options.port = 0;
    options.pendingPolls = 1;
    return options;
}

ServiceFixture::ServiceFixture(service::ServiceOptions options) {
    if (options.accountsPath.empty()) {
        std::string pattern = (fs::temp_directory_path() / "tarsel-service-XXXXXX").string();
        // mkdtemp fills in the XXXXXX in place, so pattern then holds the real folder name. With a
        // caller's own accounts path _tempDir stays empty and the destructor deletes nothing.
        if (mkdtemp(pattern.data())) _tempDir = pattern;
        auto copy = fs::path(_tempDir) / "accounts.json";
        std::error_code ec;
        fs::copy_file(fs::path(options.root) / "accounts.json", copy, ec);
        options.accountsPath = copy.string();
    }
    _service = std::make_unique<service::StandInService>(options);
    bool started = _service->start();
    EXPECT_TRUE(started) << "the stand-in service did not start";
}

std::string ServiceFixture::controlToken() const {
    auto text = Files::readFile(_service->controlTokenFile());
    if (!text) return "";
    // Only the first line is the token; without a newline find gives npos and substr takes the
    // whole text.
    return text->substr(0, text->find('\n'));
}

ServiceFixture::~ServiceFixture() {
    _service->stop();
    if (!_tempDir.empty()) {
        std::error_code ec;
        fs::remove_all(_tempDir, ec);
    }
}

}  // namespace tarsel::test
