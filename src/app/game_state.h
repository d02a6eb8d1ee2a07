#pragma once

// All that one screen hands to the next. None of it outlives the process.

namespace app {

/// The values of `exitopen`.
enum PauseRequest : int { noRequest = 0, resumeRequest = 1, pauseRequest = 2 };

extern int whichPack;     ///< the chosen pack, 1 to 5; 0 until one is chosen
extern int whichCategory; ///< the grid size: 1, 2 or 3 for 7 by 7, 8 by 8 or 9 by 9
extern int whichLevel;    ///< the level within the grid size, from 1
extern bool isOn;         ///< the clock has been started in this attempt
extern int exitopen;      ///< a PauseRequest to the running puzzle, carried out on its next frame
extern bool SoundOnOff;   ///< a paused clock may be resumed
extern bool isEndPopShow; ///< an exit popup is on the screen

} // namespace app
