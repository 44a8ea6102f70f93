#!/usr/bin/env bash
# Installs the Debian packages listed in the given files, if any are missing.
# As root it installs them; otherwise it uses sudo when that needs no password,
# and failing both it prints the one apt-get line to run and exits 1.
set -euo pipefail

missing=()
for list in "$@"; do
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done <"$list"
done

[[ ${#missing[@]} -eq 0 ]] && exit 0

install_line="apt-get install -y ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
  echo "setup: installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq || true
  apt-get install -y -qq "${missing[@]}"
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  echo "setup: installing missing packages: ${missing[*]}"
  sudo DEBIAN_FRONTEND=noninteractive apt-get update -qq || true
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
else
  echo "setup: missing Debian packages; install them with: sudo $install_line" >&2
  exit 1
fi
