/*
 * Checks how endpoint settings turn into the addresses the program calls.
 * WebServiceSettings::fromJson() reads the document, setupEndpoint() picks the live or the test
 * set by useTest, and the static accessors of WebServiceBase and WebServiceUrlUtil give the result
 * back. Those addresses are shared by the whole process and survive from one test to the next, so
 * a test sets the ones it reads. The URL rules themselves, such as scheme prefixes, picking a
 * load-balanced entry and joining paths, are checked directly with tables of cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "shell/webservice/WebServiceBase.h"
#include "shell/webservice/WebServiceUrlUtil.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

using Strings = std::vector<std::string>;

// Every address differs in host or port, so a field copied from the wrong place shows up in the
// checks. Of the live service addresses only the application API uses https, which is the one that
// setupEndpoint() tests before taking it.
WebServiceSettings sampleSettings() {
    WebServiceSettings s;
    s.defaultWebServerUrlLive = "http://cdn.live.example/";
    s.previewUrlLive = "http://preview.live.example/";
    s.appApiUrlLive = "https://api.live.example/";
    s.defaultWebServerUrlTest = "http://127.0.0.1:8765/";
    s.previewUrlTest = "http://127.0.0.1:8766/";
    s.appApiUrlTest = "http://127.0.0.1:8767/";
    s.siteUrl = "http://www.site.example";
    return s;
}

TEST(WebServiceBaseTest, LiveSetFillsEveryAddress) {
    test::TraceCapture traces;
    EXPECT_TRUE(WebServiceBase::setupEndpoint(sampleSettings()));
    EXPECT_EQ(WebServiceUrlUtil::webServerUrl(), "http://cdn.live.example/");
    // The web server address is also stored as the single load-balanced entry, scheme included.
    EXPECT_EQ(WebServiceUrlUtil::lbs(), Strings{"http://cdn.live.example/"});
    EXPECT_EQ(WebServiceBase::urlPreview(), "http://preview.live.example/");
    EXPECT_EQ(WebServiceBase::urlAppAPI(), "https://api.live.example/");
    EXPECT_EQ(WebServiceUrlUtil::domain(), "http://www.site.example");
    EXPECT_FALSE(WebServiceBase::isTest());
    EXPECT_TRUE(WebServiceBase::isEndpointReady());
    EXPECT_FALSE(WebServiceBase::isTestingLive());
    EXPECT_FALSE(WebServiceBase::isDebugOn());
    EXPECT_TRUE(traces.contains("ServiceUrlUtil.webServerUrl: http://cdn.live.example/"));
    // Without lbs picking, the base is the web server itself.
    EXPECT_EQ(WebServiceUrlUtil::getServiceUrlBase(), "http://cdn.live.example/");
    // With one entry, equal to the web server address, an id cannot change the base. The address
    // already ends in a slash, so no second one is added.
    EXPECT_EQ(WebServiceUrlUtil::getServiceUrlBase(7), "http://cdn.live.example/");
}

TEST(WebServiceBaseTest, TestSetOnLoopbackAcceptsPlainHttp) {
    auto settings = sampleSettings();
    settings.useTest = true;
    WebServiceBase::setupEndpoint(settings);
    EXPECT_TRUE(WebServiceBase::isTest());
    EXPECT_EQ(WebServiceUrlUtil::webServerUrl(), "http://127.0.0.1:8765/");
    EXPECT_EQ(WebServiceBase::urlPreview(), "http://127.0.0.1:8766/");
    // Plain http passes here because the host is loopback; the same scheme on a remote host is
    // refused in the next test.
    EXPECT_EQ(WebServiceBase::urlAppAPI(), "http://127.0.0.1:8767/");
}

TEST(WebServiceBaseTest, PlainHttpApplicationApiOnARemoteHostIsRefused) {
    for (bool useTest : {false, true}) {
        auto settings = sampleSettings();
        settings.useTest = useTest;
        settings.appApiUrlLive = "http://api.live.example/";
        settings.appApiUrlTest = "http://10.0.0.5/";
        // A fresh capture for each pass, so the second pass cannot succeed on the trace line of
        // the first.
        test::TraceCapture traces;
        WebServiceBase::setupEndpoint(settings);
        // A refused address becomes empty; there is no fall back to the other set or to the
        // address of an earlier setup.
        EXPECT_EQ(WebServiceBase::urlAppAPI(), "") << useTest;
        EXPECT_TRUE(traces.contains("application API address refused"));
        // The other addresses are not credentials' roads and stay as configured.
        EXPECT_FALSE(WebServiceBase::urlPreview().empty());
    }
}

TEST(WebServiceBaseTest, CredentialSafetyOfAddresses) {
    struct Case {
        const char* url;
        bool safe;
    };
    const Case cases[] = {
        {"https://api.example/", true},
        {"HTTPS://api.example/", true},
        {"http://127.0.0.1:8765/", true},
        {"http://127.1.2.3/", true},
        {"http://localhost/", true},
        {"http://LOCALHOST:80/api/", true},
        {"http://[::1]:8765/", true},
        {"http://api.example/", false},
        {"http://127.0.0.1.evil.example/", false},
        {"http://localhost.evil.example/", false},
        {"http://127.0.0.1@evil.example/", false},
        {"http://evil.example/?h=http://127.0.0.1/", false},
        {"http://128.0.0.1/", false},
        {"http://127.0.0/", false},
        {"http://127.0.0.256/", false},
        {"http://[::2]/", false},
        {"ftp://127.0.0.1/", false},
        {"127.0.0.1:8765/", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebServiceBase::isSafeForCredentials(c.url), c.safe) << c.url;
}

TEST(WebServiceUrlUtilTest, SettersPutHttpInFrontOfBareHosts) {
    struct Case {
        const char* value;
        const char* stored;
    };
    const Case cases[] = {
        {"host/", "http://host/"},
        {"https://h/", "https://h/"},
        {"http://h/", "http://h/"},
        // The scheme test looks anywhere in the text.
        {"ftp://h/?http://x", "ftp://h/?http://x"},
        {"", "http://"},
    };
    for (const auto& c : cases) {
        WebServiceUrlUtil::setWebServerUrl(c.value);
        EXPECT_EQ(WebServiceUrlUtil::webServerUrl(), c.stored) << c.value;
        WebServiceUrlUtil::setDomain(c.value);
        EXPECT_EQ(WebServiceUrlUtil::domain(), c.stored) << c.value;
    }
    // This setter stores the text as given, without a scheme.
    WebServiceUrlUtil::setCdnGlobalServerUrl("cdn.example");
    EXPECT_EQ(WebServiceUrlUtil::cdnGlobalServerUrl(), "cdn.example");
}

TEST(WebServiceUrlUtilTest, LoadBalancedEntries) {
    WebServiceUrlUtil::setWebServerUrl("http://web.example");
    // Splitting at ";" keeps the empty middle entry, which leaves the positions of the others
    // unchanged.
    WebServiceUrlUtil::parseLbs("a;;b");
    EXPECT_EQ(WebServiceUrlUtil::lbs(), (Strings{"a", "", "b"}));
    // An empty text does not clear the list; the earlier entries stay.
    WebServiceUrlUtil::parseLbs("");
    EXPECT_EQ(WebServiceUrlUtil::lbs(), (Strings{"a", "", "b"}));

    WebServiceUrlUtil::parseLbs("a;b");
    struct Case {
        double id;
        const char* base;
    };
    // A positive finite id picks entry id modulo the list size, after dropping its fraction: with
    // two entries, 1 gives index 1 ("b"), 2 gives index 0 ("a") and 3.7 counts as 3, index 1.
    // 1e300 is even and gives "a", though it fits no integer type. Zero, negative, infinite and
    // NaN ids fall back to the web server.
    const Case cases[] = {
        {0, "http://web.example/"},
        {-1, "http://web.example/"},
        {1, "http://b/"},
        {2, "http://a/"},
        {3, "http://b/"},
        {3.7, "http://b/"},
        {1e300, "http://a/"},
        {std::numeric_limits<double>::infinity(), "http://web.example/"},
        {std::nan(""), "http://web.example/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WebServiceUrlUtil::getServiceUrlBase(c.id), c.base) << c.id;

    // Entries that already carry a scheme (as setupEndpoint stores them) are not given a second one.
    WebServiceUrlUtil::setLbs({"https://s.example/x"});
    // One entry, so id 1 gives index 0; the missing end slash is added.
    EXPECT_EQ(WebServiceUrlUtil::getServiceUrlBase(1), "https://s.example/x/");
}

TEST(WebServiceUrlUtilTest, MakeAbsoluteUrl) {
    WebServiceUrlUtil::setDomain("http://www.site.example");
    // With or without a leading slash in the path, exactly one slash joins it to the domain.
    EXPECT_EQ(WebServiceUrlUtil::makeAbsoluteUrl(std::string("a/b")), "http://www.site.example/a/b");
    EXPECT_EQ(WebServiceUrlUtil::makeAbsoluteUrl(std::string("/a")), "http://www.site.example/a");
    // A literal held in a std::any is a const char*, a different type from std::string, so both
    // have to be recognised.
    EXPECT_EQ(WebServiceUrlUtil::makeAbsoluteUrl("c"), "http://www.site.example/c");
    EXPECT_EQ(WebServiceUrlUtil::makeAbsoluteUrl(std::string("https://x/y")), "https://x/y");
    // A value that is not text gives nullopt, as does an empty std::any, rather than the bare
    // domain.
    EXPECT_EQ(WebServiceUrlUtil::makeAbsoluteUrl(42), std::nullopt);
    EXPECT_EQ(WebServiceUrlUtil::makeAbsoluteUrl(std::any{}), std::nullopt);
}

TEST(WebServiceSettingsTest, ReadsTheSettingsDocument) {
    test::TraceCapture traces;
    auto s = WebServiceSettings::fromJson(
        R"({"useTest": true, "APPAPI_URL_LIVE": "https://api.example/", "PREVIEW_URL_TEST": 5, "extra": 1})");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->useTest);
    EXPECT_EQ(s->appApiUrlLive, "https://api.example/");
    // A value of the wrong type costs only its own field, which stays empty and is traced; the
    // unknown key "extra" does not make the document fail.
    EXPECT_EQ(s->previewUrlTest, "");
    EXPECT_EQ(s->siteUrl, "");
    EXPECT_TRUE(traces.contains("ignoring PREVIEW_URL_TEST"));

    // Refused as a whole: empty text, text that is not JSON, JSON whose top level is an array or a
    // string, a document cut short, and bytes that are not valid UTF-8.
    for (const char* bad : {"", "garbage", "[1,2]", "\"text\"", "{\"a\":", "\xff\xfe"}) {
        EXPECT_FALSE(WebServiceSettings::fromJson(bad)) << bad;
    }
}

// The bundled settings run against the stand-in service on this machine.
TEST(WebServiceSettingsTest, BundledSettingsPointAtTheStandInService) {
    std::ifstream in(std::string(TARSEL_SOURCE_DIR) + "/assets/data/" + WebServiceSettings::FILE_NAME);
    ASSERT_TRUE(in) << "missing bundled settings";
    std::stringstream text;
    text << in.rdbuf();
    auto s = WebServiceSettings::fromJson(text.str());
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->useTest);
    WebServiceBase::setupEndpoint(*s);
    // The three addresses share one port and differ by path, so a single service can answer them
    // all.
    EXPECT_EQ(WebServiceUrlUtil::webServerUrl(), "http://127.0.0.1:8765/");
    EXPECT_EQ(WebServiceBase::urlAppAPI(), "http://127.0.0.1:8765/appapi/");
    EXPECT_EQ(WebServiceBase::urlPreview(), "http://127.0.0.1:8765/preview/");
    EXPECT_TRUE(WebServiceBase::isSafeForCredentials(s->appApiUrlLive));
    // Stricter than the check before it, which would also accept plain http on loopback. rfind()
    // from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(s->appApiUrlLive.rfind("https://", 0), 0u);
    // "/embed/" has seven characters, so this compares the end of the address.
    EXPECT_EQ(s->videoEmbedUrl.substr(s->videoEmbedUrl.size() - 7), "/embed/");
}

}  // namespace
}  // namespace tarsel
