# shellcheck shell=bash
# What ./run and ./test share. They set $root to the top of the repository and then source this file.

build_packages=(
    g++ cmake ninja-build pkg-config
    libsdl2-dev libsdl2-image-dev libpng-dev libjpeg-dev libsdl2-ttf-dev libsdl2-mixer-dev libsndfile1-dev
    libcurl4-openssl-dev libssl-dev ca-certificates nlohmann-json3-dev libglm-dev libfmt-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    # Drawing, also where there is no graphics card or no display.
    libegl1 libegl-mesa0 libgl1 libgles2 libgl1-mesa-dri libpixman-1-dev
    # Reading back what a window shows, in its tests.
    libx11-dev
    # The pictures and sounds.
    python3 python3-fonttools python3-numpy python3-mido librsvg2-bin fonts-open-sans
    fluidsynth fluidr3mono-gm-soundfont sox libsox-fmt-base
)

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# install_missing [PACKAGE]...: the packages of the build, and those given.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed. tools/setup.sh lists what the build needs."
        return
    fi
    local package missing=() as_root=()
    for package in "${build_packages[@]}" "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Abbrev}' "$package" 2>/dev/null) == *[ih]i\ * ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "there is no sudo; as root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update || echo "The package lists are not all up to date; trying with those there are."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() {
    local preset=$1 folder=${root:?}/build/$1
    shift
    [[ -f $folder/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$folder" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target "$@"
}
