/*
 * Passes each line with its severity to one sink shared by the whole process, and formats printf
 * patterns into strings. log, warn and error differ only in the severity, and setLogSink swaps the
 * sink under them.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>

namespace engine {
namespace {

void toStandardError(Severity severity, std::string_view line) {
    static const bool verbose = std::getenv("LARKSPIRE_LOG") != nullptr;
    if (severity != Severity::debug) {
        std::cerr << (severity == Severity::warning ? "larkspire: warning: " : "larkspire: error: ") << line << '\n';
    } else if (verbose) {
        std::cerr << line << '\n';
    }
}

LogSink& currentSink() {
    static LogSink sink = toStandardError;
    return sink;
}

} // namespace

LogSink setLogSink(LogSink sink) { return std::exchange(currentSink(), std::move(sink)); }

void log(std::string_view line) { currentSink()(Severity::debug, line); }
void warn(std::string_view line) { currentSink()(Severity::warning, line); }
void error(std::string_view line) { currentSink()(Severity::error, line); }

std::string format(const char* pattern, ...) {
    std::va_list arguments;
    va_start(arguments, pattern);
    // This pass only measures. A negative result means failure and is taken as length 0 below.
    const int length = std::vsnprintf(nullptr, 0, pattern, arguments);
    va_end(arguments);

    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    // The first pass used the list up, so it is started afresh.
    va_start(arguments, pattern);
    // The one extra byte is the string's own terminator, overwritten with another zero.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    va_end(arguments);
    return text;
}

} // namespace engine
