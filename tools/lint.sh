#!/usr/bin/env bash
# Checks format, the direction of includes, and clang-tidy's findings. Needs a configured build/.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(find src tools tests bench -name '*.cpp' -o -name '*.h' | sort)
if [[ ${1:-} == --reformat ]]; then
    exec clang-format -i "${sources[@]}"
fi
clang-format --dry-run --Werror "${sources[@]}"

# forbid PATTERN FOLDER...: no file in the folders includes a header that matches.
forbid() {
    if grep --recursive --line-number --extended-regexp "^#include [<\"]($1)" "${@:2}"; then
        echo "These includes go against the direction of the folders; see ARCHITECTURE.md." >&2
        exit 1
    fi
}
forbid 'SDL|jni|plist|unistd|platform/' src/{engine,app,overlays,puzzle,scenes,screens}
forbid 'app/' src/{engine,platform}
forbid 'overlays/' src/{engine,platform,app}
forbid 'puzzle/' src/{engine,platform,app,overlays}
forbid 'scenes/' src/{engine,platform,app,overlays,puzzle}
forbid 'screens/' src/{engine,platform,app,overlays,puzzle,scenes}

echo "Running clang-tidy"
find src tools bench -name '*.cpp' -print0 |
    xargs --null --max-args=1 --max-procs="$(nproc)" clang-tidy -p build --quiet 2>&1 |
    sed '/^[0-9]* warnings\? generated\.$/d'
