/*
 * Holds the fixed preload lists, grouped in threes of sheets, pictures and sounds;
 * LaunchResourceMgr walks the INIT group. Sheets are stems without an extension, while pictures
 * and sounds are full file names. The vectors are filled during program start, so static
 * initialisers in other source files must not rely on them.
 */
#include "Match3-Class/Common/Utils/M3PreloadLists.h"

// The loader adds ".plist" or ".webp" to each stem. It compares with "candy.webp" to load that
// sheet as PNG, so renaming "candy" means changing the loader too.
const std::vector<std::string> M3_INIT_PLISTS = {"candy", "tile", "goal", "lyGame", "efx_a",
                                                 "efx_b", "efx_c", "m3-pt", "m3-common"};
// Being empty, it adds nothing to the loader's total weight, and the staged load goes straight
// from sheets to sounds.
const std::vector<std::string> M3_INIT_IMGS = {};
// These 16 names reach the audio preload unchanged. At 0.25 each they weigh 4 in the percentage,
// as much as four sheets.
const std::vector<std::string> M3_INIT_SOUNDS = {
    "sound_game_musicIn.mp3",     "sound_game_targetTip_start.mp3", "sound_game_targetTip_end.mp3",
    "sound_game_buttonclick.mp3", "sound_window_play.mp3",          "sound_ccb_window.mp3",
    "sound_ccb_collect.mp3",      "sound_ccb_collectDone.mp3",      "sound_play_moveOk.mp3",
    "sound_play_moveWrong.mp3",   "sound_die_candy_2.mp3",          "sound_die_candy_2x3.mp3",
    "sound_begin_candy_4.mp3",    "sound_begin_candy_4_2.mp3",      "sound_die_candy_4.mp3",
    "sound_die_candy_xuli.mp3",
};

const std::vector<std::string> M3_ALL_PLISTS = {"gift"};
const std::vector<std::string> M3_ALL_IMGS = {};
// The first two names are also in M3_INIT_SOUNDS. The combo0 and combo series have five and twelve
// files, the same counts as kMergeSoundCount and kMaxFallComb in CtlAudioMgr.
const std::vector<std::string> M3_ALL_SOUNDS = {
    "sound_play_moveOk.mp3",
    "sound_play_moveWrong.mp3",
    "sound_play_combo0_1.mp3",
    "sound_play_combo0_2.mp3",
    "sound_play_combo0_3.mp3",
    "sound_play_combo0_4.mp3",
    "sound_play_combo0_5.mp3",
    "sound_play_combo1.mp3",
    "sound_play_combo2.mp3",
    "sound_play_combo3.mp3",
    "sound_play_combo4.mp3",
    "sound_play_combo5.mp3",
    "sound_play_combo6.mp3",
    "sound_play_combo7.mp3",
    "sound_play_combo8.mp3",
    "sound_play_combo9.mp3",
    "sound_play_combo10.mp3",
    "sound_play_combo11.mp3",
    "sound_play_combo12.mp3",
    "sound_die_candy_5.mp3",
    "sound_die_candy_6.mp3",
    "sound_die_candy_6_2.mp3",
    "sound_die_candy_6x6.mp3",
    "sound_die_candy_6_1.mp3",
    "sound_candy_6_3.mp3",
    "sound_create_candy_2.mp3",
    "sound_create_candy_5.mp3",
    "sound_die_candy_10.mp3",
    "sound_die_candy_12_13_open.mp3",
    "sound_die_candy_12_13_broken.mp3",
    "sound_die_candy_12_bottle_broken.mp3",
    "sound_die_candy_13_ice_broken.mp3",
    "sound_die_candy_14.mp3",
    "sound_die_candy_15.mp3",
    "sound_die_candy_17_18_show.mp3",
    "sound_die_candy_17_ice.mp3",
    "sound_die_candy_18_box.mp3",
    "sound_die_candy_19.mp3",
    "sound_die_candy_25.mp3",
    "sound_candy_25_loop.mp3",
    "sound_candy_25_open.mp3",
    "sound_die_candy_27.mp3",
    "sound_die_candy_30.mp3",
    "sound_die_candy_puzzle.mp3",
    "sound_die_tile_petice.mp3",
    "sound_tile_map_lock.mp3",
    "sound_die_tile_lock_2.mp3",
    "sound_cup_reRollShow.mp3",
    "sound_lysetting_open.mp3",
    "sound_lysetting_close.mp3",
    "sound_boost_candyChange.mp3",
    "sound_BoostGiftEgg_2.mp3",
    "sound_lyRate.mp3",
    "sound_ccb_veeMainLayer1.mp3",
    "sound_ccb_openGift.mp3",
};

const std::vector<std::string> M3_WIN_PLISTS = {"gameWin", "m3-lihua"};
const std::vector<std::string> M3_WIN_IMGS = {};
// None of these six names occurs in another sound list here, so this is their only entry.
const std::vector<std::string> M3_WIN_SOUNDS = {
    "sound_game_win.mp3",          "sound_ccb_bonus_time.mp3",    "sound_ccb_matchNewStar1.mp3",
    "sound_ccb_matchNewStar2.mp3", "sound_ccb_matchNewStar3.mp3", "sound_ccb_lygame_out.mp3",
};

// "lyPopupLevel" and "m3_bg_0.png" stand in both the FAIL and the LVPOP group, so renaming either
// file means editing both.
const std::vector<std::string> M3_FAIL_PLISTS = {"gameLose", "lyPopupLevel"};
const std::vector<std::string> M3_FAIL_IMGS = {"m3_bg_0.png", "m3_bg_2.png", "m3_bg_3.png"};
const std::vector<std::string> M3_FAIL_SOUNDS = {"sound_game_lose.mp3", "sound_ccb_daojishi.mp3"};

const std::vector<std::string> M3_LVPOP_PLISTS = {"lyPopupLevel"};
const std::vector<std::string> M3_LVPOP_IMGS = {"m3_bg_0.png"};
const std::vector<std::string> M3_LVPOP_SOUNDS = {};
