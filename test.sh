#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests. Options go to CTest: ./test.sh -R Preset
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$root/scripts/common.sh"

set_up
build "$root/build"
run_tests "$root/build" "$@"
