# Shared by the play, edit and test scripts: install what is missing, then
# configure and build incrementally.
set -euo pipefail

KICKDECK_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

KICKDECK_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libgif-dev libjpeg-dev
  fonts-liberation desktop-file-utils appstream
)

kickdeck_install_packages() {
  local missing=()
  for p in "${KICKDECK_PACKAGES[@]}" "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

# kickdeck_build BUILD_DIR [cmake options...]
# Options given are applied to an existing build folder too, so a folder
# first configured by another script still builds the way this one asks.
kickdeck_build() {
  local dir=$1
  shift
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S "$KICKDECK_ROOT" -B "$dir" -G Ninja "$@"
  elif [ $# -gt 0 ]; then
    cmake -S "$KICKDECK_ROOT" -B "$dir" "$@" >/dev/null
  fi
  cmake --build "$dir" --parallel "$(nproc)"
}
