// Makes a content root the current magazine: its id becomes the user's content id, its folder (content
// root + company + "/" + id + "/" + device sub-path) the user-files folder, and its "masterpage.xml" is
// applied to the magazine theme. Every opening sets them again, so they are always the last root's.
#pragma once

#include <optional>
#include <string>

#include "front/pagelist/IContentService.h"

namespace tarsel {

class ContentService : public IContentService, public std::enable_shared_from_this<ContentService> {
  public:
    void load(const std::shared_ptr<PageThumbnailModel>& item, Callback onCompleted,
              Callback onFailed) override;

    // The magazine folder root of a content root of the signed-in company ("" parts refused: none).
    static std::optional<std::string> folderRootOf(const std::string& contentId);
    // True from a load until its callback ran, in any content service: one magazine is prepared at a time.
    static bool isPreparing() { return _preparing > 0; }

  private:
    static void applyMasterPage();
    static int _preparing;
};

}  // namespace tarsel
