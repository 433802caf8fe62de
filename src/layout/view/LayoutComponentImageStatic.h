// The image view of the stored page sections: a light grey box of the placeholder's size until the file
// of the placeholder's own "IMAGE" record arrives, then the picture with, as the placeholder and record
// say, a zoom button (the enlarged picture slides up in the article pop-up) and a web button (the record's
// link opens in the external browser, as does a tap on the picture).
#pragma once

#include <memory>

#include "layout/model/PHDataImage.h"
#include "layout/view/LayoutComponentImageBase.h"

namespace tarsel {

class LayoutComponentImageStatic : public LayoutComponentImageBase {
  public:
    static constexpr uint32_t BOX_TINT = 0xDDDDDD;

    using LayoutComponentImageBase::LayoutComponentImageBase;

    void init() override;

    const std::shared_ptr<ClickImage>& imgWeb() const { return _imgWeb; }
    const std::shared_ptr<PHDataImage>& imgData() const { return _imgData; }

    void cleanUp() override;

  protected:
    void onPictureShown() override;

  private:
    std::shared_ptr<PHDataImage> _imgData;
    std::shared_ptr<ClickImage> _imgWeb;
    Subscription _imgWebSub;
};

}  // namespace tarsel
