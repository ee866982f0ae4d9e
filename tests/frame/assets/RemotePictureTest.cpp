#include "frame/assets/WebImageManager.h"
#include "platform/crypto/Crypto.h"
#include "platform/draw/Bitmap.h"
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
        return [this, name](SpritePtr picture) { heard.push_back(picture ? name : name + " none"); };
    }

    void Queue(const std::string& url, std::string name, Node* asker = nullptr) {
        WebImageManager::Instance()->LoadImage(url, Noting(std::move(name)), asker ? asker : context);
    }

    Node* context = nullptr;
    std::vector<std::string> heard;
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
