// The control theme the application builds, once, at start-up: the skin atlas compiled into the program
// (restored after a loss of the GPU context), the scale s that enlarges button labels and text-input
// text, its own header, text-input and button-label styles and the custom style names of the screens.
//
//   auto theme = std::make_unique<AppTheme>(nullptr, scale);   // styles every control from now on
//   theme->initAppTextures(textureSource);                      // once the icon atlas has loaded
#pragma once

#include <memory>
#include <string>

#include "apptheme/AppThemeBase.h"
#include "apptheme/IThemeTextureSource.h"
#include "platform/io/ImageDecodePool.h"

namespace tarsel {

class AppTheme final : public AppThemeBase {
  public:
    static constexpr double ATLAS_SCALE_FACTOR = 2;

    // Takes the GPU and native stages from StageReference; `assetsManager` may be null until
    // initAppTextures.
    explicit AppTheme(std::shared_ptr<IThemeTextureSource> assetsManager = nullptr, double scale = 1);
    ~AppTheme() override;

    // s, the scale argument.
    double appScale() const { return _appScale; }
    const std::shared_ptr<IThemeTextureSource>& contentAssetsManager() const { return _contentAssetsManager; }
    // Records where the custom buttons find their icon-atlas textures; styles nothing.
    void initAppTextures(std::shared_ptr<IThemeTextureSource> contentAssetsManager);

    // Times the atlas was decoded again for a lost texture (diagnostics, tests).
    int atlasRestoreCount() const { return _restoreCount; }

  protected:
    void initialize() override;
    void initializeFonts() override;
    void initializeStyleProviders() override;
    void initializeTextureAtlas();
    void atlasTexture_onRestore();

    void setButtonLabelStyles(TextRenderer& label) override;
    void setTextInputTextEditorStyles(TextEditor& editor) override;
    void setTextInputPromptStyles(TextRenderer& prompt) override;
    void setHeaderStyles(Header& header) override;
    void setListStyles(List& list) override;

    void setCustomMainMenuHeaderStyles(Header& header);
    void setCustomButtonMainMenuBackStyles(Button& button);
    void setCustomButtonMainMenuLogOffStyles(Button& button);
    void labelInitializerMediumLargeDark(Label& label);
    void setCustomListNoSkinStyles(List& list);

  private:
    std::shared_ptr<Texture> contentTexture(const std::string& name);

    std::shared_ptr<IThemeTextureSource> _contentAssetsManager;
    double _appScale;
    int _restoreCount = 0;
    // The atlas pixels decoded off the loop ahead of the first upload, taken by it.
    std::shared_ptr<DecodeTicket> _predecoded;
};

}  // namespace tarsel
