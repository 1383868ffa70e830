/*
 * Feeds sound and faulty JSON tables through the game's loading and checks which values remain and
 * what is logged. The fixture lays built-in copies in a temporary content folder; `LoadWith` then
 * writes the table under test to its own path, starts the loading afresh and runs frames until it
 * should be done. Tables, constants and language are static, so what one load sets is still there
 * when the next begins.
 */
#include <gmock/gmock.h>

#include "platform/assets/Assets.h"
#include "platform/core/Content.h"
#include "platform/core/Log.h"
#include "shell/language/Utilitys.h"
#include "shell/tables/AssetUtility.h"
#include "shell/tables/DataCfg.h"
#include "shell/tables/bd_const.h"
#include "support/Frames.h"
#include "support/TemporaryFolder.h"

namespace qv {
namespace {

using testing::HasSubstr;

class Tables : public testing::Test {
protected:
    Tables() {
        for (const std::string name : {"datatable_level", "cat_house_building", "language_table"}) {
            folder.Write("Json/" + name + ".json", R"({"1": {"musicName": "built in", "English": "Day {0}"}})");
        }
        folder.Write("Json/bd_const.json", R"({"IntHP": 3, "TokenName": "Gold"})");
        Content::SetFolder(folder.path());
        // The sink holds `this`, so the destructor has to take it away before `log` is gone.
        Log::SetSink([this](Log::Level, std::string_view line) { log += line; });
    }
    ~Tables() override { Log::SetSink({}); }

    void LoadWith(const std::string& table, const std::string& text) {
        folder.Write(AssetUtility::GetDateTablePath(table), text);
        // Only messages from this load may count, since a test can load several times.
        log.clear();
        bd_const::Init();
        DataCfg::Init();
        // `Init` only starts the loading, which is finished by the frames that follow.
        EXPECT_FALSE(DataCfg::hasInit());
        RunFrames(3);
        Assets::ReleaseUnused();
    }

    TemporaryFolder folder;
    std::string log;
};

TEST_F(Tables, AFaultyTableIsReplacedByItsBuiltInCopy) {
    // Each fault is paired with a piece of the message it must log. The first text ends inside a
    // string, because `)"` closes the raw literal. 3000000000 is beyond a 32-bit int, and
    // `/1/speedAdd/1` means the second element of that list in row 1.
    const std::pair<std::string, const char*> faults[] = {
        {R"({"1": {"musicName": "cut)", "parse error"},
        {R"({"2": {}, "1": {"gold": "free"}})", "/1/gold"},
        {R"({"1": {"gold": 1.5}})", "whole number"},
        {R"({"1": {"group": 3000000000}})", "too large"},
        {R"({"1": {"speedAdd": [0, true]}})", "/1/speedAdd/1"},
        {R"({"1": {"gold": -5}})", "/1/gold: expected a number from 0 to 1000000"},
        {R"({"1": {"speedAdd": [0, -1]}})", "/1/speedAdd/1: expected a number from"},
        {R"({"1": {"labelType": 3}})", "/1/labelType"},
        {R"({"one": {}})", "must be a number"},
        {R"({"1": null})", "expected an object"},
        {"{}", "no rows"},
        {std::string(100000, '['), "too deeply"},
    };
    for (const auto& [text, reason] : faults) {
        LoadWith("datatable_level", text);
        ASSERT_TRUE(DataCfg::hasInit()) << reason;
        // The second fault has two rows, so a size of 1 shows that nothing of a faulty table is
        // mixed into the built-in one.
        EXPECT_EQ(DataCfg::datatable_levels.size(), 1u);
        EXPECT_EQ(DataCfg::datatable_levels.Find(1)->musicName, "built in");
        EXPECT_THAT(log, HasSubstr(reason));
    }
}

TEST_F(Tables, WithNoSoundCopyTheGameStopsAndNamesTheFile) {
    // Both copies are broken here, so there is nothing left to fall back on.
    folder.Write("Json/language_table.json", "[");
    LoadWith("language_table", "[");
    EXPECT_THAT(Engine::Failure(), testing::Optional(HasSubstr("Json/language_table.json")));
}

TEST_F(Tables, ConstantsAreSetByNameAndAFaultyNumberBringsBackTheBuiltInOnes) {
    // 5.0 passes as a whole number. A number for the text `TokenName` is logged, but the other
    // constants are still set.
    LoadWith("bd_const", R"({"SlideSpeed": 7, "IntHP": 5.0, "TokenName": 4, "NextPriority": [2, 1], "Unknown": 1})");
    EXPECT_EQ(bd_const::SlideSpeed, 7);
    EXPECT_EQ(bd_const::IntHP, 5);
    EXPECT_THAT(bd_const::NextPriority, testing::ElementsAre(2, 1));
    EXPECT_THAT(log, HasSubstr("error: info:TokenName value: 4"));

    // One bad number discards the whole file: the 9 before it is not kept, and `IntHP` is back at
    // 3.
    LoadWith("bd_const", R"({"IntHP": 9, "ReviveHP": "many"})");
    EXPECT_EQ(bd_const::IntHP, 3);
}

TEST_F(Tables, TextsAreLookedUpAndFilledInSafely) {
    LoadWith("language_table", R"({"1": {"English": "Day {0}", "Russian": "{1}: {0} {2} {x} {"}})");
    EXPECT_EQ(Utilitys::GetInfoById(1, 4), "Day 4");
    Utilitys::CurrentLanguage = LanguageType::Russian;
    // Filled-in text is not filled again: `{0}` becomes "{1}" and stays so. `{2}` has no argument,
    // and `{x}` and the lone brace are no placeholders, so they remain as written.
    EXPECT_EQ(Utilitys::GetInfoById(1, "{1}", 2), "2: {1} {2} {x} {");
    EXPECT_EQ(Utilitys::GetInfoById(7), "");
    EXPECT_THAT(log, HasSubstr("Language Table Has No Id 7"));
}

}  // namespace
}  // namespace qv
