#include "server/StandInService.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "base/utils/crypto/Base64.h"
#include "shell/api/RequestWrapper.h"
#include "support/ServiceFixture.h"

namespace tarsel {
namespace {

using nlohmann::json;
using test::ServiceFixture;

class StandInServiceTest : public ::testing::Test {
  protected:
    ServiceFixture fixture;
    httplib::Client client{"127.0.0.1", fixture.port()};

    httplib::Result postWrapped(const std::string& path, const json& object) {
        return client.Post(path.c_str(), *RequestWrapper::wrap(object.dump()),
                           "application/json; charset=utf-8");
    }
    std::string logIn(const std::string& email, const std::string& password) {
        auto res = postWrapped("/appapi/api/login", {{"email", email}, {"password", password}});
        EXPECT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        return res->body;
    }
    json process(const std::vector<std::string>& ids) {
        auto res = postWrapped("/preview/api/process", {{"isActive", false}, {"itemIDs", ids}});
        EXPECT_EQ(res->status, 200);
        auto inner = RequestWrapper::readShapeB(res->body);
        EXPECT_TRUE(inner);
        return json::parse(*inner);
    }
};

TEST_F(StandInServiceTest, LogInGivesShapeAWithTheCompanyOrNull) {
    auto ok = json::parse(
        *RequestWrapper::readShapeA(logIn(ServiceFixture::SAMPLE_EMAIL, ServiceFixture::SAMPLE_PASSWORD)));
    EXPECT_EQ(ok["CompanyProfileGuid"], ServiceFixture::COMPANY_ID);
    // Credentials are taken as typed: no trimming, no case folding of the password.
    for (auto [email, password] : {std::pair{ServiceFixture::SAMPLE_EMAIL, "wrong"},
                                   std::pair{ServiceFixture::SAMPLE_EMAIL, "spring-preview "},
                                   std::pair{ServiceFixture::SAMPLE_EMAIL, "SPRING-PREVIEW"},
                                   std::pair{"nobody@tarsel.example", "spring-preview"}}) {
        EXPECT_EQ(logIn(email, password), R"({"data":"null"})") << email << " / " << password;
    }
}

TEST_F(StandInServiceTest, RegistrationAddsAPendingAccountOnce) {
    const json body = {{"email", "new@tarsel.example"}, {"password", "a long pass phrase"}};
    auto first = postWrapped("/appapi/api/register", body);
    EXPECT_EQ(*RequestWrapper::readShapeA(first->body), "{}");
    auto again = postWrapped("/appapi/api/register", body);
    EXPECT_EQ(*RequestWrapper::readShapeA(again->body), "null");
    EXPECT_EQ(postWrapped("/appapi/api/register", {{"email", "no-at-sign"}, {"password", "x"}})->body,
              R"({"data":"null"})");
    // Pending until confirmed, so it cannot log in yet.
    EXPECT_EQ(logIn("new@tarsel.example", "a long pass phrase"), R"({"data":"null"})");
    EXPECT_EQ(fixture.service().accounts().count(), 2u);

    auto log = fixture.service().requestLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].sameBodyCount, 1);
    EXPECT_EQ(log[1].sameBodyCount, 2);  // the same body again, as a retry sends it
    for (const auto& entry : log) {
        EXPECT_EQ(entry.request.find("pass phrase"), std::string::npos) << entry.request;
    }
    EXPECT_NE(log[0].request.find("new@tarsel.example"), std::string::npos);
}

TEST_F(StandInServiceTest, ProcessIsPendingForTheFirstPollsThenComplete) {
    fixture.service().setPendingPolls(2);
    for (int poll = 1; poll <= 3; ++poll) {
        auto reply = process({"Mag1", "Sub1"});
        ASSERT_EQ(reply["Items"].size(), 2u);
        EXPECT_EQ(reply["Items"][0]["ItemID"], "Mag1");
        bool done = poll > 2;
        for (const auto& row : reply["Items"]) {
            EXPECT_EQ(row["PagesCompleted"], done) << "poll " << poll;
            EXPECT_EQ(row["AllCompleted"], done) << "poll " << poll;
        }
    }
    EXPECT_TRUE(process({})["Items"].empty());
    fixture.service().resetProcessing();
    EXPECT_EQ(process({"Mag1"})["Items"][0]["PagesCompleted"], false);
}

