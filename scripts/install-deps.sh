#!/usr/bin/env bash
# Installs what building and testing Quilla needs on a Debian 12 machine (as root).
# Packages already present are left alone, so a second run costs a few seconds.
set -euo pipefail

NATIVE_PACKAGES=(
    g++ cmake ninja-build pkg-config clang-format mold
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    zlib1g-dev libboost-dev libglibmm-2.4-dev
    libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
    libvorbis-dev libpng-dev libasound2-dev
    xvfb xauth libx11-dev
    libcairo2-dev fonts-dejavu-core espeak-ng
)
# The fuzz targets build with clang and link its libFuzzer and sanitizer runtimes.
FUZZ_PACKAGES=(clang libclang-rt-14-dev)
# The device is 32-bit ARM hard-float: a cross compiler, the armhf libraries the
# build links and the tests load, and qemu to run them.
CROSS_PACKAGES=(
    g++-arm-linux-gnueabihf qemu-user
    libc6:armhf libstdc++6:armhf zlib1g-dev:armhf libglibmm-2.4-dev:armhf
    libegl-dev:armhf libgles-dev:armhf libegl-mesa0:armhf libgl1-mesa-dri:armhf
    libvorbis-dev:armhf libpng-dev:armhf libasound2-dev:armhf libx11-dev:armhf libcairo2-dev:armhf
)

if ! dpkg --print-foreign-architectures | grep -qx armhf; then
    dpkg --add-architecture armhf
fi

# One query for every package (a query each costs seconds in all): the installed ones
# as name:architecture, a name without one meaning the machine's own or "all".
packages=("${NATIVE_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}" "${CROSS_PACKAGES[@]}")
native=$(dpkg --print-architecture)
declare -A installed=()
while read -r name status; do
    [ "$status" = "install ok installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package}:${Architecture} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for package in "${packages[@]}"; do
    case "$package" in
    *:*) [ -n "${installed[$package]:-}" ] || missing+=("$package") ;;
    *) [ -n "${installed[$package:$native]:-}${installed[$package:all]:-}" ] || missing+=("$package") ;;
    esac
done

if [ ${#missing[@]} -eq 0 ]; then
    echo "install-deps: everything is installed"
    exit 0
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
