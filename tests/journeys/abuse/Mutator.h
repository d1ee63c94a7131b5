#pragma once

#include "base/Bytes.h"
#include "base/value/Value.h"
#include "journeys/abuse/Dice.h"

namespace qm {

/// Spoils sound data a little. Most of what it makes still parses, so that it gets past the parser and is used.
class Mutator {
public:
    explicit Mutator(Dice& dice) : _dice(dice) {}

    /// Replaces, removes or repeats a few values. JSON text within a value is spoilt from the inside.
    Value spoilValue(Value value);
    /// Changes, removes or repeats a few bytes, or cuts off the end.
    Bytes spoilBytes(Bytes bytes);
    /// JSON text, spoilt in one of the two ways.
    std::string spoilJson(const std::string& text);

private:
    void spoilSomePart(Value& value);
    void spoilEveryMember(Value& value, const std::string& key, const Value& replacement);
    std::string someKey(const Value& value);
    Value oddValue();
    Value oddNumber();

    Dice& _dice;
};

} // namespace qm
