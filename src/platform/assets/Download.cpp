/*
 * Fetches one URL into memory with libcurl, on a thread for each download. The constructor refuses
 * the URL or starts the thread; there Run sets up the transfer, Perform drives it and Receive
 * collects the bytes. The thread writes the bytes and the error without a lock, and setting done_
 * after them is what hands them over, so nobody else may read them earlier.
 */
#include "platform/assets/Download.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <utility>

namespace qv {
namespace {

constexpr long kStallSeconds = 5;
constexpr long kHttpOk = 200;

std::atomic<int> underWay = 0;

// Ties a libcurl object to its own clean-up function, so that early returns free it too.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

std::string UrlPiece(const std::string& url, CURLUPart piece) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), piece, &text, 0) != CURLUE_OK) return {};
    return Owned<char, curl_free>(text).get();
}

bool IsLoopback(const std::string& url) {
    const std::string host = UrlPiece(url, CURLUPART_HOST);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

// Runs the transfer in such a way that a request to stop wakes it.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> loop(curl_multi_init());
    // Declared after the loop and so destroyed before it. Its destructor waits for a callback that
    // is running, so the wake-up cannot reach a freed loop.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(loop.get()); });
    curl_multi_add_handle(loop.get(), transfer);
    int running = 1;
    while (!stop.stop_requested() && curl_multi_perform(loop.get(), &running) == CURLM_OK && running) {
        // Sleeps until the network stirs, a wake-up comes or a second has passed. A wake-up sent
        // just before the call is not lost; it makes the call return at once.
        curl_multi_poll(loop.get(), nullptr, 0, 1000, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(loop.get(), &queued);
    // Taken before the handle is removed, because the message does not outlive that. After a stop
    // there may be no message, which counts as aborted.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(loop.get(), transfer);
    return result;
}

}  // namespace

Download::Download(std::string url, std::int64_t mostBytes, std::optional<Clock::time_point> deadline)
    : url_(std::move(url)), mostBytes_(mostBytes), deadline_(deadline) {
    if (!IsAllowed(url_)) {
        error_ = AssetError{0, "only https is allowed, and plain http to this machine", url_, true};
        done_ = true;
        return;
    }
    // A static local, so libcurl's global set-up runs once and before the first thread needs it.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    // Counted before the thread starts, so that the thread's own decrement cannot come first.
    ++underWay;
    thread_ = std::jthread([this](const std::stop_token& stop) {
        Run(stop);
        done_ = true;
        --underWay;
    });
}

bool Download::AnyUnderWay() { return underWay > 0; }

bool Download::IsAllowed(const std::string& url) {
    const std::string scheme = UrlPiece(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

void Download::Run(const std::stop_token& stop) {
    const Owned<CURL, curl_easy_cleanup> transfer(curl_easy_init());
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(transfer.get(), option, value); };
    set(CURLOPT_URL, url_.c_str());
    set(CURLOPT_WRITEFUNCTION, &Receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // A name lookup that hangs is not waited for.
    set(CURLOPT_CONNECTTIMEOUT, kStallSeconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    if (IsLoopback(url_)) set(CURLOPT_NOPROXY, "*");
    if (deadline_) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*deadline_ - Clock::now());
        set(CURLOPT_TIMEOUT_MS, std::max<long>(left.count(), 1));  // 0 would mean no limit.
    }

    const CURLcode result = Perform(transfer.get(), stop);
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    // CURLOPT_FAILONERROR only catches statuses from 400 up. A redirect or a 204 ends with
    // CURLE_OK and is turned away here.
    if (result == CURLE_OK && status == kHttpOk) return;

    error_ = AssetError{status, curl_easy_strerror(result), url_, status == 0 || result == CURLE_OPERATION_TIMEDOUT};
    if (status != 0 && status != kHttpOk) error_->message = "HTTP status " + std::to_string(status);
    if (result == CURLE_WRITE_ERROR) error_->message = "the answer is longer than announced";
}

std::size_t Download::Receive(char* data, std::size_t, std::size_t count, void* self) {
    auto& download = *static_cast<Download*>(self);
    // With a limit of 10 and 8 bytes held, 2 more fit and 3 do not. Returning 0 makes libcurl end
    // with CURLE_WRITE_ERROR, which Run puts into words.
    if (std::cmp_greater(download.bytes_.size() + count, download.mostBytes_)) return 0;
    download.bytes_.append(data, count);
    // An atomic copy of the size, which another thread can read while the string is growing.
    download.received_ = std::ssize(download.bytes_);
    return count;
}

}  // namespace qv
