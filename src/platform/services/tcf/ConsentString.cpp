#include "platform/services/tcf/ConsentString.h"

#include <algorithm>
#include <vector>

namespace qv {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr int kDigitBits = 6;

constexpr int kVersion = 2;
constexpr int kPolicyVersion = 4;

// The widths of the core segment's fields.
constexpr int kVersionBits = 6;
constexpr int kTimeBits = 36;
constexpr int kPlatformBits = 12 + 12 + 6;  // The consent platform's id, its version and the screen.
constexpr int kLetterBits = 6;
constexpr int kListVersionBits = 12;
constexpr int kScopeBits = 1 + 1 + 12;  // Service-specific, non-standard texts and the special features.
constexpr int kPurposeBits = 24;
constexpr int kPublisherBits = 1 + 2 * kLetterBits;  // Purpose one's treatment and the publisher's country.
constexpr int kVendorBits = 16;
constexpr int kCountBits = 12;

// A run of bits, most significant first, that is written out in URL-safe base 64.
class Bits {
public:
    static std::optional<Bits> FromText(std::string_view text) {
        Bits bits;
        for (const char digit : text) {
            const size_t value = kDigits.find(digit);
            if (value == std::string_view::npos) return std::nullopt;
            bits.Write(static_cast<std::int64_t>(value), kDigitBits);
        }
        return bits;
    }

    std::string ToText() && {
        // Whole bytes that are also whole digits.
        while (bits_.size() % 24 != 0) bits_.push_back(false);
        std::string text;
        while (next_ < bits_.size()) text += kDigits[ReadInt(kDigitBits)];
        return text;
    }

    void Write(std::int64_t value, int width) {
        while (width-- > 0) bits_.push_back((value >> width & 1) != 0);
    }

    // Reads zeros past the end, which `Overrun` then tells.
    std::int64_t Read(int width) {
        std::int64_t value = 0;
        for (; width > 0; --width, ++next_) value = value << 1 | (next_ < bits_.size() && bits_[next_]);
        return value;
    }

    int ReadInt(int width) { return static_cast<int>(Read(width)); }
    void Skip(int width) { next_ += width; }
    bool Overrun() const { return next_ > bits_.size(); }

private:
    std::vector<bool> bits_;
    size_t next_ = 0;
};

std::set<int> ReadBitField(Bits& bits, int highestId) {
    std::set<int> ids;
    for (int id = 1; id <= highestId; ++id) {
        if (bits.Read(1)) ids.insert(id);
    }
    return ids;
}

std::optional<std::set<int>> ReadRanges(Bits& bits, int highestId) {
    // Ranges may overlap, so they are marked first: thousands of wide ones must not each be counted out.
    std::vector<char> listed(highestId + 1);
    for (int entries = bits.ReadInt(kCountBits); entries > 0; --entries) {
        const bool isRange = bits.Read(1);
        const int first = bits.ReadInt(kVendorBits);
        const int last = isRange ? bits.ReadInt(kVendorBits) : first;
        if (first < 1 || last < first || last > highestId) return std::nullopt;
        std::fill(listed.begin() + first, listed.begin() + last + 1, char{1});
    }
    std::set<int> ids;
    for (int id = 1; id <= highestId; ++id) {
        if (listed[id]) ids.insert(id);
    }
    return ids;
}

std::optional<std::set<int>> ReadVendors(Bits& bits) {
    const int highestId = bits.ReadInt(kVendorBits);
    const bool inRanges = bits.Read(1);
    return inRanges ? ReadRanges(bits, highestId) : ReadBitField(bits, highestId);
}

void WriteVendors(Bits& bits, const std::set<int>& ids) {
    bits.Write(ids.empty() ? 0 : *ids.rbegin(), kVendorBits);
    bits.Write(!ids.empty(), 1);
    if (ids.empty()) return;
    bits.Write(std::ssize(ids), kCountBits);
    for (const int id : ids) {
        bits.Write(0, 1);
        bits.Write(id, kVendorBits);
    }
}

}  // namespace

std::optional<ConsentString> ConsentString::Parse(std::string_view text) {
    auto bits = Bits::FromText(text.substr(0, text.find_first_of(".=")));
    if (!bits || bits->Read(kVersionBits) != kVersion) return std::nullopt;

    ConsentString consent;
    consent.createdDeciseconds = bits->Read(kTimeBits);
    bits->Skip(kTimeBits + kPlatformBits);
    for (char& letter : consent.language) letter = static_cast<char>('A' + bits->Read(kLetterBits));
    consent.vendorListVersion = bits->ReadInt(kListVersionBits);
    bits->Skip(kVersionBits + kScopeBits);
    consent.purposes = ReadBitField(*bits, kPurposeBits);
    bits->Skip(kPurposeBits + kPublisherBits);

    auto vendors = ReadVendors(*bits);
    if (!vendors || bits->Overrun()) return std::nullopt;
    consent.vendors = std::move(*vendors);
    return consent;
}

std::string ConsentString::Encode() const {
    Bits bits;
    bits.Write(kVersion, kVersionBits);
    bits.Write(createdDeciseconds, kTimeBits);
    bits.Write(createdDeciseconds, kTimeBits);  // Last updated.
    bits.Write(0, kPlatformBits);
    for (const char letter : language) bits.Write(letter - 'A', kLetterBits);
    bits.Write(vendorListVersion, kListVersionBits);
    bits.Write(kPolicyVersion, kVersionBits);
    bits.Write(1 << (kScopeBits - 1), kScopeBits);  // For this game alone.
    for (int purpose = 1; purpose <= kPurposeBits; ++purpose) bits.Write(purposes.contains(purpose), 1);
    bits.Write(0, kPurposeBits + kPublisherBits);  // No legitimate interests, and "AA" for no country.
    WriteVendors(bits, vendors);
    WriteVendors(bits, {});     // Vendors with a legitimate interest.
    bits.Write(0, kCountBits);  // Publisher restrictions.
    return std::move(bits).ToText();
}

}  // namespace qv
