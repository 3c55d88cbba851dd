/*
 * Makes a uniquely named folder under the system's temporary directory and removes it again,
 * ignoring errors since a destructor must not throw.
 */
#include "support/scratch_folder.h"

#include <cerrno>
#include <cstdlib>

namespace Testing {

ScratchFolder::ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "quellstar-XXXXXX";
    // Writes the chosen name over the X's in place.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
    mPath = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace Testing