TEST_F(StandInServiceTest, BrokenWrappersGet400) {
    const std::string bodies[] = {
        "",
        "{}",
        "not json",
        R"({"data":"BgZ7fQ=="})",           // even length field
        *RequestWrapper::wrap("not json"),  // the wrapper is fine, the object is not
        *RequestWrapper::wrap("[1,2]"),     // not an object
    };
    for (const char* path :
         {"/appapi/api/login", "/appapi/api/register", "/preview/api/process", "/api/login"}) {
        for (size_t i = 0; i < std::size(bodies); ++i) {
            auto res = client.Post(path, bodies[i], "application/json");
            ASSERT_TRUE(res);
            EXPECT_EQ(res->status, 400) << path << " " << bodies[i];
        }
    }
    EXPECT_EQ(client.Post("/analytics/api/analytics", "nope", "application/json")->status, 400);
    auto batch =
        client.Post("/analytics/api/analytics", R"({"user":"u","version":1,"data":[]})", "application/json");
    EXPECT_EQ(batch->status, 200);
    EXPECT_EQ(batch->body, "{}");
}

TEST_F(StandInServiceTest, FilesAreServedAndAnythingElseIs404) {
    const std::string company = std::string("/Files/") + ServiceFixture::COMPANY_ID + "/";
    auto list = client.Get((company + "contentlist.xml").c_str());
    ASSERT_EQ(list->status, 200);
    EXPECT_NE(list->body.find("<CONTENTLIST"), std::string::npos);

    auto index = client.Get((company + "Mag1/assets/1/mag1.json").c_str());
    ASSERT_EQ(index->status, 200);
    EXPECT_NE(Base64::decode(json::parse(index->body)["data"]).find("<MAGAZINE itemID=\"Mag1\""),
              std::string::npos);

    auto image = client.Get((company + "Mag1/assets/1/image/photo1_lod1.jpg").c_str());
    ASSERT_EQ(image->status, 200);
    EXPECT_EQ(image->get_header_value("Content-Type"), "image/jpeg");
    EXPECT_EQ(image->body.substr(0, 2), "\xFF\xD8");

    for (const std::string& missing :
         {company + "MagBroken/assets/1/magbroken.json", company + "Mag1/assets/1/A3.json", company,
          company + "Mag1", std::string("/Files/accounts.json"), std::string("/Files/../accounts.json"),
          std::string("/Files/%2E%2E/accounts.json"), std::string("/accounts.json"),
          std::string("/nothing")}) {
        auto res = client.Get(missing.c_str());
        ASSERT_TRUE(res) << missing;
        EXPECT_EQ(res->status, 404) << missing;
        EXPECT_EQ(res->body.find("<html"), std::string::npos) << missing;
    }
}

TEST_F(StandInServiceTest, ScriptedOutcomesRunInOrderThenNormalReplies) {
    const std::string path = std::string("/Files/") + ServiceFixture::COMPANY_ID + "/contentlist.xml";
    auto& faults = fixture.service().faults();
    faults.set(path, {"500", "503", "404", "empty", "html", "reset", "delay:30", "ok"});
    std::vector<int> statuses;
    for (int i = 0; i < 5; ++i)
        statuses.push_back(client.Get(path.c_str())->status);
    EXPECT_EQ(statuses, (std::vector<int>{500, 503, 404, 200, 200}));

    auto reset = client.Get(path.c_str());
    EXPECT_TRUE(!reset || reset->body.size() < 1024) << "a dropped connection never delivers the whole reply";

    auto before = std::chrono::steady_clock::now();
    auto delayed = client.Get(path.c_str());
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(30));
    EXPECT_EQ(delayed->status, 200);
    EXPECT_NE(delayed->body.find("<CONTENTLIST"), std::string::npos);

    auto log = fixture.service().requestLog();
    ASSERT_EQ(log.size(), 7u);
    EXPECT_EQ(log[3].outcome, "empty");
    EXPECT_EQ(log[5].status, 0);
    for (size_t i = 1; i < log.size(); ++i)
        EXPECT_GE(log[i].timeMs, log[i - 1].timeMs);
}

