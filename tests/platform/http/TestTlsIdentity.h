/*
 * Builds a P-256 key and a self-signed certificate in the constructor, then writes the certificate
 * as PEM to a temporary file whose path is kept in caFile. The destructor frees both objects and
 * removes the file, so the path is good only while the object lives.
 */
#pragma once
// A self-signed certificate for 127.0.0.1 and its key, made fresh for a test,
// with the certificate written to a file the client can be told to trust.
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace testing_http {

struct Identity {
    Identity() {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        // X.509 counts versions from zero: 2 means version 3, the one that allows extensions.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Starting a minute in the past tolerates a slightly different clock.
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        // Clients match an IP address against the alternative name, and CA:TRUE lets the
        // certificate act as its own trusted root.
        for (const char* ext : {"subjectAltName", "basicConstraints"}) {
            const char* value = std::string(ext) == "subjectAltName" ? "IP:127.0.0.1" : "critical,CA:TRUE";
            X509_EXTENSION* e = X509V3_EXT_conf(nullptr, &ctx, ext, value);
            X509_add_ext(cert, e, -1);
            X509_EXTENSION_free(e);
        }
        // Signing comes last because the signature covers every field set above.
        X509_sign(cert, key, EVP_sha256());
        char path[] = "/tmp/velmora-cert-XXXXXX";
        const int fd = ::mkstemp(path);
        caFile = path;
        FILE* f = ::fdopen(fd, "w");
        PEM_write_X509(f, cert);
        std::fclose(f);
    }
    ~Identity() {
        X509_free(cert);
        EVP_PKEY_free(key);
        ::unlink(caFile.c_str());
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    std::string caFile;
};

}  // namespace testing_http
