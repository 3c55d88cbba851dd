#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "support/driver/driver.h"

// The driver's steps as lines of text, for quellstar-drive.
namespace Testing {

// Carries out one line. Empty lines and those that start with "#" do nothing. Throws when it fails.
void RunCommand(Driver& driver, std::string_view line, std::ostream& out);

std::string CommandHelp();

}  // namespace Testing
