/*
 * Turns one table of sounds into the audio configuration, and plays or loads them by key.
 * `audioConfig()` only builds the record; `playSound()` and `loadSoundGroup()` look their keys up
 * in the one registered as a service, so it has to be defined before either is called.
 */
#include "game/KWConfig/KWAudioConfig.h"

#include "game/Constants.h"
#include "kwlibrary/core/KWConfig.h"
#include "kwlibrary/ui/KWAudio.h"

namespace kw::game {
namespace {

struct Entry {
    std::string_view key;
    std::string_view file;
    std::string_view group;  ///< Empty for a sound that is loaded at its first play.
    // Marks a background track, which also loops forever; other sounds play once.
    bool isMusic = false;
};

// A new sound needs just a row here. The group decides when it is loaded: a group's sounds load
// together through `loadSoundGroup()`, while the last two rows name none.
constexpr Entry kSounds[] = {
    {kBGMGame, "mus_maintheme_tovalo.mp3", kGeneralSoundGroup, true},
    {kSFXButton1, "snd_button_generic.mp3", kGeneralSoundGroup},
    {kSFXPlayButton, "snd_menu_button_play.mp3", kGeneralSoundGroup},
    {kSFXSettingsButton, "snd_menu_button_settings.mp3", kGeneralSoundGroup},
    {kSFXShopButton, "snd_menu_button_shop.mp3", kGeneralSoundGroup},
    {kSFXTutorialButton, "snd_menu_button_tutorial.mp3", kGeneralSoundGroup},
    {kSFXSettingsCheckBoxIn, "snd_settings_checkbox_in.mp3", kGeneralSoundGroup},
    {kSFXSettingsCheckBoxOut, "snd_settings_checkbox_out.mp3", kGeneralSoundGroup},
    {kSFXTutorialNextButton, "snd_tutorial_next_step.mp3", kGeneralSoundGroup},
    {kSFXSwipe, "snd_level_select_swipe.mp3", kGeneralSoundGroup},
    {kSFXDovaUp, "snd_ingame_pick_disc.mp3", kGameSoundGroup},
    {kSFXDovaDown, "snd_ingame_drop_disc.mp3", kGameSoundGroup},
    {kSFXDovaMove, "snd_ingame_choose_location_swipe.mp3", kGameSoundGroup},
    {kSFXGameOver, "snd_ingame_level_clear.mp3", kGameSoundGroup},
    {kSFXMenuIn, "snd_button_menu_in.mp3"},
    {kSFXMenuOut, "snd_button_menu_out.mp3"},
};

const KWAudioConfig& definedConfig() {
    const auto* config = serviceConfig<KWAudioConfig>();
    // Stops a call that comes before the configuration is defined, instead of dereferencing null.
    check(config != nullptr, "KWAudioConfig has not been defined");
    return *config;
}

}  // namespace

KWAudioConfig audioConfig() {
    KWAudioConfig config;
    // Groups are gathered here first because their members may stand anywhere in the table; they
    // are complete only after the last row.
    std::map<std::string_view, SoundGroup> groups;
    for (const Entry& entry : kSounds) {
        const auto sound = make<SoundInfo>({.file = concat(soundsResourcesFolder, entry.file),
                                            .isBackground = entry.isMusic,
                                            .loops = entry.isMusic ? kLoopForever : 0});
        config.sounds.emplace(entry.key, sound);
        // The same `sound` goes under its key and into its group, so that loading the group
        // prepares what the key plays. `[]` creates the group at its first member, so a group
        // without sounds does not exist.
        if (!entry.group.empty()) groups[entry.group].members.push_back(sound);
    }
    for (const auto& [key, group] : groups) {
        config.groups.emplace(key, make<SoundGroup>(group));
    }
    return config;
}

void playSound(std::string_view key, double volume, double pitch) {
    KWAudio::shared().playSound(definedConfig().sound(key), volume, pitch);
}

void loadSoundGroup(std::string_view key) {
    KWAudio::shared().loadSoundGroup(definedConfig().group(key));
}

}  // namespace kw::game
