#include "app/drive/Console.h"
#include "platform/draw/Screenshot.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Files.h"
#include "support/ChestTest.h"
#include "support/SpinnerTest.h"

namespace {

using namespace platform;

/// An output painted as the window does, only where each frame differs from the last, beside one painted whole.
/// Both are painted as a graphics card would, which clips pixel by pixel; SDL's software renderer does not.
class Outputs {
public:
    explicit Outputs(glm::ivec2 size) : m_size(size), m_kept(size), m_whole(size) {}

    /// Paints the frame both ways; true when they agree on every pixel.
    testing::AssertionResult Paint() {
        m_next.Clear(Letterbox::Fit(m_size).scale);
        TheStage().Draw(m_next);
        if (m_next == m_shown) return testing::AssertionSuccess();
        ++m_painted;
        const Bitmap& kept = m_kept.Changes(m_shown, m_next);
        const Bitmap& whole = m_whole.Whole(m_next);
        std::swap(m_next, m_shown);
        for (int y = 0; y < whole.Height(); ++y) {
            for (int x = 0; x < whole.Width(); ++x) {
                if (kept.At(x, y) != whole.At(x, y)) {
                    return testing::AssertionFailure() << "frame " << m_painted << " differs at " << x << ", " << y;
                }
            }
        }
        return testing::AssertionSuccess();
    }
    int Painted() const { return m_painted; }

private:
    Vec2 m_size;
    Screenshots m_kept;
    Screenshots m_whole;
    DrawList m_shown;
    DrawList m_next;
    int m_painted = 0;
};

class RepaintJourney : public SpinnerTest {
protected:
    RepaintJourney() {
        for (const char* code : {"plumplum", "plumplum__pass"}) Server().SetGame(code, std::make_shared<FixedChest>());
    }

    /// From the next frame on, at this size; the kept picture starts again, as on a resized window.
    void PaintAt(glm::ivec2 size) {
        if (outputs) painted += outputs->Painted();
        outputs.emplace(size);
        AfterEachFrame([this] {
            if (!failure) {
                if (const testing::AssertionResult agree = outputs->Paint(); !agree) failure = agree.message();
            }
        });
    }

    void PlayChest() {
        Open("Pass", {"Level 5"});
        Wait(3.5);
        Tap("btn_free");
        Tap("boxroot/box");
        WaitFor("BoxSettleView");
        Claim();
    }

    std::optional<Outputs> outputs;
    std::optional<std::string> failure;
    int painted = 0;
};

// A minute of play: links, a chest, the wheel and their results opening and closing, a resize.
TEST_F(RepaintJourney, PaintingOnlyTheChangesGivesTheWholePictureEveryFrame) {
    PaintAt({150, 267});
    LaunchToBoard();
    for (int link = 0; link < 4; ++link) {
        Link(bot.FindLink(4));
        WaitForBoard();
    }
    PlayChest();

    PaintAt({201, 300});
    OpenGame("Turntable");
    SpinToResult();
    Claim();
    TapWhenReady("Root/btnclose");
    Wait(2);
    for (int link = 0; link < 2; ++link) {
        Link(bot.FindLink(3));
        Wait(1);
    }
    PlayChest();
    Wait(24);
    AfterEachFrame(nullptr);
    painted += outputs->Painted();

    EXPECT_EQ(failure, std::nullopt);
    EXPECT_GT(painted, 600) << "frames painted both ways";
    EXPECT_GT(TheClock().RealTime(), 50) << "seconds played";
    Quit();
}

// The driver's shot at a window's scale is that window's size, whatever the file's name holds; a scale no window
// has is refused.
TEST_F(RepaintJourney, TheDriverWritesAShotAtTheWindowSizeItIsAskedFor) {
    LaunchToBoard();
    const std::filesystem::path file = dataFolder.Path() / "a shot.png";
    for (const auto& [scale, size] :
         {std::pair{"", glm::ivec2{750, 1334}}, {" 0.5", {375, 667}}, {" 0.7286", {546, 971}}}) {
        SCOPED_TRACE(scale);
        ASSERT_EQ(app::Execute(*this, "shot " + file.string() + scale).Dump(), R"({"ok":true})");
        const auto shot = Bitmap::Decode(ReadFile(file).value());
        ASSERT_TRUE(shot);
        EXPECT_EQ(glm::ivec2(shot->Width(), shot->Height()), size);
    }
    EXPECT_THAT(app::Execute(*this, "shot " + file.string() + " 9").Dump(), testing::HasSubstr("not a number from"));
}

}  // namespace
