// The tablet scene in the simulator's tablet preview and with no magazine theme; everything it sets is put
// back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/TextureManager.h"
#include "base/render/Bitmap.h"
#include "base/render/BitmapData.h"
#include "base/theme/MasterPageDataManager.h"
#include "base/theme/ThemeManager.h"
#include "base/utils/platform/StageReference.h"
#include "support/TabletScene.h"
#include "support/TraceCapture.h"

namespace tarsel::test {

class FrontScene : public TabletScene {
  protected:
    FrontScene() { StageReference::previewMode = StageReference::PREVIEW_MODE_TABLET; }

    // A picture registered under `name`, as the icon atlas or a start-up image would give it.
    static std::shared_ptr<Texture> registerTexture(const std::string& name, int w = 8, int h = 8) {
        ContentAssetsManager::getInstance().addBitmapFromName(
            name, std::make_shared<Bitmap>(BitmapData::create(w, h)));
        return TextureManager::getTexture(name);
    }

    // Applies a master page as opening a magazine does.
    static void applyMasterPage(const char* xml) {
        pugi::xml_document doc;
        doc.load_string(xml);
        MasterPageDataManager::getInstance().setDataXML(doc.document_element());
        MasterPageDataManager::getInstance().initTheme();
    }
};

}  // namespace tarsel::test
