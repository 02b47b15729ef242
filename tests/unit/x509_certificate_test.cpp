// The checks of a replacement HTTPS certificate and what the certificate
// resource shows of one, on pairs made here.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <ctime>
#include <memory>
#include <string>

#include "resources/managers/signing_request.h"
#include "resources/managers/x509_certificate.h"

using namespace odata::redfish;

namespace {

constexpr long long now = 1800000000;  // 2027-01-15
constexpr long long day = 86400;

using key_ptr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

key_ptr new_key() { return key_ptr(EVP_EC_gen("P-256"), EVP_PKEY_free); }

template <class write_function>
std::string pem_of(write_function write) {
    std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new(BIO_s_mem()), BIO_free);
    write(out.get());
    char* data = nullptr;
    const long length = BIO_get_mem_data(out.get(), &data);
    return std::string(data, static_cast<std::size_t>(length));
}

// A certificate for key, valid from now + from to now + to, signed with
// digest by issuer_key (by key itself when none).
// Set from the text of the time: OpenSSL's setters take the library's
// time_t, which may be 32 bits where this test's time is 64.
void set_time(ASN1_TIME* field, long long seconds) {
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm parts{};
    char text[32] = {};
    gmtime_r(&time, &parts);
    std::strftime(text, sizeof text, "%Y%m%d%H%M%SZ", &parts);
    ASN1_TIME_set_string_X509(field, text);
}

std::string certificate_for(EVP_PKEY* key, const char* common_name, long long from, long long to,
                            EVP_PKEY* issuer_key = nullptr, const EVP_MD* digest = EVP_sha256()) {
    std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 0x1234);
    set_time(X509_getm_notBefore(certificate.get()), now + from);
    set_time(X509_getm_notAfter(certificate.get()), now + to);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(common_name), -1, -1, 0);
    if (issuer_key) {
        const std::string issuer_name = "issuer of " + std::string(common_name);
        X509_NAME* issuer = X509_get_issuer_name(certificate.get());
        X509_NAME_add_entry_by_txt(issuer, "CN", MBSTRING_UTF8,
                                   reinterpret_cast<const unsigned char*>(issuer_name.c_str()), -1,
                                   -1, 0);
    } else {
        X509_set_issuer_name(certificate.get(), name);
    }
    X509_set_pubkey(certificate.get(), key);
    X509_sign(certificate.get(), issuer_key ? issuer_key : key, digest);
    return pem_of([&](BIO* out) { PEM_write_bio_X509(out, certificate.get()); });
}

std::string key_pem(EVP_PKEY* key) {
    return pem_of([&](BIO* out) {
        PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    });
}

pair_problem problem_of(const std::string& pem) {
    certificate_pair pair;
    return read_certificate_pair(pem, now, pair);
}

}  // namespace

TEST(X509Certificate, AMatchingCurrentPairIsSplitIntoChainAndKey) {
    const key_ptr key = new_key();
    const std::string certificate = certificate_for(key.get(), "bmc.rack7", -day, 30 * day);
    certificate_pair pair;
    // Either order, with text around the blocks.
    ASSERT_EQ(read_certificate_pair("note\n" + certificate + key_pem(key.get()), now, pair),
              pair_problem::none);
    EXPECT_EQ(pair.chain, certificate);
    EXPECT_NE(pair.key.find("BEGIN PRIVATE KEY"), std::string::npos);
    EXPECT_EQ(pair.chain.find("PRIVATE"), std::string::npos);
}

