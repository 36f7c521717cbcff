/*
 * Makes two P-256 key pairs with OpenSSL, a self-signed authority certificate and a server
 * certificate signed by the authority's key, then writes the authority's certificate to a
 * temporary PEM file. Both certificates go through the same steps: key and subject, issuer,
 * extensions, and last the signature, which covers all the fields set before it. The authority is
 * finished first because the server certificate takes its issuer name and key identifier from it.
 * A failed check throws std::runtime_error out of the constructor.
 */
#include "TestCertificates.h"

#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace testsupport {
namespace {

void require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(std::string("test certificates: ") + what);
}

EVP_PKEY* makeKey() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    require(key != nullptr, "key generation failed");
    return key;
}

// The context lets OpenSSL compute values from the certificates themselves: "hash" digests the
// subject's public key, and "keyid:always" copies the issuer's subject key identifier. So the
// public key must be set, and the authority must already carry its identifier, before these are
// added. X509_add_ext stores a copy at the end of the list (-1), hence the free here.
void addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    require(extension != nullptr, "bad extension");
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

X509* makeCertificate(EVP_PKEY* key, const char* commonName) {
    X509* certificate = X509_new();
    require(certificate != nullptr, "out of memory");
    // The field counts from zero, so 2 means X.509 v3, the version that allows extensions.
    X509_set_version(certificate, 2);
    unsigned char serial[8];
    RAND_bytes(serial, sizeof serial);
    // Clearing the top bit keeps the serial within eight DER bytes: a first byte of 0x9c becomes
    // 0x1c and needs no leading zero byte.
    serial[0] &= 0x7f;
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(certificate));
    BN_free(number);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1,
                               0);
    return certificate;
}

std::string writePem(X509* certificate) {
    std::string path = (std::filesystem::temp_directory_path() / "marlowen-test-ca-XXXXXX").string();
    // mkstemp replaces the X's inside path itself, so the string returned below names the real
    // file.
    int descriptor = ::mkstemp(path.data());
    require(descriptor >= 0, "cannot create the CA file");
    FILE* file = ::fdopen(descriptor, "w");
    require(file != nullptr && PEM_write_X509(file, certificate) == 1, "cannot write the CA file");
    std::fclose(file);
    return path;
}

}  // namespace

TestCertificates::TestCertificates() {
    caKey_ = makeKey();
    caCertificate_ = makeCertificate(caKey_, "marlowen test authority");
    X509_set_issuer_name(caCertificate_, X509_get_subject_name(caCertificate_));
    addExtension(caCertificate_, caCertificate_, NID_basic_constraints, "critical,CA:TRUE");
    addExtension(caCertificate_, caCertificate_, NID_key_usage, "critical,keyCertSign,cRLSign");
    addExtension(caCertificate_, caCertificate_, NID_subject_key_identifier, "hash");
    require(X509_sign(caCertificate_, caKey_, EVP_sha256()) > 0, "cannot sign the authority");

    serverKey_ = makeKey();
    serverCertificate_ = makeCertificate(serverKey_, "127.0.0.1");
    X509_set_issuer_name(serverCertificate_, X509_get_subject_name(caCertificate_));
    addExtension(serverCertificate_, caCertificate_, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(serverCertificate_, caCertificate_, NID_key_usage, "critical,digitalSignature,keyEncipherment");
    addExtension(serverCertificate_, caCertificate_, NID_ext_key_usage, "serverAuth");
    // Clients that connect by address match it against this IP entry, not the common name.
    addExtension(serverCertificate_, caCertificate_, NID_subject_alt_name, "IP:127.0.0.1");
    addExtension(serverCertificate_, caCertificate_, NID_authority_key_identifier, "keyid:always");
    require(X509_sign(serverCertificate_, caKey_, EVP_sha256()) > 0, "cannot sign the server certificate");

    caFile_ = writePem(caCertificate_);
}

TestCertificates::~TestCertificates() {
    if (!caFile_.empty()) std::remove(caFile_.c_str());
    X509_free(serverCertificate_);
    EVP_PKEY_free(serverKey_);
    X509_free(caCertificate_);
    EVP_PKEY_free(caKey_);
}

}  // namespace testsupport
