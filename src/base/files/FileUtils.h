#pragma once

#include "base/Bytes.h"
#include "base/value/Value.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

/// Reads and writes whole files at once. Every failure throws a `std::runtime_error`.
///
/// A write makes the file's folder when it is missing, and replaces the file whole or not at all: when it
/// fails, or the power goes, the earlier content stays. Only the user can read what is written.
namespace qm::FileUtils {

Bytes readByteArrayFromFile(const std::filesystem::path& file);
void writeByteArrayToFile(ByteView byteArray, const std::filesystem::path& file);

/// The file's text, without the byte-order mark that it may start with. UTF-16 with such a mark is converted.
std::string readUTFBytesFromFile(const std::filesystem::path& file);
void writeUTFBytesToFile(const std::filesystem::path& file, std::string_view string);

/// Also throws when the text is not JSON or is beyond the `ValueLimits`.
Value readJSONFromFile(const std::filesystem::path& file);
void writeJSONToFile(const Value& object, const std::filesystem::path& file);

/// Also throws when the text is not XML.
pugi::xml_document readXMLFromFile(const std::filesystem::path& file);
void writeXMLToFile(const pugi::xml_document& xml, const std::filesystem::path& file);

/// The text before the last dot; empty when there is none.
std::string getFileNameWithoutExtension(std::string_view fullFileName);

/// Whether `name` can only mean a file directly inside a folder. Ask before a name from outside becomes a path.
bool isPlainFileName(std::string_view name);

} // namespace qm::FileUtils
