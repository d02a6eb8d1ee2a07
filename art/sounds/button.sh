# One round wooden note.
source "$(dirname "$0")/instruments.sh"

marimba 0 659 0.3
partial 0 330 0.12 0.1
finish -8
