#!/bin/sh
# What an installation puts on a system: into a scratch DESTDIR with `cmake --install`, and for
# real with the Debian package. Each check exits 0 when it passes, 1 when it fails, and 77 when it
# cannot run on this machine, saying why.
#
# Usage: check_install.sh CHECK BUILD_DIR SCRATCH_DIR
#   install   installs the build under SCRATCH_DIR/root with the prefix /usr; the next five read it
#   play      both installed executables reach the first turn in an 80 x 30 tmux session, and quit
#   desktop   the desktop entry validates and names an installed executable and icon
#   icons     the lantern icon is installed as a PNG at every icon theme size
#   manual    the manual page and its alias render with man -l, without warnings
#   metainfo  the AppStream metainfo validates and launches the installed desktop entry
#   deb       the Debian package builds, installs with apt-get, plays, and removes cleanly
#   hardening both installed executables have the hardening that hardening-check looks for
#   lintian   the Debian package has no lintian error or warning
#
# Waits are for what the screen shows or a process does; every limit is multiplied by
# TLT_TEST_TIME_SCALE (1 unless set).
set -u
# shellcheck source=../shell/helpers.sh
. "$(dirname "$0")/../shell/helpers.sh"

check=$1
build=$2
scratch=$3
root=$scratch/root
: "${CMAKE_COMMAND:=cmake}" "${CPACK_COMMAND:=cpack}"

themeSizes="16 22 24 32 48 64 128 256"
executables="tundra-lantern-tale tundra-lantern-tale-tty"

socket=""
packageInstalled=""

# Failures go to standard output, in line with the rest of what a check says.
failFd=1
skip() { echo "SKIP: $*"; exit 77; }
needs() { command -v "$1" >/dev/null 2>&1 || skip "$1 is missing; install the Debian package $2"; }

# Whatever way a check ends, it leaves no tmux server and no installed package behind.
cleanUp() {
    [ -n "$socket" ] && endTmuxServer "$socket"
    [ -n "$packageInstalled" ] && $apt remove tundra-lantern-tale >/dev/null 2>&1
    return 0
}
onExit cleanUp

# runKeepingManifest LOG COMMAND...: runs the command, its output going to LOG, and leaves the
# build tree's install_manifest.txt as it was. Both `cmake --install` and cpack rewrite that
# file, and whoever installed the game from this tree uninstalls it with that list.
runKeepingManifest() {
    log=$1
    shift
    manifest=$build/install_manifest.txt
    kept=$scratch/install_manifest.kept.$$
    exec 8>"$scratch/manifest.lock"
    flock -w "$(scaled 600)" 8 || fail "another check held $scratch/manifest.lock too long"
    [ -f "$manifest" ] && cp -p "$manifest" "$kept"
    "$@" >"$log" 2>&1
    status=$?
    if [ -f "$kept" ]; then mv "$kept" "$manifest"; else rm -f "$manifest"; fi
    exec 8>&-
    return $status
}

# The executables come from the front ends; until those are built there is nothing to run.
needsBuiltExecutables() {
    for name in $executables; do
        [ -x "$build/$name" ] || skip "$build/$name has not been built"
    done
}

# buildPackage DIR: builds the Debian package into DIR, as `make package` does, and names it
# in $deb.
buildPackage() {
    rm -rf "$1"
    runKeepingManifest "$scratch/cpack-$(basename "$1").log" "$CPACK_COMMAND" --config "$build/CPackConfig.cmake" -B "$1" ||
        { cat "$scratch/cpack-$(basename "$1").log"; fail "cpack failed"; }
    deb=$(ls "$1"/tundra-lantern-tale_*.deb)
}

# --- Playing the opening in tmux --------------------------------------------------------------

# The text of the pane, and the program's exit status once it has ended (tmux's own record of
# it is not always filled in, so the command line writes it to a file).
paneText() { tmux -L "$socket" capture-pane -p -t play 2>/dev/null; }
exitStatus() { cat "$statusFile" 2>/dev/null; }

paneShows() { paneText | grep -qF "$1"; }
programHasEnded() { [ -n "$(exitStatus)" ]; }

# pressUntil KEYS TEXT: sends the keys, then waits up to three seconds (scaled) for TEXT on the
# screen, sending them again (up to ten times) in case they arrived while the game was still
# clearing its keyboard queues.
pressUntil() {
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
        [ -n "$1" ] && tmux -L "$socket" send-keys -t play $1
        waitUntil 3 paneShows "$2" && return 0
    done
    echo "--- the screen, waiting for \"$2\":"
    paneText
    echo "--- exit status, if the program has ended: $(exitStatus)"
    return 1
}

