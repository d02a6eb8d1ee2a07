#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class Severity { debug, warning, error };

using LogSink = std::function<void(Severity, std::string_view line)>;

/// Sends the log elsewhere and returns the sink that it replaces. The first sink writes to standard error,
/// leaving out the debug lines unless LARKSPIRE_LOG is set.
LogSink setLogSink(LogSink sink);

void log(std::string_view line);
void warn(std::string_view line);
void error(std::string_view line);

[[nodiscard]] [[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

} // namespace engine
