// The log-in feature's model, shared by its two screens; it holds nothing.
#pragma once

namespace tarsel {

class LoginModel {};

}  // namespace tarsel
