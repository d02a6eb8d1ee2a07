#include "platform/particle_file.h"

#include "platform/sdl.h"

#include <plist/plist.h>

#include <algorithm>
#include <charconv>
#include <string_view>

namespace platform {
namespace {

using engine::ParticleDescription;

// Ours are under a kilobyte and four elements deep. The property-list reader recurses, so a file far deeper than
// that would overflow the stack before any value of it could be checked.
constexpr std::size_t largestFile = 64 << 10;
constexpr int deepestNesting = 32;

/// How many characters of a name the text starts with.
std::size_t nameIn(std::string_view text) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':'; };
    if (text.empty() || !letter(text[0])) {
        return 0;
    }
    const auto part = [&](char c) { return letter(c) || (c >= '0' && c <= '9') || c == '-' || c == '.'; };
    return static_cast<std::size_t>(std::ranges::find_if_not(text, part) - text.begin());
}

/// Whether some reader could take a '>' after the text for part of a quoted value: one that pairs quotes of both kinds
/// as attribute values do, or one that heeds only one kind (the property-list reader heeds only double quotes).
bool leavesAQuoteOpen(std::string_view text) {
    char open = 0;
    for (const char c : text) {
        if (open == 0 && (c == '"' || c == '\'')) {
            open = c;
        } else if (c == open) {
            open = 0;
        }
    }
    return open != 0 || std::ranges::count(text, '"') % 2 != 0 || std::ranges::count(text, '\'') % 2 != 0;
}

/// How deeply the elements of a piece of XML nest; too deep for anything that is left open, never ends, or that not
/// every reader would end at the same place.
int nestingOf(std::string_view xml) {
    constexpr int unreadable = deepestNesting + 1;
    constexpr std::string_view space = " \t\r\n";
    int depth = 0;
    int deepest = 0;
    for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at)) {
        const std::string_view rest = xml.substr(at);
        // A comment or character data ends at the first mark that closes it after the one that opens it, quotes or not.
        if (rest.starts_with("<!--") || rest.starts_with("<![CDATA[")) {
            const std::string_view start = rest[2] == '-' ? "<!--" : "<![CDATA[";
            const std::string_view end = rest[2] == '-' ? "-->" : "]]>";
            const std::size_t ends = rest.find(end, start.size());
            if (ends == std::string_view::npos) {
                return unreadable;
            }
            at += ends + end.size();
            continue;
        }
        // Everything else ends at its first '>': so long as no quote might be open there, and nothing else begins.
        const std::size_t close = rest.find('>');
        if (close == std::string_view::npos) {
            return unreadable;
        }
        const std::string_view inside = rest.substr(1, close - 1);
        if (inside.find('<') != std::string_view::npos || leavesAQuoteOpen(inside)) {
            return unreadable;
        }
        if (inside.starts_with('/')) { // an end tag: nothing but a name and spaces
            const std::size_t name = nameIn(inside.substr(1));
            if (name == 0 || inside.find_first_not_of(space, 1 + name) != std::string_view::npos || --depth < 0) {
                return unreadable;
            }
        } else if (inside.starts_with('?')) { // an instruction: ends at "?>", and here that is its first '>'
            if (nameIn(inside.substr(1)) == 0 || !inside.ends_with('?')) {
                return unreadable;
            }
        } else if (inside.starts_with('!')) { // a declaration: a document type, without the subset readers end apart
            if (!inside.starts_with("!DOCTYPE") || inside.find_first_of(space) != 8 ||
                inside.find('[') != std::string_view::npos) {
                return unreadable;
            }
        } else if (nameIn(inside) == 0) {
            return unreadable;
        } else if (!inside.ends_with('/')) {
            deepest = std::max(deepest, ++depth);
        }
        at += close + 1;
    }
    return depth == 0 ? deepest : unreadable;
}

/// Takes values out of a dictionary, and remembers whether any was amiss.
class Reader {
public:
    explicit Reader(plist_t root) : dictionary(root) {}

    bool sound = true;

    float number(const char* key, double low, double high) { return number(item(key), low, high); }

    ParticleDescription::Range range(const char* key, double low, double high) {
        const std::vector<plist_t> ends = list(key);
        if (!expect(ends.size() == 2)) {
            return {};
        }
        const float from = number(ends[0], low, high);
        return {from, number(ends[1], from, high)};
    }

    /// The name of another asset: never a path.
    std::string name(const char* key) {
        std::string value = text(item(key));
        expect(!value.empty() && value.find('/') == std::string::npos);
        return value;
    }

    std::vector<engine::Color> colors(const char* key) {
        std::vector<engine::Color> result;
        for (plist_t entry : list(key)) {
            const std::string hex = text(entry);
            std::uint32_t rgb = 0;
            expect(hex.size() == 7 && hex[0] == '#' && std::from_chars(&hex[1], &hex[7], rgb, 16).ptr == &hex[7]);
            const auto channel = [=](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
            result.push_back({channel(16), channel(8), channel(0)});
        }
        expect(!result.empty());
        return result;
    }

private:
    bool expect(bool condition) {
        sound = sound && condition;
        return condition;
    }

    plist_t item(const char* key) const { return plist_dict_get_item(dictionary, key); }

    float number(plist_t node, double low, double high) {
        double value = 0;
        if (expect(plist_get_node_type(node) == PLIST_REAL)) {
            plist_get_real_val(node, &value);
        }
        return expect(value >= low && value <= high) ? static_cast<float>(value) : 0;
    }

    std::string text(plist_t node) {
        const char* value = plist_get_string_ptr(node, nullptr);
        return expect(value != nullptr) ? value : "";
    }

    std::vector<plist_t> list(const char* key) const {
        std::vector<plist_t> entries;
        for (std::uint32_t i = 0; i < plist_array_get_size(item(key)); ++i) {
            entries.push_back(plist_array_get_item(item(key), i));
        }
        return entries;
    }

    plist_t dictionary;
};

} // namespace

std::optional<ParticleDescription> parseParticles(const std::string& xml) {
    if (xml.size() > largestFile || nestingOf(xml) > deepestNesting) {
        return std::nullopt;
    }
    plist_t parsed = nullptr;
    plist_from_xml(xml.data(), static_cast<std::uint32_t>(xml.size()), &parsed);
    const Owned<void, plist_free> root(parsed);
    if (plist_get_node_type(root.get()) != PLIST_DICT) {
        return std::nullopt;
    }
    Reader read(root.get());
    ParticleDescription description{
        .image = read.name("image"),
        .colors = read.colors("colors"),
        .perSecond = read.number("perSecond", 1, 2000),
        .gravity = read.number("gravity", -5000, 5000),
        .life = read.range("life", 0.01, 10),
        .speed = read.range("speed", 0, 5000),
        .size = read.range("size", 1, 500),
        .spin = read.range("spin", -5000, 5000),
    };
    return read.sound ? std::optional(std::move(description)) : std::nullopt;
}

} // namespace platform
