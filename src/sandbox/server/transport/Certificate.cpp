/*
 * Keeps a self-signed certificate and its private key as two PEM files and renews them together. A
 * call first reads both files back and checks that they belong together and stay valid long
 * enough. Only when that fails is a new key made, a certificate signed with it and each file
 * replaced. The OpenSSL objects sit in owners that free them, and a failed OpenSSL step while
 * making the pair throws.
 */
#include "sandbox/server/transport/Certificate.h"

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

#include "platform/storage/Files.h"

namespace sandbox {
namespace {

// A certificate made on day 0 is reused until about day 335, when no more than the 30 days of
// `kRenewBefore` are left.
constexpr int kValidDays = 365;
/// A certificate must outlast any run that starts with it.
constexpr std::chrono::days kRenewBefore{30};

template <typename T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using Stream = Owned<BIO, BIO_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Signed = Owned<X509, X509_free>;

void Require(bool done) {
    if (!done) throw std::runtime_error("cannot make the sandbox's certificate");
}

bool IsUsable(const Certificate& files, std::chrono::system_clock::time_point now) {
    const Stream certificateFile(BIO_new_file(files.certificateFile.c_str(), "r"));
    const Stream keyFile(BIO_new_file(files.keyFile.c_str(), "r"));
    if (!certificateFile || !keyFile) return false;

    char noPassphrase[] = "";  // Without one, an enciphered key would prompt on the terminal.
    const Signed certificate(PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr));
    const Key key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, noPassphrase));
    // The certificate is signed with its own key, so verifying it with the stored key also shows
    // that the two files are one pair.
    if (!certificate || !key || X509_verify(certificate.get(), key.get()) != 1) return false;

    std::time_t from = std::chrono::system_clock::to_time_t(now);
    std::time_t until = std::chrono::system_clock::to_time_t(now + kRenewBefore);
    // `X509_cmp_time` gives 0 for a time it cannot read, which fails either comparison and so
    // leads to a new pair.
    return X509_cmp_time(X509_get0_notBefore(certificate.get()), &from) < 0 &&
           X509_cmp_time(X509_get0_notAfter(certificate.get()), &until) > 0;
}

void AddExtension(X509* certificate, int kind, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(X509V3_EXT_conf_nid(nullptr, &context, kind, value));
    // `X509_add_ext` stores a copy, so the owner still frees the extension made here.
    Require(extension && X509_add_ext(certificate, extension.get(), -1));
}

Signed SelfSign(EVP_PKEY* key, std::time_t now) {
    Signed owner(X509_new());
    X509* certificate = owner.get();
    // Extensions need version 3. Validity begins a day before `now`, so that the new certificate
    // already passes the strict check in `IsUsable`.
    Require(certificate && X509_set_version(certificate, X509_VERSION_3) &&
            ASN1_INTEGER_set_int64(X509_get_serialNumber(certificate), now) && X509_set_pubkey(certificate, key) &&
            X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, &now) &&
            X509_time_adj_ex(X509_getm_notAfter(certificate), kValidDays, 0, &now));

    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Lumo sandbox");
    Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
            X509_set_issuer_name(certificate, name));

    AddExtension(certificate, NID_subject_alt_name, "IP:127.0.0.1");
    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    // The signature covers everything set above, so signing comes last; it returns the signature's
    // size, or 0 on failure.
    Require(X509_sign(certificate, key, EVP_sha256()) > 0);
    return owner;
}

template <typename Write>
void SavePem(const std::filesystem::path& file, Write write) {
    const Stream memory(BIO_new(BIO_s_mem()));
    Require(memory && write(memory.get()));
    // `text` will point into the stream's own memory, so `memory` must live until the file is
    // written.
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    platform::ReplaceFile(file, {text, static_cast<std::size_t>(size)});
}

}  // namespace

Certificate Certificate::LoadOrMake(const std::filesystem::path& folder, std::chrono::system_clock::time_point now) {
    Certificate files{folder / "certificate.pem", folder / "key.pem"};
    if (IsUsable(files, now)) return files;
    // The failed reads may have left errors in OpenSSL's queue for this thread, where later calls
    // could take them for their own.
    ERR_clear_error();

    const Key key(EVP_EC_gen("P-256"));
    Require(key != nullptr);
    const Signed certificate = SelfSign(key.get(), std::chrono::system_clock::to_time_t(now));
    // If the run ends between the two writes, the old certificate no longer verifies with the new
    // key, and the next call makes both anew.
    SavePem(files.keyFile,
            [&](BIO* out) { return PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    SavePem(files.certificateFile, [&](BIO* out) { return PEM_write_bio_X509(out, certificate.get()); });
    return files;
}

}  // namespace sandbox
