#!/usr/bin/env bash
# Installs what the 32-bit ARM (armhf) cross build and its tests need on a Debian machine: the
# cross compiler, qemu-arm to run the test programs, and the armhf builds of the libraries the
# client links, with the sanitizer runtime of the test run. Safe to run again: it adds the architecture once and installs only what is missing.
#
# The armhf libraries come from Debian's multiarch packages. They must carry the same version as
# their amd64 twins, so apt may upgrade amd64 packages to the current point release alongside;
# it never has to remove one.
set -euo pipefail
packages=(cmake ninja-build pkg-config rapidjson-dev crossbuild-essential-armhf qemu-user
  libcurl4-openssl-dev:armhf libsodium-dev:armhf libpng-dev:armhf libcpp-httplib-dev:armhf
  libgtest-dev:armhf libgmock-dev:armhf libubsan1:armhf)
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
apt_opts=(-o DPkg::Lock::Timeout=600)
export DEBIAN_FRONTEND=noninteractive

added=0
if ! dpkg --print-foreign-architectures | grep -qx armhf; then
  "${sudo_cmd[@]}" dpkg --add-architecture armhf
  added=1
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  # A newly added architecture has no package lists until the next update.
  "${sudo_cmd[@]}" apt-get "${apt_opts[@]}" update -qq
  "${sudo_cmd[@]}" apt-get "${apt_opts[@]}" install -y -qq --no-install-recommends "${missing[@]}"
elif ((added)); then
  "${sudo_cmd[@]}" apt-get "${apt_opts[@]}" update -qq
fi
command -v qemu-arm >/dev/null || { echo "qemu-arm is missing after setup" >&2; exit 1; }
command -v arm-linux-gnueabihf-g++ >/dev/null || { echo "arm-linux-gnueabihf-g++ is missing after setup" >&2; exit 1; }
