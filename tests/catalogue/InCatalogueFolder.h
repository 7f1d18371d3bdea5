#pragma once
#include <string>

#include "tests/support/InTempFolder.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ShownMessages.h"
#include "tests/support/TempFolder.h"

// A fresh picture folder that is the current folder, as the program's folder is, with a thumbnail cache of
// the test's own, so that no test reads or writes the user's cache; no error shown yet.
class InCatalogueFolder : public InTempFolder {
protected:
    InCatalogueFolder() { environment_.Set("XDG_CACHE_HOME", cacheHome_.Path()); }

    std::string CacheFolder() const { return cacheHome_.PathOf("pulvane"); }

    const TempFolder cacheHome_;
    ScopedEnvironment environment_;
    const ShownMessages shown_;
};
