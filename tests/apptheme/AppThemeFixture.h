// A headless stage recorded in StageReference, the magazine theme cleared, and the kit's globals put
// back after each test: what the start-up sequence has in place when it builds the control theme.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "apptheme/AppTheme.h"
#include "base/theme/MasterPageDataManager.h"
#include "base/theme/ThemeManager.h"
#include "base/utils/platform/StageReference.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/display/Texture.h"
#include "support/ProcessStateGuard.h"
#include "support/VirtualLoop.h"

namespace tarsel::test {

// Icon-atlas textures by name; a missing name answers the 1 x 1 placeholder, as the assets manager does.
class FakeTextureSource : public IThemeTextureSource {
  public:
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::shared_ptr<Texture> placeholder = Texture::fromColor(1, 1, 0xFF00FF);
    std::shared_ptr<Texture> getTexture(const std::string& name) override {
        auto it = textures.find(name);
        return it == textures.end() ? placeholder : it->second;
    }
};

class AppThemeFixture : public ::testing::Test {
  protected:
    explicit AppThemeFixture(int width = 768, int height = 1024,
                             HeadlessDrawing drawing = HeadlessDrawing::NONE)
        : backend(width, height, drawing, 0x000000) {
        StageReference::setGpuStage(backend.stage());
        StageReference::setStage(backend.nativeStage());
        StageReference::setContainerWidth(width);
        StageReference::setContainerHeight(height);
    }
    ~AppThemeFixture() override {
        theme.reset();
        ProcessState::resetAll();
    }

    AppTheme& makeTheme(double scale = 1, std::shared_ptr<IThemeTextureSource> source = nullptr) {
        theme.reset();
        theme = std::make_unique<AppTheme>(std::move(source), scale);
        return *theme;
    }

    // Applies a master page as the list controller does when a magazine opens.
    static void applyMasterPage(const std::string& xml) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(xml.c_str()));
        auto& mp = MasterPageDataManager::getInstance();
        mp.setDataXML(MasterPageDataManager::masterPageOf(doc.document_element()));
        mp.initTheme();
    }

    ProcessStateGuard processState;
    VirtualLoop vl;
    HeadlessBackend backend;
    std::unique_ptr<AppTheme> theme;
};

}  // namespace tarsel::test
