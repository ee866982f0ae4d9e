// The settings store's file and the Endless board saved in it, as a start of the game reads them.
//
// The input is the file. A store that loads must save to a file that loads to the same store, and the board it holds
// must either be refused or come back whole from what the game saves of it. The input is also read as the board's
// text alone.

#include "fuzz/FuzzGround.h"
#include "game/board/Grid.h"
#include "game/save/GameArchive.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Prefs.h"

namespace {

constexpr const char* kMark = "FUZZ_MARK";

/// Makes the store write itself out, then gives the file's text.
std::string Saved(platform::DataFolder& folder, platform::Prefs& prefs) {
    prefs.Delete(kMark);
    prefs.SetInt(kMark, 1);
    prefs.Save();
    fuzz::Require(folder.Flush(), "the store could not be written");
    return folder.Read(platform::Prefs::kFileName).value_or("");
}

void CheckBoard(std::string_view text) {
    Lumo::GameArchive::SetGameInfo(text);
    const std::optional<Lumo::Grid> board = Lumo::ReadSaveText(Lumo::GameArchive::GameInfo());
    if (!board) return;
    Lumo::HighestPow(*board);
    const std::optional<Lumo::Grid> again = Lumo::ReadSaveText(Lumo::SaveText(*board));
    fuzz::Require(again && Lumo::SaveText(*again) == Lumo::SaveText(*board), "a saved board does not come back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Ground& ground = fuzz::Ground::Get();
    const std::string_view file = fuzz::BytesOf(data, size);
    const TempFolder scratch;
    {
        platform::DataFolder folder(scratch.Path());
        folder.Write(platform::Prefs::kFileName, std::string(file));
        fuzz::Require(folder.Flush(), "the store could not be written");

        std::string first;
        std::string board;
        {
            platform::Prefs prefs(folder);
            board = prefs.GetString("GAME_INFO");
            prefs.GetInt("LEVEL");
            prefs.GetFloat("LEVEL");
            first = Saved(folder, prefs);
        }
        platform::Prefs reloaded(folder);
        fuzz::Require(Saved(folder, reloaded) == first, "a saved store does not load to the same store");
        CheckBoard(board);
    }
    CheckBoard(file);
    ground.EndInput();
    return 0;
}
