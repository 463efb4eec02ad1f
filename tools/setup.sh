#!/usr/bin/env bash
# Installs what the build needs on a fresh Debian machine (as root, or through sudo).
set -euo pipefail
# clang: the second compiler the build is checked with (tools/test.sh --clang).
packages=(cmake make g++ clang libgtest-dev libgmock-dev nlohmann-json3-dev libcli11-dev libbenchmark-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y --no-install-recommends "${missing[@]}"
fi
