#!/bin/sh
# Usage: render-music.sh TUNE.abc OUTPUT.ogg SOUNDFONT.sf2
# Plays a tune (docs/sound.md), closes its loop and brings it to the loudness that all music shares.
set -eu
export LC_ALL=C

tune=$1
output=$2
font=$3
loudness=-18 # dB, RMS of the whole tune
ceiling=-1.5 # dB, highest peak; Vorbis overshoots a little

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_sox() { "${SOX:-sox}" -R -V1 "$@"; }

# abc2midi reports a bar of the wrong length and still succeeds, but such a bar would break the loop.
"${ABC2MIDI:-abc2midi}" "$tune" -o "$work/tune.mid" >"$work/log"
if grep -E '^(Error|Warning)' "$work/log" >&2; then
    echo "$tune: the notation has faults" >&2
    exit 1
fi
"${FLUIDSYNTH:-fluidsynth}" -niq -g 0.3 -r 44100 -O s32 -F "$work/played.wav" "$font" "$work/tune.mid"

# What still rings after the last beat is laid over the first, as it would sound if the band played on.
loop=$(awk -F'[ =]' '/^Q:1\/4=/ { tempo = $2 } /^% loop / { beats = $3 }
    END { if (beats) printf "%d", beats * 60 / tempo * 44100 }' "$tune")
if [ -n "$loop" ]; then
    run_sox "$work/played.wav" "$work/body.wav" pad 0 1 trim 0 "${loop}s"
    run_sox "$work/played.wav" "$work/tail.wav" pad 0 1 trim "${loop}s"
    run_sox -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/mix.wav"
else
    run_sox "$work/played.wav" "$work/mix.wav" fade t 0 -0 1
fi

gain=$(run_sox "$work/mix.wav" -n stats 2>&1 | awk -v loudness=$loudness -v ceiling=$ceiling '
    /^Pk lev/ { room = ceiling - $4 }
    /^RMS lev/ { wanted = loudness - $4 }
    END { print (wanted < room ? wanted : room) }')
mkdir -p "$(dirname "$output")"
run_sox "$work/mix.wav" -C 3 "$output" gain "$gain"