# playOpening COMMAND LABEL: the prologue, Enter, the first turn, Q, the closing prompt, a key,
# and a clean exit. The pane stays after the program ends, to show what it left on the screen.
playOpening() {
    socket=tlt-install-$$-$2
    statusFile=$scratch/status-$2
    rm -f "$statusFile"
    printf 'set -g remain-on-exit on\n' >"$scratch/tmux-$2.conf"
    tmux -f "$scratch/tmux-$2.conf" -L "$socket" new-session -d -s play -x 80 -y 30 "$1; echo \$? >'$statusFile'" ||
        fail "tmux cannot start $1"
    guardTmuxServer "$socket"
    pressUntil "" "Prologue" || fail "$2: the prologue did not appear"
    pressUntil Enter "If you are stuck just type HELP." || fail "$2: Enter did not lead to the first turn"
    pressUntil "q Enter" "Press any key to continue" || fail "$2: Q did not lead to the closing prompt"
    for attempt in 1 2 3 4 5 6 7 8 9 10; do
        tmux -L "$socket" send-keys -t play x
        waitUntil 1 programHasEnded && break
    done
    [ "$(exitStatus)" = 0 ] || fail "$2: did not end with status 0 after the closing key (status: $(exitStatus))"
    endTmuxServer "$socket"
    socket=""
    echo "$2: prologue, first turn, quit: ok"
}

checkPlay() {
    needs tmux tmux
    needsBuiltExecutables
    for name in $executables; do
        [ -x "$1/$name" ] || fail "$name was built but is not installed in $1"
    done
    playOpening "$1/tundra-lantern-tale-tty" tty
    # With no display to open a window on, the main executable plays in the terminal.
    playOpening "env -u DISPLAY -u WAYLAND_DISPLAY $1/tundra-lantern-tale" window-less
}

# --- The checks ---------------------------------------------------------------------------------

checkInstall() {
    rm -rf "$root"
    runKeepingManifest "$scratch/install.log" env DESTDIR="$root" "$CMAKE_COMMAND" --install "$build" --prefix /usr ||
        { cat "$scratch/install.log"; fail "cmake --install failed"; }
    cat "$scratch/install.log"
}

checkDesktop() {
    needs desktop-file-validate desktop-file-utils
    entry=$root/usr/share/applications/tundra-lantern-tale.desktop
    [ -f "$entry" ] || fail "no desktop entry at $entry"
    report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate has remarks: $report"

    field() { sed -n "s/^$1=//p" "$entry"; }
    command=$(field Exec)
    [ "$(field StartupWMClass)" = "$command" ] ||
        fail "StartupWMClass must be the window's class, which is the executable's name ($command)"
    ls "$root/usr/share/icons/hicolor/"*"/apps/$(field Icon).png" >/dev/null 2>&1 ||
        fail "Icon=$(field Icon) names no installed icon"
    case " $executables " in
        *" $command "*) ;;
        *) fail "Exec=$command is not one of the game's executables" ;;
    esac
    if [ -x "$build/$command" ]; then
        [ -x "$root/usr/games/$command" ] || fail "Exec=$command is not installed in /usr/games"
    fi
    echo "desktop entry: valid"
}

checkIcons() {
    needs file file
    for size in $themeSizes; do
        icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/tundra-lantern-tale.png
        [ -f "$icon" ] || fail "no icon at $icon"
        kind=$(file -b "$icon")
        case "$kind" in
            "PNG image data, $size x $size, 8-bit/color RGBA"*) ;;
            *) fail "$icon is not a $size x $size RGBA PNG: $kind" ;;
        esac
    done
    echo "icons: $themeSizes"
}

checkManual() {
    needs man man-db
    needs col bsdextrautils
    for page in tundra-lantern-tale tundra-lantern-tale-tty; do
        file=$root/usr/share/man/man6/$page.6.gz
        [ -e "$file" ] || fail "no manual page at $file"
        LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>"$scratch/man.err" | col -b >"$scratch/man.txt"
        [ -s "$scratch/man.err" ] && { cat "$scratch/man.err"; fail "$page: warnings while rendering"; }
        for heading in NAME SYNOPSIS DESCRIPTION "HOW TO PLAY" COMMANDS "EXIT STATUS"; do
            grep -q "^$heading\$" "$scratch/man.txt" || fail "$page: no $heading section"
        done
        grep -q "END, QUIT, EXIT, Q" "$scratch/man.txt" || fail "$page: the quit commands are missing"
        awk 'length > 80 { exit 1 }' "$scratch/man.txt" || fail "$page: lines wider than 80 columns"
    done
    echo "manual pages: render"
}

