/*
 * Fixes how addresses are completed, filtered, split into parameters and handed to the browser
 * launcher. The parsing helpers are checked as plain functions from text to result. The launcher
 * is different: it is shared by the whole process, so the test that installs one must also remove
 * it. Trace output is captured where a call reports a problem instead of returning it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/utils/URLUtil.h"
#include "support/TraceCapture.h"

namespace tarsel {
namespace {

using Pairs = std::vector<KeyValueStringPair>;

TEST(URLUtil, ValidateKeepsAnySchemeTextAnywhere) {
    struct Case {
        const char* url;
        const char* validated;
        bool valid;
    };
    const Case cases[] = {
        {"https://x", "https://x", true},
        {"http://x", "http://x", true},
        {"x.org", "http://x.org", false},
        {"", "http://", false},
        {"ftp://x", "http://ftp://x", false},
        {"HTTP://x", "http://HTTP://x", false},
        {"javascript:alert(1)//http://x", "javascript:alert(1)//http://x", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(URLUtil::validateURL(c.url), c.validated) << c.url;
        EXPECT_EQ(URLUtil::isValidWebURL(c.url), c.valid) << c.url;
    }
}

TEST(URLUtil, SafeWebUrlAllowsOnlyHttpAndHttps) {
    struct Case {
        const char* url;
        const char* result;  // nullptr: refused
    };
    const Case cases[] = {
        {"www.a.com", "http://www.a.com"},
        {"HTTPS://a.com", "HTTPS://a.com"},
        {"http://a.com/x?y", "http://a.com/x?y"},
        {"localhost:8080/x", "http://localhost:8080/x"},
        {"a.com; rm -rf ~", "http://a.com; rm -rf ~"},
        {"javascript:alert(1)//http://x", nullptr},
        {"file:///etc/passwd?http://", nullptr},
        {"ftp://x", nullptr},
        {"mailto:a@b.de", nullptr},
    };
    for (const auto& c : cases) {
        const auto r = URLUtil::safeWebUrl(c.url);
        if (c.result) {
            // This has to be an ASSERT, because reading an empty optional on the next line would
            // be undefined.
            ASSERT_TRUE(r.has_value()) << c.url;
            EXPECT_EQ(*r, c.result);
        } else {
            EXPECT_FALSE(r.has_value()) << c.url << " gave " << r.value_or("");
        }
    }
}

TEST(URLUtil, FileNameIsTheLastSegment) {
    EXPECT_EQ(URLUtil::getFileNameFromURL("images/cover.png"), "cover.png");
    // The query string is not cut off; it counts as part of the name.
    EXPECT_EQ(URLUtil::getFileNameFromURL("http://h/a/b.xml?x=1"), "b.xml?x=1");
    EXPECT_EQ(URLUtil::getFileNameFromURL("bare"), "bare");
    EXPECT_EQ(URLUtil::getFileNameFromURL("dir/"), "");
    EXPECT_EQ(URLUtil::getFileNameFromURL(""), "");
}

TEST(URLUtil, QueryParameters) {
    // Pairs split at their first "=", so "d=x=y" gives the value "x=y". An empty value is kept,
    // but "=3" without a name and "c" without "=" are dropped.
    EXPECT_EQ(URLUtil::parseParameters("a=1&b=&=3&c&d=x=y"), (Pairs{{"a", "1"}, {"b", ""}, {"d", "x=y"}}));
    // Repeated names stay in order, and neither "+" nor "%20" is decoded.
    EXPECT_EQ(URLUtil::parseParameters("a=1&a=2&s=a+b%20c"),
              (Pairs{{"a", "1"}, {"a", "2"}, {"s", "a+b%20c"}}));
    EXPECT_EQ(URLUtil::parseParameters(""), Pairs{});
    // A second question mark ends the query, so "b=2" is lost.
    EXPECT_EQ(URLUtil::readQueryString("p?a=1?b=2"), (Pairs{{"a", "1"}}));
    EXPECT_EQ(URLUtil::readQueryString("nope"), Pairs{});
    EXPECT_EQ(URLUtil::readQueryString("p?"), Pairs{});
    test::TraceCapture traces;
    EXPECT_EQ(URLUtil::readQueryString(), Pairs{});
    EXPECT_TRUE(traces.contains("URLUtil"));
}

TEST(URLUtil, RedirectGoesToTheLauncherWithItsTarget) {
    std::vector<std::string> calls;
    {
        test::TraceCapture traces;
        URLUtil::setBrowserLauncher({});
        URLUtil::redirectToUrl("http://a", true);
        EXPECT_TRUE(traces.contains("dropped"));
    }
    URLUtil::setBrowserLauncher(
        [&](const std::string& url, const std::string& target) { calls.push_back(url + " " + target); });
    URLUtil::redirectToUrl("http://a", true);
    URLUtil::redirectToUrl("http://b", false);
    // The lambda holds a reference to the local vector, so it must be removed before the test
    // returns.
    URLUtil::setBrowserLauncher({});
    EXPECT_EQ(calls, (std::vector<std::string>{"http://a _blank", "http://b _self"}));
}

}  // namespace
}  // namespace tarsel
