/*
 * Turns plain values into AMF 3 bytes and back. `Writer` walks the value recursively and replaces
 * repeated texts and record traits by indices; `Reader` rebuilds the same tables in reading order
 * to resolve them. Both sides must therefore add entries in the same order and skip the same ones,
 * or later indices point elsewhere. The tables belong to one message, so each call of `encode` or
 * `decode` uses a fresh object. Bad input and exceeded limits throw `std::runtime_error`, and no
 * partial result comes out.
 */
#include "base/value/Amf3.h"

#include "base/value/ValueLimits.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace qm::Amf3 {
namespace {

enum Marker : std::uint8_t {
    // Read as null and never written.
    UNDEFINED = 0x00,
    NULL_VALUE = 0x01,
    FALSE_VALUE = 0x02,
    TRUE_VALUE = 0x03,
    INTEGER = 0x04,
    DOUBLE = 0x05,
    STRING = 0x06,
    ARRAY = 0x09,
    OBJECT = 0x0A,
};

// The low bits of the number that opens a text, a list or a record. The bits above are a length or an index.
constexpr std::uint32_t INLINE_VALUE = 1;
// This bit and the next two count only in a record's header that has `INLINE_VALUE` set.
constexpr std::uint32_t INLINE_TRAITS = 2;
constexpr std::uint32_t EXTERNALIZABLE = 4;
// Named members follow the sealed ones, up to an empty key.
constexpr std::uint32_t DYNAMIC = 8;

// Whole numbers have 29 bits: up to three bytes of seven bits, which say that more follow, and one of eight.
constexpr std::int32_t INTEGER_RANGE = 1 << 29;
constexpr std::uint8_t MORE_FOLLOWS = 0x80;
constexpr std::uint8_t SEVEN_BITS = 0x7F;

void require(bool sound, const char* fault) {
    if (!sound) {
        throw std::runtime_error(std::string("AMF 3: ") + fault);
    }
}

// Serves a single value: `write` moves the bytes out, and the text table holds views into the
// value, which must stay alive and unchanged meanwhile.
class Writer {
public:
    Bytes write(const Value& value) && {
        writeValue(value, 0);
        return std::move(_bytes);
    }

private:
    void writeValue(const Value& value, std::size_t depth) {
        require(depth <= ValueLimits::MAX_DEPTH, "nested too deeply");
        if (value.is_object()) {
            writeRecord(value, depth);
        } else if (value.is_array()) {
            writeList(value, depth);
        } else if (value.is_string()) {
            _bytes.push_back(STRING);
            writeText(value.get_ref<const std::string&>());
        } else if (value.is_number()) {
            // Whole numbers also pass through double, the form they take outside the 29-bit range,
            // so those beyond 2^53 may be rounded.
            writeNumber(value.get<double>(), value.is_number_integer());
        } else if (value.is_boolean()) {
            _bytes.push_back(value.get<bool>() ? TRUE_VALUE : FALSE_VALUE);
        } else {
            _bytes.push_back(NULL_VALUE);
        }
    }

    // Every record is written with the same traits: no class name, no sealed keys, all members
    // dynamic. The first record spells them out with the header 1 + 2 + 8 = 11; later ones refer
    // to index 0.
    void writeRecord(const Value& record, std::size_t depth) {
        _bytes.push_back(OBJECT);
        // The flag is set before the members are written, so records nested in the first one
        // already use the reference.
        if (std::exchange(_traitsWritten, true)) {
            writeU29(INLINE_VALUE); // The first and only traits.
        } else {
            writeU29(INLINE_VALUE | INLINE_TRAITS | DYNAMIC);
            writeText(""); // No class name.
        }
        for (const auto& [key, value] : record.get_ref<const Value::object_t&>()) {
            // An empty key marks the end of the members, so it cannot name one.
            require(!key.empty(), "a key is empty");
            writeText(key);
            writeValue(value, depth + 1);
        }
        writeText("");
    }

    void writeList(const Value& list, std::size_t depth) {
        _bytes.push_back(ARRAY);
        // Three elements give 3 * 2 + 1 = 7.
        writeU29(list.size() << 1 | INLINE_VALUE);
        writeText(""); // No named elements.
        for (const Value& element : list) {
            writeValue(element, depth + 1);
        }
    }

