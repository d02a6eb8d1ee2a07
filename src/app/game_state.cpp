/*
 * Defines the variables that screens share, with their values at program start.
 */
#include "app/game_state.h"

namespace app {

int whichPack = 0;
int whichCategory = 1;
int whichLevel = 1;
bool isOn = false;
int exitopen = noRequest;
bool SoundOnOff = true;
bool isEndPopShow = false;

} // namespace app
