// Holder of the current user's properties and of the save operation, whose work is a callback that
// start-up hands over (it writes the persisted user record). A save before that does nothing.
#pragma once

#include <functional>

#include "base/userrights/UserProperties.h"

namespace tarsel {

class UserRightsManager {
    struct Token;

  public:
    using SaveCallback = std::function<void()>;

    static UserRightsManager& getInstance();
    explicit UserRightsManager(Token);
    UserRightsManager(const UserRightsManager&) = delete;
    UserRightsManager& operator=(const UserRightsManager&) = delete;

    // Replaces the work of save; an empty callback makes save do nothing again.
    void setSaveCallback(SaveCallback callback);
    // Always the same record for the run; callers change its fields in place.
    UserProperties& userProperties() { return _userProperties; }
    const UserProperties& userProperties() const { return _userProperties; }
    // Runs the save callback when one is set.
    void save();

    // Rights flags; nothing in the previewer sets or reads them.
    bool isEditorPageTemplate() const { return _isEditorPageTemplate; }
    void setIsEditorPageTemplate(bool value) { _isEditorPageTemplate = value; }
    bool isEditorStarterApp() const { return _isEditorStarterApp; }
    void setIsEditorStarterApp(bool value) { _isEditorStarterApp = value; }
    bool isAdminPageTemplate() const { return _isAdminPageTemplate; }
    void setIsAdminPageTemplate(bool value) { _isAdminPageTemplate = value; }
    bool isAdminStarterApp() const { return _isAdminStarterApp; }
    void setIsAdminStarterApp(bool value) { _isAdminStarterApp = value; }

  private:
    SaveCallback _onSaveCallback;
    bool _isEditorPageTemplate = false;
    bool _isEditorStarterApp = false;
    bool _isAdminPageTemplate = false;
    bool _isAdminStarterApp = false;
    UserProperties _userProperties;
};

}  // namespace tarsel
