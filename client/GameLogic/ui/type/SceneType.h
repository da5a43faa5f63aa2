#pragma once
// Scene screens that lie under the feature screens.

namespace GameLogic {

struct SceneType {
    static constexpr int DEFAULT_SCENE = -1;  // a feature screen with no scene screen under it
    static constexpr int LOGIN_SCENE = 0;
    static constexpr int MAIN_SCENE = 1;
    static constexpr int FUBEN_SCENE = 2;
    static constexpr int BATTLE_SCENE = 3;
    static constexpr int JINGJICHANG_SCENE = 4;
    static constexpr int ZUDUIFUBEN_SCENE = 5;
    static constexpr int MIAOMUSHAN_SCENE = 6;
    static constexpr int TOWER_SCENE = 7;
    static constexpr int MINE_SCENE = 8;
    static constexpr int WORLDBOSS_SCENE = 9;
};

}  // namespace GameLogic
