#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The settings: typed values under keys without spaces. A key that is absent reads as 0, false or 0.0.
class Store {
public:
    using Value = std::variant<int, bool, float>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// Puts the values somewhere lasting, and says whether that worked. It is given them all, and those among them
    /// that are new or changed since the last save that worked.
    using Save = std::function<bool(const Values& all, const Values& changed)>;

    /// A store that is forgotten when it ends.
    Store() = default;
    Store(const Values& stored, Save saver);

    [[nodiscard]] int getInt(std::string_view key) const { return get<int>(key); }
    [[nodiscard]] bool getBool(std::string_view key) const { return get<bool>(key); }
    [[nodiscard]] float getFloat(std::string_view key) const { return get<float>(key); }
    [[nodiscard]] const Values& all() const { return values; }

    void set(std::string_view key, Value value);

    /// Saves the values, if they differ from those saved last.
    void flush();

    [[nodiscard]] static std::string toText(const Values& values);
    /// Nothing if the text is damaged or cut short.
    [[nodiscard]] static std::optional<Values> fromText(const std::string& text);

private:
    template <class T> [[nodiscard]] T get(std::string_view key) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : T{};
    }

    Values values;
    Values saved;
    Save save;
};

} // namespace engine
