/*
 * Fetches addresses through libcurl's multi interface. A request is checked, then becomes a
 * transfer that is driven from `poll`. When it ends in a redirect, the new address goes through
 * the same checks under the same id, with what is left of its time and redirects; any other ending
 * joins the finished results, as a refused address does at once. `poll` hands those over, so that
 * success and failure reach the caller by one way.
 */
#include "host/curl_transport.hpp"

#include <algorithm>
#include <curl/curl.h>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/text.hpp"
#include "host/c_handle.hpp"

namespace host {

namespace {

using std::chrono::milliseconds;

constexpr int max_redirects = 5;

struct Address {
    std::string scheme;
    std::string host;
};

// libcurl allocates the text, and `owner` frees it after the copy is made. A part that the address
// lacks comes back empty. Lower case lets the callers compare schemes and hosts directly.
std::string part_of(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    curl_url_get(url, which, &text, 0);
    const CHandle<char, curl_free> owner(text);
    return text ? engine::lower_case(text) : "";
}

std::optional<Address> parse_address(const std::string& text) {
    const CHandle<CURLU, curl_url_cleanup> url(curl_url());
    if (engine::has_control_characters(text) || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    return Address{part_of(url.get(), CURLUPART_SCHEME), part_of(url.get(), CURLUPART_HOST)};
}

bool is_placeholder(const std::string& host) {
    // The dot in front makes the bare host "example" match too, while "myexample" becomes
    // ".myexample" and does not.
    const std::string dotted = "." + host;
    return dotted.ends_with(".example") || dotted.ends_with(".example.");
}

}  // namespace

/// One exchange with one address. Redirects are not left to libcurl, so that each address passes the same checks.
class CurlTransport::Transfer {
public:
    Transfer(CURLM* multi, const std::string& url, const Allowance& allowance, const std::filesystem::path& ca_file)
        : multi_(multi), easy_(curl_easy_init()), allowance_(allowance) {
        set(CURLOPT_URL, url.c_str());
        set(CURLOPT_PROTOCOLS_STR, allowance.https_only ? "https" : "http,https");
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(allowance.time.count()));
        set(CURLOPT_NOSIGNAL, 1L);
        // Without this, giving up on a request waits for its name lookup to end.
        set(CURLOPT_QUICK_EXIT, 1L);
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (!ca_file.empty()) {
            set(CURLOPT_CAINFO, ca_file.c_str());
        }
        started_ = curl_multi_add_handle(multi_, easy_.get()) == CURLM_OK;
    }
    // Runs before `easy_` is cleaned up, as libcurl wants a handle taken out of its multi handle
    // first.
    ~Transfer() { curl_multi_remove_handle(multi_, easy_.get()); }

    [[nodiscard]] bool started() const { return started_; }
    [[nodiscard]] bool is(const CURL* easy) const { return easy_.get() == easy; }
    /// Null when the answer is not a redirect.
    [[nodiscard]] const char* redirect() const { return info<char*>(CURLINFO_REDIRECT_URL); }

    // Time is rounded up to whole milliseconds: of 30000 ms, a transfer that took 1200.4 ms leaves
    // 28799. `https_only` is carried along, and the byte limit stays whole, since each transfer
    // starts with an empty body.
    [[nodiscard]] Allowance left_after_redirect() const {
        const std::chrono::microseconds spent(info<curl_off_t>(CURLINFO_TOTAL_TIME_T));
        Allowance left = allowance_;
        left.time -= std::chrono::ceil<milliseconds>(spent);
        --left.redirects;
        return left;
    }

    // Moves the body out, so it is called once. Of headers with the same name, the last one stays.
    engine::HttpResponse take_response() {
        engine::HttpResponse response{.status = static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE)),
                                      .body = std::move(body_)};
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_.get(), CURLH_HEADER, -1, header));) {
            response.headers[engine::lower_case(header->name)] = header->value;
        }
        return response;
    }

