// The layout request: the counts of an article's content still to be placed, from which the layout
// service picks a page template. The members go out under their own names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "layout/model/LayoutConstants.h"
#include "platform/io/Json.h"

namespace tarsel {

class IPageModel;

struct PageFacts {
    // Every default.
    PageFacts() = default;
    // Filled from the article's current region and the current user; none keeps every default.
    // Not const: asking whether words remain may move the article on to its next region's words.
    explicit PageFacts(IPageModel* model);

    int32_t NumImagesLandscape = 0;
    int32_t NumImagesPortrait = 0;
    int32_t NumImagesSquare = 0;
    int32_t NumCharacters = 0;
    int32_t NumVideos = 0;
    int32_t NumTitles = 0;
    int32_t NumSubTitles = 0;
    int32_t NumCredits = 0;
    int32_t NumPullQuotes = 0;
    int32_t NumVideosLandscape = 0;
    int32_t NumVideosSquare = 0;
    int32_t NumImageTitles = 0;
    int32_t NumImageCaptions = 0;
    int32_t NumImageCredits = 0;
    int32_t BaselineGridType = LayoutConstants::GRID_TYPE_3X2;
    int32_t DesignerID = 1;
    int32_t StyleID = 0;
    int32_t GenreID = 0;
    int32_t PageType = 0;
    int32_t ProcessingPageIdx = 0;
    // Unset goes out as null.
    std::optional<std::string> CompanyGuid;
    std::optional<std::string> ContentGuid;
    // Never filled; an empty list.
    Json::Value Images = Json::Value::array();
};

void to_json(Json::Value& json, const PageFacts& facts);

}  // namespace tarsel
