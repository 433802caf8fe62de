// The common base of storage back ends; it adds nothing.
#pragma once

namespace tarsel {

class StorageManagerBase {
  public:
    virtual ~StorageManagerBase() = default;
};

}  // namespace tarsel
