#include "hosts/desktop/phone/ThrownStacks.h"

#include "base/log/ExceptionStack.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define QUILLMONT_SANITIZER_SYMBOLS 1
#endif
#endif

namespace qm {

namespace {

/// Enough to reach the handler that runs the code, in most cases, without burying the log.
constexpr int MOST_FRAMES = 24;
/// The frames above the one that throws: the allocation's, and a sanitizer's around `backtrace()`.
constexpr int OWN_FRAMES = 2;
/// A handler may throw and catch others before it logs the exception that it handles.
constexpr unsigned KEPT_THROWS = 8;

struct Throw {
    const void* object;
    /// Where the code that throws called the allocation.
    const void* thrower;
    int frameCount;
    void* frames[OWN_FRAMES + MOST_FRAMES];
};

// Plain data, so that a thread pays nothing for it before it throws.
thread_local Throw throws[KEPT_THROWS];
thread_local unsigned throwCount;

Throw& newThrow(const void* object) noexcept {
    Throw& entry = throws[throwCount++ % KEPT_THROWS];
    entry.object = object;
    return entry;
}

std::string describe(const Throw& entry) {
    const auto* const last = entry.frames + entry.frameCount;
    const auto* const thrower = std::find(entry.frames, last, entry.thrower);
    const int first = thrower == last ? 0 : static_cast<int>(thrower - entry.frames);
    const int end = std::min(entry.frameCount, first + MOST_FRAMES);
    std::string stack;
#ifdef QUILLMONT_SANITIZER_SYMBOLS
    for (int index = first; index < end; ++index) {
        char frame[1024];
        __sanitizer_symbolize_pc(entry.frames[index], "%f %L", frame, sizeof frame);
        stack.append(stack.empty() ? "" : "\n").append("    at ").append(frame);
    }
#else
    char** const frames = backtrace_symbols(entry.frames, entry.frameCount);
    for (int index = first; frames && index < end; ++index) {
        stack.append(stack.empty() ? "" : "\n").append("    at ").append(frames[index]);
    }
    std::free(frames);
#endif
    return stack;
}

std::string read(const void* thrown) {
    for (unsigned age = 0; age < KEPT_THROWS && age < throwCount; ++age) {
        const Throw& entry = throws[(throwCount - 1 - age) % KEPT_THROWS];
        if (!thrown || entry.object == thrown) {
            return describe(entry);
        }
    }
    return {};
}

} // namespace

void ThrownStacks::install() {
    ExceptionStack::install(read);
}

} // namespace qm

// Every throw of the program, and of the libraries that it loads, allocates its exception through this name first.
// The runtime's own function is the next of that name.
extern "C" void* __cxa_allocate_exception(std::size_t size) noexcept {
    using Allocate = void* (*)(std::size_t) noexcept;
    static const auto allocate = reinterpret_cast<Allocate>(dlsym(RTLD_NEXT, "__cxa_allocate_exception"));
    void* const object = allocate(size);
    qm::Throw& entry = qm::newThrow(object);
    entry.thrower = __builtin_return_address(0);
    entry.frameCount = backtrace(entry.frames, qm::OWN_FRAMES + qm::MOST_FRAMES);
    return object;
}
