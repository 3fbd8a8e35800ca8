/*
 * Runs an HTTPS server on a thread of its own and lets a test script it. Each POST is noted under
 * its path and then answered with what the test has set for that path, or with an empty 200. A
 * mutex guards the answers, the notes and the release flag, which the test and the server's
 * threads share.
 */
#include "LoopbackServer.h"

#include <httplib.h>
#include <openssl/pem.h>

#include <condition_variable>
#include <thread>

namespace Korvane {

namespace {

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<X509> SelfSignedCertificate(EVP_PKEY* key) {
    constexpr long Hour = 3600;
    Owned<X509> certificate(X509_new(), X509_free);
    X509* raw = certificate.get();
    X509_set_version(raw, X509_VERSION_3);
    // The validity starts an hour back, so a certificate made this very second is already valid.
    X509_gmtime_adj(X509_getm_notBefore(raw), -Hour);
    X509_gmtime_adj(X509_getm_notAfter(raw), Hour);
    X509_set_pubkey(raw, key);
    X509_NAME* name = X509_get_subject_name(raw);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("test"), -1, -1, 0);
    X509_set_issuer_name(raw, name);
    // Clients match the host against this entry, so "localhost" is refused although it leads to
    // the same server.
    const Owned<X509_EXTENSION> address(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"),
                                        X509_EXTENSION_free);
    X509_add_ext(raw, address.get(), -1);
    X509_sign(raw, key, EVP_sha256());
    return certificate;
}

}  // namespace

struct LoopbackServer::State {
    void Handle(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        requests[request.path].push_back({request.get_header_value("Content-Type"), request.body});
        // Copied before the wait, which gives up the mutex: a later `Answer` does not change the
        // reply to a request that has already come.
        const Response answer = answers[request.path];
        releasedChanged.wait(lock, [&] { return released || !answer.held; });
        response.status = answer.status;
        response.set_content(answer.body, "application/json");
    }

    Owned<EVP_PKEY> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Owned<X509> certificate = SelfSignedCertificate(key.get());
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = 0;

    std::mutex mutex;
    std::condition_variable releasedChanged;
    bool released = false;
    std::map<std::string, Response> answers;
    std::map<std::string, std::vector<Request>> requests;

    // Declared last, so that it is joined first, while the server and the mutex that its handlers
    // use still exist.
    std::jthread listener;
};

LoopbackServer::LoopbackServer(const std::filesystem::path& certificateFile) : state(std::make_unique<State>()) {
    const Owned<BIO> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free_all);
    PEM_write_bio_X509(file.get(), state->certificate.get());

    httplib::Server& server = state->server;
    server.set_keep_alive_max_count(1);
    server.Post(".*", std::bind_front(&State::Handle, state.get()));
    state->port = server.bind_to_any_port("127.0.0.1");
    if (state->port < 0) throw std::runtime_error("no free port on the loopback interface");
    // The wait below matters for the destructor, as stopping a server that does not run yet would
    // have no effect.
    state->listener = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // A handler still waiting with a held answer would keep the listener from ending.
    Release();
    state->server.stop();
}

int LoopbackServer::Port() const {
    return state->port;
}

void LoopbackServer::Answer(const std::string& path, Response response) {
    const std::lock_guard lock(state->mutex);
    state->answers[path] = std::move(response);
}

void LoopbackServer::Release() {
    const std::lock_guard lock(state->mutex);
    state->released = true;
    state->releasedChanged.notify_all();
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests(const std::string& path) const {
    const std::lock_guard lock(state->mutex);
    return state->requests[path];
}

}  // namespace Korvane
