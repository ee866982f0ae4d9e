/*
 * Translates the server's texts for the player, with the English text itself as the key.
 * HearLanguage stores a language code with the account, LanguageOf reads it back for a later call,
 * and Say looks the text up. Whatever is not found, be it a language or a text, falls back to
 * English, so a lookup never fails.
 */
#include "sandbox/server/Words.h"

#include <array>
#include <map>
#include <utility>

#include "sandbox/server/Call.h"

namespace sandbox {
namespace {

constexpr std::string_view kEnglish = "en";
// This code is both stored with accounts and compared in Say, so changing it would turn accounts
// that have the old one stored back to English.
constexpr std::string_view kIndonesian = "id";
/// The account's store keeps the language that its device last named.
constexpr std::string_view kLanguageKey = "signIn.language";

// Names are matched exactly, with regard to case: "indonesian" finds nothing here and so counts as
// English.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kLanguageNames{{
    {"Indonesian", kIndonesian},
    {"id", kIndonesian},
}};

/// Every text that the server makes and a player reads, by its English.
const std::map<std::string_view, std::string_view, std::less<>>& Indonesian() {
    // Built on the first call and shared from then on; the language makes that first construction
    // safe between threads. Keys must equal the English at the place of use, letter for letter:
    // "Cloud headphones" and "Cloud Headphones" are two entries, and a text reworded there but not
    // here quietly stays English. Of two equal keys, std::map would keep the first.
    static const std::map<std::string_view, std::string_view, std::less<>> words = {
        // Tasks
        {"Sign in", "Absen"},
        {"Sign in today", "Absen hari ini"},
        {"Spin the wheel", "Putar roda"},
        {"Scratch a card", "Gosok kartu"},
        {"Scratch cards", "Gosok kartu"},
        {"Play the slots", "Main slot"},
        {"Invite a friend", "Undang teman"},
        {"Play on 3 days", "Main selama 3 hari"},
        {"Play on different days", "Main di hari yang berbeda"},
        {"Open chests", "Buka peti"},
        {"Pass levels", "Selesaikan level"},
        // Raffle prizes
        {"Pebble speaker", "Speaker kerikil"},
        {"Cloud headphones", "Headphone awan"},
        {"Comet watch", "Jam komet"},
        {"Sunny camera", "Kamera cerah"},
        // Prizes of the puzzle pieces
        {"Cloud Headphones", "Headphone Awan"},
        {"Pocket Camera", "Kamera Saku"},
        {"Comet Skateboard", "Skateboard Komet"},
        // The lucky spin's ring
        {"A few coins", "Sedikit koin"},
        {"A note", "Selembar uang"},
        {"A chest of coins", "Peti koin"},
        {"A gift card", "Kartu hadiah"},
        {"A bag of coins", "Sekantong koin"},
        {"Two notes", "Dua lembar uang"},
        {"A golden chest", "Peti emas"},
        {"A handful of coins", "Segenggam koin"},
        // Partners looking for testers
        {"Kite Cove is looking for testers!", "Kite Cove mencari penguji!"},
        {"Ride the sea breeze, gather shells and tell us what you think.",
         "Nikmati angin laut, kumpulkan kerang, dan ceritakan pendapatmu."},
        {"Come and grow Moss Garden with us!", "Ayo tumbuhkan Moss Garden bersama kami!"},
        {"Raise tiny mushrooms, wake the fireflies and help shape the game.",
         "Rawat jamur mungil, bangunkan kunang-kunang, dan bantu membentuk gamenya."},
        // Refusals that a player may be shown
        {"all seven days are claimed", "ketujuh hari sudah diklaim"},
        {"no gift at this level", "tidak ada hadiah di level ini"},
        {"no gift card of this value was won", "tidak ada kartu hadiah senilai ini yang dimenangkan"},
        {"no plays left today", "kesempatan bermain hari ini sudah habis"},
        {"nothing left to claim", "tidak ada lagi yang bisa diklaim"},
        {"one ticket a round", "satu tiket setiap putaran"},
        {"the account cannot hold this much", "akun tidak dapat menampung sebanyak ini"},
        {"the amount is out of range", "jumlahnya di luar batas"},
        {"the balance does not cover this", "saldo tidak mencukupi"},
        {"the conditions are not met", "syaratnya belum terpenuhi"},
        {"there is no reward to double", "tidak ada hadiah untuk digandakan"},
        {"there is no such bubble", "gelembung ini tidak ada"},
        {"this is the player's own code", "ini kode milikmu sendiri"},
        {"no such tier", "jumlah ini tidak tersedia"},
        {"no such payment method", "metode pembayaran ini tidak tersedia"},
        {"no such raffle", "undian ini tidak ada"},
        {"no such partner", "mitra ini tidak ada"},
    };
    return words;
}

}  // namespace

std::string LanguageCode(std::string_view lang) {
    for (const auto& [name, code] : kLanguageNames) {
        if (name == lang) return std::string(code);
    }
    return std::string(kEnglish);
}

void HearLanguage(Account& account, std::string_view lang) {
    // The code is stored, not the name as sent. A language without words is stored as "en", so a
    // device that changes from Indonesian to such a language stops getting Indonesian.
    account.SetText(kLanguageKey, LanguageCode(lang));
}

std::string LanguageOf(const Call& call) {
    // A call has no account on routes that do not require signing in, unless a handler sets one;
    // it then speaks English, as does an account with no language stored.
    const std::string code = call.account ? call.account->Text(kLanguageKey) : std::string();
    return code.empty() ? std::string(kEnglish) : code;
}

std::string Say(std::string_view code, std::string_view english) {
    // Any code but "id" gets its text back unchanged, so another language needs both its own table
    // and a branch here.
    if (code != kIndonesian) return std::string(english);
    const auto found = Indonesian().find(english);
    // `Say("id", "Open chests")` gives "Buka peti". The result is a string of its own, so
    // `english` need not outlive the call. Texts with numbers or names put into them would miss
    // the table, which holds whole sentences only.
    return std::string(found == Indonesian().end() ? english : found->second);
}

// GameServer also passes the messages of a handler's refusals through here, so a new refusal that
// players may read needs an entry in the table.
std::string Say(const Call& call, std::string_view english) {
    return Say(LanguageOf(call), english);
}

}  // namespace sandbox
