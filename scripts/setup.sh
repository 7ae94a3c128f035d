#!/usr/bin/env bash
# Installs what the build, the tests and the runner need on a Debian machine. Safe to run again:
# it installs only what is missing.
set -euo pipefail
# clang and libclang-rt-14-dev: the Clang build and the fuzz targets (libFuzzer and the sanitizer
# runtimes); llvm: llvm-symbolizer, for readable stacks in sanitizer and fuzzer reports.
packages=(build-essential cmake ninja-build pkg-config rapidjson-dev libcurl4-openssl-dev
  libsodium-dev libpng-dev libcpp-httplib-dev libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev llvm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
