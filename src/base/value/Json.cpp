/*
 * Converts between JSON text and plain values. Reading first scans the text once for its size and
 * nesting, then parses it, and turns the parser's exceptions into `std::runtime_error`. Writing
 * makes compact text.
 */
#include "base/value/Json.h"

#include "base/value/ValueLimits.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <vector>

namespace qm::Json {
namespace {

/// Sizes the text up by its punctuation, before any memory is spent on it. The grammar is the parser's business.
bool isWithinLimits(std::string_view text) {
    if (text.size() > ValueLimits::MAX_BYTES) {
        return false;
    }

    // One count of keys for each open list or record, above a bottom entry that is never popped,
    // so `back()` is valid even after a stray bracket. With 64 open the size is 65, and the next
    // opening is refused.
    std::vector<std::size_t> keysByDepth{0};
    std::size_t values = 0;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char character = text[at];
        if (character == '"') {
            quoted = !quoted;
        } else if (quoted) {
            // Skips the character after a backslash, so that an escaped quote does not end the
            // string.
            at += character == '\\';
        } else if (character == '[' || character == '{') {
            if (keysByDepth.size() > ValueLimits::MAX_DEPTH) {
                return false;
            }
            keysByDepth.push_back(0);
            ++values;
        } else if ((character == ']' || character == '}') && keysByDepth.size() > 1) {
            keysByDepth.pop_back();
        } else if (character == ',') {
            // Commas and openings together approximate the number of values: [1,2,3] counts 3.
            ++values;
        } else if (character == ':' && ++keysByDepth.back() > ValueLimits::MAX_KEYS) {
            return false;
        }
    }
    return values <= ValueLimits::MAX_VALUES;
}

} // namespace

Value parse(std::string_view text) {
    if (!isWithinLimits(text)) {
        throw std::runtime_error("The JSON text is too large or too deeply nested");
    }
    try {
        return Value::parse(text);
    } catch (const Value::parse_error& failure) {
        throw std::runtime_error("The text is not JSON at byte " + std::to_string(failure.byte));
    } catch (const Value::out_of_range&) {
        throw std::runtime_error("The JSON text holds a number that is out of range");
    }
}

std::string write(const Value& value) {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return value.dump(-1, ' ', false, Value::error_handler_t::replace);
}

} // namespace qm::Json
