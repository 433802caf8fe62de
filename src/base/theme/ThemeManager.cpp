#include "base/theme/ThemeManager.h"
#include "platform/core/ProcessState.h"

namespace tarsel {

namespace {

// Back to the state of a new run.
const bool RESET_REGISTERED = ProcessState::registerReset([] { ThemeManager::getInstance().reset(); });

}  // namespace

struct ThemeManager::Token {};

ThemeManager& ThemeManager::getInstance() {
    static ThemeManager instance{Token{}};
    return instance;
}

ThemeManager::ThemeManager(Token) {}

ThemeManager::Tint ThemeManager::headerBarTint() const {
    if (_currentTheme) {
        if (const auto& bar = _currentTheme->headerBar()) return {bar->backgroundColor(), bar->alpha};
    }
    return {0x000000, 1};
}

void ThemeManager::setCurrentThemeData(const pugi::xml_node& data) {
    auto theme = std::make_shared<ThemeBase>();
    theme->setDataXML(data);
    if (theme->templateFolderName.empty()) {
        if (auto registered = getTheme(theme->name))
            theme->templateFolderName = registered->templateFolderName;
    }
    _currentTheme = std::move(theme);
}

std::shared_ptr<ThemeBase> ThemeManager::changeThemeByIndex(int32_t idx) {
    if (idx < 0 || idx >= static_cast<int32_t>(_themeNames.size())) return nullptr;
    return changeTheme(_themeNames[static_cast<size_t>(idx)]);
}

std::shared_ptr<ThemeBase> ThemeManager::changeTheme(const std::string& name) {
    // After cleanUp a listed name may have no theme any more: it changes nothing.
    if (auto theme = getTheme(name)) _currentTheme = std::move(theme);
    return _currentTheme;
}

void ThemeManager::addTheme(std::shared_ptr<ThemeBase> t) {
    if (!t) return;
    _themes[t->name] = t;
    if (_themeNames.empty()) _currentTheme = t;
    _themeNames.push_back(t->name);
}

std::shared_ptr<ThemeBase> ThemeManager::getTheme(const std::string& name) const {
    const auto it = _themes.find(name);
    return it == _themes.end() ? nullptr : it->second;
}

void ThemeManager::cleanUp() {
    for (auto& [name, theme] : _themes)
        theme->cleanUp();
    _themes.clear();
}

void ThemeManager::reset() {
    _currentTheme.reset();
    _themes.clear();
    _themeNames.clear();
    _thumCollection.clear();
}

}  // namespace tarsel
