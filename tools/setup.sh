#!/bin/sh
# Installs the Debian packages the build and the tests need. Does nothing when
# they are all present already, so it is safe to run before every build.
#
# clang and its fuzzer runtime, for the fuzz step (tools/fuzz.sh), come
# second: when they cannot be installed, everything else still is, and the
# fuzz step says what is missing and fails.
set -eu

# Chromium, for the test of the HTML reference's search; without it that test
# is skipped, and nothing else needs it.
if ! dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed"; then
    chromium_sudo=""
    if [ "$(id -u)" != "0" ]; then chromium_sudo="sudo"; fi
    if ! { DEBIAN_FRONTEND=noninteractive $chromium_sudo apt-get install -y -q --no-install-recommends chromium ||
        { $chromium_sudo apt-get update -q &&
            DEBIAN_FRONTEND=noninteractive $chromium_sudo apt-get install -y -q --no-install-recommends chromium; }; }; then
        echo "setup: could not install chromium; the HTML reference's search test will be skipped" >&2
    fi
fi

PACKAGES="build-essential cmake pkg-config python3 \
liblua5.4-dev liblua5.3-dev nlohmann-json3-dev libsndfile1-dev \
libgtest-dev googletest libbenchmark-dev"
FUZZ_PACKAGES="clang-14 libclang-rt-14-dev"

missing_of() {
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            printf ' %s' "$p"
        fi
    done
}

# shellcheck disable=SC2086
missing="$(missing_of $PACKAGES)"
# shellcheck disable=SC2086
fuzz_missing="$(missing_of $FUZZ_PACKAGES)"

if [ -z "$missing$fuzz_missing" ]; then
    echo "setup: every package needed is installed"
    exit 0
fi

echo "setup: installing$missing$fuzz_missing"
SUDO=""
if [ "$(id -u)" != "0" ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
if [ -n "$missing" ]; then
    $SUDO apt-get update -q
    # shellcheck disable=SC2086
    $SUDO apt-get install -y -q --no-install-recommends $missing
elif ! $SUDO apt-get update -q; then
    echo "setup: apt-get update failed" >&2
fi
if [ -n "$fuzz_missing" ]; then
    # shellcheck disable=SC2086
    if ! $SUDO apt-get install -y -q --no-install-recommends $fuzz_missing; then
        echo "setup: could not install$fuzz_missing; the fuzz step (tools/fuzz.sh) will fail" >&2
    fi
fi
