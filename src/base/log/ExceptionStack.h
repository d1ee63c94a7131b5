#pragma once

#include <string>

/// Where an exception came from, for the log. Only a host can find that out, and not every host can: one that can
/// installs its reader as it starts. Without one, every stack is empty.
namespace qm::ExceptionStack {

/// Gives the frames, one to a line and innermost first, or nothing. `thrown` is the exception object being handled,
/// as `dynamic_cast<const void*>` finds it, or null for one of unknown type.
using Reader = std::string (*)(const void* thrown);

void install(Reader reader);

/// For a handler, while it handles the exception.
std::string of(const void* thrown);

} // namespace qm::ExceptionStack
