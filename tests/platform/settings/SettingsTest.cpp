/*
 * Parses settings from JSON text and checks the values, the defaults, and the message of the error
 * thrown for bad input. The messages are compared whole, so a change of wording has to be made
 * here too.
 */
#include <gtest/gtest.h>

#include "platform/settings/Settings.h"

namespace qv {
namespace {

// Returns a text even when nothing is thrown, so input that is wrongly accepted shows up as a
// mismatch.
std::string Complaint(std::string_view json) {
    try {
        Settings::Parse(json);
        return "accepted";
    } catch (const SettingsError& error) {
        return error.what();
    }
}

TEST(Settings, WhatIsLeftOutKeepsItsDefault) {
    // The JSON key "auto" fills the field autoPlay, so the two names differ.
    const Settings settings =
        Settings::Parse(R"({"developer": {"auto": true, "themeIndex": 2}, "ads": {"sdkKey": "k"}})");
    EXPECT_TRUE(settings.developer.autoPlay);
    EXPECT_EQ(settings.developer.themeIndex, 2);
    EXPECT_EQ(settings.ads.sdkKey, "k");
    EXPECT_FALSE(settings.developer.isDebug);
    EXPECT_TRUE(settings.ads.enabled);
}

TEST(Settings, NamesWhatIsWrongWithoutQuotingValues) {
    // Messages give a line or the dotted path of a key, and leave out the value because it may be
    // a secret. Key names are case-sensitive, as "sdkkey" shows.
    const std::pair<const char*, const char*> cases[] = {
        {"", "line 1 is not valid JSON"},
        {"{\n\"ads\": {\"sdkKey\": \"secret}}", "line 2 is not valid JSON"},
        {"[]", "the settings must be a JSON object"},
        {R"({"add": {}})", R"("add" is not a setting)"},
        {R"({"ads": false})", R"("ads" must be an object)"},
        {R"({"ads": {"sdkkey": "secret"}})", R"("ads.sdkkey" is not a setting)"},
        {R"({"ads": {"sdkKey": 1234}})", R"("ads.sdkKey" must be a text)"},
        {R"({"developer": {"isDebug": 1}})", R"("developer.isDebug" must be true or false)"},
        {R"({"developer": {"themeIndex": 3}})", R"("developer.themeIndex" must be a whole number from 0 to 2)"},
    };
    for (const auto& [json, complaint] : cases) EXPECT_EQ(Complaint(json), complaint) << json;
}

}  // namespace
}  // namespace qv
