/*
 * Turns an address into a decoded asset over several steps. BeginLoad queues a job, Step moves the
 * jobs on and finishes those that are ready, and finishing decodes the newest local bytes or
 * reuses a value decoded earlier for the same address and type. The queue and the table of decoded
 * values are shared without a lock, so these functions belong on one thread.
 */
#include "platform/assets/Assets.h"

#include <list>
#include <map>

#include "platform/assets/RemoteContent.h"
#include "platform/core/Content.h"
#include "platform/core/Log.h"

namespace qv::Assets {
namespace {

using Key = std::pair<std::string, std::type_index>;

struct Job {
    // Weak, so that the job does not keep a load alive which its handles have let go of.
    std::weak_ptr<AssetLoad> load;
    Key key;
    Decoder decode;
    std::unique_ptr<AssetFetch> fetch;  // Null when nothing has to be downloaded.
    bool holdsUpStart;
    int stepsLeft = kLocalLoadSteps;
};

std::list<Job> jobs;
std::map<Key, std::shared_ptr<const std::any>> decoded;

void Decode(const Job& job, AssetLoad& load) {
    // A job that had something to download decodes afresh, since the known value may come from the
    // older bytes.
    if (const auto known = decoded.find(job.key); known != decoded.end() && !job.fetch) {
        load.value = known->second;
        return;
    }
    auto bytes = Read(job.key.first);
    if (!bytes) {
        load.error.message = "there is no such asset";
        return;
    }
    std::any value = job.decode(std::move(*bytes));
    if (!value.has_value()) {
        load.error.message = "the asset is damaged";
        RemoteContent::Distrust(job.key.first);
        return;
    }
    load.value = decoded[job.key] = std::make_shared<const std::any>(std::move(value));
}

void Finish(const Job& job) {
    const auto load = job.load.lock();
    if (!load) return;
    if (job.fetch && job.fetch->error()) {
        load->error = *job.fetch->error();
        // The built-in copy is looked for first, so that without one the download's error stays
        // instead of "there is no such asset".
        if (job.holdsUpStart && load->error.unreachable && Content::Read(job.key.first)) Decode(job, *load);
    } else {
        Decode(job, *load);
    }
    if (!load->value) Log::Error("Could not load {}: {}", job.key.first, load->error.message);
    load->done = true;
    if (load->value) load->progress = 1;  // A failure leaves the bar where the download stopped.
    // Emptied before the call: a callback that holds its own handle would otherwise keep the load
    // alive in a circle.
    if (const auto onDone = std::exchange(load->onDone, {})) onDone(*load);
}

// True once there is nothing more to wait for.
bool Advance(Job& job) {
    const auto load = job.load.lock();
    if (!load) return true;
    // With two steps to go, the first Step leaves 1 and the second leaves 0, which ends the wait.
    if (!job.fetch) return --job.stepsLeft <= 0;
    load->progress = job.fetch->Progress();
    return job.fetch->Poll();
}

}  // namespace

std::shared_ptr<AssetLoad> BeginLoad(const std::string& address, std::type_index type, Decoder decode,
                                     LoadOptions options) {
    auto load = std::make_shared<AssetLoad>();
    load->onDone = std::move(options.onDone);
    jobs.push_back({load,
                    {address, type},
                    std::move(decode),
                    RemoteContent::Fetch(address, options.holdsUpStart),
                    options.holdsUpStart});
    return load;
}

std::int64_t DownloadSize(const std::string& address) { return RemoteContent::DownloadSize(address); }

std::optional<std::string> Read(const std::string& address) {
    if (auto downloaded = RemoteContent::ReadCached(address)) return downloaded;
    return Content::Read(address);
}

void ReleaseUnused() {
    // A count of 1 is the table's own share; a load that a handle keeps adds another.
    std::erase_if(decoded, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Step() {
    // Completions begin and give up other loads, so they run only after the walk.
    std::list<Job> ready;
    for (auto next = jobs.begin(); next != jobs.end();) {
        // Moves on before the splice, after which this node's successor would be one in the other
        // list.
        const auto job = next++;
        if (Advance(*job)) ready.splice(ready.end(), jobs, job);
    }
    for (const Job& job : ready) Finish(job);
}

void GiveUpAll() { jobs.clear(); }

}  // namespace qv::Assets
