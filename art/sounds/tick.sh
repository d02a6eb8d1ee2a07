# Tick, tock, tick, tock: a loop of two seconds, whose ends meet in silence.
source "$(dirname "$0")/instruments.sh"

woodblock 0.05 1047
woodblock 0.55 784
woodblock 1.05 1047
woodblock 1.55 784
finish -14 pad 0 0.35
