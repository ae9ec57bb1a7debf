# Sourced by the scripts that build a Qt (build-qt-windows.sh,
# build-qt-wasm.sh): installs what the project needs, the build machine's Qt
# tools of the same version (moc, rcc, uic, which a cross-built Qt uses) and
# any packages named, then unpacks Debian 12's own qt6-base source in WORK,
# changes into WORK and sets src to the source folder.
#   qt6_base_source WORK [PACKAGE...]
# shellcheck source=deb-src.sh
source "$(dirname "${BASH_SOURCE[0]}")/deb-src.sh"

qt6_base_source() {
  local work="$1"
  shift
  local here
  here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
  "$here/scripts/install-deps.sh"
  local sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  if ! apt-get source --print-uris qt6-base >/dev/null 2>&1; then
    # The sources, from the mirror that already serves this machine's
    # packages; apt reads sources.list first, then sources.list.d in name
    # order.
    local existing=() entry kind=list list
    [[ -f /etc/apt/sources.list ]] && existing+=(/etc/apt/sources.list)
    for list in /etc/apt/sources.list.d/*; do
      [[ -f "$list" && "$list" =~ \.(list|sources)$ ]] && existing+=("$list")
    done
    if ! entry=$(deb_src_for_bookworm_main "${existing[@]}"); then
      echo "No apt source here serves Debian 12 (bookworm) main, so its qt6-base source cannot be fetched;" \
           "add one, or a deb-src entry for it, to /etc/apt/sources.list.d/" >&2
      return 1
    fi
    [[ "$entry" == deb-src\ * ]] || kind=sources
    echo "$entry" | "${sudo[@]}" tee "/etc/apt/sources.list.d/cartouchery-deb-src.$kind" >/dev/null
    "${sudo[@]}" apt-get update -qq
  fi
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    dpkg-dev qt6-base-dev-tools "$@"
  mkdir -p "$work"
  cd "$work"
  [[ -d qt6-base-6.4.2+dfsg ]] || apt-get source qt6-base=6.4.2+dfsg-10
  src="$work/qt6-base-6.4.2+dfsg"
}
