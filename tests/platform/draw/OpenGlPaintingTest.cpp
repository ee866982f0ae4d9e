#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw/Painter.h"
#include "platform/draw/SdlHandles.h"
#include "support/VirtualDisplay.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

namespace {
/// Whether the system's OpenGL driver was loaded in this process. Its threads may still be ending as the process
/// does, and the leak check at the end, walking them, would crash.
bool driverLoaded = false;
}  // namespace

extern "C" int __lsan_is_turned_off() {
    return driverLoaded ? 1 : 0;
}
#endif

namespace platform {
namespace {

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr glm::ivec2 kOutput{150, 267};

/// The system's display libraries keep a few blocks to the end. Leaks of our own are found by the tests without a
/// window.
struct SystemLibraries {
#ifdef __SANITIZE_ADDRESS__
    SystemLibraries() {
        __lsan_disable();
        driverLoaded = true;
    }
    ~SystemLibraries() {
        __lsan_enable();
    }
#endif
};

/// SDL's video on a virtual display of its own, for as long as this lives.
class Display {
public:
    Display() : m_ready(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    ~Display() {
        if (m_ready) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool IsReady() const { return m_ready; }

private:
    VirtualDisplay m_server{320, 320};
    bool m_ready;
};

void Add(DrawList& list, const SpritePtr& sprite, const Rect& rect) {
    list.Use(sprite, {});
    list.AddQuad({}, rect, {{0, 0}, {1, 1}}, Rgba{255, 255, 255, 255});
}

struct Way {
    const char* shaders;
    bool onlyChanges;
};

/// The window's renderer, with and without shaders, painting a list whole and then one with a picture it has no
/// texture for yet, whole or only where it changed.
class OpenGlPainting : public testing::TestWithParam<Way> {
protected:
    void SetUp() override {
        ASSERT_TRUE(display.IsReady()) << "no video on the virtual display: " << SDL_GetError();
        SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, GetParam().shaders);
        window.reset(SDL_CreateWindow("painting", 0, 0, kOutput.x, kOutput.y, SDL_WINDOW_OPENGL));
        ASSERT_TRUE(window) << SDL_GetError();
        renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
        ASSERT_TRUE(renderer) << SDL_GetError();
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer.get(), &info);
        ASSERT_STREQ(info.name, "opengl");
        painter.emplace(renderer.get());
    }
    void TearDown() override {
        painter.reset();
        renderer.reset();
        window.reset();
    }

    Rgba At(Vec2 design) const {
        const glm::ivec2 pixel = Vec2(kOutput) * design / kDesignSize;
        const SDL_Rect one{pixel.x, pixel.y, 1, 1};
        Rgba colour{};
        SDL_RenderReadPixels(renderer.get(), &one, SDL_PIXELFORMAT_RGBA32, &colour, sizeof(colour));
        return colour;
    }

    SystemLibraries systemLibraries;
    Display display;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
    std::optional<Painter> painter;
};

// Each step follows a texture made since the last textured piece was drawn.
TEST_P(OpenGlPainting, DrawsPicturesTexturedAfterTexturesAreMade) {
    const SpritePtr red = Sprite::FromBitmap("red", Bitmap(8, 8, kRed));
    const SpritePtr blue = Sprite::FromBitmap("blue", Bitmap(8, 8, kBlue));
    const Rect top{{0, 0}, {750, 600}};
    const Rect bottom{{0, 700}, {750, 1334}};
    DrawList shown;
    shown.Clear(painter->CurrentLetterbox().scale);
    Add(shown, red, top);
    painter->Paint(shown);
    ASSERT_EQ(At({375, 300}), kRed);

    // As the window makes its kept picture, which it then paints whole.
    const std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> elsewhere(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 4, 4), SDL_DestroyTexture);
    painter->Paint(shown);
    EXPECT_EQ(At({375, 300}), kRed);

    DrawList next;
    next.Clear(painter->CurrentLetterbox().scale);
    Add(next, red, top);
    Add(next, blue, bottom);
    painter->PaintFrame(shown, next, !GetParam().onlyChanges);
    EXPECT_EQ(At({375, 300}), kRed);
    EXPECT_EQ(At({375, 1000}), kBlue);
    EXPECT_EQ(At({375, 650}), kBackgroundColor);
}

// As the driver's warm-up does: a texture made, filled and drawn at once, after textured pieces still waiting.
TEST_P(OpenGlPainting, ATextureMadeForDrawingIsTexturedBeforeAndAfter) {
    if (GetParam().onlyChanges) GTEST_SKIP() << "paints nothing of the painter's";
    const auto filled = [&](int access, Rgba colour) {
        TexturePtr texture = MakeRgbaTexture(renderer.get(), access, 4, 4);
        const std::vector<Rgba> pixels(16, colour);
        SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), 4 * sizeof(Rgba));
        return texture;
    };
    const auto draw = [&](SDL_Texture* texture, Vec2 from, Vec2 to) {
        const glm::ivec2 a = Vec2(kOutput) * from / kDesignSize;
        const glm::ivec2 b = Vec2(kOutput) * to / kDesignSize;
        const SDL_Vertex corners[4]{{{float(a.x), float(a.y)}, {255, 255, 255, 255}, {0, 0}},
                                    {{float(b.x), float(a.y)}, {255, 255, 255, 255}, {1, 0}},
                                    {{float(b.x), float(b.y)}, {255, 255, 255, 255}, {1, 1}},
                                    {{float(a.x), float(b.y)}, {255, 255, 255, 255}, {0, 1}}};
        const int triangles[6]{0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer.get(), texture, corners, 4, triangles, 6);
    };
    // Plain white would not tell a textured piece from a plain one.
    const TexturePtr red = filled(SDL_TEXTUREACCESS_STATIC, kRed);
    SDL_RenderSetClipRect(renderer.get(), nullptr);
    // As a frame before leaves the renderer: textured.
    draw(red.get(), {0, 0}, {750, 400});
    SDL_RenderFlush(renderer.get());
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(renderer.get());
    draw(red.get(), {0, 0}, {750, 400});
    const TexturePtr blue = filled(SDL_TEXTUREACCESS_STATIC, kBlue);
    draw(blue.get(), {0, 500}, {750, 900});
    const TexturePtr target = filled(SDL_TEXTUREACCESS_TARGET, kRed);
    draw(target.get(), {0, 1000}, {750, 1334});
    SDL_RenderFlush(renderer.get());
    EXPECT_EQ(At({375, 200}), kRed) << "drawn before a texture was made";
    EXPECT_EQ(At({375, 700}), kBlue) << "drawn after";
    EXPECT_EQ(At({375, 1200}), kRed) << "a texture drawn into";
}

INSTANTIATE_TEST_SUITE_P(Ways, OpenGlPainting,
                         testing::Values(Way{"0", false}, Way{"0", true}, Way{"1", false}, Way{"1", true}),
                         [](const testing::TestParamInfo<Way>& way) {
                             return std::string(*way.param.shaders == '0' ? "FixedFunction" : "Shaders") +
                                    (way.param.onlyChanges ? "Changes" : "Whole");
                         });

}  // namespace
}  // namespace platform
