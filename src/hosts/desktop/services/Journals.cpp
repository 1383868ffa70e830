/*
 * Turns each service record into a line of JSON and appends it to that service's file, which is
 * opened and flushed anew each time.
 */
#include "hosts/desktop/services/Journals.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "hosts/common/services/ParameterJson.h"
#include "platform/core/Log.h"

namespace qv {
namespace {

using Json = nlohmann::ordered_json;

Json ToObject(const Parameters& parameters) {
    // Made an object explicitly, so that no parameters give {} and not null.
    Json object = Json::object();
    for (const auto& [key, value] : parameters) object[key] = ToJson(value);
    return object;
}

std::string ToLine(const ServiceRecord& record) {
    Json line{{"time", Clock::Now().ToIso()}, {"name", record.name}, {"params", ToObject(record.parameters)}};
    if (!record.superProperties.empty()) line["super"] = ToObject(record.superProperties);
    // Without the replace handler, text that is not valid UTF-8 would make dump throw.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

void Journals::Write(const ServiceRecord& record) {
    const std::string line = ToLine(record);
    const std::filesystem::path file = folder_ / (record.service + ".jsonl");

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        // This also resets the error, so a file that does not exist yet is no failure.
        std::filesystem::create_directories(folder_, error);
    } else if (size + line.size() > mostBytes_) {
        // At a limit of 524288 bytes, a file of 524200 still takes a line of 88 but not of 89. The
        // append below then creates a new file.
        std::filesystem::rename(file, folder_ / (record.service + ".previous.jsonl"), error);
    }

    const bool written = !error && std::ofstream(file, std::ios::app).write(line.data(), std::ssize(line)).flush();
    if (!written && !std::exchange(warned_, true)) Log::Warning("Cannot write to {}", file.string());
}

}  // namespace qv
