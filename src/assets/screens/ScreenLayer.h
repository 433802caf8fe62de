// The base of the four layers of a screen host: a view that builds its content in onSetup on its first
// addition to the stage. `clear` detaches the children without disposing them: they may come back.
#pragma once

#include "base/render/SpriteBase.h"

namespace tarsel {

class ScreenLayer : public SpriteBase {
  public:
    explicit ScreenLayer(bool isEditor = false) : _isEditor(isEditor) {}

    bool isEditor() const { return _isEditor; }
    // Subclasses extend it to rebuild their content.
    virtual void clear() { removeChildren(); }

  protected:
    void onSetup() override {}
    void onSetupPost() override {}

    bool _isEditor;
};

}  // namespace tarsel
