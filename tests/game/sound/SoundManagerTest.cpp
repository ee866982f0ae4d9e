#include "game/sound/SoundManager.h"

#include "platform/input/Probe.h"
#include "support/RecordingAudio.h"
#include "support/RuntimeTest.h"

namespace Lumo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PuzzleSoundTest : public RuntimeTest {
protected:
    PuzzleSoundTest() {
        // The base class has already set up its environment, so the recorder is put in and the
        // runtime restarted to pick it up.
        environment.audio = audio;
        Begin();
    }

    void Begin() {
        Restart();
        // The manager belongs to the runtime that was just replaced, so the pointer has to be
        // renewed after each restart.
        sound = platform::Node::Create("sound")->Add<SoundManager>();
    }

    std::shared_ptr<platform::RecordingAudio> audio = std::make_shared<platform::RecordingAudio>();
    SoundManager* sound = nullptr;
};

TEST_F(PuzzleSoundTest, ThePoolGrowsOnlyToWhatPlaysAtOnce) {
    for (int round = 0; round < 3; ++round) {
        sound->Play("audio/tap");
        sound->Play("audio/dice");
        sound->Play("audio/missing");
        // By the end of the wait both sounds are over and their nodes are free. Three rounds thus
        // need two nodes for six plays, and the missing clip takes none.
        Wait(3);
    }
    EXPECT_EQ(platform::Probe::FindAll("AudioResource").size(), 2);
    EXPECT_EQ(audio->played.size(), 6);
    EXPECT_EQ(log.Count("没有找到该资源，名称=audio/missing"), 3);
}

TEST_F(PuzzleSoundTest, MusicIsNotRestartedAndComesBackWithItsSwitch) {
    sound->PlayBacksound("Audio/bgm", true);
    // Asking for the track that is already playing starts nothing, so one recording is expected.
    sound->PlayBacksound("Audio/bgm", true);
    sound->StopSoundEffect();
    // At volume 0 the music counts as switched off for callers, yet the track keeps running.
    sound->SetBackSoundVolume(0);
    ASSERT_EQ(audio->played.size(), 1);
    EXPECT_FALSE(audio->played[0].stopped);
    EXPECT_FALSE(sound->CanPlayBackSound());

    sound->SetCanPlayBackSound(false);
    EXPECT_TRUE(audio->played[0].stopped);
    // The manager remembers the track, so nobody has to ask for it again.
    sound->SetCanPlayBackSound(true);
    EXPECT_THAT(audio->TakeHeard(), ElementsAre("bgm"));
}

TEST_F(PuzzleSoundTest, EffectsStayOffOverARestartAndTheLoopComesBackWithThem) {
    sound->PlayLoop("audio/dice");
    sound->SetCanPlaySoundEffect(false);
    // The loop was cut off by the switch, so it does not count as heard. The manager still
    // remembers it and starts it again below.
    EXPECT_THAT(audio->TakeHeard(), IsEmpty());
    sound->SetCanPlaySoundEffect(true);
    EXPECT_THAT(audio->TakeHeard(), ElementsAre("dice"));

    sound->SetCanPlaySoundEffect(false);
    // The restart brings a new manager, so the switch must come from stored settings; none of the
    // three ways to play may ignore it.
    Begin();
    sound->Play("audio/tap");
    sound->PlayOnlySe("audio/tap");
    sound->PlayLoop("audio/tap");
    EXPECT_THAT(audio->TakeHeard(), IsEmpty());
}

TEST_F(PuzzleSoundTest, AListPlaysInTurnUpToAMissingClip) {
    // The missing clip ends the list, so win6 after it is never played.
    sound->Play(std::vector<std::string>{"audio/tap", "audio/dice", "audio/missing", "audio/win6"});
    EXPECT_THAT(audio->TakeHeard(), ElementsAre("tap"));
    Wait(6);
    EXPECT_THAT(audio->TakeHeard(), ElementsAre("dice"));
}

}  // namespace
}  // namespace Lumo
