// A company of many magazines, made on demand as a stand-in service root: the content list (tiles, menu
// type 12) with one entry per magazine, each with its own 384 x 512 JPEG cover in its magazine folder,
// and the sample's accounts, so the sample account signs in and sees it. For runs at list lengths the
// shipped sample does not have; the sample itself stays as it is.
#pragma once

#include <filesystem>

#include "server/StandInService.h"
#include "support/TempDir.h"

namespace tarsel::test {

class GeneratedCompany {
  public:
    // Written into a temporary folder, removed with the object.
    explicit GeneratedCompany(int magazines);

    const std::filesystem::path& root() const { return _dir.path(); }
    int magazines() const { return _magazines; }
    // The fixture's options with this root.
    service::ServiceOptions serviceOptions() const;

    // Writes such a root at `root` (for a run by hand: tarsel-service --root <root>); false on failure.
    static bool write(const std::filesystem::path& root, int magazines);

  private:
    TempDir _dir;
    int _magazines;
};

}  // namespace tarsel::test
