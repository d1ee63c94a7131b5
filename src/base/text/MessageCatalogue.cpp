#include "base/text/MessageCatalogue.h"

#include <stdexcept>

namespace qm {
namespace {

constexpr std::uint32_t MAGIC_NUMBER = 0x950412DE;
/// Where the header keeps the number of messages and the places of its two tables, in bytes.
constexpr std::uint64_t COUNT_FIELD = 8;
constexpr std::uint64_t KEYS_FIELD = 12;
constexpr std::uint64_t TRANSLATIONS_FIELD = 16;
constexpr std::uint64_t WORD_SIZE = 4;
/// A row of either table holds a text's length and its place.
constexpr std::uint64_t ROW_SIZE = 2 * WORD_SIZE;

void require(bool sound) {
    if (!sound) {
        throw std::runtime_error("The message catalogue is damaged");
    }
}

ByteView slice(ByteView file, std::uint64_t offset, std::uint64_t size) {
    require(offset + size <= file.size());
    return file.subspan(offset, size);
}

std::uint32_t readWord(ByteView file, std::uint64_t offset) {
    const ByteView bytes = slice(file, offset, WORD_SIZE);
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | std::uint32_t{bytes[3]} << 24;
}

std::string readText(ByteView file, std::uint64_t tableField, std::uint32_t index) {
    const std::uint64_t row = readWord(file, tableField) + index * ROW_SIZE;
    const ByteView bytes = slice(file, readWord(file, row + WORD_SIZE), readWord(file, row));
    return {bytes.begin(), bytes.end()};
}

} // namespace

MessageCatalogue::MessageCatalogue(ByteView file) {
    require(readWord(file, 0) == MAGIC_NUMBER);
    std::uint64_t textSize = 0;
    for (std::uint32_t index = 0, count = readWord(file, COUNT_FIELD); index < count; ++index) {
        std::string key = readText(file, KEYS_FIELD, index);
        std::string translation = readText(file, TRANSLATIONS_FIELD, index);
        // Rows that all point at the same bytes could otherwise fill the memory.
        textSize += key.size() + translation.size();
        require(textSize <= file.size());
        // The empty key holds the file's own description.
        if (!key.empty() && !translation.empty()) {
            _translations.emplace(std::move(key), std::move(translation));
        }
    }
}

std::string MessageCatalogue::translate(std::string_view key) const {
    const auto found = _translations.find(key);
    return found == _translations.end() ? std::string(key) : found->second;
}

} // namespace qm
