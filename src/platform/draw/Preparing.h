#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/draw/Bitmap.h"
#include "platform/draw/Sprite.h"

namespace platform {

/// A picture as the window puts it on the card: with its edges spread, then each halving of it.
using Levels = std::vector<Bitmap>;

/// The levels, and the picture at the size it rests at where the level drawn there would be larger.
struct Prepared {
    Levels levels;
    /// Stands in for this level while the picture is drawn no larger than the copy; -1 without one.
    int fittedLevel = -1;
    Bitmap fitted;
    /// Every pixel of every copy is, so that the picture hides what it is drawn over.
    bool opaque = false;
};

/// The copy at the resting size serves a picture drawn up to this much larger, as a window pops up.
inline constexpr float kFittedReach = 1.15f;

/// Decodes a picture and makes every level of it, and a copy for `outputScale` times its size when that pays.
Prepared PrepareLevels(const Sprite& sprite, bool grey, float outputScale);
/// The level drawn at `shownWidth` output pixels reduced to that width, unless that would save too little to pay.
std::optional<Bitmap> FittedCopy(const Bitmap& level, float shownWidth);

/// Decodes baked pictures on threads of their own and makes what the window samples of them and of pictures in memory,
/// so that the frame never waits for a file or a copy. What they hand back are plain pixels; the sprites themselves are
/// only read.
class PicturePreparer {
public:
    explicit PicturePreparer(int threads);
    /// Waits for the pictures in the works, and drops the rest.
    ~PicturePreparer();

    /// The one that the window's painter keeps, if any: a run without a screen prepares nothing.
    static PicturePreparer* Current();

    /// Queues a picture unless it is queued, in the works or ready; a live one is never prepared. What is needed now
    /// goes first.
    void Ask(const SpritePtr& sprite, bool grey, bool needed);
    /// Decodes PNG or JPEG bytes and makes the picture's levels, which wait here for the painter, ahead of every
    /// picture asked for. The sprite is null when the bytes are no picture.
    std::future<SpritePtr> Decode(std::string name, std::string bytes);
    /// How many output pixels a design pixel covers, for the copies made from now on.
    void SetOutputScale(float scale) { m_outputScale = scale; }
    /// Tells which pictures the window holds already, so that asking for them ahead makes nothing again.
    void SetHeld(std::function<bool(const Sprite&, bool grey)> held) { m_held = std::move(held); }
    /// The window has some copy of the picture on the card already.
    bool IsHeld(const Sprite& sprite, bool grey) const { return m_held && m_held(sprite, grey); }
    /// Hands over a picture once it is ready, and forgets it.
    std::optional<Prepared> Take(const Sprite& sprite, bool grey);
    bool IsReady(const Sprite& sprite, bool grey) const;
    /// Lets go of what was made ahead but never taken, since the last call but one.
    void ForgetUntaken();
    /// Lets go of pixels on a preparing thread, so that handing their pages back to the system holds up no frame.
    void LetGo(Prepared pixels);

private:
    using Key = std::pair<const Sprite*, bool>;
    struct Entry {
        SpritePtr sprite;
        std::optional<Prepared> levels;
        /// Counts the calls of ForgetUntaken that it has outlived while ready.
        int age = 0;
    };

    void Run();
    void Keep(const SpritePtr& sprite, Prepared levels);

    mutable std::mutex m_mutex;
    std::condition_variable m_work;
    std::deque<Key> m_queue;
    std::deque<std::function<void()>> m_decodings;
    std::map<Key, Entry> m_entries;
    bool m_stopping = false;
    std::atomic<float> m_outputScale = 0;
    std::function<bool(const Sprite&, bool grey)> m_held;
    std::vector<std::thread> m_threads;
};

/// Asks for the pictures ahead of the frame that shows them; nothing without a window.
void PrepareAhead(std::span<const SpritePtr> sprites);

}  // namespace platform
