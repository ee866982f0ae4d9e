/*
 * Declares the base of the task rows: a concrete row fills a `Content`, passes it to `Draw` with
 * its own set of `Faces`, and listens or lets others listen on `onTaskClick`.
 */
#pragma once

#include <string>

#include "platform/scene/Node.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace Torvane::SDK {

/// One task in a program's list.
class TaskRow : public platform::Component {
public:
    /// Is told the task's id.
    platform::Signal<const std::string&> onTaskClick;

    const std::string& ID() const { return m_id; }
    // As of the latest `Draw`; false before the first one.
    bool IsFinished() const { return m_finished; }

protected:
    /// The paths of the button's pictures.
    struct Faces {
        const char* open;
        const char* disabled;
        const char* share;
        const char* shareDisabled;
        const char* finished;
    };

    // What `Draw` needs of a task, whichever program's data it comes from.
    struct Content {
        std::string id;
        std::string title;
        int count;
        int target;
        bool disabled;
        bool finished;
    };

    void Awake() override;
    void Draw(const Content& task, const Faces& faces);

private:
    // May stay null, as a row can lack an icon.
    platform::Image* m_icon = nullptr;
    platform::Text* m_name = nullptr;
    platform::Text* m_count = nullptr;
    platform::Button* m_button = nullptr;
    platform::Image* m_face = nullptr;
    std::string m_id;
    bool m_finished = false;
};

}  // namespace Torvane::SDK
