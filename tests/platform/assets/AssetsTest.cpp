/*
 * Runs the asset pipeline end to end against a local content server and a temporary folder. The
 * fixture plants one built-in file, Connect goes through the check and the update of a launch, and
 * Loaded steps a single load until its handle is done. A test publishes content first and connects
 * afterwards, because the client learns of a new catalog in Connect. Assets, Content and
 * RemoteContent are reached through static calls, so the constructor and Connect point them at
 * this test's own folders.
 */
#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "platform/assets/RemoteContent.h"
#include "platform/core/Content.h"
#include "support/ContentServer.h"
#include "support/TemporaryFolder.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// An asset type whose decoding can be made to fail on demand: the bytes "damaged" give null, and
// the tests expect that to become a failed load. Other bytes come back as a shared string, so
// sharing can be tested by comparing pointers.
struct Poem {
    static std::shared_ptr<std::string> Decode(std::string bytes) {
        return bytes == "damaged" ? nullptr : std::make_shared<std::string>(bytes);
    }
};

class AssetsTest : public testing::Test {
protected:
    AssetsTest() {
        folder.Write("content/Songs/old.txt", "built in");
        Content::SetFolder(folder / "content");
    }

    // What a launch does.
    void Connect() {
        RemoteContent::Open(server.url(), "production", folder / "cache");
        const auto check = RemoteContent::BeginCheck();
        PollUntil([&] { return check->IsDone(); });
        // The update is begun only if FinishCheck returns true, and each job is polled until it is
        // done before it is passed to its Finish call.
        if (RemoteContent::FinishCheck(*check)) {
            const auto update = RemoteContent::BeginUpdate();
            PollUntil([&] { return update->IsDone(); });
            RemoteContent::FinishUpdate(*update);
        }
        // Without this, an asset from before the connection could stay in memory and answer the
        // next load instead of the newly published content.
        Assets::ReleaseUnused();
    }

    template <class T = TextAsset>
    static AssetHandle<T> Loaded(const std::string& address) {
        const auto handle = Assets::Load<T>(address);
        // A load advances through Assets::Step, so the poll has to step before each look at the
        // handle, or it would wait in vain.
        PollUntil([&] {
            Assets::Step();
            return handle.IsDone();
        });
        return handle;
    }

    TemporaryFolder folder;
    ContentServer server;
};

TEST_F(AssetsTest, ALocalLoadTakesAFixedNumberOfStepsAndEndsWithItsHandle) {
    int completions = 0;
    const Assets::LoadOptions counted{.onDone = [&](const AssetLoad&) { ++completions; }};
    const auto kept = Assets::Load<TextAsset>("Songs/old.txt", counted);
    // This handle is let go at once, so its callback must stay silent; that is why completions
    // ends at 1 and not at 2.
    Assets::Load<TextAsset>("Songs/old.txt", counted).Release();
    for (int step = 0; step < Assets::kLocalLoadSteps; ++step) {
        // Checked before each step, so the load has to finish on exactly the last of the
        // kLocalLoadSteps steps, neither earlier nor later.
        EXPECT_FALSE(kept.IsDone());
        Assets::Step();
    }
    EXPECT_EQ(kept.Result(), "built in");
    EXPECT_EQ(completions, 1);
}

TEST_F(AssetsTest, AnAssetIsSharedWhileHeldAndFreedAfterwards) {
    auto handle = Loaded<Poem>("Songs/old.txt");
    // A weak pointer watches the asset without keeping it alive, so only the handle decides when
    // it may be freed.
    const std::weak_ptr<std::string> poem = handle.Result();
    Assets::ReleaseUnused();
    // The first handle still holds the poem, so ReleaseUnused must have spared it and the second
    // load must return the very same object.
    EXPECT_EQ(Loaded<Poem>("Songs/old.txt").Result(), poem.lock());
    handle.Release();
    Assets::ReleaseUnused();
    EXPECT_TRUE(poem.expired());
}

