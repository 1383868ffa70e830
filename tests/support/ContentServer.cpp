/*
 * Answers HTTP requests from files held in memory, on one thread that takes connections one after
 * another. The test changes the files from its own thread, so both sides take `mutex_`. Publishing
 * stores the files first and then a catalog whose sizes and hashes match them. Connections stay
 * open until the destructor, which is what lets an answer hang.
 */
#include "support/ContentServer.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

#include "platform/assets/Catalog.h"

namespace qv {

ContentServer::ContentServer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // The port stays zero, so the system picks a free one, and `getsockname` reads it back for the
    // URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) || listen(listener_, 16) || getsockname(listener_, generic, &size)) {
        throw std::runtime_error("cannot listen on loopback");
    }
    url_ = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    // Started last, when the socket already listens. The loop ends when `accept4` fails, which
    // `Stop` brings about.
    thread_ = std::jthread([this] {
        for (int connection; (connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            Answer(connection);
    });
}

ContentServer::~ContentServer() {
    // The thread adds to `connections_` without the lock, so it must have ended before the list is
    // read here.
    Stop();
    for (const int connection : connections_) close(connection);
    close(listener_);
}

void ContentServer::Stop() {
    // Wakes the thread out of `accept4`; without this the join would wait forever. A second call
    // finds nothing to join.
    shutdown(listener_, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
}

std::string ContentServer::Settings() const { return fmt::format(R"({{"content": {{"server": "{}"}}}})", url_); }

void ContentServer::Publish(const std::string& folder, const Files& files, const Files& needs) {
    std::vector<std::string> entries;
    for (const auto& [address, bytes] : files) {
        Put(folder + '/' + address, bytes);
        // `needs` becomes a list of one quoted address, or an empty list.
        entries.push_back(fmt::format(R"("{}": {{"size": {}, "sha256": "{}", "needs": [{}]}})", address, bytes.size(),
                                      Sha256(bytes), needs.contains(address) ? '"' + needs.at(address) + '"' : ""));
    }
    PublishCatalog(folder, fmt::format("{{{}}}", fmt::join(entries, ",")));
}

// The hash is taken from the text as given, so even a malformed catalog comes with a matching
// hash.
void ContentServer::PublishCatalog(const std::string& folder, const std::string& catalog) {
    Put(folder + "/catalog.json", catalog);
    Put(folder + "/catalog.sha256", Sha256(catalog) + '\n');
}

void ContentServer::Put(const std::string& path, std::string bytes) {
    const std::lock_guard lock(mutex_);
    files_[path] = std::move(bytes);
}

void ContentServer::Remove(const std::string& path) {
    const std::lock_guard lock(mutex_);
    files_.erase(path);
}

void ContentServer::HangAt(const std::string& path) {
    const std::lock_guard lock(mutex_);
    hangingPath_ = path;
}

std::vector<std::string> ContentServer::Requests() {
    const std::lock_guard lock(mutex_);
    // Hands over the list and leaves an empty one, so each path is reported once.
    return std::exchange(requests_, {});
}

void ContentServer::Answer(int connection) {
    connections_.push_back(connection);
    std::string request;
    // Reads byte by byte up to the blank line that ends the headers. A client that hangs up
    // earlier gets no answer.
    for (char letter; !request.ends_with("\r\n\r\n"); request += letter) {
        if (read(connection, &letter, 1) != 1) return;
    }
    // "GET /production/catalog.json HTTP/1.1" gives "production/catalog.json", the form of the
    // keys in `files_`.
    const std::size_t begin = request.find('/') + 1;
    const std::string path = request.substr(begin, request.find(' ', begin) - begin);

    const std::lock_guard lock(mutex_);
    requests_.push_back(path);
    const bool exists = files_.contains(path);
    const std::string body = exists ? files_[path] : "";
    std::string answer =
        fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n\r\n", exists ? "200 OK" : "404 Not Found", body.size());
    // The header has already promised the full size: of 10 bytes 5 are sent, and the client waits
    // for the rest.
    answer += body.substr(0, path == hangingPath_ ? body.size() / 2 : body.size());
    // Without the flag, a client that has gone away would end the test by a signal.
    send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
}

void PollUntil(const std::function<bool()>& holds) {
    using namespace std::chrono_literals;
    const auto limit = std::chrono::steady_clock::now() + 30s;
    // The condition is tried before the first sleep, so one that already holds costs no time.
    while (!holds()) {
        if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("gave up waiting for the network");
        std::this_thread::sleep_for(2ms);
    }
}

}  // namespace qv
