/*
 * Plays clips through audio sources against a device that records what it is given, and checks
 * what is left sounding, how loud it is and when it ends. Each test starts a fresh run with that
 * recording device. Two tests put another in its place: no device at all, where a source must time
 * its clip itself, and the real mixer under a chosen SDL driver.
 */
#include <cstdlib>

#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerAudioDevice.h"
#include "support/RecordingAudio.h"
#include "support/RuntimeTest.h"

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AudioTest : public RuntimeTest {
protected:
    // The device member is declared further down but is initialised before this body runs, so Use
    // gets a real device.
    AudioTest() { Use(device); }

    void Use(std::shared_ptr<AudioDevice> output) {
        environment.audio = std::move(output);
        Restart();
    }

    static AudioSource* NewSource(const std::string& clip) {
        auto* source = Node::Create("Source")->Add<AudioSource>();
        source->SetClip(LoadClip(clip));
        return source;
    }

    // Clips not yet stopped, in the order they were played; one played twice is listed twice.
    std::vector<std::string> Unstopped() const {
        std::vector<std::string> names;
        for (const auto& playing : device->played) {
            if (!playing.stopped) names.push_back(playing.clip);
        }
        return names;
    }

    std::shared_ptr<RecordingAudio> device = std::make_shared<RecordingAudio>();
};

TEST_F(AudioTest, ClipsAreFoundByAliasAndKnowTheirLength) {
    const ClipPtr music = LoadClip("Audio/bgm");
    ASSERT_TRUE(music);
    EXPECT_EQ(music->name, "bgm");
    EXPECT_FLOAT_EQ(music->length, 48);
    EXPECT_EQ(LoadClip("Audio/bgm"), music);
    EXPECT_FALSE(LoadClip("audio/missing"));
}

TEST_F(AudioTest, WithoutADeviceAClipLastsItsLengthOfUnpausedRealTime) {
    Use(nullptr);
    AudioSource* once = NewSource("audio/win6");
    AudioSource* looping = NewSource("audio/tap");
    looping->SetLoops(true);
    once->Play();
    looping->Play();
    // Game time stands still from here, so only real time can bring the clip to its end.
    TheClock().SetTimeScale(0);

    Wait(once->Clip()->length - 0.1);
    runtime->Pause(PauseCause::Minimised);
    // Only 0.1 seconds of the clip are left, so it would be over after the resume if paused time
    // counted.
    Wait(5);
    runtime->Resume(PauseCause::Minimised);
    Step();
    EXPECT_TRUE(once->IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(once->IsPlaying());
    EXPECT_TRUE(looping->IsPlaying());
}

TEST_F(AudioTest, PlayReplacesTheOwnClipWhileOneShotsOverlapAndAllFollowTheVolume) {
    AudioSource* source = NewSource("audio/win6");
    source->Play();
    source->PlayOneShot(LoadClip("audio/tap"));
    source->PlayOneShot(LoadClip("audio/tap"));
    source->SetClip(LoadClip("audio/dice"));
    source->Play();
    source->Play();
    // Five sounds were started: win6, tap, tap, dice, dice. Playing the own clip again ended win6
    // and the first dice, and left both one-shots alone.
    EXPECT_THAT(Unstopped(), ElementsAre("tap", "tap", "dice"));

    source->SetMuted(true);
    source->SetVolume(0.5f);
    EXPECT_EQ(device->played.back().volume, 0);
    source->SetMuted(false);
    // The volume set while muted takes effect on unmuting, and entry 1, the first tap, shows that
    // it reaches one-shots too.
    EXPECT_EQ(device->played.at(1).volume, 0.5f);

    source->Stop();
    EXPECT_THAT(Unstopped(), IsEmpty());
}

TEST_F(AudioTest, NothingSoundsOnAfterItsSourceOrItsRun) {
    const std::function<void(AudioSource*)> endings[] = {
        [](AudioSource* source) { source->GetNode()->SetActive(false); },
        [](AudioSource* source) { source->GetNode()->Destroy(); },
        [this](AudioSource*) { Restart(); },
    };
    for (const auto& end : endings) {
        AudioSource* source = NewSource("audio/bgm");
        source->Play();
        // The record outlives a restart, so a bgm left sounding by the previous ending would show
        // up here as a second entry.
        ASSERT_THAT(Unstopped(), ElementsAre("bgm"));
        end(source);
        Step();
        EXPECT_THAT(Unstopped(), IsEmpty());
    }
}

TEST_F(AudioTest, TheDeviceIsHeldWhileTheAppIsPaused) {
    runtime->Pause(PauseCause::Covered);
    EXPECT_TRUE(device->paused);
    runtime->Resume(PauseCause::Covered);
    EXPECT_FALSE(device->paused);
}

TEST_F(AudioTest, ASoundPlayedOnceLeavesNoSourceBehind) {
    AudioSource::PlayOnce(LoadClip("audio/tap"));
    AudioSource::PlayOnce(nullptr);
    // Even the empty clip gets a source at first, which must be gone after the wait as well.
    EXPECT_EQ(AudioSource::All().size(), 2u);
    Wait(0.5);
    EXPECT_THAT(device->TakeHeard(), ElementsAre("tap"));
    EXPECT_THAT(AudioSource::All(), IsEmpty());
}

TEST_F(AudioTest, TheMixerTakesMoreClipsThanItHasChannelsStreamsTheMusicAndSaysOnceWhenThereIsNoDevice) {
    for (const auto& [driver, messages] : {std::pair("dummy", 0), std::pair("absent", 1)}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Use(std::make_shared<MixerAudioDevice>());
        // Cleared once the device is in place, so that only messages from the playing below are
        // counted.
        log.Clear();
        AudioSource* source = NewSource("audio/win6");
        AudioSource* music = NewSource("audio/bgm");
        music->SetLoops(true);
        music->Play();
        for (int i = 0; i < 100; ++i) source->PlayOneShot(source->Clip());
        source->SetVolume(0.5f);
        music->SetVolume(0.5f);
        runtime->Pause(PauseCause::Minimised);
        source->Stop();
        music->Stop();
        runtime->Resume(PauseCause::Minimised);
        music->Play();
        // With the absent driver, 102 requests to play still give a single message.
        EXPECT_EQ(log.Count("sound"), messages) << driver;
    }
    // The variable belongs to the whole process, and later tests would inherit the absent driver.
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
