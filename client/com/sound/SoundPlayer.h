#pragma once
// SoundPlayer: the vocabulary of sounds. One operation per cue (SoundCues.def),
// the music of each opening module, and the sound state applied when the app
// becomes active or inactive.
#include <string>
#include <string_view>
#include <vector>

namespace com {

class SoundPlayer {
public:
#define X(op, asset) static void op();
#include "client/com/sound/SoundCues.def"
#undef X

    struct Cue {
        std::string_view operation;
        std::string_view asset;
        std::string channel;
    };
    // Every cue, in declaration order.
    static const std::vector<Cue>& cues();
    // The channel of an asset: "btn_click_mp3" -> "btn_click.mp3".
    static std::string channelOf(std::string_view asset);

    // The music of the mediator that opens (unlisted names change nothing).
    static void playBackgroundMusic(std::string_view mediatorName);
    // The address of a music path ("sound/login.mp3").
    static std::string musicAddress(std::string_view path);
    static void processSound();

    // Kept for the callers; they play or stop nothing.
    static void playMainCitySound() {}
    static void playBattleSound() {}
    static void playClickSkillIconSound() {}
    static void playStartPaozao() {}
    static void stopMainCitySound();
    static void stopBattleSound();
};

}  // namespace com
