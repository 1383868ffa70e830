/*
 * Reads a level from JSON and writes it back. Parse fills a MapData through the ReadRecord
 * functions, turns JSON faults into LevelError and then runs Check; Decode wraps it for loading
 * and gives null on failure. ToJson builds the text with the Written overloads. An element's
 * fields go through ForEachField in both directions, so a field added there is both read and
 * written.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "platform/assets/JsonRecord.h"
#include "platform/core/Log.h"
#include "run/level/MapData.h"

namespace qv {
namespace {

// The one list of an element's stored fields, for reading and for writing.
template <class Element, class Visit>
void ForEachField(Element& element, Visit visit) {
    // The names are the keys in the file, and their order is the order of writing. Element is
    // deduced as const for the writer and not for the reader, so one list serves both.
    visit("id", element.id);
    visit("name", element.name);
    visit("pos", element.pos);
    visit("updateType", element.updateType);
    visit("begin", element.begin);
    visit("end", element.end);
    visit("mstartPos", element.mstartPos);
    visit("mfendPos", element.mfendPos);
    visit("msLeft", element.msLeft);
    visit("se", element.se);
    visit("jumpDistance", element.jumpDistance);
    visit("jumpHeightMax", element.jumpHeightMax);
    visit("ext", element.ext);
    visit("isTail", element.isTail);
    visit("isBreak", element.isBreak);
    visit("group", element.group);
    visit("EditorInitPosition", element.EditorInitPosition);
    visit("cameraType", element.cameraType);
    visit("musicTime", element.musicTime);
    visit("holdMusicTime", element.holdMusicTime);
    visit("blendTime", element.blendTime);
    visit("istheme", element.istheme);
    visit("CubeType", element.CubeType);
    visit("holdPointList", element.holdPointList);
}

template <class T>
void ReadField(const JsonRecord& record, std::string_view name, T& field) {
    record.Read(name, field);
}

// More specialised than the overload above, so it is chosen for Vec2 and Vec3, which are stored as
// plain arrays.
template <int Size>
void ReadField(const JsonRecord& record, std::string_view name, glm::vec<Size, float>& field) {
    const auto member = record.Find(name);
    // A missing vector keeps its default.
    if (!member) return;
    const auto numbers = member->As<std::vector<float>>();
    // The count must match exactly, as the loop below indexes that many numbers: a pos of two is
    // refused.
    if (std::ssize(numbers) != Size) member->Fail(fmt::format("expected {} numbers", Size));
    for (int i = 0; i < Size; ++i) field[i] = numbers[i];
}

// Written by hand so that a float keeps its short form, and an element has a line to itself.
template <class T>
std::string Written(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return fmt::to_string(static_cast<int>(value));
    } else {
        // The shortest text that reads back as the same float: 0.1f becomes 0.1.
        return fmt::to_string(value);
    }
}
// The library adds the quotes and escapes. It throws if the text is not valid UTF-8.
std::string Written(const std::string& text) { return nlohmann::json(text).dump(); }
std::string Written(const Vec2& v) { return fmt::format("[{}, {}]", v.x, v.y); }
std::string Written(const Vec3& v) { return fmt::format("[{}, {}, {}]", v.x, v.y, v.z); }

std::string Written(const SongEvent& event) {
    return fmt::format(R"({{"startSample": {}, "value": {}}})", event.startSample, event.value);
}

std::string Written(const ElementData& element) {
    std::vector<std::string> members;
    ForEachField(element, [&](const char* name, const auto& field) {
        // Handled here because the overload for vectors is declared further down and cannot be
        // found from this point.
        if constexpr (std::is_same_v<decltype(field), const std::vector<float>&>) {
            members.push_back(fmt::format(R"("{}": [{}])", name, fmt::join(field, ", ")));
        } else {
            members.push_back(fmt::format(R"("{}": {})", name, Written(field)));
        }
    });
    return fmt::format("\n    {{{}}}", fmt::join(members, ", "));
}

// Must stay below the overloads for its items, or it would not find them. It calls itself for a
// list of lists, such as the song's tracks.
template <class T>
std::string Written(const std::vector<T>& items) {
    std::vector<std::string> texts;
    for (const T& item : items) texts.push_back(Written(item));
    return fmt::format("[{}]", fmt::join(texts, ","));
}

}  // namespace

void ReadRecord(const JsonRecord& record, SongEvent& event) {
    record.Read("startSample", event.startSample);
    record.Read("value", event.value);
}

void ReadRecord(const JsonRecord& record, SongTrack& track) {
    record.Read("audio", track.audio);
    record.Read("sampleRate", track.sampleRate);
    record.Read("tempo", track.tempo);
    record.Read("tracks", track.tracks);
}

void ReadRecord(const JsonRecord& record, ElementData& element) {
    try {
        // The name is read ahead of the list, which reads it again, so that a fault in any later
        // field can name the element.
        record.Read("name", element.name);
        ForEachField(element, [&](const char* name, auto& field) { ReadField(record, name, field); });
    } catch (const JsonError& error) {
        // Being a LevelError already, this passes the catch for JsonError in Parse unchanged. It
        // carries the name but not the element's index.
        throw LevelError(fmt::format(R"(element "{}": {})", element.name, error.what()));
    }
}

MapData MapData::Parse(std::string_view text) {
    MapData map;
    try {
        const JsonRecord record = JsonRecord::Parse(text);
        record.Read("songTrack", map.songTrack);
        record.Read("forwardSpeed", map.forwardSpeed);
        record.Read("forwardSpeedTwo", map.forwardSpeedTwo);
        record.Read("delayTime", map.delayTime);
        record.Read("elements", map.elements);
    } catch (const JsonError& error) {
        throw LevelError(error.what());
    }
    // Outside the try, so the errors from Check arrive as thrown, with their element index.
    map.Check();
    return map;
}

std::shared_ptr<const MapData> MapData::Decode(std::string bytes) {
    try {
        return std::make_shared<const MapData>(Parse(bytes));
    } catch (const LevelError& error) {
        Log::Error("The level cannot be played: {}", error.what());
        return nullptr;
    }
}

// Nothing is checked before writing. The keys of the level and of the song are spelled out here
// and again in the reading code, so a change to one needs the same change in the other.
std::string MapData::ToJson() const {
    return fmt::format(R"({{
  "songTrack": {{"audio": {}, "sampleRate": {}, "tempo": {}, "tracks": {}}},
  "forwardSpeed": {},
  "forwardSpeedTwo": {},
  "delayTime": {},
  "elements": {}
}}
)",
                       Written(songTrack.audio), songTrack.sampleRate, songTrack.tempo, Written(songTrack.tracks),
                       forwardSpeed, forwardSpeedTwo, delayTime, Written(elements));
}

}  // namespace qv
