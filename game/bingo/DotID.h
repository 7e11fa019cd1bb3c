/*
 * Gathers the event names as compile-time strings in a class that cannot be constructed, so a
 * misspelt constant fails to compile where a misspelt literal would go unnoticed. Nothing here
 * sends an event or sets an order between them.
 */
#pragma once
// The analytics event names the game holds as constants; each value equals its name.

namespace BingoGame {

// The members are plain character pointers, so == between one and another string compares
// addresses; compare the text instead, for example through std::string.
class DotID
{
public:
    DotID() = delete;

    // The identifier and its text are separate, so a rename has to change both to keep them equal.
    static constexpr const char* click_play_now = "click_play_now";
    static constexpr const char* click_extra_card = "click_extra_card";
    static constexpr const char* buy_card = "buy_card";
    static constexpr const char* close_extra_card = "close_extra_card";
    static constexpr const char* level_begin = "level_begin";
    static constexpr const char* prop_give_out = "prop_give_out";
    static constexpr const char* complete_bingo = "complete_bingo";
    // The page number is part of the fixed text: pages 1 and 2 each have their own show and click
    // constants, and another page would need its own pair.
    static constexpr const char* show_extra_ball_page_1 = "show_extra_ball_page_1";
    static constexpr const char* click_extra_ball_page_1 = "click_extra_ball_page_1";
    static constexpr const char* show_extra_ball_page_2 = "show_extra_ball_page_2";
    static constexpr const char* click_extra_ball_page_2 = "click_extra_ball_page_2";
    static constexpr const char* level_time_out = "level_time_out";
    static constexpr const char* show_final_page = "show_final_page";
    static constexpr const char* show_final_card = "show_final_card";
    // This text is also the start of click_return_page, as click_box is of click_box_page, so
    // events have to be matched by the whole name and not by a prefix.
    static constexpr const char* click_return = "click_return";
    static constexpr const char* click_return_page = "click_return_page";
    static constexpr const char* click_box = "click_box";
    static constexpr const char* click_box_page = "click_box_page";
    static constexpr const char* show_box_reward_page = "show_box_reward_page";
    static constexpr const char* click_gcard = "click_gcard";
    static constexpr const char* click_gcard_page = "click_gcard_page";
    static constexpr const char* close_gcard_page = "close_gcard_page";
    static constexpr const char* show_slots = "show_slots";
    static constexpr const char* show_slots_reward_page = "show_slots_reward_page";
    static constexpr const char* click_slots_page = "click_slots_page";
    static constexpr const char* get_slots_reward = "get_slots_reward";
    static constexpr const char* get_slots_reward_more = "get_slots_reward_more";
    // The word order differs from close_setting and close_rules, so a search for names starting
    // with close_ does not find this one.
    static constexpr const char* slots_close = "slots_close";
    static constexpr const char* click_setting = "click_setting";
    static constexpr const char* close_setting = "close_setting";
    static constexpr const char* click_rules = "click_rules";
    static constexpr const char* close_rules = "close_rules";
    static constexpr const char* show_update_page = "show_update_page";
    static constexpr const char* click_hint = "click_hint";
    static constexpr const char* close_hint = "close_hint";
    static constexpr const char* click_ad_hint = "click_ad_hint";
    static constexpr const char* get_hint = "get_hint";
    static constexpr const char* cost_hint = "cost_hint";
    static constexpr const char* show_hint_guide = "show_hint_guide";
    static constexpr const char* complete_hint_guide = "complete_hint_guide";
};

} // namespace BingoGame
