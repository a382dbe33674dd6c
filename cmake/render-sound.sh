#!/bin/sh
# Usage: render-sound.sh RECIPE.sox OUTPUT.wav
# Mixes the layers of a recipe (docs/sound.md) and brings the result to the loudness that all effects share.
set -euf
export LC_ALL=C

recipe=$1
output=$2
loudness=-14 # dB, RMS of the loudest 50 ms
ceiling=-1   # dB, highest peak
headroom=-18 # dB, keeps layers from clipping before the final gain

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# -R seeds the noise, so that every build gives the same bytes.
run_sox() { "${SOX:-sox}" -R -V1 "$@"; }

fail() {
    echo "$recipe:$line: $1" >&2
    exit 1
}

fraction() { awk "BEGIN { print $1 * $2 }"; }

# render_layer START LENGTH GAIN WAVE PITCH SHAPE [EFFECT...]
render_layer() {
    [ $# -ge 6 ] || fail "a layer needs start, length, gain, wave, pitch and shape"
    start=$1 length=$2 gain=$3 wave=$4 pitch=${5#-} shape=$6
    shift 6
    case $shape in
    hit) fall=$(fraction "$length" 0.9) && envelope="fade t 0.002 -0 $fall fade t 0 -0 $fall" ;;
    swell) envelope="fade h $(fraction "$length" 0.35) -0 $(fraction "$length" 0.6)" ;;
    rise) envelope="fade t $(fraction "$length" 0.85) -0 $(fraction "$length" 0.1)" ;;
    hold) envelope="fade t 0.005 -0 $(fraction "$length" 0.25)" ;;
    *) fail "unknown shape '$shape'" ;;
    esac
    run_sox -r 44100 -c 1 -n -b 32 "$work/raw.wav" synth "$length" "$wave" $pitch gain $headroom "$@" &&
        run_sox "$work/raw.wav" "$work/$line.wav" gain -n $((headroom + gain)) $envelope pad "$start" ||
        fail "SoX cannot render this layer"
}

line=0
level=0
finish=
run_sox -r 44100 -c 1 -n -b 32 "$work/silence.wav" trim 0 0.01
set -- -v 1 "$work/silence.wav"
while read -r first rest || [ -n "$first" ]; do
    line=$((line + 1))
    case $first in
    '' | '#'*) ;;
    level) level=$rest ;;
    finish) finish=$rest ;;
    *)
        render_layer "$first" $rest
        set -- "$@" -v 1 "$work/$line.wav"
        ;;
    esac
done <"$recipe"
[ $# -gt 3 ] || fail "the recipe has no layer"

run_sox -m "$@" "$work/mix.wav" highpass 35 $finish reverse fade t 0.01 reverse

# The meter ignores its first quarter second, hence the padding.
gain=$(run_sox "$work/mix.wav" -n pad 0.3 0.3 stats 2>&1 | awk -v loudness=$loudness -v level="$level" -v ceiling=$ceiling '
    /^Pk lev/ { room = ceiling - $4 }
    /^RMS Pk/ { wanted = loudness + level - $4 }
    END { print (wanted < room ? wanted : room) }')
mkdir -p "$(dirname "$output")"
run_sox "$work/mix.wav" -b 16 "$output" gain "$gain"
