#!/bin/sh
# Installs, from Debian's packages, whatever of the build, test and run
# dependencies is missing. Does nothing (and needs no network) when all are in.
set -eu
PACKAGES="g++ make cmake ninja-build lld pkg-config qtbase5-dev qtmultimedia5-dev libqt5multimedia5-plugins libx11-dev \
xvfb xdotool x11-utils x11-xkb-utils imagemagick \
fonts-crosextra-carlito fonts-crosextra-caladea fonts-liberation2 fonts-blankenburg fonts-dancingscript fonts-dejavu qt5-gtk-platformtheme"
missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
