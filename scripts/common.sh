# Shared by the scripts of this folder. TORVI_PRESET chooses another CMake preset, TORVI_JOBS the parallelism.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${TORVI_PRESET:-default}
jobs=${TORVI_JOBS:-$(nproc)}
build_dir=$root/build/$preset
if [[ $preset == sanitize ]]; then
    # The leak checker misreads the thread-local storage of libraries loaded at run time, and crashes.
    export ASAN_OPTIONS=intercept_tls_get_addr=0
    export LSAN_OPTIONS=suppressions=$root/cmake/leaks.supp:print_suppressions=0
elif [[ $preset == thread ]]; then
    # The embedded engine takes its locks in orders that the checker cannot follow, and the test server runs
    # after a fork of a process with threads.
    export TSAN_OPTIONS=detect_deadlocks=0:die_after_fork=0:suppressions=$root/cmake/threads.supp
fi

# install_missing_packages [PACKAGE...], beside those of packages.txt
install_missing_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$root/scripts/packages.txt") "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build [TARGET...]
build() {
    install_missing_packages
    [[ -f $build_dir/build.ninja ]] || cmake -S "$root" --preset "$preset"
    cmake --build "$build_dir" --parallel "$jobs" ${1:+--target "$@"}
}
