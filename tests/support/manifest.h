/*
 * Reads the art manifest into a map on the first call and hands out that same map afterwards. If
 * the file cannot be opened, the map is empty.
 */
#pragma once

#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>

namespace support {

struct ManifestEntry {
    std::string word; ///< empty unless it is a word picture
    std::string source;
};

/// art/manifest.txt, by asset name.
inline const std::map<std::string, ManifestEntry>& manifest() {
    static const auto entries = [] {
        std::map<std::string, ManifestEntry> read;
        std::ifstream file(ART_FOLDER "/manifest.txt");
        for (std::string line; std::getline(file, line);) {
            std::istringstream fields(line);
            std::string name, kind, source;
            // Lines starting with # or lacking a field are skipped. The source is the rest of the
            // line, spaces included.
            if (!line.starts_with('#') && fields >> std::quoted(name) >> kind >> std::ws &&
                std::getline(fields, source)) {
                // A kind with a capital first letter is the word itself: APPLE is kept as the
                // word, while a lower-case kind leaves it empty.
                read[name] = {std::isupper(kind[0]) != 0 ? kind : "", source};
            }
        }
        return read;
    }();
    return entries;
}

} // namespace support