    void writeNumber(double number, bool whole) {
        // Half of the 29-bit range is negative: -268435456 to 268435455. Other numbers become
        // doubles.
        if (whole && number >= -INTEGER_RANGE / 2 && number < INTEGER_RANGE / 2) {
            _bytes.push_back(INTEGER);
            // The mask keeps the low 29 bits of the two's complement, so -1 is written as
            // 536870911.
            writeU29(static_cast<std::int32_t>(number) & (INTEGER_RANGE - 1));
            return;
        }
        std::uint64_t bits = 0;
        std::memcpy(&bits, &number, sizeof bits);
        _bytes.push_back(DOUBLE);
        // The highest byte goes first, whatever the byte order of the machine.
        for (int shift = 56; shift >= 0; shift -= 8) {
            _bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
        }
    }

    void writeText(std::string_view text) {
        if (!text.empty()) {
            // The table's size is taken before the insertion, so a new text gets the number of
            // texts before it. Empty texts get no index, and `readText` follows the same rule.
            const auto [known, isNew] = _textIndices.try_emplace(text, _textIndices.size());
            if (!isNew) {
                return writeU29(known->second << 1);
            }
        }
        writeU29(text.size() << 1 | INLINE_VALUE);
        _bytes.insert(_bytes.end(), text.begin(), text.end());
    }

    // Writes groups of seven bits, highest first, and skips leading empty ones: 300 gives 0x82,
    // 0x2C. From 2^21 on, four bytes are needed and the last one carries eight bits.
    void writeU29(std::size_t number) {
        require(number < INTEGER_RANGE, "too large");
        const int lastBits = number >> 21 ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            // The four-byte form needs all its leading bytes, even an empty first one: 2^21 gives
            // 0x80, 0xC0, 0x80, 0x00.
            if (number >> shift || lastBits == 8) {
                _bytes.push_back(static_cast<std::uint8_t>(number >> shift | MORE_FOLLOWS));
            }
        }
        _bytes.push_back(static_cast<std::uint8_t>(number & ((1 << lastBits) - 1)));
    }

    Bytes _bytes;
    std::unordered_map<std::string_view, std::size_t> _textIndices;
    bool _traitsWritten = false;
};

// Reads one value from bytes that it does not own. Texts stay views into them until `copyOf` puts
// them into the result, so the bytes must outlive the reader.
class Reader {
public:
    explicit Reader(ByteView bytes) : _bytes(bytes) {}

    Value readValue(std::size_t depth) {
        require(depth <= ValueLimits::MAX_DEPTH, "nested too deeply");
        // Values read again through a reference count each time, so a short message cannot unfold
        // into an unlimited result.
        require(++_valueCount <= ValueLimits::MAX_VALUES, "too many values");
        switch (const std::uint8_t marker = readByte()) {
        case UNDEFINED:
        case NULL_VALUE:
            return nullptr;
        case FALSE_VALUE:
        case TRUE_VALUE:
            return marker == TRUE_VALUE;
        case INTEGER:
            return readInteger();
        case DOUBLE:
            return readDouble();
        case STRING:
            return copyOf(readText());
        case ARRAY:
        case OBJECT:
            return readListOrRecord(marker, depth);
        default:
            throw std::runtime_error("AMF 3: no plain value has the marker " + std::to_string(marker));
        }
    }

private:
    // What records of one kind share. The values of the sealed keys follow in the order of the
    // keys, without repeating them.
    struct Traits {
        std::vector<std::string_view> sealedKeys;
        bool dynamic = false;
    };

    Value readListOrRecord(std::uint8_t marker, std::size_t depth) {
        // The marker has been consumed already; stepping back one byte lets `reread` start with
        // it.
        const std::size_t start = _position - 1;
        const std::uint32_t header = readU29();
        if (!(header & INLINE_VALUE)) {
            return reread(recall(_objectStarts, header >> 1), depth);
        }
        // Entered before the contents are read, so that outer lists and records get lower indices
        // than those inside them.
        remember(_objectStarts, start);
        return marker == ARRAY ? readList(header >> 1, depth) : readRecord(readTraits(header), depth);
    }

    /// A plain value shares nothing, so a reference is answered by reading its target again. The limits stop
    /// a record that contains itself, and references that multiply.
    Value reread(std::size_t start, std::size_t depth) {
        const std::size_t resume = std::exchange(_position, start);
        // The target's entries are in the tables already, and adding them twice would shift later
        // indices. Restoring the earlier state keeps the tables closed when a reread inside
        // another one ends.
        const bool wasRereading = std::exchange(_rereading, true);
        Value value = readValue(depth);
        _rereading = wasRereading;
        _position = resume;
        return value;
    }

