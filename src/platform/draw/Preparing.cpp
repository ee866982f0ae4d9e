#include "platform/draw/Preparing.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/draw/Filtering.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

std::atomic<PicturePreparer*> g_current = nullptr;

/// A picture of 512 by 512 pixels. From a quarter of that, asking the system for each made openings slower.
constexpr int kOwnPagesFrom = 1024 * 1024;

/// Pictures are made on these threads and let go on the main one, a megabyte at a time. Left to itself, the allocator
/// keeps what they free in its heaps and raises the size above which it asks the system; fixing that size gives each
/// picture pages of its own, which go back to the system as soon as the picture is let go.
void GiveEachPictureItsOwnPages() {
    mallopt(M_MMAP_THRESHOLD, kOwnPagesFrom);
}

/// A copy at the resting size is made only where it saves a good part of the level's pixels.
constexpr double kFittedFrom = 1.15;

/// What a thread could not make, such as a picture that found no memory, is logged rather than ending the program, and
/// stays in the works: the window goes on without it, and a scratch card's cover stays plain.
template <typename Making>
auto OrLogged(Making making) -> std::optional<decltype(making())> {
    try {
        return making();
    } catch (const std::exception& error) {
        Log::Error(std::string("A picture could not be prepared: ") + error.what());
        return std::nullopt;
    }
}

constexpr std::uint8_t kOpaque = 255;

bool IsOpaque(const Bitmap& pixels) {
    return std::ranges::all_of(pixels.Pixels(), [](const Rgba& pixel) { return pixel.a == kOpaque; });
}

/// Every copy, as filtering may leave a copy of an opaque picture a little short of opaque.
bool AllOpaque(const Prepared& prepared) {
    return std::ranges::all_of(prepared.levels, IsOpaque) && IsOpaque(prepared.fitted);
}

Prepared MadeLevels(const Sprite& sprite, bool grey, float outputScale) {
    Prepared prepared;
    Levels& levels = prepared.levels;
    levels.reserve(kMaxHalvings + 1);
    levels.push_back(PixelsToSample(sprite, grey));
    while (static_cast<int>(levels.size()) <= kMaxHalvings) levels.push_back(Halved(levels.back()));
    if (sprite.LiveBitmap() || outputScale <= 0) return prepared;

    const float atRest = sprite.Size().x * outputScale;
    const int level = HalvingsFor(levels.front().Width(), atRest);
    std::optional<Bitmap> fitted = FittedCopy(levels[level], atRest);
    if (!fitted) return prepared;
    prepared.fittedLevel = level;
    prepared.fitted = std::move(*fitted);
    return prepared;
}

}  // namespace

Prepared PrepareLevels(const Sprite& sprite, bool grey, float outputScale) {
    Prepared prepared = MadeLevels(sprite, grey, outputScale);
    prepared.opaque = AllOpaque(prepared);
    return prepared;
}

std::optional<Bitmap> FittedCopy(const Bitmap& level, float shownWidth) {
    const int width = static_cast<int>(std::ceil(shownWidth));
    if (level.Width() < width * kFittedFrom) return std::nullopt;
    const int height = std::max(1, static_cast<int>(std::lround(level.Height() * width / double(level.Width()))));
    return Resized(level, width, height);
}

PicturePreparer::PicturePreparer(int threads) {
    GiveEachPictureItsOwnPages();
    for (int i = 0; i < threads; ++i) m_threads.emplace_back(&PicturePreparer::Run, this);
    PicturePreparer* none = nullptr;
    g_current.compare_exchange_strong(none, this);
}

