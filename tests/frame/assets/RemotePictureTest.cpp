#include <chrono>
#include <thread>

#include "frame/assets/WebImageManager.h"
#include "platform/crypto/Crypto.h"
#include "platform/draw/Bitmap.h"
#include "platform/draw/Preparing.h"
#include "platform/storage/DataFolder.h"
#include "support/ClientTest.h"

using namespace platform;
using namespace Torvane::SDK;
using sandbox::Script;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr const char* kUrl = "https://pictures.test/a.png";

class RemotePictureTest : public ClientTest {
protected:
    RemotePictureTest() {
        web->Always("/a.png", Script::Raw(Bitmap(3, 2).EncodePng()));
        StartQueue();
    }

    void StartQueue() { context = Build("<node><WebImageManager/></node>"); }

    SpriteCallback Noting(std::string name) {
        return [this, name](SpritePtr picture) {
            heard.push_back(picture ? name : name + " none");
            pictures.push_back(picture);
        };
    }

    /// Steps until something is heard, giving a preparer's threads the time they need.
    void AwaitHeard() {
        constexpr auto kPatience = std::chrono::seconds(10);
        const auto giveUp = std::chrono::steady_clock::now() + kPatience;
        while (heard.empty() && std::chrono::steady_clock::now() < giveUp) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        Settle();
    }

    void Queue(const std::string& url, std::string name, Node* asker = nullptr) {
        WebImageManager::Instance()->LoadImage(url, Noting(std::move(name)), asker ? asker : context);
    }

    Node* context = nullptr;
    std::vector<std::string> heard;
    std::vector<SpritePtr> pictures;
};

TEST_F(RemotePictureTest, ADirectLoadReportsFailuresAndCachesOnlySuccess) {
    Assets::LoadFromWWW("", Noting("empty"));
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("empty none"));

    web->Next("/a.png", Script::Status(404));
    web->Next("/a.png", Script::Raw("no picture"));
    for (const char* name : {"missing", "broken", "good"}) {
        Assets::LoadFromWWW(kUrl, Noting(name));
        Settle();
    }
    Assets::LoadFromWWW(kUrl, Noting("cached"));
    EXPECT_THAT(heard, ElementsAre("missing none", "broken none", "good", "cached"));
    EXPECT_EQ(log.Count(kUrl), 2);
}

TEST_F(RemotePictureTest, OneFetchServesAllWhoStillWait) {
    Node* gone = Node::Create("gone");
    Queue(kUrl, "first");
    Queue(kUrl, "gone", gone);
    Queue(kUrl, "last");
    gone->Destroy();
    Settle();
    EXPECT_THAT(heard, ElementsAre("last", "first"));
    ASSERT_EQ(web->Sent().size(), 1u);
    EXPECT_EQ(web->Sent().front().timeoutSeconds, 10) << "a stalled download must not block the queue for good";
}

TEST_F(RemotePictureTest, AFailedFetchCallsNobodyAndTheQueueGoesOn) {
    web->Next("/b.png", Script::Drop());
    Queue("https://pictures.test/b.png", "failed");
    Queue(kUrl, "next");
    Settle();
    EXPECT_THAT(heard, ElementsAre("next"));
}

TEST_F(RemotePictureTest, TheNextRunReadsTheDiskUnlessTheFileIsDamaged) {
    Queue(kUrl, "fetched");
    Settle();
    Restart();
    StartQueue();
    Queue(kUrl, "from disk");
    Settle();
    EXPECT_EQ(web->Sent().size(), 1u);

    TheFiles().Write("ImageCache/" + Md5Hex(kUrl) + ".png", "damaged");
    Restart();
    StartQueue();
    for (const char* name : {"dropped", "fetched again"}) {
        Queue(kUrl, name);
        Settle();
    }
    EXPECT_THAT(heard, ElementsAre("fetched", "from disk", "fetched again"));
}

// With a window, the pictures are decoded on the preparer's threads and handed over ready to draw.
TEST_F(RemotePictureTest, WithAWindowEachPictureArrivesOnceAndReadyToDraw) {
    const PicturePreparer preparer(1);
    const auto expectReady = [&](const std::string& name) {
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre(name));
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_EQ(pictures.front()->Size(), Vec2(3, 2));
        EXPECT_TRUE(preparer.IsReady(*pictures.front(), false)) << name << " would be decoded again while drawn";
        pictures.clear();
    };

    Queue(kUrl, "fetched");
    AwaitHeard();
    expectReady("fetched");

    web->Next("/direct.png", Script::Raw(Bitmap(3, 2).EncodePng()));
    Assets::LoadFromWWW("https://pictures.test/direct.png", Noting("direct"));
    AwaitHeard();
    expectReady("direct");

    Restart();
    StartQueue();
    Queue(kUrl, "from disk");
    AwaitHeard();
    expectReady("from disk");

    web->Next("/broken.png", Script::Raw("no picture"));
    Assets::LoadFromWWW("https://pictures.test/broken.png", Noting("broken"));
    AwaitHeard();
    EXPECT_THAT(heard, ElementsAre("broken none"));
}

TEST_F(RemotePictureTest, AnAddressFromTheServerNeverOpensALocalFile) {
    TheFiles().Write("ImageCache/private.png", Bitmap(3, 2).EncodePng());
    TheFiles().Flush();
    const std::string url = "file://" + Assets::getDataPath() + "ImageCache/private.png";
    Queue(url, "queued");
    Assets::LoadFromWWW(url, Noting("direct"));
    Settle();
    EXPECT_THAT(heard, ElementsAre("direct none"));
    EXPECT_THAT(web->Sent(), IsEmpty());
}

}  // namespace
