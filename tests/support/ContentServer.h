#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qv {

// A real web server on loopback, which can be made to lie or to hang. Paths are like "production/catalog.json".
class ContentServer {
public:
    using Files = std::map<std::string, std::string>;

    ContentServer();
    ~ContentServer();

    const std::string& url() const { return url_; }
    // The text of a settings file that names this server.
    std::string Settings() const;

    // Serves the files, by address, with a truthful catalog. `needs` gives an address the one that it needs.
    void Publish(const std::string& folder, const Files& files, const Files& needs = {});
    void PublishCatalog(const std::string& folder, const std::string& catalog);
    void Put(const std::string& path, std::string bytes);
    void Remove(const std::string& path);
    // Sends half of this answer, and then nothing more.
    void HangAt(const std::string& path);
    // From now on connections are refused.
    void Stop();

    // The paths asked for since the last call.
    std::vector<std::string> Requests();

private:
    void Answer(int connection);

    int listener_;
    std::string url_;
    std::mutex mutex_;
    Files files_;
    std::string hangingPath_;
    std::vector<int> connections_;
    std::vector<std::string> requests_;
    std::jthread thread_;
};

// Downloads take real time, however fast the frames run. Throws if the condition has not come true in half a minute.
void PollUntil(const std::function<bool()>& holds);

}  // namespace qv
