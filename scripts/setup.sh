#!/usr/bin/env bash
# Installs the Debian packages the project builds with, when any is missing.
# Does nothing when all are present; without root it prints the command to run.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  nlohmann-json3-dev libsimdjson-dev libsqlite3-dev libsimpleini-dev zlib1g-dev libzip-dev libdeflate-dev libmimalloc-dev
  libcurl4-openssl-dev libssl-dev libpugixml-dev libcli11-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless libcpp-httplib-dev openssl ca-certificates python3
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$package")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

command_line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run as root: apt-get update && $command_line" >&2
  exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
$command_line
