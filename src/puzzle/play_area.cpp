/*
 * Supplies the animal theme: where each name lies on three grid sizes, which picture belongs to
 * it, and how a touch is handled. The level tables are checked during compilation and reach the
 * shared scene through the constant profile. The overrides add the behaviour: pictureFor builds a
 * picture's file name, press offers a touch to the buttons and then to the letter selection, and
 * the last two respond to a collected letter and a solved level.
 */
#include "puzzle/play_area.h"

#include "engine/log.h"

namespace puzzle {
namespace {

// Where the letters stand, for those names of the first 7 by 7 levels that lie a little off their cells' centres.
constexpr Vec2 ant[] = {{820, 519}, {886, 445}, {955, 367}};
// Points run from the first letter to the last, with y growing towards the top row: BEAVER goes NW
// from cell 49, so x falls from 960 to 591 while y climbs from 62 to 447. standsOnItsCells wants
// one point for each letter, at most 7.1 from its cell's centre, so a name moved to other cells
// needs new points or the build stops. A Word keeps only a span of its array, which must therefore
// live as long as the tables.
constexpr Vec2 beaver[] = {{960, 62}, {888, 137}, {817, 213}, {741, 294}, {663, 370}, {591, 447}};
constexpr Vec2 bee[] = {{513, 370}, {587, 370}, {664, 370}};
constexpr Vec2 camel[] = {{511, 58}, {589, 61}, {663, 64}, {737, 60}, {819, 59}};
constexpr Vec2 cat[] = {{590, 444}, {665, 446}, {741, 446}};
constexpr Vec2 chick[] = {{957, 136}, {963, 211}, {955, 292}, {959, 369}, {957, 444}};
constexpr Vec2 cow[] = {{821, 293}, {741, 212}, {667, 135}};
constexpr Vec2 crab[] = {{886, 522}, {818, 522}, {742, 526}, {663, 525}};
// One step NE subtracts 6 on this grid, so these six points belong to cells 43, 37, 31, 25, 19 and
// 13.
constexpr Vec2 pigeon[] = {{516, 60}, {588, 136}, {658, 214}, {736, 293}, {817, 373}, {887, 444}};
constexpr Vec2 dragon[] = {{512, 523}, {510, 443}, {511, 367}, {513, 291}, {511, 212}, {512, 136}};
constexpr Vec2 duck[] = {{590, 446}, {664, 446}, {741, 445}, {817, 446}};
constexpr Vec2 eagle[] = {{956, 523}, {958, 445}, {957, 368}, {960, 291}, {959, 216}};
constexpr Vec2 frog[] = {{588, 368}, {666, 290}, {741, 214}, {819, 135}};
constexpr Vec2 giraffe[] = {{956, 63}, {888, 61}, {819, 58}, {743, 58}, {661, 61}, {587, 57}, {509, 56}};
constexpr Vec2 goat[] = {{887, 136}, {888, 214}, {887, 291}, {886, 368}};
constexpr Vec2 goose[] = {{513, 446}, {592, 446}, {665, 448}, {737, 444}, {816, 448}};
constexpr Vec2 gorilla[] = {{957, 523}, {890, 444}, {821, 369}, {739, 293}, {668, 214}, {592, 140}, {512, 61}};
constexpr Vec2 hen[] = {{513, 290}, {587, 295}, {664, 292}};
// HORSE crosses GORILLA on cell 13, which is one step W of 14 and one step SW of 7. Both have
// their O there, and both arrays give it {890, 444}. If either name moves, a shared cell must
// still carry the same letter and must not be the first cell of the earlier name.
constexpr Vec2 horse[] = {{958, 445}, {890, 444}, {821, 446}, {741, 446}, {664, 443}};
constexpr Vec2 iguana[] = {{957, 58}, {888, 59}, {818, 60}, {736, 57}, {665, 62}, {587, 60}};
constexpr Vec2 impala[] = {{511, 367}, {588, 369}, {665, 369}, {741, 370}, {820, 369}, {889, 368}};
constexpr Vec2 jaguar[] = {{956, 212}, {890, 214}, {817, 216}, {742, 213}, {666, 213}, {589, 213}};
constexpr Vec2 kiwi[] = {{515, 62}, {510, 135}, {510, 214}, {511, 291}};
constexpr Vec2 koala[] = {{889, 523}, {820, 523}, {741, 522}, {669, 523}, {587, 522}};
// Names with and without points can share a level: LION, next to LAMB, has none, so placeOf puts
// its letters on the cells' centres.
constexpr Vec2 lamb[] = {{964, 292}, {890, 368}, {817, 443}, {742, 523}};
constexpr Vec2 lizard[] = {{511, 522}, {513, 447}, {512, 369}, {512, 291}, {511, 214}, {510, 137}};
constexpr Vec2 monkey[] = {{957, 521}, {889, 445}, {818, 368}, {739, 291}, {668, 214}, {587, 136}};
constexpr Vec2 moose[] = {{957, 446}, {889, 443}, {820, 444}, {736, 445}, {664, 442}};
constexpr Vec2 mouse[] = {{510, 138}, {516, 217}, {510, 294}, {509, 370}, {508, 446}};
constexpr Vec2 narwhal[] = {{958, 61}, {889, 60}, {822, 61}, {741, 61}, {668, 64}, {586, 62}, {517, 61}};

// clang-format off
constexpr LevelRecord levels7[] = {
    level(1, {"ANT", 5, SE, {}, ant}, {"BEAVER", 49, NW, {}, beaver}, {"BEE", 15, E, {}, bee}, {"CAMEL", 43, E, {}, camel}),
    level(5, {"CAT", 9, E, {}, cat}, {"CHICK", 42, N, {}, chick}, {"COW", 26, SW, {}, cow}, {"CRAB", 6, W, {}, crab}),
    level(9, {"DEER", 1, S}, {"DOG", 10, E}, {"DOLPHIN", 49, W}, {"DONKEY", 42, N}),
    level(13, {"PIGEON", 43, NE, {}, pigeon}, {"DRAGON", 1, S, {}, dragon}, {"DUCK", 9, E, {}, duck}, {"EAGLE", 7, S, {}, eagle}),
    level(17, {"FROG", 16, SE, {}, frog}, {"GIRAFFE", 49, W, {}, giraffe}, {"GOAT", 41, N, {}, goat}, {"GOOSE", 8, E, {}, goose}),
    level(21, {"GORILLA", 7, SW, {}, gorilla}, {"HEN", 22, E, {}, hen}, {"HORSE", 14, W, {}, horse}, {"IGUANA", 49, W, {}, iguana}),
    level(25, {"IMPALA", 15, E, {}, impala}, {"JAGUAR", 35, W, {}, jaguar}, {"KIWI", 43, N, {}, kiwi}, {"KOALA", 6, W, {}, koala}),
    level(29, {"LADYBUG", 43, E}, {"LAMB", 28, NW, {}, lamb}, {"LION", 16, SE}, {"LIZARD", 1, S, {}, lizard}),
    level(33, {"MONKEY", 7, SW, {}, monkey}, {"MOOSE", 14, W, {}, moose}, {"MOUSE", 36, N, {}, mouse}, {"NARWHAL", 49, W, {}, narwhal}),
    level(37, {"NUMBAT", 43, N}, {"NUTRIA", 7, S}, {"OCTOPUS", 47, N}, {"OPOSSUM", 2, S}),
    level(41, {"OSTRICH", 7, W}, {"OWL", 24, SW}, {"OX", 14, S}, {"PANDA", 46, N}),
    level(45, {"PANTHER", 48, N}, {"PARROT", 47, N}, {"PEACOCK", 43, N}, {"PELICAN", 3, S}),
    level(49, {"PENGUIN", 7, SW}, {"PIG", 9, SE}, {"PUPPY", 36, N}, {"QUOKKA", 44, E}),
    level(53, {"RABBIT", 36, NE}, {"RACCOON", 49, N}, {"RAT", 40, N}, {"RAVEN", 48, W}),
    level(57, {"ROOSTER", 49, W}, {"SHARK", 14, S}, {"SHEEP", 7, W}, {"SKUNK", 1, SE}),
    level(61, {"SNAIL", 43, E}, {"SNAKE", 5, SW}, {"SPIDER", 49, N}, {"TIGER", 37, NE}),
    level(65, {"TOUCAN", 43, E}, {"TURKEY", 1, S}, {"TURTLE", 28, W}, {"UNICORN", 8, E}),
    level(69, {"URIAL", 29, N}, {"VIPER", 20, SW}, {"VOLE", 36, NE}, {"VULTURE", 7, S}),
    level(73, {"WALRUS", 1, S}, {"WASP", 10, SE}, {"WHALE", 21, SW}, {"WOLF", 7, W}),
    level(77, {"WORM", 5, SW}, {"XERUS", 1, S}, {"XIPHIAS", 48, N}, {"YAK", 30, SE}),
    level(81, {"ZEBRA", 44, N}, {"ZEBU", 4, E}, {"ZONKEY", 48, N}, {"BAT", 9, SE}),
};
// A number in braces replaces the default picture of its own slot and leaves the others' count
// alone. In level(73, ...) DINOSAUR shows picture 1 and ELEPHANT 2, while WASP in the second slot
// still gets 73 + 1 = 74 and WOLF in the fourth gets 76. The name's length then picks the set, so
// the first two files are img_card_8_1.png and img_card_7_74.png.
constexpr LevelRecord levels8[] = {
    level(1, {"ANT", 42, NE}, {"BEAVER", 15, W}, {"BEE", 50, E}, {"CAMEL", 55, N}),
    level(5, {"CAT", 13, SW}, {"CHICK", 14, S}, {"COW", 36, W}, {"CRAB", 53, W}),
    level(9, {"DEER", 47, N}, {"DOG", 19, NW}, {"DOLPHIN", 49, E}, {"DONKEY", 8, SW}),
    level(13, {"PIGEON", 2, S}, {"DRAGON", 24, W}, {"DUCK", 50, E}, {"EAGLE", 62, N}),
    level(17, {"FROG", 15, SW}, {"GIRAFFE", 59, N}, {"GOAT", 56, W}, {"GOOSE", 8, W}),
    level(21, {"GORILLA", 16, W}, {"HEN", 51, E}, {"HORSE", 57, NE}, {"IGUANA", 63, N}),
    level(25, {"IMPALA", 59, N}, {"JAGUAR", 15, S}, {"KIWI", 9, E}, {"KOALA", 64, W}),
    level(29, {"LADYBUG", 49, E}, {"LAMB", 38, W}, {"LION", 18, S}, {"LIZARD", 56, N}),
    level(33, {"MONKEY", 64, N}, {"MOOSE", 42, N}, {"MOUSE", 7, SW}, {"NARWHAL", 49, E}),
    level(37, {"NUMBAT", 6, W}, {"NUTRIA", 59, E}, {"OCTOPUS", 7, S}, {"OPOSSUM", 58, N}),
    level(41, {"OSTRICH", 56, N}, {"OWL", 23, W}, {"OX", 51, E}, {"PANDA", 41, NE}),
    level(45, {"PANTHER", 57, N}, {"PARROT", 10, E}, {"PEACOCK", 8, W}, {"PELICAN", 26, E}),
    level(49, {"PENGUIN", 60, N}, {"PIG", 31, SW}, {"PUPPY", 8, W}, {"QUOKKA", 58, N}),
    level(53, {"RABBIT", 48, W}, {"RACCOON", 17, E}, {"RAT", 57, N}, {"RAVEN", 40, N}),
    level(57, {"ROOSTER", 1, S}, {"SHARK", 10, E}, {"SHEEP", 23, S}, {"SKUNK", 22, SW}),
    level(61, {"SNAIL", 50, N}, {"SNAKE", 63, W}, {"SPIDER", 44, N}, {"TIGER", 7, S}),
    level(65, {"TOUCAN", 64, N}, {"TURKEY", 6, S}, {"TURTLE", 57, E}, {"UNICORN", 1, S}),
    level(69, {"URIAL", 50, E}, {"VIPER", 42, N}, {"VOLE", 14, SW}, {"VULTURE", 63, N}),
    level(73, {"DINOSAUR", 64, W, {1}}, {"WASP", 2, SE}, {"ELEPHANT", 41, E, {2}}, {"WOLF", 33, N}),
    level(77, {"FLAMINGO", 64, W, {3}}, {"XERUS", 14, W}, {"HEDGEHOG", 41, E, {4}}, {"KANGAROO", 32, W, {5}}),
    level(81, {"MOSQUITO", 16, W, {6}}, {"ZEBU", 50, N}, {"ZONKEY", 58, E}, {"STARFISH", 24, W, {7}}),
};
// DINOSAUR and ALLIGATOR can both carry {1}, because eight and nine letters lead to different
// picture sets. A nine-letter name in a row or column fills it from edge to edge: BUTTERFLY goes N
// from 74 in steps of 9 and ends on 2, in the top row. Started at 65 it would leave the grid, and
// checkedLevels would stop the build.
constexpr LevelRecord levels9[] = {
    level(1, {"DINOSAUR", 55, E, {1}}, {"BEAVER", 7, S}, {"BEE", 73, E}, {"CAMEL", 19, E}),
    level(5, {"CAT", 21, S}, {"ELEPHANT", 16, S, {2}}, {"COW", 66, W}, {"CRAB", 50, N}),
    level(9, {"DEER", 44, N}, {"DOG", 33, NW}, {"FLAMINGO", 66, N, {3}}, {"DONKEY", 80, W}),
    level(13, {"PIGEON", 17, S}, {"DRAGON", 15, S}, {"DUCK", 22, SW}, {"HEDGEHOG", 72, W, {4}}),
    level(17, {"KANGAROO", 65, N, {5}}, {"GIRAFFE", 4, S}, {"GOAT", 69, W}, {"GOOSE", 17, S}),
    level(21, {"GORILLA", 17, W}, {"MOSQUITO", 9, S, {6}}, {"HORSE", 26, SW}, {"IGUANA", 64, N}),
    level(25, {"IMPALA", 71, N}, {"JAGUAR", 65, E}, {"STARFISH", 73, N, {7}}, {"KOALA", 21, S}),
    level(29, {"LADYBUG", 10, S}, {"LAMB", 23, W}, {"LION", 59, NW}, {"SQUIRREL", 79, N, {8}}),
    level(33, {"ALLIGATOR", 18, W, {1}}, {"MOOSE", 64, N}, {"MOUSE", 22, S}, {"NARWHAL", 65, E}),
    level(37, {"NUMBAT", 39, E}, {"BUTTERFLY", 74, N, {2}}, {"OCTOPUS", 9, W}, {"OPOSSUM", 18, S}),
    level(41, {"OSTRICH", 72, W}, {"OWL", 57, NE}, {"DRAGONFLY", 1, S, {3}}, {"PANDA", 51, N}),
    level(45, {"PANTHER", 64, E}, {"PARROT", 52, W}, {"PEACOCK", 55, N}, {"JELLYFISH", 9, S, {4}}),
    level(49, {"PENGUIN", 81, NW}, {"PIG", 36, W}, {"PUPPY", 18, W}, {"QUOKKA", 28, SE}),
    level(53, {"RABBIT", 27, W}, {"RACCOON", 66, N}, {"RAT", 41, SE}, {"RAVEN", 71, N}),
    level(57, {"ROOSTER", 17, SW}, {"SHARK", 58, E}, {"SHEEP", 7, W}, {"SKUNK", 11, S}),
    level(61, {"SNAIL", 46, N}, {"SNAKE", 54, N}, {"SPIDER", 53, W}, {"TIGER", 55, E}),
    level(65, {"TOUCAN", 56, E}, {"TURKEY", 63, N}, {"TURTLE", 7, SW}, {"UNICORN", 71, N}),
    level(69, {"URIAL", 40, SE}, {"VIPER", 21, E}, {"VOLE", 20, S}, {"VULTURE", 9, W}),
    level(73, {"WALRUS", 17, W}, {"WASP", 34, SW}, {"WHALE", 26, W}, {"WOLF", 35, S}),
    level(77, {"WORM", 11, E}, {"XERUS", 16, S}, {"XIPHIAS", 55, E}, {"YAK", 38, NE}),
};
// clang-format on

} // namespace

// The order of the three tables matters, since checkedLevels tests each against the grid at the
// same index. The picture pattern takes two numbers, which pictureFor fills in.
constinit const SceneProfile PlayArea::profile{
    .name = "PlayArea",
    .background = "WV_bg.png",
    .gridPanel = "WV_panel.png",
    .pictures = "img_card_%d_%d.png",
    .levels = checkedLevels({levels7, levels8, levels9}),
    .hintColor = red,
    .trailingStarUpdate = false,
    .squares = {.answer = {0.8F, 0.7F, 0.7F}, .trail = {0.7F, 0.6F, 0.6F}, .found = {0.8F, 0.6F, 0.6F}},
    .drawOrders = {.cards = 0, .letters = 1, .firstNameLetters = 1},
};

// ANT has three letters, so max(7, 3) gives set 7; FLAMINGO has eight and, with number 3, becomes
// img_card_8_3.png. The cast is needed because std::max wants both arguments of one type.
std::string PlayArea::pictureFor(const Word& word, int number) const {
    // Set 7 has the names of up to seven letters; sets 8 and 9 have those of eight and nine.
    const int pictureSet = std::max(7, static_cast<int>(word.text.size()));
    // The set goes before the number. Both are ints, so swapping them would still compile but name
    // another file.
    return engine::format(profile.pictures, pictureSet, number);
}

// One touch is offered to the handlers in turn, with no early return. The result buttons come
// first, so if they close the popup, the same touch goes on to the size and hint buttons. The
// video and play buttons get it whether the popup is up or not. The popup is asked again before a
// selection begins, so that a change made by the handlers in between counts.
void PlayArea::press(Vec2 point) {
    pressResultButtons(point);
    if (resultPopup->isHidden()) {
        if (pressGridSizeButtons(point)) {
            playButton->setImage(LevelClock::runningImage);
        }
        pressHintButton(point);
    }
    pressVideoButtons(point);
    pressPlayButton(point);
    if (resultPopup->isHidden()) {
        selection->begin(point);
    }
}

// Slots count from 0 but the log counts from 1: the third letter of slot 0 is logged as
// "ans1Count= 3".
void PlayArea::onLetterCollected(std::size_t slot, std::size_t ansCount) {
    engine::log(engine::format("ans%zuCount= %zu", slot + 1, ansCount));
}

// Starts the burst ahead of the shared handling. The base version has to be called by name, as
// this override replaces it and its steps would otherwise be skipped.
void PlayArea::onLevelComplete() {
    showLevelCompleteBurst(0);
    PuzzleScene::onLevelComplete();
}

} // namespace puzzle
