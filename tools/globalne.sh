#!/bin/sh
# Counts the mutable program-wide variables declared in headers: extern and
# inline variable declarations that are neither const nor constexpr (function
# declarations, extern "C" blocks and explicit template instantiations are not
# variables). Prints the count, then one line per variable.
# Usage: tools/globalne.sh [source folder]   (default: the tree this script is in)
cd "${1:-$(dirname "$0")/..}" || exit 1
lista=$(find . -path ./build -prune -o -path './build-*' -prune -o -name '*.h' -print |
    xargs grep -nE '^[[:space:]]*(extern|inline)[[:space:]]' |
    sed 's|[[:space:]]*//.*||' |
    grep -vE '\b(const|constexpr)\b|extern "C"|extern template|\(' |
    sed 's|^\./||' | sort)
if [ -z "$lista" ]; then
    echo 0
else
    printf '%s\n' "$lista" | wc -l
    printf '%s\n' "$lista"
fi
