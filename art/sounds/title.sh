# The game's name, spoken between two chimes.
source "$(dirname "$0")/instruments.sh"

# Given as phonemes: from the spelling, flite drops the vowel of "spire".
flite -voice slt --setf duration_stretch=1.3 --setf int_f0_target_mean=230 --setf int_f0_target_stddev=16 \
    -p "pau l aa1 r k s p ay1 er0 pau" -o "$parts/voice.wav"

chime 0 1047 0.05
chime 0.09 1568 0.04
add "$parts/voice.wav" gain -6 rate 44100 highpass 100 treble 4 gain -n -6 fade h 0.02 -0 0.05 pad 0.15
chime 1.5 1319 0.03
chime 1.58 1568 0.03
chime 1.66 2093 0.03
finish -9
