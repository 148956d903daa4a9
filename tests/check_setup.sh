#!/bin/sh
# What tools/setup.sh and tools/setup_cross.sh install for each purpose, and
# what they say where they cannot install. They run on a copy of tools/ in a
# scratch folder, with a PATH of stand-ins only: an apt-get that writes down
# what it is asked, a dpkg-query that finds nothing installed (or all), a
# sudo that runs its command, an npm that fails (the set-up stops before
# fetching anything), and the few system commands the scripts use.
#
#   sh tests/check_setup.sh [source folder]     (KO_KEEP=1: the scratch folder stays)
set -eu
src="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
work="$(mktemp -d)"
trap '[ -n "${KO_KEEP:-}" ] || rm -rf "$work"' EXIT
mkdir -p "$work/tree/tools" "$work/sys"
cp "$src/tools/setup.sh" "$src/tools/setup_cross.sh" "$src/tools/setup_lib.sh" "$work/tree/tools/"
for c in sh dirname id uname grep sed cat mkdir rm mktemp tr; do
    ln -s "$(command -v "$c")" "$work/sys/$c"
done

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# stub <dir> <name> <body>: a stand-in command.
stub() {
    mkdir -p "$1"
    printf '#!/bin/sh\n%s\n' "$3" >"$1/$2"
    chmod +x "$1/$2"
}

# run <case> <stand-ins...> -- <script> <purpose>: runs the script with only
# those stand-ins and the system commands on PATH; leaves its status in
# $work/<case>.status, its output in .out, what apt-get was asked in .apt.
run() {
    case_="$1"
    shift
    bin="$work/$case_.bin"
    mkdir -p "$bin"
    : >"$work/$case_.apt"
    while [ "$1" != -- ]; do
        case "$1" in
            apt-get) stub "$bin" apt-get "printf '%s\\n' \"\$*\" >>'$work/$case_.apt'" ;;
            none-installed) stub "$bin" dpkg-query "exit 1" ;;
            all-installed) stub "$bin" dpkg-query "echo 'install ok installed'" ;;
            sudo) stub "$bin" sudo 'exec "$@"' ;;
            npm) stub "$bin" npm "exit 1" ;;
            not-root) stub "$bin" id 'echo 1000' ;;
            macos) stub "$bin" uname 'case "$1" in -m) echo arm64 ;; *) echo Darwin ;; esac' ;;
        esac
        shift
    done
    shift
    status=0
    PATH="$bin:$work/sys" sh "$work/tree/tools/$1" "$2" >"$work/$case_.out" 2>&1 || status=$?
    echo "$status" >"$work/$case_.status"
}

# The packages of the one "apt-get install" line of a case, one a line.
installed_by() {
    sed -n 's/^install .*--no-install-recommends //p' "$work/$1.apt" | tr ' ' '\n' | sed '/^$/d' | sort -u
}

# expect <case> <has|lacks> <package...>
expect() {
    case_="$1" want="$2"
    shift 2
    for p in "$@"; do
        if installed_by "$case_" | grep -qx "$p"; then
            [ "$want" = has ] || fail "$case_ installs $p"
        else
            [ "$want" = lacks ] || fail "$case_ does not install $p"
        fi
    done
}

said() {
    grep -q -- "$2" "$work/$1.out" || fail "$1 does not say '$2':
$(cat "$work/$1.out")"
}

status_is() {
    [ "$(cat "$work/$1.status")" = "$2" ] || fail "$1 ends with $(cat "$work/$1.status"), not $2:
$(cat "$work/$1.out")"
}

browser_wine_fuzz="chromium wine64 clang-14 libclang-rt-14-dev"
test_only="libgtest-dev googletest libbenchmark-dev"
building="build-essential cmake pkg-config python3 liblua5.4-dev liblua5.3-dev nlohmann-json3-dev libsndfile1-dev"
cross="g++-mingw-w64-x86-64-posix lld-14 llvm-14 dpkg-dev patch"

# On a Debian machine with nothing installed, each purpose asks for its own.
run build apt-get none-installed sudo npm -- setup.sh build
status_is build 0
# shellcheck disable=SC2086
expect build has $building
# shellcheck disable=SC2086
expect build lacks $browser_wine_fuzz $test_only

run test apt-get none-installed sudo npm -- setup.sh test
status_is test 0
# shellcheck disable=SC2086
expect test has $building $test_only chromium clang-14 libclang-rt-14-dev

# The cross set-up stops at the Zig fetch (npm fails) after its installs.
run cross_build apt-get none-installed sudo npm -- setup_cross.sh build
# shellcheck disable=SC2086
expect cross_build has $cross
# shellcheck disable=SC2086
expect cross_build lacks $browser_wine_fuzz $test_only

run cross_test apt-get none-installed sudo npm -- setup_cross.sh test
# shellcheck disable=SC2086
expect cross_test has $cross wine64 googletest

# Everything installed: nothing asked of apt-get.
run present apt-get all-installed sudo npm -- setup.sh test
status_is present 0
[ ! -s "$work/present.apt" ] || fail "with everything installed, apt-get was asked: $(cat "$work/present.apt")"
said present "everything the test needs is present"

# Not root and no sudo: says so, with the command to run as root.
run no_sudo apt-get none-installed not-root npm -- setup.sh build
status_is no_sudo 1
[ ! -s "$work/no_sudo.apt" ] || fail "without sudo, apt-get was asked: $(cat "$work/no_sudo.apt")"
said no_sudo "no sudo"
said no_sudo "apt-get install -y --no-install-recommends build-essential cmake"

# No apt-get (and no cmake, compiler or pkg-config on PATH): the Debian
# packages' names elsewhere, a Homebrew command on macOS; nothing run.
run other_linux -- setup.sh build
status_is other_linux 1
said other_linux "no apt-get"
said other_linux "build-essential cmake pkg-config"

run macos macos -- setup.sh build
status_is macos 1
said macos "brew install cmake pkgconf"
said macos "xcode-select --install"
if grep -q "sudo\|apt-get install" "$work/macos.out"; then fail "macos speaks of apt-get or sudo: $(cat "$work/macos.out")"; fi

run macos_cross macos -- setup_cross.sh build
status_is macos_cross 1
said macos_cross "made on Linux x86_64"

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)"
    exit 1
fi
echo "setup by purpose: as expected"