TEST(X509Certificate, EveryWayAPairCanBeWrong) {
    const key_ptr key = new_key();
    const key_ptr other = new_key();
    const std::string current = certificate_for(key.get(), "a", -day, day);
    EXPECT_EQ(problem_of(key_pem(key.get())), pair_problem::no_certificate);
    EXPECT_EQ(problem_of(current), pair_problem::no_key);
    EXPECT_EQ(problem_of(key_pem(other.get()) + current), pair_problem::key_mismatch);
    EXPECT_EQ(problem_of(key_pem(key.get()) + certificate_for(key.get(), "a", -2 * day, -day)),
              pair_problem::expired);
    EXPECT_EQ(problem_of(key_pem(key.get()) + certificate_for(key.get(), "a", day, 2 * day)),
              pair_problem::expired);
    EXPECT_EQ(problem_of(""), pair_problem::no_certificate);
    EXPECT_EQ(problem_of("-----BEGIN CERTIFICATE-----\nAAAA\n-----END CERTIFICATE-----\n"),
              pair_problem::no_certificate);
    // A key protected by a passphrase is refused without asking for one.
    const std::string encrypted = pem_of([&](BIO* out) {
        PEM_write_bio_PrivateKey(out, key.get(), EVP_aes_128_cbc(), nullptr, 0, nullptr,
                                 const_cast<char*>("secret"));
    });
    EXPECT_EQ(problem_of(encrypted + current), pair_problem::no_key);
}

// Past 2038-01-19 seconds need more than 32 bits: a certificate for the
// 2040s is neither wrapped into the past nor taken before its time.
TEST(X509Certificate, ValidityAfter2038IsKeptWhole) {
    const key_ptr key = new_key();
    const long long in_2040 = 2208988800;  // 2040-01-01T00:00:00
    const long long in_2050 = 2524608000;  // 2050-01-01T00:00:00
    const std::string pem =
        key_pem(key.get()) + certificate_for(key.get(), "bmc", in_2040 - now, in_2050 - now);
    certificate_pair pair;
    EXPECT_EQ(read_certificate_pair(pem, now, pair), pair_problem::expired);
    EXPECT_EQ(read_certificate_pair(pem, in_2040 + day, pair), pair_problem::none);
    EXPECT_EQ(read_certificate_pair(pem, in_2050 + day, pair), pair_problem::expired);
    const auto properties = certificate_properties(pem);
    ASSERT_TRUE(properties);
    EXPECT_EQ(properties->at("ValidNotBefore"), "2040-01-01T00:00:00+00:00");
    EXPECT_EQ(properties->at("ValidNotAfter"), "2050-01-01T00:00:00+00:00");
}

TEST(X509Certificate, PropertiesOfTheFirstCertificate) {
    const key_ptr key = new_key();
    const auto properties = certificate_properties(certificate_for(key.get(), "bmc.rack7", 0, day) +
                                                   certificate_for(key.get(), "second", 0, day));
    ASSERT_TRUE(properties);
    EXPECT_EQ(properties->at("Subject").at("CommonName"), "bmc.rack7");
    EXPECT_EQ(properties->at("Issuer").at("CommonName"), "bmc.rack7");
    EXPECT_EQ(properties->at("ValidNotBefore"), "2027-01-15T08:00:00+00:00");
    EXPECT_EQ(properties->at("SerialNumber"), "12:34");
    EXPECT_EQ(properties->at("Fingerprint").as_string().size(), 32u * 3 - 1);
    EXPECT_FALSE(certificate_properties("no certificate here"));
}

