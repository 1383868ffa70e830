/*
 * Decodes UTF-8 one sequence at a time, and shortens a string by a whole sequence.
 */
#include "platform/text/Utf8.h"

#include <bit>

namespace qv::Utf8 {
namespace {

bool IsContinuation(char byte) { return (byte & 0xc0) == 0x80; }

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string codes;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        const int length = std::countl_one(lead);
        // The leading ones give the sequence's length, and the mask keeps the bits below them. For
        // c3 a9 the length is 2, the lead gives 3, and 3 << 6 | 0x29 is U+00E9.
        char32_t code = lead & (0x7f >> length);
        int missing = length == 0 ? 0 : length - 1;
        for (; missing > 0 && at < text.size() && IsContinuation(text[at]); --missing) {
            code = code << 6 | (text[at++] & 0x3f);
        }
        // A lone continuation byte has length 1. A byte that breaks a sequence off was not
        // consumed, so it starts the next one.
        codes += missing > 0 || length == 1 || length > 4 ? U'?' : code;
    }
    return codes;
}

void PopBack(std::string& text) {
    while (text.size() > 1 && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace qv::Utf8
