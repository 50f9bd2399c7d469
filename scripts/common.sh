# Shared by ./run, ./check and ./bench, which source it from the project's root.

jobs=${JOBS:-$(nproc)}

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' packages.txt); do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: builds under build/PRESET.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build "build/$preset" --parallel "$jobs" --target "${@:-all}"
}

cpp_files() {
    find src tests tools benchmarks \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null || true
}
