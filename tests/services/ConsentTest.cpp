/*
 * Follows consent from its source, which is the form, a stored consent string or a downloaded
 * vendor list, to its effects: the ad_storage value sent to the second analytics service and the
 * start of mobile ads. Each test prepares one source, launches a game and reads the records it
 * leaves. The first three tests read them through AdStorage, the last two look at the raw lines.
 */
#include "platform/services/ConsentService.h"
#include "platform/services/tcf/ConsentString.h"
#include "services/ServicesFixture.h"
#include "support/ContentServer.h"
#include "support/Playtest.h"

namespace qv {
namespace {

using testing::Contains;
using testing::Not;

// The answer that reached the second analytics service.
std::string AdStorage(GameDriver& game) {
    // The wait gives the answer time to arrive. No event, or more than one, counts as "nothing".
    game.Wait(1);
    const auto events = game.Events("consent");
    return events.size() == 1 ? events[0]["ad_storage"].Text() : "nothing";
}

TEST(Consent, TheFormAsksOnceAndItsAnswerHolds) {
    for (const auto& [button, storage] : {std::pair{"agreeButton", "granted"}, {"refuseButton", "denied"}}) {
        const GameSetup setup{.language = "pt", .options = {"--consent-form"}};
        Playtest game(setup);
        game.WaitForLevel();
        EXPECT_THAT(game.Texts("ConsentForm"), Contains("Sua privacidade"));
        // Mobile ads have to wait while the form is still open.
        EXPECT_TRUE(game.Events("startMobileAds").empty());
        game.Tap(std::string("ConsentForm/") + button);
        EXPECT_EQ(AdStorage(game), storage);

        // The relaunch finds the stored answer, so it must report it again without showing the
        // form.
        game.Relaunch(setup);
        EXPECT_EQ(AdStorage(game), storage);
        EXPECT_FALSE(game.IsShown("ConsentForm"));
    }
}

TEST(Consent, StorageNeedsBothThePurposeAndTheVendor) {
    // Only the first string has both purpose 1 and vendor 755; the next two lack one each. Text
    // that cannot be decoded counts as a refusal, not as a missing answer.
    const std::pair<std::string, std::string> cases[] = {
        {ConsentString{.purposes = {1}, .vendors = {755}}.Encode(), "granted"},
        {ConsentString{.purposes = {1}, .vendors = {754}}.Encode(), "denied"},
        {ConsentString{.purposes = {2}, .vendors = {755}}.Encode(), "denied"},
        {"malformed!", "denied"},
    };
    for (const auto& [consent, storage] : cases) {
        Playtest game(GameSetup().With("IABTCF_TCString", consent));
        EXPECT_EQ(AdStorage(game), storage) << consent;
    }
}

GameSetup WithVendorList(const ContentServer& server) {
    return {.settings = R"({"ads": {"vendorListUrl": ")" + server.url() + R"(/list.json"}})"};
}

TEST(Consent, ADownloadedListMustNameTheVendor) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"vendors": {"755": {"id": 755}}})", "granted"},
        {R"({"vendors": {"1": {"id": 1}}})", "denied"},
        {"", "denied"},
    };
    for (const auto& [list, storage] : cases) {
        ContentServer server;
        // For the empty text nothing is put on the server, so the download fails and storage is
        // denied.
        if (!list.empty()) server.Put("list.json", list);
        Playtest game(WithVendorList(server));
        std::string answer;
        // Each try advances the game by a second and takes the events it finds, so the answer is
        // kept from the try that got it.
        PollUntil([&] { return (answer = AdStorage(game)) != "nothing"; });
        EXPECT_EQ(answer, storage) << list;
    }
}

TEST(Consent, StartUpDoesNotWaitForTheVendorList) {
    ContentServer server;
    server.Put("list.json", R"({"vendors": {"755": {"id": 755}}})");
    // The list names the vendor but does not arrive, so storage must not be granted, and yet
    // mobile ads start.
    server.HangAt("list.json");
    HeadlessGame game(WithVendorList(server));
    game.WaitForLevel();
    const Lines seen = TakeRecords(game);
    EXPECT_THAT(seen, Contains("startMobileAds"));
    EXPECT_THAT(seen, Not(Contains("consent ad_storage='granted'")));
}

TEST(Consent, AnErrorKeepsOnlyTheServiceThatNeedsConsentFromStarting) {
    struct Unreachable : ConsentService {
        // The failure is reported through the callback, while CanRequestAds still says yes, so the
        // mediation may load.
        void UpdateInformation(const Request&, Callback<Error> done) override { AnswerLater(done, "no network"); }
        bool CanRequestAds() const override { return true; }
    };
    HeadlessGame game;
    // Has to be in place before the wait below, during which the game asks for consent.
    ConsentService::Install<Unreachable>();
    game.WaitForLevel();
    const Lines requests = TakeRecords(game, "ads");
    EXPECT_THAT(requests, Contains("load format='REWARDED'"));
    EXPECT_THAT(requests, Not(Contains("startMobileAds")));
}

}  // namespace
}  // namespace qv
