# Shared by ./run, ./check and ./bench, which source it from the project's root.

jobs=${JOBS:-$(nproc)}

install_missing_packages() {
    local package missing=() as_root=() provided
    # A package that an installed one provides counts as installed: another build of Node.js may bring its own npm.
    provided=$(dpkg-query --show --showformat='${db:Status-Status} ${Provides}\n' 2>/dev/null |
        awk '$1 == "installed" { $1 = ""; gsub(/\([^)]*\)/, ""); gsub(/[ ,|]+/, "\n"); print }')
    for package in $(grep -v '^#' packages.txt); do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            grep --quiet --line-regexp --fixed-strings "$package" <<<"$provided" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# TensorFlow Lite's C library, from a pinned npm package. The tarball and the library are checked before use, and only
# the library and its three headers are unpacked, under build/ and outside git. The build copies the library beside
# the programs, which find it there.
tflite_folder=build/tensorflow-lite
tflite_package=tfjs-tflite-node@0.0.2
tflite_tarball_sha256=${TORVALE_TFLITE_TARBALL_SHA256:-3be1632328a76a2475e5b6833253763c802c859433becb4d879ee1860e3b5284}
tflite_library_sha256=dc89b4cd86d956516570bd483668e6dd98907f49901d0567dedc69a29a56b7f7

install_tensorflow_lite() {
    local folder=${1:-$tflite_folder} library=lib/libtensorflowlite_c.so headers=include/tensorflow/lite/c
    if [[ -f $folder/$library ]] && sha256sum --check --status <<<"$tflite_library_sha256  $folder/$library"; then
        return 0
    fi
    echo "Installing TensorFlow Lite from $tflite_package"
    local scratch
    scratch=$(mktemp -d)
    if ! (cd "$scratch" && npm pack --silent --prefer-offline "$tflite_package" >/dev/null); then
        rm -rf "$scratch"
        echo "npm could not fetch $tflite_package" >&2
        return 1
    fi
    local tarball=("$scratch"/*.tgz)
    if ! sha256sum --check --status <<<"$tflite_tarball_sha256  ${tarball[0]}"; then
        rm -rf "$scratch"
        echo "Refused $tflite_package: its SHA-256 is not $tflite_tarball_sha256" >&2
        return 1
    fi
    tar --extract --gzip --file "${tarball[0]}" --directory "$scratch" package/cc_deps/linux_amd64/libtensorflowlite_c.so \
        package/cc_deps/$headers/c_api.h package/cc_deps/$headers/c_api_types.h package/cc_deps/$headers/common.h
    if ! sha256sum --check --status <<<"$tflite_library_sha256  $scratch/package/cc_deps/linux_amd64/libtensorflowlite_c.so"; then
        rm -rf "$scratch"
        echo "Refused the library of $tflite_package: its SHA-256 is not $tflite_library_sha256" >&2
        return 1
    fi
    rm -rf "$folder.new"
    mkdir -p "$folder.new/lib" "$folder.new/$headers"
    mv "$scratch/package/cc_deps/linux_amd64/libtensorflowlite_c.so" "$folder.new/$library"
    mv "$scratch/package/cc_deps/$headers"/*.h "$folder.new/$headers/"
    rm -rf "$scratch" "$folder"
    mv "$folder.new" "$folder"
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
