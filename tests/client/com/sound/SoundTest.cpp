// Sound cues, module music and the mute rules against a recording backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "client/Const.h"
#include "client/GameLogic/utils/MathextServices.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/com/sound/ModuleSound.h"
#include "client/com/sound/SoundManager.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/com/sound/SoundSources.h"
#include "platform/core/Error.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/media/Sound.h"
#include "platform/mvc/Facade.h"
#include "tests/client/com/sound/FakeAudio.h"
#include "tests/support/LogCapture.h"

namespace com {
namespace {

using sound_test::FakeAudio;

// The members depend on their order. The scope makes the loop current before the sound system is
// built on it, and the recording backend keeps a reference to audio, so audio must come before
// system and outlive it. The sound switches belong to the current loop, which gives each test a
// new set.
class SoundTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    FakeAudio::Log audio;
    platform::SoundSystem system{loop, std::make_unique<FakeAudio>(audio)};
    std::shared_ptr<platform::Facade> facade = platform::Facade::getInstance("SoundTest");
    int launches = 0;

    void SetUp() override {
        // The asset's name itself serves as the sample's bytes, so the log shows readable names
        // such as "btn_click_mp3" and no sound files are needed.
        loop.services().ensure<com::SoundSources>().assetLoader = [this](std::string_view asset) {
            return system.load(std::span(reinterpret_cast<const std::uint8_t*>(asset.data()), asset.size()));
        };
        utils::Module::setFacade(facade);
        facade->registerObserver("NativeLaunchGame", this, [this](platform::Notification&) { ++launches; });
        // Comes last, when the asset loader and the facade are in place, and brings effects and
        // music to a stopped state before the test body.
        reset();
    }
    void TearDown() override {
        // Sounds are stopped while the facade is still set; only then are the facade and its named
        // core removed, so the next test gets a new core.
        reset();
        utils::Module::setFacade(nullptr);
        platform::Facade::removeCore("SoundTest");
    }
    static void reset() {
        SoundManager::stopAllSound();
        BGMManager::stop();
    }
};

TEST_F(SoundTest, CueTableNamesOneAssetAndChannelPerCue) {
    const auto& cues = SoundPlayer::cues();
    ASSERT_EQ(cues.size(), 99u);
    // Sets fold duplicates, so two cues sharing an asset or a channel would bring the size below
    // 99.
    std::set<std::string_view> assets;
    std::set<std::string> channels;
    for (const auto& c : cues) {
        assets.insert(c.asset);
        channels.insert(c.channel);
    }
    EXPECT_EQ(assets.size(), 99u);
    EXPECT_EQ(channels.size(), 99u);
    // Cues whose asset cannot be derived from the operation's name, for example
    // "ArenaVSPenalSound" with "ArenaVSpanel_mp3". The spellings are compared literally, so a
    // tidied name in the table fails here.
    const std::map<std::string_view, std::string_view> spot = {
        {"playBtnClickSound", "btn_click_mp3"},
        {"playHaohuoqiuSound", "haohuoqiu_mp3"},
        {"playYinbaoniantuShouweiSound", "yinbaoniantu_shouwei_mp3"},
        {"playBtnQianghuachenggong", "qianghuachenggong_mp3"},
        {"playTurnPageSound", "bag_turn_page_mp3"},
        {"playEquipSkillSound", "skill_touch_end"},
        {"playzudui_countdownSound", "zudui_countdown"},
        {"ArenaVSPenalSound", "ArenaVSpanel_mp3"},
        {"playTishenshuSound", "tishengshu_mp3"}};
    for (const auto& c : cues) {
        auto it = spot.find(c.operation);
        if (it != spot.end()) {
            EXPECT_EQ(c.asset, it->second) << c.operation;
        }
    }
    // A channel is named after its asset, with the "_mp3" ending turned into ".mp3".
    EXPECT_EQ(SoundPlayer::channelOf("btn_click_mp3"), "btn_click.mp3");
}

TEST_F(SoundTest, RetriggerCutsTheSameCueOnly) {
    SoundPlayer::playBtnClickSound();
    SoundPlayer::playHitSound();
    SoundPlayer::playBtnClickSound();
    // Each play loads a sample and then starts a voice, so the ids run 1 and 2, 3 and 4, 5 and 6.
    // Voice 2 is stopped before voice 6 starts, while voice 4 of the other cue sounds on.
    EXPECT_EQ(audio.events, (std::vector<std::string>{"play btn_click_mp3 x1 #2", "play comAtt_1_mp3 x1 #4", "stop #2",
                                                      "play btn_click_mp3 x1 #6"}));
    EXPECT_EQ(SoundManager::channels().length(), 2u);
    ASSERT_TRUE(SoundManager::channels().containsKey("btn_click.mp3"));
    // A channel that completes leaves the map.
    audio.finished.push_back(4);
    // Moving the loop on lets the sound system collect voice 4, the hit sound, as finished.
    loop.advance(40);
    EXPECT_FALSE(SoundManager::channels().containsKey("comAtt_1.mp3"));
    EXPECT_EQ(SoundManager::channels().length(), 1u);
}

TEST_F(SoundTest, ThePortPlaysAnEffectOnItsChannelAndNamesAMissingOneOnce) {
    ModuleSound port;
    port.playEffect("skill_open_mp3");
    port.playEffect("skill_open_mp3");
    EXPECT_EQ(audio.events,
              (std::vector<std::string>{"play skill_open_mp3 x1 #2", "stop #2", "play skill_open_mp3 x1 #4"}))
        << "played again while it sounds, it restarts";
    EXPECT_TRUE(SoundManager::channels().containsKey("skill_open.mp3"));

    // The sample folder's files: one that is missing plays nothing and is named once.
    loop.services().ensure<com::SoundSources>().assetLoader = nullptr;
    // With no loader set, assets now come from files in this folder.
    loop.services().ensure<com::SoundSources>().resourceFolder = VELMORA_RESOURCE_DIR;
    audio.events.clear();
    testing_support::LogCapture log;
    port.playEffect("card_upgrade_mp3");
    EXPECT_EQ(audio.events.size(), 1u) << "the generated sample effect plays";
    port.playEffect("no_such_cue_mp3");
    port.playEffect("no_such_cue_mp3");
    EXPECT_EQ(audio.events.size(), 1u);
    // The asset was asked for twice, so a count of 1 shows that the second failure stayed silent.
    const auto named = std::count_if(log.lines().begin(), log.lines().end(), [](const auto& l) {
        return l.level == platform::LogLevel::Warning && l.text.find("no_such_cue_mp3") != std::string::npos;
    });
    EXPECT_EQ(named, 1);
}

TEST_F(SoundTest, MutingEffectsStopsThemAndUnmutingStartsNone) {
    SoundPlayer::playRoundSound();
    SoundPlayer::playRunSound();
    // Muting stops both running voices and empties the channel map at once.
    SoundManager::setMute(true);
    EXPECT_TRUE(audio.live.empty());
    EXPECT_EQ(SoundManager::channels().length(), 0u);
    // A cue asked for while muted is dropped, not kept for later, so unmuting below has nothing to
    // start.
    SoundPlayer::playRoundSound();
    EXPECT_TRUE(audio.live.empty());
    SoundManager::setMute(false);
    EXPECT_TRUE(audio.live.empty());
}

TEST_F(SoundTest, ANewRunStartsWithItsOwnSwitchesChannelsAndTrack) {
    SoundPlayer::playBtnClickSound();
    BGMManager::playBGM("town.mp3");
    BGMManager::setSetType(0);
    SoundManager::setMute(true);
    {
        platform::ManualClock otherClock;
        platform::EventLoop other{otherClock};
        // From here the inner loop is current, and the static getters read its state: unmuted, no
        // channels, set type 1 and no track. When the block ends, the outer loop is current again
        // with its own values.
        platform::EventLoop::Scope otherScope{other};
        EXPECT_FALSE(SoundManager::mute());
        EXPECT_EQ(SoundManager::channels().length(), 0u);
        EXPECT_EQ(BGMManager::setType(), 1);
        EXPECT_EQ(BGMManager::bgmFile(), "");
    }
    // The first run kept its own.
    EXPECT_TRUE(SoundManager::mute());
    EXPECT_EQ(BGMManager::setType(), 0);
    EXPECT_EQ(BGMManager::bgmFile(), "town.mp3");
}

TEST_F(SoundTest, MusicPerMediator) {
    SoundPlayer::playBackgroundMusic("LoginMediator");
    EXPECT_EQ(audio.music, "resource/sound/login.mp3");
    audio.events.clear();
    SoundPlayer::playBackgroundMusic("ChooseServersMediator");  // same track: no restart
    SoundPlayer::playBackgroundMusic("RoleBagMediator");        // unlisted: goes on
    EXPECT_TRUE(audio.events.empty());
    SoundPlayer::playBackgroundMusic("MainUIMediator");
    // A change of track stops the old one before starting the new one.
    EXPECT_EQ(audio.events, (std::vector<std::string>{"music stop", "music resource/sound/maincity.mp3"}));
    const std::map<std::string, std::string> table = {
        {"FriendMediator", "maincity"},     {"NormalRaidMediator", "fubenbkg"}, {"ArenaMediator", "arenabgm"},
        {"LostTowerMediator", "losttower"}, {"MineMediator", "goldmine"},       {"AsgardMediator", "miaomuxianshan"}};
    for (const auto& [mediator, track] : table) {
        SoundPlayer::playBackgroundMusic(mediator);
        EXPECT_EQ(audio.music, "resource/sound/" + track + ".mp3") << mediator;
    }
    // This mediator stands for silence: the music stops and the remembered file is cleared, unlike
    // an unlisted mediator, which lets the track go on.
    SoundPlayer::playBackgroundMusic("FightResultMediator");
    EXPECT_EQ(audio.music, "");
    EXPECT_EQ(BGMManager::bgmFile(), "");
}

TEST_F(SoundTest, BattleDrawsItsTrackEachTime) {
    double r = 0.2;
    // The source reads r by reference, so changing r later in the test changes the next draw: 0.2
    // picks fight1 and 0.7 picks fight2.
    platform::Services::current().ensure<GameLogic::RandomServices>().source = [&] { return r; };
    SoundPlayer::playBackgroundMusic("BattleMediator");
    EXPECT_EQ(audio.music, "resource/sound/fight1.mp3");
    audio.events.clear();
    SoundPlayer::playBackgroundMusic("BattleMediator");  // same draw: goes on
    EXPECT_TRUE(audio.events.empty());
    r = 0.7;
    SoundPlayer::playBackgroundMusic("BattleMediator");
    EXPECT_EQ(audio.music, "resource/sound/fight2.mp3");
}

TEST_F(SoundTest, MusicMuteKeepsTheTrackAndMissingFileStaysCurrent) {
    BGMManager::playBGM("a.mp3");
    BGMManager::setMute(true);
    // Muting music only takes the volume to 0; the track stays loaded and running, so unmuting
    // needs no restart.
    EXPECT_EQ(audio.music, "a.mp3");
    EXPECT_EQ(audio.musicVolume, 0.0);
    BGMManager::setMute(false);
    EXPECT_EQ(audio.musicVolume, 1.0);
    audio.missing.insert("gone.mp3");
    // The backend throws for this path. The manager absorbs the error and keeps the name as the
    // current file, though nothing is playing.
    BGMManager::playBGM("gone.mp3");
    EXPECT_EQ(BGMManager::bgmFile(), "gone.mp3");
    EXPECT_FALSE(BGMManager::playing());
    audio.events.clear();
    BGMManager::playBGM("gone.mp3");
    EXPECT_TRUE(audio.events.empty());
    // Windows running the Android build takes the path alone.
    client::Const::DEVICE_TYPE = 3;
    client::Const::CUR_VERSION_TYPE = 1;
    EXPECT_EQ(SoundPlayer::musicAddress("sound/x.mp3"), "sound/x.mp3");
    client::Const::DEVICE_TYPE = 0;
    EXPECT_EQ(SoundPlayer::musicAddress("sound/x.mp3"), "resource/sound/x.mp3");
}

TEST_F(SoundTest, ProcessSoundMuteRules) {
    // Deactivation: everything muted and the music stopped.
    client::Const::isActivate = false;
    // A track is started first, so that the stop on deactivation can be seen.
    BGMManager::playBGM("a.mp3");
    SoundPlayer::processSound();
    EXPECT_TRUE(SoundManager::mute());
    EXPECT_TRUE(BGMManager::mute());
    EXPECT_EQ(audio.music, "");
    EXPECT_EQ(launches, 0);
    // Activation, with the global mute flag still set as it starts: the launch
    // notice, effects and music unmuted per setType.
    client::Const::isMute = true;
    client::Const::isActivate = true;
    // With set type 0 the player has music off: activation then unmutes the effects but leaves the
    // music muted.
    BGMManager::setSetType(0);
    SoundPlayer::processSound();
    EXPECT_EQ(launches, 1);
    EXPECT_FALSE(SoundManager::mute());
    EXPECT_TRUE(BGMManager::mute());
    // Inactive again: as muted; the next activation brings the sound back.
    client::Const::isActivate = false;
    SoundPlayer::processSound();
    EXPECT_TRUE(SoundManager::mute());
    // Going inactive sends no launch notice; the count moves only on an activation.
    EXPECT_EQ(launches, 1);
    client::Const::isActivate = true;
    // With set type 1 the same activation unmutes effects and music alike.
    BGMManager::setSetType(1);
    SoundPlayer::processSound();
    EXPECT_EQ(launches, 2);
    EXPECT_FALSE(SoundManager::mute());
    EXPECT_FALSE(BGMManager::mute());
}

}  // namespace
}  // namespace com
