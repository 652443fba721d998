/*
 * Runs an httplib server on a thread of its own, so that a test can make real HTTP or HTTPS
 * requests without leaving the machine. The constructor returns once the server is listening, and
 * the destructor stops it and joins the thread. For https a self-signed certificate is made first
 * and written to ca_file(), where a client can pick it up as its trust root. The list of requests
 * is shared between the server's threads and the test, and the mutex guards it.
 */
#include "support/loopback_server.hpp"

#include <cstdlib>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <stdexcept>

#include "host/c_handle.hpp"

namespace test {

namespace {

using host::CHandle;

constexpr const char* loopback = "127.0.0.1";

std::unique_ptr<httplib::Server> make_tls_server(const std::string& address, const std::filesystem::path& ca_file) {
    constexpr long one_day = 24L * 60 * 60;
    const CHandle<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const CHandle<X509, X509_free> owner(X509_new());
    X509* certificate = owner.get();
    X509_set_version(certificate, X509_VERSION_3);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -one_day);
    X509_gmtime_adj(X509_getm_notAfter(certificate), one_day);
    X509_set_pubkey(certificate, key.get());
    const unsigned char common_name[] = "Loopback";
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_ASC, common_name, -1, -1, 0);
    X509_set_issuer_name(certificate, X509_get_subject_name(certificate));
    const CHandle<X509_EXTENSION, X509_EXTENSION_free> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str()));
    X509_add_ext(certificate, names.get(), -1);
    X509_sign(certificate, key.get(), EVP_sha256());

    const CHandle<BIO, BIO_free> file(BIO_new_file(ca_file.c_str(), "w"));
    PEM_write_bio_X509(file.get(), certificate);
    return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

LoopbackServer::LoopbackServer(Scheme scheme, const std::string& certified_address)
    : scheme_(scheme),
      server_(scheme == Scheme::https ? make_tls_server(certified_address, ca_file())
                                      : std::make_unique<httplib::Server>()) {
    // A proxy named in the environment could not reach this server.
    setenv("no_proxy", loopback, 1);
    // A connection that is kept alive would hold up the server's end.
    server_->set_keep_alive_max_count(1);
    // Runs before routing, so a request that no route matches is recorded too. Unhandled passes
    // the request on to the routes.
    server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response&) {
        const std::scoped_lock lock(mutex_);
        requests_.push_back(request.target);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Binding here, before the thread starts, makes the port known to host() and lets a failure
    // throw while there is no thread to join.
    port_ = server_->bind_to_any_port(loopback);
    if (port_ <= 0) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Until then it could not be stopped.
    while (!server_->is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    // Stopping makes listen_after_bind return, without which join would wait forever. The join has
    // to come before the members that the thread uses are destroyed.
    server_->stop();
    thread_.join();
}

void LoopbackServer::serve(const std::string& path, std::string body, std::string type, int status) {
    // The handler owns the body and type, and copies the body into each response, so the route can
    // answer any number of requests.
    server_->Get(path, [body = std::move(body), type = std::move(type), status](const auto&, auto& response) {
        response.status = status;
        response.set_content(body, type.c_str());
    });
}

std::string LoopbackServer::host() const {
    return std::string(loopback) + ":" + std::to_string(port_);
}

std::string LoopbackServer::url(const std::string& path) const {
    return (scheme_ == Scheme::https ? "https://" : "http://") + host() + path;
}

std::vector<std::string> LoopbackServer::requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

}  // namespace test
