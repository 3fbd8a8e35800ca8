/*
 * Posts JSON through a libcurl multi handle and passes each result back in a shared exchange.
 * PostJson makes the session if need be and queues a transfer; Poll then moves the transfers
 * forward, records the finished ones and destroys those that are over. Caller and transfer share
 * the exchange, so it outlives the transfer. Between calls of Poll nothing progresses and no
 * deadline is noticed.
 */
#include "platform/http/HttpsClient.h"

#include <curl/curl.h>

#include <list>

#include "engine/core/Time.h"

namespace Korvane {

namespace {

constexpr std::size_t LongestAnswer = 1 << 20;

}  // namespace

class HttpsClient::Transfer {
public:
    Transfer(CURLM* owner, const std::string& address, const std::string& body, float timeoutSeconds,
             const std::filesystem::path& trusted)
        : multi(owner), deadline(Time().realNow + timeoutSeconds) {
        Set(CURLOPT_URL, address.c_str());
        Set(CURLOPT_HTTPHEADER, headers);
        Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        // Copies the body, so the caller's string may go away at once. The size has to be set
        // first, or libcurl would measure up to the first zero byte.
        Set(CURLOPT_COPYPOSTFIELDS, body.c_str());
        Set(CURLOPT_FAILONERROR, 1L);
        Set(CURLOPT_WRITEFUNCTION, Receive);
        Set(CURLOPT_WRITEDATA, &received);
        // Lets Of find this object from the bare handle. The address must stay put, which is why
        // transfers live in a list and cannot be copied.
        Set(CURLOPT_PRIVATE, this);
        // Otherwise giving up on a request waits for its name lookup.
        Set(CURLOPT_QUICK_EXIT, 1L);
        RequireVerifiedPeer(trusted);
        exchange->done = curl_multi_add_handle(multi, easy) != CURLM_OK;
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        // A transfer dropped at its deadline has not been through Finish; this tells its caller
        // that it ended without an answer.
        exchange->done = true;
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }

    static Transfer& Of(CURL* handle) {
        void* transfer = nullptr;
        curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
        return *static_cast<Transfer*>(transfer);
    }

    void Finish(CURLcode result) {
        exchange->done = true;
        if (result == CURLE_OK) exchange->answer = std::move(received);
    }
    bool IsOver() const { return exchange->done || Time().realNow >= deadline; }

    const std::shared_ptr<HttpExchange> exchange = std::make_shared<HttpExchange>();

private:
    static std::size_t Receive(char* data, std::size_t /*one*/, std::size_t count, void* target) {
        std::string& text = *static_cast<std::string*>(target);
        // Returning less than was offered makes libcurl abort the transfer, so an answer above 1
        // MiB ends as an error and none of it is handed over.
        return text.append(data, count).size() <= LongestAnswer ? count : 0;
    }

    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy, option, value);
    }

    void RequireVerifiedPeer(const std::filesystem::path& trusted) {
        Set(CURLOPT_PROTOCOLS_STR, "https");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);

        char* systemFolder = nullptr;
        curl_easy_getinfo(easy, CURLINFO_CAPATH, &systemFolder);
        if (!trusted.empty()) {
            Set(CURLOPT_CAINFO, trusted.c_str());
            // Without this the system's folder would still be trusted beside the given file.
            Set(CURLOPT_CAPATH, nullptr);
        } else if (systemFolder) {
            // The folder is searched on demand; the bundle of the same certificates takes several frames to parse.
            Set(CURLOPT_CAINFO, nullptr);
        }
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    double deadline;
    std::string received;
};

struct HttpsClient::Session {
    Session() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    ~Session() {
        // Each transfer detaches itself from the multi handle, so they must go first; left to the
        // list's own destruction they would go after it.
        transfers.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    CURLM* multi;
    std::list<Transfer> transfers;
};

HttpsClient::HttpsClient() = default;
HttpsClient::~HttpsClient() = default;

std::shared_ptr<const HttpExchange> HttpsClient::PostJson(const std::string& address, const std::string& body,
                                                          float timeoutSeconds) {
    if (!session) session = std::make_unique<Session>();
    return session->transfers.emplace_back(session->multi, address, body, timeoutSeconds, trusted).exchange;
}

void HttpsClient::Poll() {
    if (!IsBusy()) return;
    int remaining = 0;
    curl_multi_perform(session->multi, &remaining);
    // Results are recorded before deadlines are checked, so an answer that comes in the very Poll
    // that passes the deadline still counts.
    while (const CURLMsg* message = curl_multi_info_read(session->multi, &remaining)) {
        if (message->msg == CURLMSG_DONE) Transfer::Of(message->easy_handle).Finish(message->data.result);
    }
    session->transfers.remove_if([](const Transfer& transfer) { return transfer.IsOver(); });
}

bool HttpsClient::IsBusy() const {
    return session && !session->transfers.empty();
}

}  // namespace Korvane