    Value readList(std::uint32_t length, std::size_t depth) {
        require(readText().empty(), "a list has named elements");
        Value list = Value::array();
        // The announced length reserves no memory; a false one ends at the limits or at the end of
        // the bytes.
        for (std::uint32_t index = 0; index < length; ++index) {
            list.push_back(readValue(depth + 1));
        }
        return list;
    }

    Traits readTraits(std::uint32_t header) {
        if (!(header & INLINE_TRAITS)) {
            return recall(_traits, header >> 2);
        }
        require(!(header & EXTERNALIZABLE), "a record has an encoding of its own");
        const std::uint32_t keyCount = header >> 4;
        require(keyCount <= ValueLimits::MAX_KEYS, "too many keys");

        // Reading it still moves past the name and gives it its index in the text table.
        readText(); // The class name means nothing to a plain value.
        Traits traits{{}, (header & DYNAMIC) != 0};
        for (std::uint32_t index = 0; index < keyCount; ++index) {
            traits.sealedKeys.push_back(readText());
        }
        remember(_traits, traits);
        return traits;
    }

    Value readRecord(const Traits& traits, std::size_t depth) {
        Value record = Value::object();
        const auto readMember = [&](std::string_view key) {
            require(record.size() < ValueLimits::MAX_KEYS, "too many keys");
            // When a key comes twice, the later value replaces the earlier one.
            record[copyOf(key)] = readValue(depth + 1);
        };
        for (const std::string_view key : traits.sealedKeys) {
            readMember(key);
        }
        if (traits.dynamic) {
            for (std::string_view key = readText(); !key.empty(); key = readText()) {
                readMember(key);
            }
        }
        return record;
    }

    std::string_view readText() {
        const std::uint32_t header = readU29();
        if (!(header & INLINE_VALUE)) {
            return recall(_texts, header >> 1);
        }
        const std::string_view text = asText(readBytes(header >> 1));
        if (!text.empty()) {
            remember(_texts, text);
        }
        return text;
    }

    std::string copyOf(std::string_view text) {
        // Counts each copy, since a reference of a few bytes can repeat a long text.
        _textSize += text.size();
        require(_textSize <= ValueLimits::MAX_BYTES, "too much text");
        return std::string(text);
    }

    std::int32_t readInteger() {
        const auto number = static_cast<std::int32_t>(readU29());
        // The upper half of the range stands for negative numbers: 536870911 - 536870912 = -1.
        return number < INTEGER_RANGE / 2 ? number : number - INTEGER_RANGE;
    }

    double readDouble() {
        std::uint64_t bits = 0;
        for (const std::uint8_t byte : readBytes(sizeof bits)) {
            bits = bits << 8 | byte;
        }
        double number = 0;
        std::memcpy(&number, &bits, sizeof number);
        return number;
    }

    std::uint32_t readU29() {
        std::uint32_t number = 0;
        for (int count = 0; count < 3; ++count) {
            const std::uint8_t byte = readByte();
            number = number << 7 | (byte & SEVEN_BITS);
            if (!(byte & MORE_FOLLOWS)) {
                return number;
            }
        }
        // The fourth byte has no flag and adds all its eight bits: 3 * 7 + 8 = 29.
        return number << 8 | readByte();
    }

    std::uint8_t readByte() { return readBytes(1).front(); }

    ByteView readBytes(std::size_t count) {
        // Comparing with what is left avoids a sum that could overflow. The position never passes
        // the end, so the difference is not negative.
        require(count <= _bytes.size() - _position, "the bytes end too soon");
        return _bytes.subspan(std::exchange(_position, _position + count), count);
    }

    template <class Entry>
    void remember(std::vector<Entry>& table, const Entry& entry) {
        if (!_rereading) {
            table.push_back(entry);
        }
    }

    // Answers a copy, so traits in use stay valid when a nested record makes their table grow.
    template <class Entry>
    static Entry recall(const std::vector<Entry>& table, std::size_t index) {
        require(index < table.size(), "a reference leads nowhere");
        return table[index];
    }

    ByteView _bytes;
    std::size_t _position = 0;
    bool _rereading = false;

    std::vector<std::string_view> _texts;
    std::vector<Traits> _traits;
    // Positions of the markers of lists and records, which share one series of indices.
    std::vector<std::size_t> _objectStarts;

    std::size_t _valueCount = 0;
    std::size_t _textSize = 0;
};

} // namespace

Bytes encode(const Value& value) {
    return Writer().write(value);
}

Value decode(ByteView bytes) {
    // Reads the first value; bytes after it are not looked at.
    return Reader(bytes).readValue(0);
}

} // namespace qm::Amf3
