/*
 * Turns sound JSON or bytes into slightly broken ones, by chances drawn from the shared dice.
 * Values are changed as a tree, either at one random spot or at every member of one key, while
 * bytes are changed in place. The two ways meet in spoilJson(), which spoilSomePart() calls again
 * for JSON text held inside a string.
 */
#include "journeys/abuse/Mutator.h"

#include "base/math/Numbers.h"
#include "base/value/Json.h"

#include <nlohmann/json.hpp>

namespace qm {

namespace {

// Guards each random step down, since below() cannot take a size of zero.
bool hasParts(const Value& value) {
    return value.is_structured() && !value.empty();
}

// Just a cheap first sign. spoilSomePart() still checks that the whole text parses.
bool holdsJson(const Value& value) {
    return value.is_string() && value.get_ref<const std::string&>().starts_with("{\"");
}

} // namespace

Value Mutator::spoilValue(Value value) {
    for (int changes = _dice.oneOf({1, 1, 2, 3, 8}); changes > 0; --changes) {
        // One odd item among a level's hundreds would seldom be met.
        if (_dice.oneIn(3)) {
            const std::string key = someKey(value);
            spoilEveryMember(value, key, oddValue());
        } else {
            spoilSomePart(value);
        }
    }
    return value;
}

Bytes Mutator::spoilBytes(Bytes bytes) {
    for (int changes = _dice.oneOf({1, 1, 2, 6}); changes > 0 && !bytes.empty(); --changes) {
        // Headers lie at the front.
        const auto place = bytes.begin() + _dice.below(std::min(bytes.size(), _dice.oneOf({200UL, SIZE_MAX})));
        // A run is at most 40 bytes and ends with the data. With 10 bytes left it has 0 to 10.
        const auto end = place + _dice.below(std::min<std::size_t>(bytes.end() - place, 40) + 1);
        switch (_dice.below(8)) {
        case 0:
            bytes.erase(place, _dice.oneIn(2) ? end : bytes.end());
            break;
        case 1: {
            // Copied first, because a container must not insert a range of its own elements.
            const Bytes run(place, end);
            bytes.insert(place, run.begin(), run.end());
            break;
        }
        case 2:
        case 3:
            *place = _dice.oneOf<std::uint8_t>({0, 0x7F, 0xFF, '-', 'e', '9', '"', '['});
            break;
        default:
            *place ^= 1 << _dice.below(8);
        }
    }
    return bytes;
}

std::string Mutator::spoilJson(const std::string& text) {
    return _dice.oneIn(6) ? std::string(asText(spoilBytes(toBytes(text)))) : Json::write(spoilValue(Json::parse(text)));
}

// Walks down by one random part at a time. Mostly it gets to a leaf, but on the way a whole branch
// may be replaced, removed or, in an array, repeated.
void Mutator::spoilSomePart(Value& value) {
    if (holdsJson(value) && Value::accept(value.get<std::string>()) && !_dice.oneIn(10)) {
        value = spoilJson(value.get<std::string>());
    } else if (!hasParts(value) || _dice.oneIn(40)) {
        value = value.is_number() && !_dice.oneIn(4) ? oddNumber() : oddValue();
    } else if (const auto part = std::next(value.begin(), _dice.below(value.size())); _dice.oneIn(30)) {
        value.erase(part);
    } else if (value.is_array() && _dice.oneIn(20)) {
        value.insert(value.end(), _dice.oneOf({1, 20}), Value(*part));
    } else {
        spoilSomePart(*part);
    }
}

// Goes through the parts before it replaces its own member, so the replacement itself is never
// searched.
void Mutator::spoilEveryMember(Value& value, const std::string& key, const Value& replacement) {
    if (value.is_structured()) {
        for (Value& part : value) {
            spoilEveryMember(part, key, replacement);
        }
    }
    if (value.contains(key)) {
        value[key] = replacement;
    }
}

/// The last key on a random way down.
std::string Mutator::someKey(const Value& value) {
    if (!hasParts(value)) {
        return {};
    }
    const auto part = std::next(value.begin(), _dice.below(value.size()));
    const std::string deeper = someKey(*part);
    // The deepest key wins: {"a": [{"b": 1}]} can give "b", while {"a": [1, 2]} gives "a", as
    // arrays have no keys.
    return deeper.empty() && value.is_object() ? part.key() : deeper;
}

Value Mutator::oddValue() {
    static const Value ODDITIES = Value::parse(R"([
        null, true, false, [], {}, [[]], [null], [{}], {"a": {}}, "", "x", "-1", "NaN", "Infinity", "../../x", "/", "a\u0000b",
        "<b>é€${name}{}%s", "a\r\nb", "dynamic", "kinetic", "collectible", "sheriffStar", "Circle", "firstPattern", "farwest"
    ])");
    if (_dice.oneIn(30)) {
        return std::string(10'000, 'w');
    }
    return _dice.oneIn(2) ? oddNumber() : _dice.pick(ODDITIES);
}

Value Mutator::oddNumber() {
    // Several sizes lie at the limits of number types: 2^31 is one too many for a signed 32-bit
    // integer, 1e19 is too large for a signed 64-bit one, and 1e39 for a float.
    const double size = _dice.oneOf({0.0, 1e-300, 1e-6, 0.5, 1.0, 2.0, 9.0, 100.0, 999.0, 4000.0, 1e5, 1e7, 0x1p31 - 1,
                                     0x1p31, 1e19, 1e39, 1e308, INFINITE, NOT_A_NUMBER});
    return _dice.oneIn(3) ? -size : size;
}

} // namespace qm
