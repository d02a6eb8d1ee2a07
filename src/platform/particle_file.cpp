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

/// How deeply the elements of a piece of XML nest; too deep for any tag that is left open or never ends.
int nestingOf(std::string_view xml) {
    constexpr int unreadable = deepestNesting + 1;
    int depth = 0;
    int deepest = 0;
    for (std::size_t at = xml.find('<'); at != std::string_view::npos; at = xml.find('<', at)) {
        const std::string_view rest = xml.substr(at);
        if (rest.starts_with("<!--") || rest.starts_with("<![CDATA[")) {
            const std::string_view end = rest[2] == '-' ? "-->" : "]]>";
            const std::size_t ends = rest.find(end);
            if (ends == std::string_view::npos) {
                return unreadable;
            }
            at += ends + end.size();
            continue;
        }
        std::size_t close = 1; // the '>' that ends the tag, passing over any in quoted attribute values
        for (char quote = 0; close < rest.size() && (quote != 0 || rest[close] != '>'); ++close) {
            if (quote == 0 && (rest[close] == '"' || rest[close] == '\'')) {
                quote = rest[close];
            } else if (rest[close] == quote) {
                quote = 0;
            }
        }
        if (close == rest.size()) {
            return unreadable;
        }
        if (rest[1] == '/') {
            --depth;
        } else if (rest[1] != '?' && rest[1] != '!' && rest[close - 1] != '/') {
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