checkMetainfo() {
    needs appstreamcli appstream
    metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml 2>/dev/null)
    [ -n "$metainfo" ] || fail "no metainfo in $root/usr/share/metainfo"
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
    id=$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")
    [ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "the file name does not match the id $id"
    launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
    [ -f "$root/usr/share/applications/$launchable" ] || fail "launchable $launchable is not installed"
    echo "metainfo: valid"
}

checkDeb() {
    if [ "$(id -u)" -eq 0 ]; then
        sudo=""
    elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        sudo="sudo -n"
    else
        skip "installing the Debian package needs root or password-less sudo"
    fi
    needs dpkg-shlibdeps dpkg-dev
    needs file file
    needs tmux tmux
    needsBuiltExecutables
    if dpkg-query -W -f='${Status}' tundra-lantern-tale 2>/dev/null | grep -q "ok installed"; then
        skip "tundra-lantern-tale is already installed on this system; leaving it alone"
    fi

    # Two test runs on one machine must not install and remove the package under each other.
    exec 9>/tmp/tundra-lantern-tale-deb-check.lock
    flock -w "$(scaled 600)" 9 || fail "another run held the package check's lock too long"

    buildPackage "$scratch/deb"
    dpkg-deb -I "$deb"
    dpkg-deb -f "$deb" Depends | grep -q "libc6" || fail "the package's dependencies were not computed"
    dpkg-deb -f "$deb" Section | grep -qx "games" || fail "the package is not in the games section"
    files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $6 }')

    apt="$sudo env DEBIAN_FRONTEND=noninteractive apt-get -y -o DPkg::Lock::Timeout=$(scaled 600)"
    packageInstalled=yes
    $apt install "$deb" >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; fail "apt-get install failed"; }
    dpkg-query -W -f='${Status}' tundra-lantern-tale | grep -q "install ok installed" ||
        fail "the package is not installed after apt-get install"
    for file in $files; do
        [ -e "$file" ] || [ -L "$file" ] || fail "$file is missing after apt-get install"
    done
    playOpening /usr/games/tundra-lantern-tale-tty installed-tty

    $apt remove tundra-lantern-tale >"$scratch/apt.log" 2>&1 || { cat "$scratch/apt.log"; fail "apt-get remove failed"; }
    packageInstalled=""
    if dpkg-query -W -f='${Status}' tundra-lantern-tale 2>/dev/null | grep -q "ok installed"; then
        fail "the package is still installed after apt-get remove"
    fi
    for file in $files; do
        [ -e "$file" ] || [ -L "$file" ] && fail "$file is left behind after apt-get remove"
    done
    echo "package: $(basename "$deb") installed, played and removed"
}

# The control-flow marking is the logical AND of every linked object's, so an executable can
# carry it only where the C library's own start files do (not on Debian 12, for one).
startFilesMarkedForControlFlow() {
    for startFile in Scrt1.o crti.o crtn.o; do
        path=$("${CXX_COMPILER:-c++}" -print-file-name=$startFile)
        readelf -n "$path" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK' || return 1
    done
}

checkHardening() {
    needs hardening-check devscripts
    needs readelf binutils
    needsBuiltExecutables
    options=""
    if ! startFilesMarkedForControlFlow; then
        echo "note: the C library's start files carry no IBT/SHSTK marking, so no executable linked here can"
        echo "      (the game's own code is still built with -fcf-protection); control flow is not checked"
        options=--nocfprotection
    fi
    report=$(hardening-check $options "$root/usr/games/tundra-lantern-tale" "$root/usr/games/tundra-lantern-tale-tty")
    status=$?
    echo "$report"
    [ "$status" -eq 0 ] || fail "hardening-check found missing hardening"
}

checkLintian() {
    needs lintian lintian
    needs dpkg-shlibdeps dpkg-dev
    needsBuiltExecutables
    buildPackage "$scratch/lintian"
    lintian --display-info --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1
    status=$?
    grep -v '^running with root privileges' "$scratch/lintian.log"
    [ "$status" -eq 0 ] || fail "lintian found errors or warnings in $(basename "$deb")"
    echo "lintian: $(basename "$deb") has no errors or warnings"
}

mkdir -p "$scratch"
case "$check" in
    install) checkInstall ;;
    play) checkPlay "$root/usr/games" ;;
    desktop) checkDesktop ;;
    icons) checkIcons ;;
    manual) checkManual ;;
    metainfo) checkMetainfo ;;
    deb) checkDeb ;;
    hardening) checkHardening ;;
    lintian) checkLintian ;;
    *) echo "usage: check_install.sh install|play|desktop|icons|manual|metainfo|deb|hardening|lintian BUILD_DIR SCRATCH_DIR" >&2; exit 2 ;;
esac
