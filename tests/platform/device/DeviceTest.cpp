/*
 * Checks the device facts, the keep-awake flag and the launching of an external browser, without a
 * real device or browser. The settings are static and shared by the whole process, so tests that
 * change them put them back or clear them. The browser tests install a small script as the opener,
 * and what the script writes to a file shows which arguments reached it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "platform/device/DeviceInfo.h"
#include "platform/device/ExternalBrowser.h"
#include "platform/device/KeepAwake.h"
#include "platform/io/Files.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

std::string lower(std::string s) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

TEST(DeviceInfo, SimulatorIsNeitherAndroidNorIos) {
    // Lower case makes the two searches below independent of how the manufacturer is written.
    const std::string m = lower(DeviceInfo::manufacturer());
    EXPECT_FALSE(m.empty());
    EXPECT_EQ(m.find("android"), std::string::npos);
    EXPECT_EQ(m.find("ios"), std::string::npos);
    EXPECT_EQ(DeviceInfo::screenResolutionX(), 768);
    EXPECT_EQ(DeviceInfo::screenResolutionY(), 1024);
    EXPECT_GT(DeviceInfo::screenDPI(), 0);
    EXPECT_FALSE(DeviceInfo::os().empty());
    EXPECT_EQ(DeviceInfo::language().size(), 2u);
    EXPECT_NE(DeviceInfo::version().find("SDL"), std::string::npos);

    DeviceInfo::setManufacturer("Android Samsung");
    DeviceInfo::setScreen(1080, 1920, 420);
    EXPECT_EQ(DeviceInfo::manufacturer(), "Android Samsung");
    EXPECT_EQ(DeviceInfo::screenResolutionX(), 1080);
    // An empty name and a zero size bring the simulator's own values back, which also keeps the
    // overrides out of later tests.
    DeviceInfo::setManufacturer("");
    DeviceInfo::setScreen(0, 0, 0);
    EXPECT_EQ(DeviceInfo::manufacturer(), DeviceInfo::SIMULATOR_MANUFACTURER);
    EXPECT_EQ(DeviceInfo::screenResolutionY(), 1024);
}

TEST(DeviceInfo, LanguageComesFromTheLocale) {
    struct Case {
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "de"}, {"FR", "fr"}, {"C", "en"}, {"C.UTF-8", "en"}, {"POSIX", "en"}};
    // Both variables take precedence over LANG in the usual locale rules, so they are removed to
    // let LANG alone decide. The language is the lower-cased part before the underscore or dot,
    // and the C and POSIX locales count as English.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    for (const auto& c : cases) {
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(DeviceInfo::language(), c.expected) << c.lang;
    }
}

TEST(KeepAwake, IsAStoredFlagWithoutAWindow) {
    EXPECT_FALSE(KeepAwake::enabled());
    KeepAwake::setEnabled(true);
    EXPECT_TRUE(KeepAwake::enabled());
    KeepAwake::setEnabled(false);
    EXPECT_FALSE(KeepAwake::enabled());
}

class ExternalBrowserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A stand-in opener that records its arguments one per line.
        script = dir.path() / "opener";
        record = dir.path() / "args";
        // The script appends one line per argument, so an address that was split into several
        // arguments would show up as several lines.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '"
                              << record.string() << "'; done\n";
        chmod(script.c_str(), 0755);
        ExternalBrowser::setCommand(script.string());
    }
    // The command belongs to the class and would outlast this fixture, still naming a script in
    // the fixture's own temporary directory.
    void TearDown() override { ExternalBrowser::setCommand(""); }

    // Waits (real time) for the opener process to end, then reads what it recorded.
    std::string recorded() {
        // Opening does not wait for the process, so this polls until it has been reaped. It gives
        // up after 500 rounds of 10 ms, about five seconds, so a stuck opener cannot hang the run.
        for (int i = 0; i < 500 && !ExternalBrowser::reap(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // A missing file reads as empty text, which is how the refusal test sees that the opener
        // did not run.
        return Files::readFile(record).value_or("");
    }

    test::TempDir dir;
    std::filesystem::path script, record;
};

TEST_F(ExternalBrowserTest, OpensHttpAddressesAsOneArgumentWithoutAShell) {
    // The address is full of shell syntax: substitutions, a separator and a pipe. Passed straight
    // to the process it arrives unchanged as one line, and no file named pwned appears.
    const std::string url = "https://example.com/a?b=$(touch${IFS}pwned)&c=`id`;d|e";
    ASSERT_TRUE(ExternalBrowser::open(url));
    EXPECT_EQ(recorded(), url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(ExternalBrowserTest, RefusesAndTracesEverythingElse) {
    test::TraceCapture traces;
    // The rows cover other schemes, a missing scheme or host, a leading dash that an opener could
    // take for an option, and white space inside the address.
    for (std::string url : {"file:///etc/passwd", "javascript:alert(1)", "example.com", "", "http://",
                            "-http://x", "http://a b", "http://a\nb", "ftp://x"}) {
        EXPECT_FALSE(ExternalBrowser::isAllowed(url)) << url;
        EXPECT_FALSE(ExternalBrowser::open(url)) << url;
    }
    EXPECT_TRUE(traces.contains("ExternalBrowser - refused"));
    EXPECT_EQ(recorded(), "");
    // The scheme is compared without regard to case.
    EXPECT_TRUE(ExternalBrowser::isAllowed("HTTP://Example.com"));
}

TEST_F(ExternalBrowserTest, MissingOpenerFailsCleanly) {
    test::TraceCapture traces;
    // The failure to start must already be known when open returns, so the caller gets false and a
    // trace instead of a silent loss.
    ExternalBrowser::setCommand((dir.path() / "no-such-opener").string());
    EXPECT_FALSE(ExternalBrowser::open("http://example.com"));
    EXPECT_TRUE(traces.contains("ExternalBrowser - cannot start"));
}

}  // namespace
}  // namespace tarsel
