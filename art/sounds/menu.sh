# A bubble popping.
source "$(dirname "$0")/instruments.sh"

partial 0 380/4400 0.16 0.3
partial 0 760/8800 0.16 0.03
finish -8
