#!/usr/bin/env bash
# Installs what building and testing Quilla needs on a Debian 12 machine (as root).
# Packages already present are left alone, so a second run costs a few seconds.
set -euo pipefail

NATIVE_PACKAGES=(
    g++ cmake ninja-build pkg-config clang-format
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    zlib1g-dev libboost-dev libglibmm-2.4-dev
    libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
    libvorbis-dev libpng-dev libasound2-dev
    xvfb xauth libx11-dev
)
# The fuzz targets build with clang and link its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The device is 32-bit ARM hard-float: a cross compiler, the armhf libraries the
# build links and the tests load, and qemu to run them.
CROSS_PACKAGES=(
    g++-arm-linux-gnueabihf qemu-user
    libc6:armhf libstdc++6:armhf zlib1g-dev:armhf libglibmm-2.4-dev:armhf
    libegl-dev:armhf libgles-dev:armhf libegl-mesa0:armhf libgl1-mesa-dri:armhf
    libvorbis-dev:armhf libpng-dev:armhf libasound2-dev:armhf libx11-dev:armhf
)

if ! dpkg --print-foreign-architectures | grep -qx armhf; then
    dpkg --add-architecture armhf
fi

missing=()
for package in "${NATIVE_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" "${CROSS_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: everything is installed"
    exit 0
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
