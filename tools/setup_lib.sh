# What tools/setup.sh and tools/setup_cross.sh share (sourced by both).
#
# Each need names its Debian package, its Homebrew formula and a check. With
# apt-get (Debian, Ubuntu) a need is met when its package is installed, and
# what is missing is installed, with sudo when not run as root. Without
# apt-get a need is met when its check passes; when one is not, nothing is
# installed: the set-up says what to install (Homebrew formulas on macOS,
# the Debian packages' names elsewhere) and fails.
#
#   need <package> <formula> <what it is> <check...>
#   need_command <package> <formula> <what it is> <command>
#       met wherever the command is, whatever installed it
#   want <package> <formula> <what it is> <what happens without it> <check...>
#       as need, but its absence is only reported
#   setup_install <what it is all for>
#
# A formula with a space in it is a command of its own ("xcode-select
# --install", "--cask chromium"); "-" is none.

setup_missing=""   # Debian packages
setup_what=""      # what they are, for the message
setup_brew=""      # Homebrew formulas
setup_other=""     # other commands, one a line
setup_wanted=""    # wanted Debian packages
setup_without=""   # what happens without each, a line "package:what" each

setup_has_apt() {
    command -v apt-get >/dev/null 2>&1
}

setup_installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

# Checks.
has_command() {
    for c in "$@"; do
        if command -v "$c" >/dev/null 2>&1; then return 0; fi
    done
    return 1
}
# A header under the usual include folders, Homebrew's kegs among them.
has_header() {
    for root in /usr/include /usr/local/include /opt/homebrew/include \
        /opt/homebrew/opt/*/include /usr/local/opt/*/include; do
        for h in "$@"; do
            if [ -f "$root/$h" ]; then return 0; fi
        done
    done
    return 1
}
has_file() {
    for f in "$@"; do
        if [ -e "$f" ]; then return 0; fi
    done
    return 1
}
has_pkgconfig() {
    command -v pkg-config >/dev/null 2>&1 && pkg-config --exists "$1"
}

setup_note_missing() {
    setup_missing="$setup_missing $1"
    setup_what="${setup_what:+$setup_what, }$3"
    case "$2" in
        -) ;;
        *" "*) setup_other="$setup_other
  $3: $2" ;;
        *) case " $setup_brew " in *" $2 "*) ;; *) setup_brew="$setup_brew $2" ;; esac ;;
    esac
}

need() {
    package="$1" formula="$2" what="$3"
    shift 3
    if setup_has_apt; then
        setup_installed "$package" && return 0
    else
        "$@" && return 0
    fi
    setup_note_missing "$package" "$formula" "$what"
}

need_command() {
    if has_command "$4" || { setup_has_apt && setup_installed "$1"; }; then return 0; fi
    setup_note_missing "$1" "$2" "$3"
}

want() {
    package="$1" formula="$2" what="$3" without="$4"
    shift 4
    if setup_has_apt; then
        setup_installed "$package" && return 0
    else
        "$@" && return 0
        if [ "$(uname -s)" = Darwin ] && [ "$formula" != - ]; then
            echo "setup: no $what ($without); with Homebrew: brew install $formula" >&2
        else
            echo "setup: no $what ($without); on Debian it is the package $package" >&2
        fi
        return 0
    fi
    setup_wanted="$setup_wanted $package"
    setup_without="$setup_without
$package:$without"
}

setup_without_of() {
    printf '%s\n' "$setup_without" | sed -n "s/^$1://p"
}

setup_install() {
    purpose="$1"
    if [ -z "$setup_missing$setup_wanted" ]; then
        echo "setup: everything $purpose needs is present"
        return 0
    fi
    wanted="$setup_wanted"

    if ! setup_has_apt; then
        [ -n "$setup_missing" ] || return 0
        echo "setup: $purpose needs what is not here: $setup_what" >&2
        if [ "$(uname -s)" = Darwin ]; then
            if [ -n "$setup_brew" ]; then
                echo "setup: install it with Homebrew (https://brew.sh):" >&2
                echo "  brew install$setup_brew" >&2
            fi
            if [ -n "$setup_other" ]; then
                echo "setup: and:$setup_other" >&2
            fi
        else
            echo "setup: there is no apt-get here; install what these Debian packages give, with this system's own packages:" >&2
            echo " $setup_missing" >&2
        fi
        echo "setup: then run this again" >&2
        exit 1
    fi

    SUDO=""
    if [ "$(id -u)" != "0" ]; then
        if command -v sudo >/dev/null 2>&1; then
            SUDO="sudo"
        elif [ -n "$setup_missing" ]; then
            echo "setup: $purpose needs Debian packages that are not installed:$setup_missing$wanted" >&2
            echo "setup: installing them takes root, and there is no sudo here: as root, run" >&2
            echo "  apt-get install -y --no-install-recommends$setup_missing$wanted" >&2
            echo "setup: then run this again" >&2
            exit 1
        else
            echo "setup: not root and no sudo: not installing$wanted" >&2
            for w in $setup_wanted; do echo "setup: without $w, $(setup_without_of "$w")" >&2; done
            return 0
        fi
    fi

    echo "setup: installing$setup_missing$wanted"
    export DEBIAN_FRONTEND=noninteractive
    if ! $SUDO apt-get update -q; then
        echo "setup: apt-get update failed; installing from what apt already knows" >&2
    fi
    if [ -n "$setup_missing" ]; then
        # shellcheck disable=SC2086
        $SUDO apt-get install -y -q --no-install-recommends $setup_missing
    fi
    # One at a time: what cannot be installed leaves the rest installed.
    for w in $setup_wanted; do
        if ! $SUDO apt-get install -y -q --no-install-recommends "$w"; then
            echo "setup: could not install $w: $(setup_without_of "$w")" >&2
        fi
    done
}
