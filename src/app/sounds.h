/*
 * Names the sound files in one place, so that a file can be replaced without touching the code
 * that plays it.
 */
#pragma once

namespace app::sounds {

inline constexpr auto title = "larkspire.mp3";
inline constexpr auto playClick = "play_btn_click.mp3";
inline constexpr auto menuClick = "menu-item-click.mp3";
inline constexpr auto choiceClick = "levelButtonClick.mp3";
inline constexpr auto puzzleClick = "Button_Click.mp3";
inline constexpr auto tick = "Clock Timer.mp3";

} // namespace app::sounds
