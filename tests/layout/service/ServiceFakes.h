// For the service tests: an article whose counts of content left are set by the test, the layout reply
// a service would send, and the object a request carried in its wrapper.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "base/utils/crypto/Base64.h"
#include "layout/page/PageFakes.h"
#include "platform/io/Json.h"
#include "shell/api/RequestWrapper.h"
#include "support/TestHttpServer.h"

namespace tarsel::test {

class CountingArticle : public FakePageModel {
  public:
    int32_t landscapeLeft = 0, portraitLeft = 0, squareLeft = 0, charactersLeft = 0, titlesLeft = 0,
            videosLeft = 0, captions = 0, credits = 0, type = 0, pageIdx = 0;
    bool moreWords = true;
    // Times hasMoreWords was asked: the request reads it once.
    int32_t wordChecks = 0;

    int32_t numImagesLandscapeLeft() const override { return landscapeLeft; }
    int32_t numImagesPortraitLeft() const override { return portraitLeft; }
    int32_t numImagesSquareLeft() const override { return squareLeft; }
    int32_t numCharactersLeft() const override { return charactersLeft; }
    int32_t numCharacters() const override { return charactersLeft + 100; }
    int32_t numTitlesLeft() const override { return titlesLeft; }
    int32_t numVideosLeft() const override { return videosLeft; }
    int32_t numImageCaptions() const override { return captions; }
    int32_t numImageCredits() const override { return credits; }
    int32_t pageType() const override { return type; }
    int32_t processingPageIdx() const override { return pageIdx; }
    void setProcessingPageIdx(int32_t value) override { pageIdx = value; }
    bool hasMoreWords() override {
        ++wordChecks;
        return moreWords;
    }
};

// {"data": Base64 of the inner JSON text}.
inline std::string layoutReplyOf(const std::string& innerJson) {
    return Json::stringify(Json::Value{{"data", Base64::encode(innerJson)}});
}

// The inner JSON of a layout reply; no "StyleID" member when `styleId` is none.
inline std::string pageJson(const std::string& xml, std::optional<Json::Value> styleId) {
    Json::Value inner{{"DataXML", xml}};
    if (styleId) inner["StyleID"] = *styleId;
    return Json::stringify(inner);
}

inline Json::Value sentObject(const RecordedRequest& request) {
    auto text = RequestWrapper::unwrap(request.body);
    auto value = text ? Json::parse(*text) : std::nullopt;
    EXPECT_TRUE(value) << request.body;
    return value ? *value : Json::Value();
}

}  // namespace tarsel::test
