#include "apptheme/AppTheme.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "apptheme/SkinAtlasData.h"
#include "base/skin/UISkinConstants.h"
#include "base/theme/ThemeManager.h"
#include "base/utils/TextureUtil.h"
#include "base/utils/platform/StageReference.h"
#include "platform/core/Trace.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/TextureAtlas.h"
#include "platform/io/ImageCodec.h"
#include "platform/io/ImageDecodePool.h"
#include "platform/native/TextEditor.h"
#include "platform/ui/Button.h"
#include "platform/ui/FontRegistry.h"
#include "platform/ui/Header.h"
#include "platform/ui/Label.h"
#include "platform/ui/List.h"
#include "platform/ui/TextRenderer.h"

namespace tarsel {

namespace {

// Free faces from Debian's font packages stand in for the theme's families: Open Sans (its semibold cut
// as the bold weight, as the theme's family does) for "SourceSansPro", Nimbus Sans (a CFF face of the
// Helvetica design) for "Helvetica" and the device sans.
struct FaceChoice {
    const char* family;
    FontStyle style;
    std::vector<const char*> paths;
};

const std::vector<FaceChoice>& faceChoices() {
    static const std::vector<FaceChoice> choices = {
        {AppThemeBase::FONT_NAME,
         FontStyle::REGULAR,
         {"/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf"}},
        {AppThemeBase::FONT_NAME,
         FontStyle::BOLD,
         {"/usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf",
          "/usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf"}},
        {"Helvetica",
         FontStyle::REGULAR,
         {"/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf",
          "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"}},
        {"Helvetica",
         FontStyle::BOLD,
         {"/usr/share/fonts/opentype/urw-base35/NimbusSans-Bold.otf",
          "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"}},
        {"_sans",
         FontStyle::REGULAR,
         {"/usr/share/fonts/opentype/urw-base35/NimbusSans-Regular.otf",
          "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf"}},
        {"_sans",
         FontStyle::BOLD,
         {"/usr/share/fonts/opentype/urw-base35/NimbusSans-Bold.otf",
          "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"}},
    };
    return choices;
}

void registerFaces() {
    auto& fonts = FontRegistry::getInstance();
    for (const auto& choice : faceChoices()) {
        bool found = false;
        for (const char* path : choice.paths) {
            std::error_code ec;
            if (std::filesystem::exists(path, ec)) {
                fonts.registerFont(choice.family, choice.style, path);
                found = true;
                break;
            }
        }
        // Without the package the registry's own fallback (the device sans) draws the family.
        if (!found) trace(std::string("AppTheme - no font file for ") + choice.family);
    }
}

std::optional<RgbaImage> decodeAtlas() {
    return ImageCodec::decode(
        std::string(reinterpret_cast<const char*>(skinatlas::PNG_BYTES), skinatlas::PNG_SIZE));
}

}  // namespace

AppTheme::AppTheme(std::shared_ptr<IThemeTextureSource> assetsManager, double scale)
    : _contentAssetsManager(std::move(assetsManager)), _appScale(scale) {
    initialize();
}

AppTheme::~AppTheme() {
    // The atlas texture may outlive the theme in controls that still show it; its handler must not.
    if (_atlas && _atlas->texture()) _atlas->texture()->setRestoreHandler(nullptr);
}

void AppTheme::initAppTextures(std::shared_ptr<IThemeTextureSource> contentAssetsManager) {
    _contentAssetsManager = std::move(contentAssetsManager);
}

// ---- Construction

void AppTheme::initialize() {
    initializeTextureAtlas();
    AppThemeBase::initialize();
}

void AppTheme::initializeTextureAtlas() {
    const std::string png(reinterpret_cast<const char*>(skinatlas::PNG_BYTES), skinatlas::PNG_SIZE);
    auto size = ImageCodec::headerSize(png);
    if (!size || size->first <= 0 || size->second <= 0) {
        // The atlas is made by the build; a broken one leaves the controls without skins, not the app down.
        trace("AppTheme - the compiled-in skin atlas does not decode");
        return;
    }
    // The pixels are decoded once, by the restore handler at the first upload (and again only after a
    // device reset), rather than at construction and then a second time for the GPU.
    auto root = std::make_shared<TextureRoot>(size->first, size->second, ATLAS_SCALE_FACTOR);
    auto texture = std::make_shared<Texture>(root);
    // With decode workers the pixels are ready long before the first frame asks for them.
    if (ImageDecodePool::usesWorkers()) _predecoded = ImageDecodePool::decodeAhead(png);
    texture->setRestoreHandler([this] { atlasTexture_onRestore(); });
    _atlas = std::make_shared<TextureAtlas>(texture, skinatlas::XML);
}

void AppTheme::atlasTexture_onRestore() {
    if (!_atlas || !_atlas->texture()) return;
    std::optional<RgbaImage> image;
    if (auto ahead = std::move(_predecoded)) image = ahead->take();
    if (!image) image = decodeAtlas();
    if (!image) {
        trace("AppTheme - the compiled-in skin atlas does not decode");
        return;
    }
    ++_restoreCount;
    _atlas->texture()->root()->uploadPixels(image->width, image->height, std::move(image->pixels));
}

void AppTheme::initializeFonts() {
    registerFaces();
    AppThemeBase::initializeFonts();
    // Button labels and typed text grow once more by s; not cut to whole pixels.
    darkUIElementFormat = elementFormat(boldFontDescription, regularFontSize * _appScale, DARK_TEXT_COLOR);
    darkUIDisabledElementFormat =
        elementFormat(boldFontDescription, regularFontSize * _appScale, DARK_DISABLED_TEXT_COLOR);
}

void AppTheme::initializeStyleProviders() {
    setNamedStyle<Header>(UISkinConstants::CUSTOM_HEADER_MAINMENU,
                          [this](Header& h) { setCustomMainMenuHeaderStyles(h); });
    setNamedStyle<Button>(UISkinConstants::CUSTOM_BUTTON_MAINMENU_BACK,
                          [this](Button& b) { setCustomButtonMainMenuBackStyles(b); });
    setNamedStyle<Button>(UISkinConstants::CUSTOM_BUTTON_MAINMENU_LOGOFF,
                          [this](Button& b) { setCustomButtonMainMenuLogOffStyles(b); });
    setNamedStyle<List>(UISkinConstants::CUSTOM_LIST_NO_SKIN,
                        [this](List& l) { setCustomListNoSkinStyles(l); });
    setNamedStyle<Label>(UISkinConstants::CUSTOM_LABEL_MEDIUMLARGEDARK,
                         [this](Label& l) { labelInitializerMediumLargeDark(l); });
    AppThemeBase::initializeStyleProviders();
}

// ---- Styles

std::shared_ptr<Texture> AppTheme::contentTexture(const std::string& name) {
    if (_contentAssetsManager) {
        if (auto t = _contentAssetsManager->getTexture(name)) return t;
    }
    trace("AppTheme - texture " + name + " is not available");
    return TextureUtil::transparentTexture();
}

void AppTheme::setButtonLabelStyles(TextRenderer& label) {
    label.setTextFormat(darkUIElementFormat);
    label.setDisabledTextFormat(darkUIDisabledElementFormat);
}

void AppTheme::setTextInputTextEditorStyles(TextEditor& editor) {
    editor.setFontFamily("Helvetica");
    editor.setFontSize(regularFontSize * _appScale);
    editor.setColor(0x000000);
    editor.setDisabledColor(DISABLED_TEXT_COLOR);
}

void AppTheme::setTextInputPromptStyles(TextRenderer& prompt) {
    prompt.setTextFormat(darkElementFormat);
    prompt.setDisabledTextFormat(disabledElementFormat);
}

void AppTheme::setHeaderStyles(Header&) {
    trace("setHeaderStyles!");
}

void AppTheme::setCustomMainMenuHeaderStyles(Header& header) {
    header.setMinWidth(gridSize);
    header.setPadding(smallGutterSize);
    header.setGap(smallGutterSize);
    header.setTitleGap(smallGutterSize);
    int height = static_cast<int>(100 * StageReference::appScaleMobile());

    const ThemeManager::Tint tint = ThemeManager::getInstance().headerBarTint();
    auto background = std::make_shared<Image>(TextureUtil::colorableTexture());
    background->setColor(tint.color);
    background->setAlpha(tint.alpha);
    header.setBackgroundSkin(background);
    header.setWidth(StageReference::containerWidth());
    header.setHeight(height);
}

void AppTheme::setCustomButtonMainMenuBackStyles(Button& button) {
    double side = 64 * StageReference::appScaleMobile();
    auto skin = std::make_shared<Image>(contentTexture("backbutton_8"));
    skin->setWidth(side);
    skin->setHeight(side);
    button.setDefaultSkin(skin);
}

void AppTheme::setCustomButtonMainMenuLogOffStyles(Button& button) {
    double side = 56 * StageReference::appScaleMobile();
    auto skin = std::make_shared<Image>(contentTexture("SignOutWhite_96x96"));
    skin->setWidth(side);
    skin->setHeight(side);
    button.setDefaultSkin(skin);
}

void AppTheme::setListStyles(List& list) {
    setScrollerStyles(list);
    list.setBackgroundSkin(std::make_shared<Quad>(gridSize, gridSize, 0xFFFFFF));
}

// The article selector draws its own background.
void AppTheme::setCustomListNoSkinStyles(List& list) {
    setScrollerStyles(list);
}

void AppTheme::labelInitializerMediumLargeDark(Label& label) {
    label.setTextFormat(darkElementFormat);
    label.setWordWrap(true);
}

}  // namespace tarsel
