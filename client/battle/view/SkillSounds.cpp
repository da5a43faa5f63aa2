/*
 * Turns effect ids into operation names through three fixed tables and plays a name by finding it
 * in the sound player's cue list. An id without a sound gives an empty name, which playSkillCue
 * ignores, so a lookup result can be passed on unchecked.
 */
#include "client/battle/view/SkillSounds.h"

#include <utility>

#include "client/com/sound/SoundManager.h"
#include "client/com/sound/SoundPlayer.h"
#include "platform/core/Log.h"

namespace battle {

namespace {
// Scans in order, so the first entry would win if an id were listed twice. The returned view
// points into a string literal and stays valid after the temporary table is gone.
std::string_view find(std::initializer_list<std::pair<int, std::string_view>> table, int id) {
    for (const auto& [k, v] : table)
        if (k == id) return v;
    return {};
}
}  // namespace

// Ids missing from the table, such as 5 or 14, give an empty name and stay silent.
std::string_view skillCastCue(int effect) {
    return find({{2, "playHaohuoqiuSound"},
                 {3, "playQianniaoQishouSound"},
                 {4, "playZhangxianshuSound"},
                 {7, "playChuangzaozaishengSound"},
                 {8, "playSeyoushuQishouSound"},
                 {9, "playTishenshuSound"},
                 {10, "playShiguifengjinSound"},
                 {11, "playWuxingfengyinSound"},
                 {12, "playTianzhizhouyinSound"},
                 {13, "playNailuojianshuSound"},
                 {15, "playAnshaSound"},
                 {16, "playJinghuashuSound"},
                 {17, "playQibaofuTouzhiSound"},
                 {18, "playGuailiSound"},
                 {19, "playShuizhenbiSound"},
                 {20, "playJiejingzhirenSound"},
                 {21, "playShunbuSound"},
                 {22, "playShuilongdanSound"},
                 {23, "playWangSound"},
                 {24, "playKuileiSound"},
                 {25, "playHamahuoyouSound"},
                 {26, "playJueduifangyuSound"},
                 {27, "playBaguahuitianSound"},
                 {29, "playTuliudaheSound"},
                 {30, "playBamendunjiaSound"},
                 {31, "playBaguazhangSound"},
                 {33, "playFeileishengSound"},
                 {35, "playJiuweizhiliSound"},
                 {36, "playFengxianhuozhihuaSound"},
                 {38, "playLiefengzhangSound"},
                 {39, "playLianhuashuQitiaoSound"},
                 {40, "playMingdunxixuekongSound"},
                 {41, "playTuliubiSound"}},
                effect);
}

// Effects 3, 8 and 17 have one cue here and another in the cast table, so the two lookups are not
// interchangeable.
std::string_view skillHitCue(int hitEffect) {
    return find({{3, "playQianniaoShoujiSound"}, {17, "playQibaofuShoujiSound"}, {8, "playSeyoushuShoujiSound"}},
                hitEffect);
}

// Effect 39 also has a cast cue, while 34 has a sound only here.
std::string_view skillSoundLabelCue(int effect) {
    return find({{39, "playLianhuashuXialuoSound"}, {34, "playYinbaoniantuQishouSound"}}, effect);
}

void playSkillCue(std::string_view operation, std::set<std::string>& reported) {
    if (operation.empty()) return;
    for (const auto& cue : com::SoundPlayer::cues()) {
        if (cue.operation != operation) continue;
        // The emplace runs only when playing fails, and its result is true only for an asset not
        // yet in the set, so a second failure of the same asset logs nothing.
        if (!com::SoundManager::playSoundClass(cue.asset, cue.channel) && reported.emplace(cue.asset).second)
            platform::logInfo("battle: the sound of " + std::string(operation) + " (" + std::string(cue.asset) +
                              ") is missing; skipped");
        // Leaves after the first match, played or not, so the line below is reached only for a
        // name no cue has. That line is logged on every such call.
        return;
    }
    platform::logInfo("battle: no sound cue " + std::string(operation));
}

}  // namespace battle
