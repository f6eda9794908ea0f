#!/usr/bin/env bash
# Installs what is missing, builds the plug-in and starts the stand-in host. See ./run.sh --help.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$root/scripts/common.sh"

set_up
build "$root/build" Zelvy_VST3 zelvy-host
cmake --install "$root/build" --component presets > /dev/null
exec "$root/build/zelvy-host" "$@"
