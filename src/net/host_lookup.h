#pragma once

#include <future>
#include <optional>
#include <string>

// Finds the IP address, in text form, of a host name or of an address; none when there is none. A name is looked up on
// a thread that nobody waits for, since the system's resolver can take long and cannot be interrupted.
std::future<std::optional<std::string>> LookUpHost(const std::string& host);
