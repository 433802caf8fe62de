// The app's tests drive the whole app through the test kit's TestApp; this brings it with the managers
// they look into.
#pragma once

#include "assets/contentassets/ContentAssetsManager.h"
#include "assets/contentassets/TextureManager.h"
#include "assets/contentassets/utils/ContentUrlManager.h"
#include "assets/screens/LoadingSpinner.h"
#include "base/command/CommandManager.h"
#include "base/ui/DialogManager.h"
#include "base/userrights/UserRightsManager.h"
#include "base/utils/platform/Platform.h"
#include "base/utils/platform/StageReference.h"
#include "platform/io/LocalStore.h"
#include "platform/ui/Theme.h"
#include "support/TestApp.h"