TEST(X509Certificate, KeysAndSignaturesTheWebServerWouldNotLoadAreRefused) {
    const auto pair_of = [](EVP_PKEY* key, EVP_PKEY* issuer = nullptr,
                            const EVP_MD* digest = EVP_sha256()) {
        return key_pem(key) + certificate_for(key, "bmc", -day, day, issuer, digest);
    };
    const key_ptr rsa_512(EVP_RSA_gen(512), EVP_PKEY_free);
    const key_ptr rsa_1024(EVP_RSA_gen(1024), EVP_PKEY_free);
    const key_ptr rsa_2048(EVP_RSA_gen(2048), EVP_PKEY_free);
    const key_ptr p224(EVP_EC_gen("P-224"), EVP_PKEY_free);
    const key_ptr p384(EVP_EC_gen("P-384"), EVP_PKEY_free);
    const key_ptr ed25519(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
    EXPECT_EQ(problem_of(pair_of(rsa_512.get())), pair_problem::weak);
    EXPECT_EQ(problem_of(pair_of(rsa_1024.get())), pair_problem::weak);
    EXPECT_EQ(problem_of(pair_of(p224.get())), pair_problem::weak);
    EXPECT_EQ(problem_of(pair_of(ed25519.get(), nullptr, nullptr)), pair_problem::weak);
    EXPECT_EQ(problem_of(pair_of(rsa_2048.get())), pair_problem::none);
    EXPECT_EQ(problem_of(pair_of(p384.get())), pair_problem::none);

    // A strong key in a certificate that a weak key or a weak digest signed,
    // or with a weak issuer's certificate in its chain.
    const key_ptr key = new_key();
    EXPECT_EQ(problem_of(pair_of(key.get(), p384.get(), EVP_sha1())), pair_problem::weak);
    EXPECT_EQ(problem_of(pair_of(key.get(), p384.get())), pair_problem::none);
    EXPECT_EQ(problem_of(pair_of(key.get(), p384.get()) +
                         certificate_for(rsa_1024.get(), "issuer", -day, day)),
              pair_problem::weak);
}

namespace {

using request_ptr = std::unique_ptr<X509_REQ, decltype(&X509_REQ_free)>;

std::unique_ptr<BIO, decltype(&BIO_free)> memory_bio(const std::string& pem) {
    return {BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free};
}

request_ptr read_request(const std::string& pem) {
    return request_ptr(PEM_read_bio_X509_REQ(memory_bio(pem).get(), nullptr, nullptr, nullptr),
                       X509_REQ_free);
}

key_ptr read_key(const std::string& pem) {
    return key_ptr(PEM_read_bio_PrivateKey(memory_bio(pem).get(), nullptr, nullptr, nullptr),
                   EVP_PKEY_free);
}

}  // namespace

TEST(SigningRequest, NewKeysAreOfTheAskedKindAndSignTheirRequests) {
    const key_ptr rsa = read_key(new_private_key({key_algorithm::rsa, 3072, 0}));
    const key_ptr ec = read_key(new_private_key({key_algorithm::ec, 0, 384}));
    ASSERT_TRUE(rsa && ec);
    EXPECT_EQ(EVP_PKEY_get_bits(rsa.get()), 3072);
    EXPECT_EQ(EVP_PKEY_get_base_id(ec.get()), EVP_PKEY_EC);
    EXPECT_EQ(EVP_PKEY_get_bits(ec.get()), 384);

    const csr_content content{{{"CN", "bmc.rack7"}, {"C", "DE"}},
                              {"bmc.rack7", "192.0.2.7", "2001:db8::7"},
                              "challenge",
                              "rack 7"};
    const request_ptr request = read_request(signing_request(key_pem(ec.get()), content));
    ASSERT_TRUE(request);
    EXPECT_EQ(X509_REQ_verify(request.get(), ec.get()), 1);
    EXPECT_EQ(X509_REQ_get_attr_count(request.get()), 3);  // extensions, password, name
    std::unique_ptr<STACK_OF(X509_EXTENSION), void (*)(STACK_OF(X509_EXTENSION)*)> extensions(
        X509_REQ_get_extensions(request.get()), [](STACK_OF(X509_EXTENSION) * stack) {
            sk_X509_EXTENSION_pop_free(stack, X509_EXTENSION_free);
        });
    ASSERT_EQ(sk_X509_EXTENSION_num(extensions.get()), 1);
}

TEST(SigningRequest, ValuesThatDoNotFitAndUnreadableKeysGiveNoRequest) {
    const key_ptr key = new_key();
    EXPECT_EQ(signing_request(key_pem(key.get()), {{{"C", "Germany"}}, {}, {}, {}}), "");
    EXPECT_EQ(signing_request("-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n",
                              {{{"CN", "x"}}, {}, {}, {}}),
              "");
}

TEST(SigningRequest, ACertificatesSubjectIsAskedForAgain) {
    const key_ptr key = new_key();
    const std::optional<csr_content> content =
        certified_content(certificate_for(key.get(), "bmc.rack7", -day, 30 * day));
    ASSERT_TRUE(content);
    EXPECT_EQ(content->subject,
              (std::vector<std::pair<std::string, std::string>>{{"CN", "bmc.rack7"}}));
    EXPECT_FALSE(certified_content("no certificate"));
}
