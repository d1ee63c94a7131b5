/*
 * Moves whole files between disk and memory, with text, JSON and XML built on the two byte
 * functions. A read goes from bytes to text, where a byte-order mark is dropped or UTF-16
 * converted, and then to the parser. A write runs the other way and ends in a draft that is
 * renamed over the target.
 */
#include "base/files/FileUtils.h"

#include "base/text/Utf8.h"
#include "base/value/Json.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace qm::FileUtils {
namespace {

namespace fs = std::filesystem;
using Stream = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";
constexpr std::string_view UTF16_BIG_ENDIAN_MARK = "\xFE\xFF";
constexpr std::string_view UTF16_LITTLE_ENDIAN_MARK = "\xFF\xFE";

void require(bool succeeded, const char* action, const fs::path& file) {
    // The error number is copied first, because building the message may itself change `errno`.
    if (const int cause = errno; !succeeded) {
        throw std::system_error(cause, std::generic_category(), std::string("Can't ") + action + " " + file.string());
    }
}

// Joins surrogate pairs into single code points: 0xD83D then 0xDE00 gives 0x10000 + (0x3D << 10 |
// 0x200) = 0x1F600. A surrogate without its partner goes to the encoder as it is, and an odd last
// byte is dropped.
std::string fromUtf16(std::string_view bytes, bool bigEndian) {
    constexpr char32_t HIGH_SURROGATES = 0xD800, LOW_SURROGATES = 0xDC00, SURROGATE_BITS = 0x3FF;
    std::u32string text;
    for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
        // A plain `char` may be signed, so without the casts a byte from 0x80 up would spill ones
        // into the higher bits.
        const char32_t unit = static_cast<std::uint8_t>(bytes[bigEndian ? 0 : 1]) << 8 |
                              static_cast<std::uint8_t>(bytes[bigEndian ? 1 : 0]);
        // A joined code point is at least 0x10000 and so can't pass for a high surrogate again.
        const bool endsPair = (unit & ~SURROGATE_BITS) == LOW_SURROGATES && !text.empty() &&
                              (text.back() & ~SURROGATE_BITS) == HIGH_SURROGATES;
        if (endsPair) {
            text.back() = 0x10000 + ((text.back() & SURROGATE_BITS) << 10 | (unit & SURROGATE_BITS));
        } else {
            text += unit;
        }
    }
    return Utf8::encode(text);
}

} // namespace

Bytes readByteArrayFromFile(const fs::path& file) {
    const Stream stream(std::fopen(file.c_str(), "rb"), std::fclose);
    require(stream != nullptr, "open", file);
    Bytes bytes(fs::file_size(file));
    // Reading one item of the full size yields 1 only when every byte arrived. An empty file would
    // yield 0, hence the check before it.
    require(bytes.empty() || std::fread(bytes.data(), bytes.size(), 1, stream.get()) == 1, "read", file);
    return bytes;
}

void writeByteArrayToFile(ByteView byteArray, const fs::path& file) {
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path());
    }

    // The draft lies beside the file, since a rename is only atomic within one file system.
    std::string draft = (file.parent_path() / ".draft-XXXXXX").string();
    // `mkstemp` fills in the X's in place, so from here on `draft` holds the real name that the
    // rename and the removal need. It also creates the file readable by its user only.
    const int descriptor = mkstemp(draft.data());
    require(descriptor >= 0, "create", file);
    try {
        const Stream stream(fdopen(descriptor, "wb"), std::fclose);
        require(stream != nullptr, "open", file);
        const bool written = byteArray.empty() || std::fwrite(byteArray.data(), byteArray.size(), 1, stream.get()) == 1;
        // The flush empties the C buffer and `fsync` pushes the data to the device. Both must come
        // before the rename, or a power cut could leave the final name on incomplete content.
        require(written && std::fflush(stream.get()) == 0 && fsync(descriptor) == 0, "write", file);
        fs::rename(draft, file);
    } catch (...) {
        // The target is untouched until the rename, so a failure only has the draft to clear away.
        std::remove(draft.c_str());
        throw;
    }
}

std::string readUTFBytesFromFile(const fs::path& file) {
    const Bytes bytes = readByteArrayFromFile(file);
    const std::string_view text = asText(bytes);
    const bool bigEndian = text.starts_with(UTF16_BIG_ENDIAN_MARK);
    if (bigEndian || text.starts_with(UTF16_LITTLE_ENDIAN_MARK)) {
        // Both UTF-16 marks are two bytes long, so one size serves for either.
        return fromUtf16(text.substr(UTF16_BIG_ENDIAN_MARK.size()), bigEndian);
    }
    return std::string(text.starts_with(UTF8_MARK) ? text.substr(UTF8_MARK.size()) : text);
}

void writeUTFBytesToFile(const fs::path& file, std::string_view string) {
    writeByteArrayToFile(toBytes(string), file);
}

Value readJSONFromFile(const fs::path& file) {
    return Json::parse(readUTFBytesFromFile(file));
}

void writeJSONToFile(const Value& object, const fs::path& file) {
    writeUTFBytesToFile(file, Json::write(object));
}

pugi::xml_document readXMLFromFile(const fs::path& file) {
    pugi::xml_document xml;
    const pugi::xml_parse_result result = xml.load_string(readUTFBytesFromFile(file).c_str());
    // pugixml reports a parse error in its result rather than by throwing.
    if (!result) {
        throw std::runtime_error(file.string() + " is not XML: " + result.description());
    }
    return xml;
}

void writeXMLToFile(const pugi::xml_document& xml, const fs::path& file) {
    std::ostringstream text;
    xml.print(text);
    writeUTFBytesToFile(file, text.str());
}

std::string getFileNameWithoutExtension(std::string_view fullFileName) {
    const std::size_t dot = fullFileName.rfind('.');
    // "map.tar.gz" gives "map.tar", while "map" and ".png" both give an empty text.
    return std::string(fullFileName.substr(0, dot == fullFileName.npos ? 0 : dot));
}

bool isPlainFileName(std::string_view name) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the zero byte in the set; as a C string the set would end before it.
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\\0"sv) == name.npos;
}

} // namespace qm::FileUtils
