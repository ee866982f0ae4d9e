/*
 * Draws one task as a list row and reports taps on its button. `Awake` finds the row's nodes and
 * wires the button, so it has to run before `Draw`. `Draw` also stores the id and the finished
 * flag, which the tap handler and the owning list read later.
 */
#include "cashout/tasks/common/TaskRow.h"

#include <fmt/core.h>

#include "cashout/tasks/common/TaskIds.h"
#include "frame/assets/Assets.h"
#include "frame/audio/TvAudio.h"
#include "frame/audio/TvAudioRes.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/Text.h"
#include "platform/ui/Button.h"

namespace Torvane::SDK {

using namespace platform;

namespace {

constexpr std::pair<const char*, const char*> kIcons[] = {
    {TaskIds::Bubble_ID, "Kit/Chest"},      {TaskIds::Float_ID, "Kit/Gift"},
    {TaskIds::Eliminative_ID, "Kit/Chest"}, {TaskIds::Pass_ID, "Kit/ChestGold"},
    {TaskIds::Offline_ID, "Kit/Gift"},      {TaskIds::Slots_ID, "Tasks/Slots"},
    {TaskIds::Scratch_ID, "Hud/Scratch"},   {TaskIds::Wheel_ID, "Wheel/Texture/entrance"},
    {TaskIds::Share_ID, "Tasks/Letter"},    {TaskIds::Login_ID, "Tasks/Sun"},
    {TaskIds::Activity_ID, "Kit/Clock"},
};

// Compares whole ids with letter case, so another spelling of a known task gets the star too.
const char* IconOf(const std::string& id) {
    for (const auto& [task, icon] : kIcons) {
        if (id == task) return icon;
    }
    return "Kit/Star";
}

}  // namespace

void TaskRow::Awake() {
    // The icon is optional, and `Draw` checks for it; the other nodes are used without a check.
    m_icon = GetNode()->TryFind<Image>("Image/icon");
    m_name = Find<Text>("Image/TaskName");
    m_count = Find<Text>("Image/TaskCount");
    m_face = Find<Image>("Image/Button");
    m_button = Find<Button>("Image/Button");
    m_button->onClick.Add(this, [this] {
        TvAudio::Ins().Play2DSound(TvAudioRes::GameEnsure());
        // Listeners get a copy of the id, so their reference stays good even if one of them
        // redraws the row.
        onTaskClick(std::string(m_id));
    });
}

void TaskRow::Draw(const Content& task, const Faces& faces) {
    m_id = task.id;
    m_finished = task.finished;
    if (m_icon) m_icon->SetSprite(Assets::Load<Sprite>(IconOf(task.id)));
    m_name->SetText(task.title);
    m_count->SetText(fmt::format("{}/{}", task.count, task.target));

    const bool shares = task.id == TaskIds::Share_ID;
    const char* face = shares ? faces.share : faces.open;
    if (task.disabled) face = shares ? faces.shareDisabled : faces.disabled;
    // The last match wins: a disabled, finished share task first gets `shareDisabled`, then ends
    // with `finished`.
    if (task.finished) face = faces.finished;
    m_face->SetSprite(Assets::Load<Sprite>(face));
    m_button->SetInteractable(!task.disabled && !task.finished);
}

}  // namespace Torvane::SDK
