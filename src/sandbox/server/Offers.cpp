/*
 * Fills a catalog with the routes and games that the server offers. The functions are declared
 * here instead of in headers, so their signatures must match the definitions by hand; a mismatch
 * shows only when linking.
 */
#include "sandbox/server/Catalog.h"

namespace sandbox {

// Each of these is defined in the file of its name under routes/ or games/.
void AddGameRoutes(Catalog& catalog);
void AddInvitationRoutes(Catalog& catalog);
void AddRaffleRoutes(Catalog& catalog);
void AddRecruitRoutes(Catalog& catalog);
void AddSignInRoutes(Catalog& catalog);
void AddStatisticsRoutes(Catalog& catalog);
void AddWalletRoutes(Catalog& catalog);

void AddChestGames(Catalog& catalog);
void AddDispatcherGame(Catalog& catalog);
void AddLevelGifts(Catalog& catalog);
void AddLuckyGames(Catalog& catalog);
void AddMilestoneGames(Catalog& catalog);
void AddPiecesGame(Catalog& catalog);
void AddRewardConfig(Catalog& catalog);
void AddScratchGame(Catalog& catalog);
void AddSpinGames(Catalog& catalog);
void AddTaskPrograms(Catalog& catalog);

// GameServer's constructor calls this once, before it can handle a request. A new group needs both
// a declaration above and a call here: without the call it still compiles, but its routes or games
// are absent from the catalog.
void AddOffers(Catalog& catalog) {
    AddGameRoutes(catalog);
    AddInvitationRoutes(catalog);
    AddRaffleRoutes(catalog);
    AddRecruitRoutes(catalog);
    AddSignInRoutes(catalog);
    AddStatisticsRoutes(catalog);
    AddWalletRoutes(catalog);

    AddChestGames(catalog);
    AddDispatcherGame(catalog);
    AddLevelGifts(catalog);
    AddLuckyGames(catalog);
    AddMilestoneGames(catalog);
    AddPiecesGame(catalog);
    AddRewardConfig(catalog);
    AddScratchGame(catalog);
    AddSpinGames(catalog);
    AddTaskPrograms(catalog);
}

}  // namespace sandbox
