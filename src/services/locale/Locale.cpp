#include "services/locale/Locale.h"

#include "base/text/MessageCatalogue.h"

namespace qm::Locale {

namespace {

struct Installation {
    std::string domain;
    std::string language;
    MessageCatalogue catalogue;
};

Installation installed;

} // namespace

void install(std::string_view domain, std::string_view language, ByteView file) {
    if (domain != installed.domain || language != installed.language) {
        installed = {std::string(domain), std::string(language), MessageCatalogue(file)};
    }
}

void reset() {
    installed = {};
}

const std::string& language() {
    return installed.language;
}

std::string translate(std::string_view key) {
    return installed.catalogue.translate(key);
}

} // namespace qm::Locale
