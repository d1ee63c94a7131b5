#pragma once

namespace qm::ThrownStacks {

/// Has the log give the stack where an exception was thrown. Each thread notes the stack of its last few throws as
/// they happen, which costs nothing until one does; the frames are named only when one is logged.
void install();

} // namespace qm::ThrownStacks
