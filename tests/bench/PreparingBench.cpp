#include <algorithm>
#include <filesystem>

#include "bench/support/Figures.h"
#include "platform/draw/Preparing.h"
#include "platform/draw/Sprite.h"
#include "platform/resources/Resources.h"

namespace platform {
namespace {

/// The default window shows a design pixel on this many of its own.
constexpr float kWindowScale = 971.f / 1334;

std::vector<SpritePtr> EveryBakedPicture() {
    const std::filesystem::path folder = Resources::FindContentDir() / "pictures";
    std::vector<SpritePtr> sprites;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() != ".meta") continue;
        std::string path = std::filesystem::relative(file.path(), folder).replace_extension().string();
        if (SpritePtr sprite = Sprite::FromBaked(folder, path)) sprites.push_back(std::move(sprite));
    }
    std::ranges::sort(sprites, {}, &Sprite::Name);
    return sprites;
}

/// What a preparing thread spends on a picture before the window can make its textures: reading the file, decoding
/// it and making every level of it and the copy at the resting size. An iteration goes through all of the content.
void PreparingEveryPicture(benchmark::State& state) {
    const std::vector<SpritePtr> sprites = EveryBakedPicture();
    std::vector<double> perPicture;
    double slowest = 0;
    std::string slowestName;
    for (auto _ : state) {
        for (const SpritePtr& sprite : sprites) {
            const bench::CpuTimer timer;
            benchmark::DoNotOptimize(PrepareLevels(*sprite, false, kWindowScale));
            const double took = timer.Milliseconds();
            perPicture.push_back(took);
            if (took > slowest) slowest = took, slowestName = sprite->Name();
        }
    }
    bench::Figures figures(state);
    figures.Show("pictures", static_cast<double>(sprites.size()), "");
    figures.Show("a picture, median", bench::Quantile(perPicture, 0.5), "ms");
    figures.Show("a picture, 90th percentile", bench::Quantile(perPicture, 0.9), "ms");
    double sum = 0;
    for (double took : perPicture) sum += took;
    figures.Show("all of them", sum / state.iterations(), "ms");
    figures.Show("the dearest, " + slowestName, slowest, "ms");
}
BENCHMARK(PreparingEveryPicture)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace platform
