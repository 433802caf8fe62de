// The process-wide registry of magazine themes and the theme in force. The current theme may be one
// that was never registered (the master page builds such a one).
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/theme/ThemeBase.h"

namespace tarsel {

class ThemeManager {
    struct Token;

  public:
    // One thumbnail entry: named values, as a UI list takes its items.
    using Thumbnail = std::map<std::string, std::any>;
    using Thumbnails = std::vector<Thumbnail>;

    static ThemeManager& getInstance();
    explicit ThemeManager(Token);
    ThemeManager(const ThemeManager&) = delete;
    ThemeManager& operator=(const ThemeManager&) = delete;

    Thumbnails& thumbnailList() { return _thumCollection; }
    void addThumbnail(Thumbnail obj) { _thumCollection.push_back(std::move(obj)); }
    int32_t getNumThumbnails() const { return static_cast<int32_t>(_thumCollection.size()); }

    const std::shared_ptr<ThemeBase>& getCurrentTheme() const { return _currentTheme; }
    struct Tint {
        uint32_t color;
        double alpha;
    };
    // The current theme's header-bar colour at its alpha; black at alpha 1 without either.
    Tint headerBarTint() const;
    // A new theme, read from `data` when it is a "THEMEROOT", becomes current without being registered.
    // Without a template folder of its own it takes that of the registered theme of its name.
    void setCurrentThemeData(const pugi::xml_node& data);
    // Absent, and nothing changes, outside 0 .. number of names - 1.
    std::shared_ptr<ThemeBase> changeThemeByIndex(int32_t idx);
    // The current theme after the call: unchanged for a name that is not registered.
    std::shared_ptr<ThemeBase> changeTheme(const std::string& name);
    // Registration order, duplicates included.
    const std::vector<std::string>& getThemeNames() const { return _themeNames; }
    // Replaces a theme of the same name; the first name registered makes its theme current. The name
    // is listed again even when it is there already.
    void addTheme(std::shared_ptr<ThemeBase> t);
    std::shared_ptr<ThemeBase> getTheme(const std::string& name) const;
    // Cleans and forgets the registered themes; the names, thumbnails and the current theme stay.
    void cleanUp();

    // Back to the start state (a new run, or a test).
    void reset();

  private:
    std::shared_ptr<ThemeBase> _currentTheme;
    std::unordered_map<std::string, std::shared_ptr<ThemeBase>> _themes;
    std::vector<std::string> _themeNames;
    Thumbnails _thumCollection;
};

}  // namespace tarsel
