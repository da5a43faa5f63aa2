#pragma once
// The sound cues of skill effects: the cue a cast starts with, the cue of a
// hit landing, and the cues of the "S" frame label. Cues play through the
// client's sound player; a cue whose sound file is missing is skipped with
// one info line per battle.
#include <set>
#include <string>
#include <string_view>

namespace battle {

// The operation names of SoundCues.def ("playHaohuoqiuSound"); empty for none.
std::string_view skillCastCue(int effect);
std::string_view skillHitCue(int hitEffect);
std::string_view skillSoundLabelCue(int effect);

// Plays the cue of an operation name. `reported` holds the assets already
// reported missing (one line each).
void playSkillCue(std::string_view operation, std::set<std::string>& reported);

}  // namespace battle