TEST_F(AssetsTest, MissingDamagedAndOutsideFilesFail) {
    folder.Write("content/bad.txt", "damaged");
    const std::string secret = folder.Write("secret.txt", "secret");
    // In order: a file that is absent, one whose decoder returns null, a path that climbs out of
    // the content folder, and an absolute path. The secret file does exist, so its two addresses
    // have to fail because of where they point.
    for (const char* address : {"nothing.txt", "bad.txt", "../secret.txt", secret.c_str()}) {
        EXPECT_FALSE(Loaded<Poem>(address).Succeeded()) << address;
    }
}

TEST_F(AssetsTest, OnlyWhatIsNewerIsDownloadedAndOnlyOnce) {
    // The last argument makes "level" depend on "song". The published "Songs/old.txt" has the same
    // bytes as the built-in copy, so nothing needs to be fetched for it.
    server.Publish("production", {{"Songs/old.txt", "built in"}, {"level", "12345"}, {"song", "abc"}},
                   {{"level", "song"}});
    Connect();
    EXPECT_EQ(Assets::DownloadSize("Songs/old.txt"), 0);
    // The dependency is counted too: 5 bytes of "12345" and 3 bytes of "abc" make 8.
    EXPECT_EQ(Assets::DownloadSize("level"), 8);
    EXPECT_EQ(Loaded("level").Result(), "12345");
    // "song" was never loaded by name; it arrived as a dependency of "level".
    EXPECT_EQ(Assets::Read("song"), "abc");

    // Taking the log also empties it, so the list below holds only the requests of the second
    // Connect.
    server.Requests();
    Connect();
    EXPECT_EQ(Assets::DownloadSize("level"), 0);
    EXPECT_EQ(Loaded("level").Result(), "12345");
    // An unchanged hash is enough to keep the catalog at hand, so neither the catalog nor an asset
    // is requested again.
    EXPECT_THAT(server.Requests(), ElementsAre("production/catalog.sha256"));
}

TEST_F(AssetsTest, TheCacheIsCheckedAndFollowsTheCatalog) {
    server.Publish("production", {{"Songs/old.txt", "second"}});
    Connect();
    Loaded("Songs/old.txt");
    // A cached file is named after the hash of its content, within a folder for the channel.
    const std::string cached = "cache/production/" + Sha256("second");
    // The name still promises "second" but the bytes no longer match it, so the next load has to
    // notice this and fetch the file again.
    folder.Write(cached, "rotten");
    Connect();
    EXPECT_EQ(Loaded("Songs/old.txt").Result(), "second");

    server.Publish("production", {{"Songs/old.txt", "third"}});
    Connect();
    EXPECT_EQ(Loaded("Songs/old.txt").Result(), "third");
    // The catalog now lists only "third", so the cached file of the previous version must be gone,
    // which reads as empty.
    EXPECT_THAT(folder.Read(cached), IsEmpty());
}

TEST_F(AssetsTest, ABadDownloadFailsOnceAndThenTheBuiltInCopyIsUsed) {
    const struct {
        const char* served;
        // The catalog announces the 3 bytes of "abc". "lie" has that length but another hash, and
        // the longer text already breaks the announced size; both arrive with status 200. A null
        // entry removes the file, which gives 404.
        int code;
        const char* message;
    } cases[] = {{"lie", 200, "SHA-256"}, {"far too long", 200, "longer"}, {nullptr, 404, "404"}};
    for (const auto& [served, code, message] : cases) {
        SCOPED_TRACE(message);
        server.Publish("production", {{"Songs/old.txt", "newer"}, {"song", "abc"}}, {{"Songs/old.txt", "song"}});
        served ? server.Put("production/song", served) : server.Remove("production/song");
        Connect();
        // The load of "Songs/old.txt" fails through its dependency, which is why the error names
        // the URL of "song".
        const AssetError error = Loaded("Songs/old.txt").Error();
        EXPECT_EQ(error.code, code);
        EXPECT_THAT(error.message, HasSubstr(message));
        EXPECT_EQ(error.url, server.url() + "/production/song");
        EXPECT_EQ(Assets::Read("song"), std::nullopt);
        // The second attempt no longer insists on the download and falls back to the built-in
        // file. "song" has no such copy, so reading it above gives nothing.
        EXPECT_EQ(Loaded("Songs/old.txt").Result(), "built in");
    }
}