private:
    // libcurl reads the value as a variadic argument, so its type must be exactly what the option
    // expects, hence `1L` and the cast to long.
    void set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

    template <class T>
    [[nodiscard]] T info(CURLINFO which) const {
        T value{};
        curl_easy_getinfo(easy_.get(), which, &value);
        return value;
    }

    static std::size_t receive(char* data, std::size_t /*one*/, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // The body never outgrows the limit, so the subtraction cannot wrap. With a limit of 10
        // and 8 bytes held, 2 more are taken, but 3 end the transfer with an error.
        if (count > self.allowance_.bytes - self.body_.size()) {
            return CURL_WRITEFUNC_ERROR;
        }
        self.body_.append(data, count);
        return count;
    }

    CURLM* multi_;
    CHandle<CURL, curl_easy_cleanup> easy_;
    Allowance allowance_;
    std::string body_;
    bool started_ = false;
};

CurlTransport::CurlTransport(std::filesystem::path ca_file, milliseconds time_limit)
    : ca_file_(std::move(ca_file)), time_limit_(time_limit) {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK || !(multi_ = curl_multi_init())) {
        throw std::runtime_error("libcurl cannot be started");
    }
}

CurlTransport::~CurlTransport() {
    // The transfers take their handles out of `multi_`, so they must go before it does.
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlTransport::start(engine::RequestId id, const std::string& url, std::size_t max_bytes) {
    fetch(id, url, {.bytes = max_bytes, .time = time_limit_, .redirects = max_redirects, .https_only = false});
}

void CurlTransport::cancel(engine::RequestId id) {
    transfers_.erase(id);
    // The request may have ended since the last `poll`; its result is then dropped as well.
    std::erase_if(finished_, [id](const Finished& finished) { return finished.id == id; });
}

std::vector<engine::Transport::Finished> CurlTransport::poll() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        const auto transfer =
            std::ranges::find_if(transfers_, [&](const auto& entry) { return entry.second->is(message->easy_handle); });
        if (message->msg == CURLMSG_DONE && transfer != transfers_.end()) {
            // Copied first, because `conclude` destroys the transfer, and the message does not
            // outlive its handle's removal.
            const CURLcode result = message->data.result;
            conclude(transfer->first, result == CURLE_OK ? "" : curl_easy_strerror(result));
        }
    }
    return std::exchange(finished_, {});
}

void CurlTransport::fetch(engine::RequestId id, const std::string& url, Allowance allowance) {
    const auto address = parse_address(url);
    if (!address || is_placeholder(address->host)) {
        return fail(id, "Address refused");
    }
    // A request starts with 5, so its fifth redirect arrives here with 0 and is followed; a sixth
    // arrives with -1.
    if (allowance.redirects < 0) {
        return fail(id, "Too many redirects");
    }
    // Must come before the transfer is made, since libcurl takes a timeout of 0 as no limit at
    // all.
    if (allowance.time <= milliseconds(0)) {
        return fail(id, curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
    }
    // Once a request has reached https this stays set, and libcurl refuses a later http address.
    allowance.https_only = allowance.https_only || address->scheme == "https";
    auto transfer = std::make_unique<Transfer>(multi_, url, allowance, ca_file_);
    if (transfer->started()) {
        transfers_[id] = std::move(transfer);
    } else {
        fail(id, "The transfer cannot start");
    }
}

void CurlTransport::conclude(engine::RequestId id, std::string error) {
    // The id must have a transfer. Its entry is taken out first, so that `fetch` can store the
    // next one under the same id; the old transfer lives until the end of this function, as its
    // handle owns the text of `next`.
    const auto transfer = std::move(transfers_.extract(id).mapped());
    if (!error.empty()) {
        fail(id, std::move(error));
    } else if (const char* next = transfer->redirect()) {
        fetch(id, next, transfer->left_after_redirect());
    } else {
        finished_.push_back({id, transfer->take_response()});
    }
}

void CurlTransport::fail(engine::RequestId id, std::string error) {
    finished_.push_back({id, {.is_error = true, .error = std::move(error)}});
}

}  // namespace host
