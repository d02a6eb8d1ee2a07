/*
 * Keeps typed settings in memory, hands changes to a saver, and turns the whole set to text and
 * back. Reads and set work on `values`, while `saved` holds what the saver last accepted; flush
 * compares the two and brings `saved` up to date only on success. toText writes one line for each
 * key, with its type and value, and fromText reads those lines back, refusing the whole text if
 * one of them is wrong.
 */
#include "engine/store.h"

#include "engine/log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view firstLine = "larkspire settings 1\n";
constexpr std::string_view lastLine = "end\n";

template <class T> std::optional<Store::Value> parseNumber(std::string_view text) {
    T number{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12x" is refused, as is a number out of range. The finite
    // check is for floats, as from_chars accepts "inf" and "nan".
    if (problem != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::optional<Store::Value> parseValue(std::string_view type, std::string_view text) {
    if (type == "int") {
        return parseNumber<int>(text);
    }
    if (type == "float") {
        return parseNumber<float>(text);
    }
    if (type == "bool" && (text == "true" || text == "false")) {
        return text == "true";
    }
    return std::nullopt;
}

bool isKey(std::string_view key) {
    // Printable ASCII without space, quote or backslash. Bytes above 126 fail whether char is
    // signed or not.
    return std::ranges::all_of(key, [](char c) { return c > ' ' && c <= '~' && c != '"' && c != '\\'; });
}

std::string typed(int value) { return format("int %d", value); }
std::string typed(bool value) { return value ? "bool true" : "bool false"; }
// Nine significant digits are enough for a float to read back as the same float.
std::string typed(float value) { return format("float %.9g", static_cast<double>(value)); }

} // namespace

// Both maps start equal, so a flush before any change saves nothing.
Store::Store(const Values& stored, Save saver) : values(stored), saved(stored), save(std::move(saver)) {}

void Store::set(std::string_view key, Value value) { values.insert_or_assign(std::string(key), value); }

void Store::flush() {
    Values changed;
    // Pairs are compared by key and value, so a key counts as changed when its value or its type
    // differs. After a failed save `saved` stays as it was, and the next flush offers the same
    // changes again.
    std::ranges::set_difference(values, saved, std::inserter(changed, changed.end()));
    if (save && !changed.empty() && save(values, changed)) {
        saved = values;
    }
}

std::string Store::toText(const Values& values) {
    std::string text(firstLine);
    for (const auto& [key, value] : values) {
        text += key + ' ' + std::visit([](auto held) { return typed(held); }, value) + '\n';
    }
    return text.append(lastLine);
}

std::optional<Store::Values> Store::fromText(const std::string& text) {
    // The first line and the last cannot share characters, so a text that passes is at least as
    // long as both, and the length computed below cannot wrap.
    if (!text.starts_with(firstLine) || !text.ends_with(lastLine)) {
        return std::nullopt;
    }
    Values values;
    std::istringstream body(text.substr(firstLine.size(), text.size() - firstLine.size() - lastLine.size()));
    for (std::string key; body >> key;) {
        std::string type;
        std::string written;
        // If the text runs out here, the strings stay empty and parseValue refuses them.
        body >> type >> written;
        const std::optional<Value> value = parseValue(type, written);
        if (!value || !isKey(key)) {
            return std::nullopt;
        }
        values.insert_or_assign(key, *value);
    }
    return values;
}

} // namespace engine
