/*
 * Builds a short-lived Ed25519 certificate with OpenSSL and writes it and its private key as PEM
 * files that a test server can load. The fields are filled in first, the signature is made over
 * them, and only then are the files written. Smart pointers free the OpenSSL objects, except those
 * that the certificate itself owns.
 */
#pragma once

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <filesystem>
#include <memory>

#include "server/http_server.h"

namespace vantor {

/// Writes a fresh self-signed certificate for `subjectAltName` and its key beside `stem`, and
/// returns the options that serve it on a free loopback port.
inline ListenOptions MakeCertificate(const std::filesystem::path& stem,
                                     const char* subjectAltName = "IP:127.0.0.1") {
  const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(
      EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free);
  const std::unique_ptr<X509, void (*)(X509*)> owner(X509_new(), X509_free);
  X509* certificate = owner.get();
  X509_set_version(certificate, X509_VERSION_3);
  // The offsets are in seconds: valid from an hour ago until an hour from now.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key.get());
  // This name belongs to the certificate and must not be freed here; the entry is added to it in
  // place. Using it as the issuer as well makes the certificate self-signed.
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Vantor tests"), -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  const std::unique_ptr<X509_EXTENSION, void (*)(X509_EXTENSION*)> hosts(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subjectAltName),
      X509_EXTENSION_free);
  // OpenSSL adds a copy, so the extension is still freed by its own pointer. The -1 appends it at
  // the end.
  X509_add_ext(certificate, hosts.get(), -1);
  // Must follow every change to the fields, since the signature covers them. Ed25519 takes no
  // separate digest, hence the null.
  X509_sign(certificate, key.get(), nullptr);

  const ListenOptions options{"127.0.0.1:0", stem.string() + ".crt", stem.string() + ".key"};
  using File = std::unique_ptr<BIO, int (*)(BIO*)>;
  // The temporary closes the file at the end of the statement, so it is complete before a server
  // reads it.
  PEM_write_bio_X509(File(BIO_new_file(options.certificate.c_str(), "w"), BIO_free).get(),
                     certificate);
  // With no cipher given, the key is written unencrypted and can be loaded without a password.
  PEM_write_bio_PrivateKey(File(BIO_new_file(options.key.c_str(), "w"), BIO_free).get(), key.get(),
                           nullptr, nullptr, 0, nullptr, nullptr);
  return options;
}

}  // namespace vantor