TEST_F(StandInServiceTest, ReplyVariantsOfTheApiRoutes) {
    auto& faults = fixture.service().faults();
    faults.set("/appapi/api/login", {"data-empty", "data-empty-object", "non-json"});
    const json creds = {{"email", ServiceFixture::SAMPLE_EMAIL},
                        {"password", ServiceFixture::SAMPLE_PASSWORD}};
    EXPECT_EQ(postWrapped("/appapi/api/login", creds)->body, R"({"data":""})");
    EXPECT_EQ(postWrapped("/appapi/api/login", creds)->body, R"({"data":"{}"})");
    EXPECT_FALSE(RequestWrapper::readShapeA(postWrapped("/appapi/api/login", creds)->body));

    faults.set("/preview/api/process", {"data-empty", "data-bad-base64", "inner-null", "inner-no-items",
                                        "items-empty", "rows-without-pages-completed"});
    const json poll = {{"isActive", false}, {"itemIDs", {"Mag1"}}};
    std::vector<std::optional<std::string>> inner;
    for (int i = 0; i < 6; ++i)
        inner.push_back(RequestWrapper::readShapeB(postWrapped("/preview/api/process", poll)->body));
    EXPECT_EQ(inner[0], std::string());
    EXPECT_FALSE(inner[1]);
    EXPECT_EQ(inner[2], "null");
    EXPECT_EQ(inner[3], "{}");
    EXPECT_EQ(inner[4], R"({"Items":[]})");
    auto row = json::parse(*inner[5])["Items"][0];
    EXPECT_FALSE(row.contains("PagesCompleted"));
    EXPECT_EQ(row["ItemID"], "Mag1");

    const std::string doc = std::string("/Files/") + ServiceFixture::COMPANY_ID + "/Mag1/assets/1/mag1.json";
    faults.set(doc, {"data-empty", "data-empty-object", "bad-xml"});
    EXPECT_EQ(client.Get(doc.c_str())->body, R"({"data":""})");
    EXPECT_EQ(client.Get(doc.c_str())->body, "{}");
    EXPECT_EQ(Base64::decode(json::parse(client.Get(doc.c_str())->body)["data"]), "<ITEMROOT itemID=\"x\"");
}

TEST_F(StandInServiceTest, ControlEndpointsLoadScriptsAndShowTheLog) {
    auto script = client.Post("/__control/script", R"({"path":"/appapi/api/login","outcomes":["500"]})",
                              "application/json");
    EXPECT_EQ(script->status, 200);
    EXPECT_EQ(client.Post("/__control/script", R"({"path":"/x","outcomes":["explode"]})", "application/json")
                  ->status,
              400);
    EXPECT_EQ(postWrapped("/appapi/api/login", {{"email", "e"}, {"password", "secret-word"}})->status, 500);
    auto log = json::parse(client.Get("/__control/log")->body);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0]["status"], 500);
    EXPECT_EQ(log[0]["path"], "/appapi/api/login");

    EXPECT_EQ(client.Post("/__control/processing", R"({"pendingPolls":0})", "application/json")->status, 200);
    EXPECT_EQ(process({"Mag1"})["Items"][0]["PagesCompleted"], true);
    EXPECT_EQ(client.Post("/__control/reset", "", "application/json")->status, 200);
    EXPECT_TRUE(fixture.service().requestLog().empty());
}

TEST_F(StandInServiceTest, VariantsServeASiblingFileAndStarredOutcomesStay) {
    const std::string company = std::string("/Files/") + ServiceFixture::COMPANY_ID + "/";
    auto& faults = fixture.service().faults();
    faults.set(company + "contentlist.xml", {"variant:contentlist-rows.xml*"});
    for (int i = 0; i < 3; ++i) {
        auto res = client.Get((company + "contentlist.xml").c_str());
        ASSERT_EQ(res->status, 200);
        EXPECT_NE(res->body.find("name=\"menutype\" type=\"2\" value=\"1\""), std::string::npos) << i;
    }
    faults.set(company + "contentlist.xml", {"variant:nothing.xml", "variant:..", "404*"});
    EXPECT_EQ(client.Get((company + "contentlist.xml").c_str())->status, 404);
    EXPECT_EQ(client.Get((company + "contentlist.xml").c_str())->status,
              200);  // ".." is no variant: a plain reply
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(client.Get((company + "contentlist.xml").c_str())->status, 404);
}

TEST(FaultScript, ParsesCommandLineScripts) {
    service::FaultScript faults;
    EXPECT_TRUE(faults.setFromText("/appapi/api/login=500,reset,delay:250"));
    EXPECT_EQ(faults.next("/appapi/api/login"), "500");
    EXPECT_EQ(faults.next("/appapi/api/login"), "reset");
    EXPECT_EQ(service::FaultScript::delayOf(faults.next("/appapi/api/login")), 250);
    EXPECT_EQ(faults.next("/appapi/api/login"), "ok");
    EXPECT_TRUE(faults.setFromText("/p=variant:rows.xml,500*"));
    EXPECT_EQ(service::FaultScript::variantOf(faults.next("/p")), "rows.xml");
    EXPECT_EQ(faults.next("/p"), "500");
    EXPECT_EQ(faults.next("/p"), "500");
    for (const char* bad : {"", "=500", "path=500", "/p=", "/p=boom", "/p=delay:", "/p=delay:x1",
                            "/p=variant:a/b", "/p=variant:", "/p=*"}) {
        EXPECT_FALSE(faults.setFromText(bad)) << bad;
    }
}

}  // namespace
}  // namespace tarsel
