# Shared by run.sh, test.sh and .ci/run, which set $root to the top of the checkout first.
# shellcheck shell=bash disable=SC2154

# JUCE opens the X11 libraries at run time, and its Linux dialogs need one system font.
packages=(
    g++ cmake ninja-build pkg-config
    juce-modules-source juce-tools
    libasound2-dev libfreetype-dev libx11-dev libxcomposite-dev libxcursor-dev libxext-dev
    libxinerama-dev libxrandr-dev libxrender-dev fonts-dejavu-core
    libgtest-dev libbenchmark-dev xvfb xauth
)

# Installs those of the named Debian packages that are missing.
install_packages() {
    if ! command -v apt-get > /dev/null; then
        echo "There is no apt here. Zelvy needs the equivalents of these Debian packages: $*" >&2
        return
    fi

    local package missing=() as_root=()

    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2> /dev/null) == installed* ]] \
            || missing+=("$package")
    done

    ((${#missing[@]} > 0)) || return 0
    ((EUID == 0)) || as_root=(sudo)

    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-install-recommends "${missing[@]}" >&2
}

# configure DIR [CMAKE OPTION...]: sets up a build folder once. From then on it keeps itself up to date.
configure() {
    local dir=$1
    shift
    [[ -f $dir/build.ninja ]] || cmake -S "$root" -B "$dir" -G Ninja -DZELVY_WARNINGS_AS_ERRORS=ON "$@" >&2
}

# build DIR [TARGET...]: builds what has changed, and says nothing when nothing has.
build() {
    local dir=$1
    shift
    cmake --build "$dir" --parallel "$(nproc)" --target "${@:-all}" \
        | sed --unbuffered '/Re-checking globbed directories/d; /no work to do/d' >&2
}

# Installs the packages and sets up the Release build in build/.
set_up() {
    install_packages "${packages[@]}"
    configure "$root/build" -DCMAKE_BUILD_TYPE=Release
}

# run_tests DIR [CTEST OPTION...]: runs the tests on a display of their own. Its pointer rests in the middle,
# and the screen is so large that no test window reaches it.
run_tests() {
    local dir=$1
    shift
    xvfb-run --auto-servernum --server-args='-screen 0 4400x2400x24 -noreset' \
        ctest --test-dir "$dir" --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
}
