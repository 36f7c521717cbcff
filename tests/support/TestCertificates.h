#pragma once
// A certificate authority made for one test run, and a server certificate for 127.0.0.1 that it
// signed. Nothing is kept on disk beyond the authority's PEM file, removed with the object; the
// certificates are valid from an hour ago for one day, so nothing checked in can expire.
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>

namespace testsupport {

class TestCertificates {
public:
    TestCertificates();
    ~TestCertificates();
    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    // The authority's certificate as a PEM file, for a client's CA-file setting.
    const std::string& caFile() const { return caFile_; }
    X509* serverCertificate() const { return serverCertificate_; }
    EVP_PKEY* serverKey() const { return serverKey_; }

private:
    EVP_PKEY* caKey_ = nullptr;
    X509* caCertificate_ = nullptr;
    EVP_PKEY* serverKey_ = nullptr;
    X509* serverCertificate_ = nullptr;
    std::string caFile_;
};

}  // namespace testsupport
