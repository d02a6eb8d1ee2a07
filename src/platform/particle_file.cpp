#include "platform/particle_file.h"

#include "platform/sdl.h"

#include <plist/plist.h>

#include <charconv>

namespace platform {
namespace {

using engine::ParticleDescription;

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