TEST_F(AssetsTest, AFaultyCatalogIsNotUsed) {
    const std::string entry = R"({"size": 5, "sha256": ")" + Sha256("newer") + "\"}";
    // Deliberately left without its closing brace. Each ending below completes it with a path that
    // leaves the folder, with a hash that is no hash, or with a cut-off entry.
    const std::string good = R"({"Songs/old.txt": )" + entry;
    for (const std::string& rest :
         {R"(, "../out": )" + entry + "}", std::string(R"(, "a": {"size": 5, "sha256": "../out"}})"),
          std::string(R"(, "a": )")}) {
        server.PublishCatalog("production", good + rest);
        Connect();
        // The entry for "Songs/old.txt" is valid by itself and would count 5 bytes. Zero shows
        // that one bad entry makes the whole catalog be refused.
        EXPECT_EQ(Assets::DownloadSize("Songs/old.txt"), 0) << rest;
    }
    // Put replaces only the catalog, which is now well formed, while the hash announced for it
    // still belongs to the previous one.
    server.Put("production/catalog.json", good + "}");
    Connect();
    EXPECT_EQ(Assets::DownloadSize("Songs/old.txt"), 0) << "it is not the catalog that was announced";
}

TEST_F(AssetsTest, WithTheServerDownTheCacheAndTheBuiltInCopiesServe) {
    server.Publish("production", {{"Songs/old.txt", "newer"}, {"fetched", "abc"}, {"unfetched", "def"}});
    Connect();
    // Only this file reaches the cache before the server stops; the newer "Songs/old.txt" does
    // not, so its built-in copy has to serve later.
    Loaded("fetched");
    server.Stop();
    Connect();
    EXPECT_EQ(Loaded("fetched").Result(), "abc");
    EXPECT_EQ(Loaded("Songs/old.txt").Result(), "built in");
    // With neither a cached nor a built-in copy the load fails, and code 0 tells a missing answer
    // from an HTTP status such as 404.
    EXPECT_EQ(Loaded("unfetched").Error().code, 0);
}

TEST_F(AssetsTest, ASlowDownloadShowsItsProgressAndCanBeGivenUp) {
    server.Publish("production", {{"song", std::string(1000, 'x')}});
    server.HangAt("production/song");
    Connect();
    auto handle = Assets::Load<TextAsset>("song");
    PollUntil([&] {
        Assets::Step();
        // The comparison is exact, so the poll ends only when a step sees precisely one half.
        return handle.Progress() == 0.5f;
    });
    handle.Release();
    Assets::Step();
    // What had arrived of the abandoned download does not count: the full 1000 bytes are still to
    // be fetched.
    EXPECT_EQ(Assets::DownloadSize("song"), 1000);
}

TEST(Download, PlainHttpIsForThisMachineOnly) {
    for (const char* url : {"https://example.com/a", "http://localhost:81/a", "http://127.0.0.2/", "http://[::1]/"}) {
        EXPECT_TRUE(Download::IsAllowed(url)) << url;
    }
    // Some of these only look local: a loopback address as the beginning of a longer host name, or
    // "localhost" as the user name before the @ sign.
    for (const char* url : {"http://example.com/", "http://127.0.0.1.example.com/", "http://localhost@example.com/",
                            "http://10.0.0.1/", "file:///etc/passwd", "example.com", ""}) {
        // The error must be there right after construction, before anything has waited for an
        // answer.
        EXPECT_TRUE(Download(url, 100).error()) << url;
    }
}

}  // namespace
}  // namespace qv
