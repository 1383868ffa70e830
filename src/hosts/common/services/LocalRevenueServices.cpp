/*
 * Writes what the game tells three services to one recorder, where the records are told apart by
 * the service names "second", "attribution" and "social". Nothing leaves the machine. Each service
 * keeps a reference to the recorder, which must therefore outlive their installation.
 */
#include "hosts/common/services/LocalRevenueServices.h"

#include "hosts/common/services/ServiceRecorder.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/services/Attribution.h"
#include "platform/services/SecondAnalytics.h"
#include "platform/services/SocialEvents.h"

namespace qv {
namespace {

class LocalSecondAnalytics : public SecondAnalytics {
public:
    explicit LocalSecondAnalytics(ServiceRecorder& recorder) : recorder_(recorder) {}

    App DefaultApp() override { return {Application::Name()}; }
    void LogEvent(const std::string& event, const Parameters& parameters) override {
        recorder_.Write({"second", event, parameters});
    }
    // Consent is written as an ordinary event, so it keeps its place in order among the others.
    void SetAdStorageConsent(bool granted) override {
        LogEvent("consent", {{"ad_storage", granted ? "granted" : "denied"}});
    }

private:
    ServiceRecorder& recorder_;
};

class LocalAttribution : public Attribution {
public:
    explicit LocalAttribution(ServiceRecorder& recorder) : recorder_(recorder) {}

    void SetDebugLogging(bool on) override { debugLogging_ = on; }
    // Only the listener matters here; the two strings are ignored. This must come before Start,
    // which answers through the listener kept here.
    void Initialise(const std::string&, const std::string&, ConversionListener listener) override {
        listener_ = std::move(listener);
    }
    // The answer is JSON in text form, the same on each start, and goes to the conversion callback
    // alone. It arrives later, not within this call.
    void Start() override { AnswerLater(listener_.conversionData, R"({"af_status":"Organic"})"); }
    void SendEvent(const std::string& event) override { recorder_.Write({"attribution", event}); }

    void LogAdRevenue(const AdRevenue& paid) override {
        // Whatever is not Direct is written as "mediated", including any kind that is added to the
        // enum later.
        const char* monetisation = paid.monetisation == Monetisation::Direct ? "direct" : "mediated";
        recorder_.Write({"attribution",
                         "adRevenue",
                         {{"network", paid.network},
                          {"monetisation", monetisation},
                          {"revenue", paid.revenue},
                          {"currency", paid.currency}}});
    }

    // Goes to the log and not to the recorder, and is dropped until SetDebugLogging turns it on.
    void DebugLog(const std::string& tag, const std::string& text) override {
        if (debugLogging_) Log::Info("{}: {}", tag, text);
    }

private:
    ServiceRecorder& recorder_;
    ConversionListener listener_;
    bool debugLogging_ = false;
};

class LocalSocialEvents : public SocialEvents {
public:
    explicit LocalSocialEvents(ServiceRecorder& recorder) : recorder_(recorder) {}

    void LogAppEvent(const std::string& event, float valueToSum, const Parameters& parameters) override {
        ServiceRecord record{"social", event, parameters};
        // The value goes last, into the record's own copy of the parameters, so the caller's list
        // is unchanged: two parameters and a value of 0.5 are written as three. A parameter that
        // already has this name is kept beside it.
        record.parameters.push_back({"valueToSum", valueToSum});
        recorder_.Write(record);
    }

private:
    ServiceRecorder& recorder_;
};

}  // namespace

void InstallLocalRevenueServices(ServiceRecorder& recorder) {
    SecondAnalytics::Install<LocalSecondAnalytics>(recorder);
    Attribution::Install<LocalAttribution>(recorder);
    SocialEvents::Install<LocalSocialEvents>(recorder);
}

}  // namespace qv
