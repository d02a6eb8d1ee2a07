# Shared by the recipes, each of which is run as `bash RECIPE OUT.wav`.
# Instruments add their sound to a mix; `finish` writes it out. Times are in seconds.
set -euo pipefail

out=$1
parts=$(mktemp -d)
trap 'rm -r "$parts"' EXIT
count=0

# add INPUT EFFECT...: one more part of the mix. INPUT is a file, or -n for a synthesised part.
add() {
    sox -R "$1" -r 44100 -c 1 -b 32 "$parts/part-$((++count)).wav" "${@:2}"
}

# partial START PITCH LENGTH VOLUME: a sine that is struck and dies away. PITCH is in hertz, or FROM/TO to glide.
partial() {
    # A logarithmic fade falls by 100 dB; only its first half is worth hearing.
    add -n synth "$3+$3" sine "$2" fade l 0 "$3+$3" "$3+$3" fade h 0.003 "$3" 0.02 vol "$4" pad "$1"
}

# marimba START HERTZ LENGTH: a wooden bar, whose overtone lies two octaves up and is soon gone.
marimba() {
    partial "$1" "$2" "$3" 0.3
    partial "$1" $(($2 * 2)) 0.2 0.04
    partial "$1" $(($2 * 4)) 0.12 0.07
}

# chime START HERTZ VOLUME: a small bell, which shimmers because two of its tones are slightly apart.
chime() {
    partial "$1" "$2" 0.9 "$3"
    partial "$1" $(($2 + 4)) 0.7 "$3"
    partial "$1" $(($2 * 276 / 100)) 0.3 "$3"
}

# woodblock START HERTZ: a hollow knock.
woodblock() {
    partial "$1" "$2" 0.1 0.3
    partial "$1" $(($2 * 158 / 100)) 0.06 0.15
    partial "$1" $(($2 * 257 / 100)) 0.04 0.1
}

# finish PEAK [EFFECT...]: mixes the parts so that the loudest sample is at PEAK decibels.
finish() {
    sox -R -D -m "$parts"/part-*.wav -b 16 "$out" "${@:2}" gain -n "$1"
}
