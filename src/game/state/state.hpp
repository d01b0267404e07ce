#pragma once

#include "game/common/kind_book.hpp"

// The course of a run: start-up, music, the level start, death, practice and the level end.
namespace brinco::game {

void define_globals(Content& content);

void define_start_up(KindBook& kinds);
void define_music(KindBook& kinds);
void define_run_controller(KindBook& kinds);
void define_level_dressing(KindBook& kinds);
void define_screen_shake(KindBook& kinds);
void define_death(KindBook& kinds);
void define_practice(KindBook& kinds);
void define_level_end(KindBook& kinds);

inline constexpr std::array kStateFiles{
    define_start_up,     define_music, define_run_controller, define_level_dressing,
    define_screen_shake, define_death, define_practice,       define_level_end};

/// What the system does when it ends in order.
void save_before_ending(World& world);

/// Makes every O_CONTROL_TEMBLOR shake the view for so many frames.
void scr_Temblor(World& world, int frames);

/// The spider flips once a press. Its latch must open even when the release comes while no spider
/// exists, or the first press of the next attempt would do nothing.
void open_spider_latch_if_button_up(World& world);

}  // namespace brinco::game
