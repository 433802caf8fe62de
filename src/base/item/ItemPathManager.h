// The process-wide table from file path type to server path, asked for path types without a fixed folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace tarsel {

class ItemPathManager {
  public:
    static ItemPathManager& getInstance();
    ItemPathManager(const ItemPathManager&) = delete;
    ItemPathManager& operator=(const ItemPathManager&) = delete;

    void dispose() { _paths.clear(); }
    // One path per code: a second registration replaces the first.
    void registerPathUseType(int32_t useType, const std::string& path) { _paths[useType] = path; }
    // None when the code has no path; callers must not build an address without one.
    std::optional<std::string> getPath(int32_t useType) const;

  private:
    ItemPathManager() = default;
    std::unordered_map<int32_t, std::string> _paths;
};

}  // namespace tarsel
