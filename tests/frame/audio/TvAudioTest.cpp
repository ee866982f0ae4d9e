#include "frame/audio/TvAudio.h"

#include "frame/audio/SoundManager.h"
#include "frame/audio/TvAudioRes.h"
#include "platform/storage/Prefs.h"
#include "support/RecordingAudio.h"
#include "support/RuntimeTest.h"

using namespace platform;
using namespace Torvane::SDK;
using testing::ElementsAre;

namespace {

class TvAudioTest : public RuntimeTest {
protected:
    TvAudioTest() {
        environment.audio = audio;
        Restart();
    }

    static void PlayOnEachChannel() {
        TvAudio::Ins().PlayMusic(TvAudioRes::GameWheel());
        TvAudio::Ins().PlaySound(TvAudioRes::GameAward());
        TvAudio::Ins().Play2DSound(TvAudioRes::GameEnsure());
    }

    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
};

TEST_F(TvAudioTest, EveryClipIsShipped) {
    using namespace TvAudioRes;
    EXPECT_THAT((std::array{GameOpenBox(), GameSlotStop(), GameScratching(), GameScratchComplete(), GameWheel(),
                            GameAward(), GameSettle(), GameSettleFireWorks(), GameEnsure(), GameCancel()}),
                testing::Each(testing::NotNull()));
}

TEST_F(TvAudioTest, OnlyInterfaceSoundsOverlap) {
    TvAudio::Ins().SetSoundVolume(0.25f);
    PlayOnEachChannel();
    PlayOnEachChannel();
    std::vector<float> sounding;
    for (const auto& voice : audio->played) sounding.push_back(voice.stopped ? 0 : voice.volume);
    EXPECT_THAT(sounding, ElementsAre(0, 0, 1, 1, 0.25f, 1));
}

TEST_F(TvAudioTest, MutingSurvivesARestartAndSparesTheButtonClick) {
    TvAudio::Ins().Mute();
    Restart();
    EXPECT_EQ(ThePrefs().GetInt("UIVolumeNute"), 1);
    PlayOnEachChannel();
    Build("<node><SoundManager/></node>");
    SoundManager::_ins()->PlayAudio();
    EXPECT_EQ(audio->TakeHeard().size(), 1u);

    TvAudio::Ins().UnMute();
    PlayOnEachChannel();
    EXPECT_THAT(audio->TakeHeard(), ElementsAre("GameWheel", "GameAward", "GameEnsure"));
}

TEST_F(TvAudioTest, TheCallbackComesOnceAlsoForAStoppedOrMissingClip) {
    std::string called;
    TvAudio::Ins().PlaySound(TvAudioRes::GameAward(), [&] { called += "stopped "; });
    TvAudio::Ins().StopSound();
    TvAudio::Ins().Play2DSound(nullptr, [&] { called += "missing "; });
    Wait(TvAudioRes::GameAward()->length - 0.1);
    EXPECT_EQ(called, "missing ");
    Wait(5);
    EXPECT_EQ(called, "missing stopped ");
}

}  // namespace
