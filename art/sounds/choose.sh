# Two quick notes, the second higher: yes, that one.
source "$(dirname "$0")/instruments.sh"

marimba 0 587 0.25
marimba 0.07 880 0.45
finish -9
