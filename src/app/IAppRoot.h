// What the native shell asks of the root object of the GPU display list.
#pragma once

namespace tarsel {

class IApplicationNative;

class IAppRoot {
  public:
    virtual ~IAppRoot() = default;
    virtual void setNativeAppInterface(IApplicationNative* na) = 0;
    virtual void start() = 0;
    virtual void onDeactivate() = 0;
    virtual void onActivate() = 0;
};

}  // namespace tarsel