PicturePreparer::~PicturePreparer() {
    PicturePreparer* self = this;
    g_current.compare_exchange_strong(self, nullptr);
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_work.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

PicturePreparer* PicturePreparer::Current() {
    return g_current;
}

void PicturePreparer::Ask(const SpritePtr& sprite, bool grey, bool needed) {
    if (!sprite || sprite->LiveBitmap()) return;
    if (!needed && m_held && m_held(*sprite, grey)) return;
    const Key key{sprite.get(), grey};
    const std::lock_guard lock(m_mutex);
    const auto [entry, isNew] = m_entries.try_emplace(key);
    if (!isNew) {
        entry->second.age = 0;
        // Asked ahead and needed now: it moves to the front.
        const auto queued = std::ranges::find(m_queue, key);
        if (!needed || queued == m_queue.end() || queued == m_queue.begin()) return;
        m_queue.erase(queued);
        m_queue.push_front(key);
        return;
    }
    entry->second.sprite = sprite;
    needed ? m_queue.push_front(key) : m_queue.push_back(key);
    m_work.notify_one();
}

std::future<SpritePtr> PicturePreparer::Decode(std::string name, std::string bytes) {
    auto promise = std::make_shared<std::promise<SpritePtr>>();
    std::future<SpritePtr> decoded = promise->get_future();
    {
        const std::lock_guard lock(m_mutex);
        m_decodings.emplace_back([this, name = std::move(name), bytes = std::move(bytes), promise] {
            const SpritePtr sprite = Sprite::FromEncoded(name, bytes);
            if (sprite) Keep(sprite, PrepareLevels(*sprite, false, m_outputScale));
            promise->set_value(sprite);
        });
    }
    m_work.notify_one();
    return decoded;
}

void PicturePreparer::Keep(const SpritePtr& sprite, Prepared levels) {
    const std::lock_guard lock(m_mutex);
    m_entries[{sprite.get(), false}] = {sprite, std::move(levels)};
}

std::optional<Prepared> PicturePreparer::Take(const Sprite& sprite, bool grey) {
    const std::lock_guard lock(m_mutex);
    const auto entry = m_entries.find({&sprite, grey});
    if (entry == m_entries.end() || !entry->second.levels) return std::nullopt;
    std::optional<Prepared> levels = std::move(entry->second.levels);
    m_entries.erase(entry);
    return levels;
}

bool PicturePreparer::IsReady(const Sprite& sprite, bool grey) const {
    const std::lock_guard lock(m_mutex);
    const auto entry = m_entries.find({&sprite, grey});
    return entry != m_entries.end() && entry->second.levels;
}

void PicturePreparer::ForgetUntaken() {
    constexpr int kOldest = 1;
    const std::lock_guard lock(m_mutex);
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        const bool isStale = entry->second.levels && ++entry->second.age > kOldest;
        entry = isStale ? m_entries.erase(entry) : std::next(entry);
    }
}

void PicturePreparer::LetGo(Prepared pixels) {
    {
        const std::lock_guard lock(m_mutex);
        m_decodings.emplace_back([held = std::make_shared<Prepared>(std::move(pixels))]() mutable { held.reset(); });
    }
    m_work.notify_one();
}

void PicturePreparer::Run() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_work.wait(lock, [this] { return m_stopping || !m_queue.empty() || !m_decodings.empty(); });
        if (m_stopping) return;
        if (!m_decodings.empty()) {
            const std::function<void()> decoding = std::move(m_decodings.front());
            m_decodings.pop_front();
            lock.unlock();
            OrLogged([&] { return (decoding(), true); });
            lock.lock();
            continue;
        }
        const Key key = m_queue.front();
        m_queue.pop_front();
        // Only Take and ForgetUntaken erase, and only entries that are ready, so this one stays while it is made.
        const SpritePtr sprite = m_entries.at(key).sprite;
        lock.unlock();
        std::optional<Prepared> levels = OrLogged([&] { return PrepareLevels(*sprite, key.second, m_outputScale); });
        lock.lock();
        m_entries.at(key).levels = std::move(levels);
    }
}

void PrepareAhead(std::span<const SpritePtr> sprites) {
    PicturePreparer* preparer = PicturePreparer::Current();
    if (!preparer) return;
    for (const SpritePtr& sprite : sprites) preparer->Ask(sprite, false, false);
}

}  // namespace platform
