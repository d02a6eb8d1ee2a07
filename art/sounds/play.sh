# Off we go: a major chord, climbing to a bell.
source "$(dirname "$0")/instruments.sh"

marimba 0 523 0.4
marimba 0.08 659 0.4
marimba 0.16 784 0.4
marimba 0.26 1047 0.8
partial 0.26 2093 0.8 0.06
finish -9
