/*
 * Takes a snapshot of what an article still has to place and writes it as the JSON body of a
 * layout request. The constructor reads the guids from the current user and the counts from the
 * page model, then traces the main ones. to_json() later works from the copied members alone, so
 * changes in the model after construction don't reach the request.
 */
#include "layout/service/PageFacts.h"

#include "base/userrights/UserRightsManager.h"
#include "layout/page/IPageModel.h"
#include "layout/service/ServiceJson.h"
#include "platform/core/Trace.h"

namespace tarsel {

PageFacts::PageFacts(IPageModel* model) {
    // Returning before the user is read means that the guids stay unset too and go out as null.
    if (!model) return;
    const auto& user = UserRightsManager::getInstance().userProperties();
    CompanyGuid = user.companyGuid;
    ContentGuid = user.contentGuid;
    PageType = model->pageType();
    ProcessingPageIdx = model->processingPageIdx();

    // The image and character counts are read before hasMoreWords() is asked, since that call may
    // move the article on to its next region's words; asking earlier could change what they
    // report.
    NumImagesLandscape = model->numImagesLandscapeLeft();
    NumImagesPortrait = model->numImagesPortraitLeft();
    NumImagesSquare = model->numImagesSquareLeft();
    NumCharacters = model->numCharactersLeft();
    // Characters may still be counted once the words are used up; none are left to place then.
    if (!model->hasMoreWords()) NumCharacters = 0;
    NumTitles = model->numTitlesLeft();
    // The service knows no other video shape.
    NumVideosLandscape = model->numVideosLeft();
    NumImageTitles = model->numImageTitles();
    NumImageCaptions = model->numImageCaptions();
    NumImageCredits = model->numImageCredits();

    trace("PageFacts - landscape: " + std::to_string(NumImagesLandscape) +
          ", portrait: " + std::to_string(NumImagesPortrait) +
          ", square: " + std::to_string(NumImagesSquare) + ", characters: " + std::to_string(NumCharacters) +
          ", titles: " + std::to_string(NumTitles) + ", videos: " + std::to_string(NumVideosLandscape));
}

void to_json(Json::Value& json, const PageFacts& facts) {
    // Each inner pair is a key and its value, so the list becomes one object that replaces
    // whatever json held. The keys are written out by hand: a new member is sent only once it is
    // added here.
    json = Json::Value{
        {"NumImagesLandscape", facts.NumImagesLandscape},
        {"NumImagesPortrait", facts.NumImagesPortrait},
        {"NumImagesSquare", facts.NumImagesSquare},
        {"NumCharacters", facts.NumCharacters},
        {"NumVideos", facts.NumVideos},
        {"NumTitles", facts.NumTitles},
        {"NumSubTitles", facts.NumSubTitles},
        {"NumCredits", facts.NumCredits},
        {"NumPullQuotes", facts.NumPullQuotes},
        {"NumVideosLandscape", facts.NumVideosLandscape},
        {"NumVideosSquare", facts.NumVideosSquare},
        {"NumImageTitles", facts.NumImageTitles},
        {"NumImageCaptions", facts.NumImageCaptions},
        {"NumImageCredits", facts.NumImageCredits},
        {"BaselineGridType", facts.BaselineGridType},
        {"DesignerID", facts.DesignerID},
        {"StyleID", facts.StyleID},
        {"GenreID", facts.GenreID},
        {"PageType", facts.PageType},
        {"ProcessingPageIdx", facts.ProcessingPageIdx},
        {"CompanyGuid", textOrNull(facts.CompanyGuid)},
        {"ContentGuid", textOrNull(facts.ContentGuid)},
        {"Images", facts.Images},
    };
}

}  // namespace tarsel
