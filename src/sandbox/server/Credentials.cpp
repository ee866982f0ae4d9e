/*
 * Loads or makes the key and secret that clients must present, and checks a Basic authorization
 * header against them.
 */
#include "sandbox/server/Credentials.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <sys/random.h>

#include <stdexcept>

#include "platform/crypto/Crypto.h"
#include "platform/json/Json.h"
#include "platform/storage/Files.h"

namespace sandbox {

using platform::Json;

Credentials Credentials::LoadOrMake(const std::filesystem::path& folder) {
    // Without a folder nothing is stored, so each call makes a new pair.
    if (folder.empty()) return {MakeSecret(), MakeSecret()};

    const std::filesystem::path file = folder / "credentials.json";
    const Json kept = Json::Parse(platform::ReadFile(file).value_or("")).value_or(Json());
    Credentials credentials{kept["appKey"].Text(), kept["appSecret"].Text()};
    // A missing file, broken JSON or one empty member all lead to a new pair, which replaces the
    // file as a whole.
    if (!credentials.appKey.empty() && !credentials.appSecret.empty()) return credentials;

    credentials = {MakeSecret(), MakeSecret()};
    const Json made = Json::Object({{"appKey", credentials.appKey}, {"appSecret", credentials.appSecret}});
    platform::ReplaceFile(file, made.Dump());
    return credentials;
}

bool Credentials::Accepts(std::string_view authorization) const {
    const std::string expected = "Basic " + platform::ToBase64(appKey + ":" + appSecret);
    // The comparison takes the same time wherever the texts differ. It reads equally many bytes
    // from both, so the lengths must be tested first.
    return authorization.size() == expected.size() &&
           CRYPTO_memcmp(authorization.data(), expected.data(), expected.size()) == 0;
}

std::string MakeSecret() {
    std::uint64_t bits[2];
    if (getentropy(bits, sizeof bits) != 0) throw std::runtime_error("the system has no randomness to give");
    // Padding with zeros keeps the secret at 32 digits even when a half begins with zeros.
    return fmt::format("{:016x}{:016x}", bits[0], bits[1]);
}

}  // namespace sandbox
