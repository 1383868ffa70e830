/*
 * Builds consent strings bit by bit, independently of the encoder, and checks what the parser
 * takes from them or refuses. Small helpers make binary digits for single fields, vendor entries
 * and headers, and Core joins them and turns them into text. A round trip then checks the encoder
 * against the parser, and a last test reads the JSON list of vendors.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "platform/services/tcf/ConsentString.h"
#include "platform/services/tcf/VendorList.h"

namespace qv {
namespace {

// Pads with zeros to the width, so Field(5, 4) is "0101". A value too large for its width would
// lengthen the text and shift whatever follows.
std::string Field(int value, int width) { return fmt::format("{:0{}b}", value, width); }

// A core segment written out by hand, with purposes 1 and 3. They start at bit 152, and the vendors at bit 213.
std::string Core(const std::string& vendors, int version = 2) {
    // The 37 ones fill fields that are not consent, so a reader that strayed into them would
    // report purposes or vendors that are not there.
    std::string bits =
        Field(version, 6) + std::string(146, '0') + "101" + std::string(21, '0') + std::string(37, '1') + vendors;
    // Each character carries six bits, so the end is padded: 985 bits become 990, or 165
    // characters.
    bits.resize((bits.size() + 5) / 6 * 6, '0');
    std::string text;
    for (size_t at = 0; at < bits.size(); at += 6) {
        text += "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"[std::stoi(bits.substr(at, 6),
                                                                                             nullptr, 2)];
    }
    return text;
}

// The "1" after the highest id announces a list of entries, where a "0" would announce one bit for
// each vendor.
std::string Ranges(int highest, int count) { return Field(highest, 16) + "1" + Field(count, 12); }
std::string Single(int id) { return "0" + Field(id, 16); }
std::string Range(int first, int last) { return "1" + Field(first, 16) + Field(last, 16); }

TEST(ConsentString, ReadsVendorsFromABitField) {
    // The first of the 755 bits stands for vendor 1, so "01" sets vendor 2 and the final "1" sets
    // 755.
    const auto consent = ConsentString::Parse(Core(Field(755, 16) + "0" + "01" + std::string(752, '0') + "1"));
    ASSERT_TRUE(consent);
    EXPECT_EQ(consent->purposes, (std::set{1, 3}));
    EXPECT_EQ(consent->vendors, (std::set{2, 755}));
}

TEST(ConsentString, ReadsVendorsFromRangesAndIgnoresLaterSegments) {
    // The entries overlap and are out of order, and the result is still one plain set.
    const auto consent =
        ConsentString::Parse(Core(Ranges(756, 3) + Range(755, 756) + Single(9) + Range(754, 755)) + ".YAAAAAAAAAAA");
    ASSERT_TRUE(consent);
    EXPECT_EQ(consent->vendors, (std::set{9, 754, 755, 756}));
}

TEST(ConsentString, RefusesWhatIsMalformed) {
    const std::string good = Core(Ranges(755, 1) + Single(755));
    ASSERT_TRUE(ConsentString::Parse(good));
    // The text has 259 bits in 44 characters, and 43 characters hold only 258, so even the
    // shortest cut loses something needed.
    for (size_t length = 0; length < good.size(); ++length)
        EXPECT_FALSE(ConsentString::Parse(good.substr(0, length))) << length;
    // In turn: a character outside the alphabet, a wrong version, a vendor 0, an id above the
    // stated highest, a range that runs backwards, fewer entries than announced, and a bit field
    // that ends early.
    for (const std::string& bad : {
             good + "!",
             Core(Ranges(755, 1) + Single(755), 1),
             Core(Ranges(755, 1) + Single(0)),
             Core(Ranges(700, 1) + Single(755)),
             Core(Ranges(755, 1) + Range(755, 700)),
             Core(Ranges(755, 4095) + Single(755)),
             Core(Field(755, 16) + "0" + "111"),
         }) {
        EXPECT_FALSE(ConsentString::Parse(bad)) << bad;
    }
}

TEST(ConsentString, ReadsBackWhatItWrites) {
    for (const std::set<int>& vendors : {std::set<int>{}, {1, 755}}) {
        // The time is too large for 32 bits, and the empty set covers a string without vendors.
        const ConsentString written{18'000'000'000, "PT", 77, {1, 24}, vendors};
        const auto read = ConsentString::Parse(written.Encode());
        ASSERT_TRUE(read);
        EXPECT_EQ(read->purposes, written.purposes);
        EXPECT_EQ(read->vendors, vendors);
        EXPECT_EQ(read->createdDeciseconds, written.createdDeciseconds);
        EXPECT_EQ(read->language, "PT");
        EXPECT_EQ(read->vendorListVersion, 77);
    }
}

TEST(VendorList, TakesTheVendorsThatAreStillListed) {
    const auto list =
        VendorList::Parse(R"({"vendors": {"755": {"id": 755}, "8": {"id": 8, "deletedDate": "2020-06-28"}}})");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->vendors, std::set{755});
    // In the last text one id of the wrong type fails the whole list.
    for (const char* bad : {"", "<html>", "[]", R"({"vendors": 3})", R"({"vendors": {"1": {"id": "x"}}})"})
        EXPECT_FALSE(VendorList::Parse(bad)) << bad;
}

}  // namespace
}  // namespace qv
