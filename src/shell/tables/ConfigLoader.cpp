/*
 * Hands the text of JSON tables to parsers, with a second source for when the first fails. A
 * loaded table that cannot be fetched or parsed is replaced by the built-in file, read through the
 * same parser. Only a fault in that file ends in a failure of the engine.
 */
#include "shell/tables/ConfigLoader.h"

#include <map>

#include "platform/Engine.h"
#include "platform/assets/JsonRecord.h"
#include "platform/core/Content.h"
#include "platform/core/Log.h"
#include "shell/assets/AssetSlot.h"
#include "shell/tables/AssetUtility.h"

namespace qv::ConfigLoader {

void Load(const std::string& name, Parser parse) {
    // Kept between calls, one slot for each table name. The callbacks hold a reference to their
    // slot, which stays good because a map does not move its entries when others are added.
    static std::map<std::string, AssetSlot<TextAsset>> slots;
    AssetSlot<TextAsset>& slot = slots.try_emplace(name, ResourceType::Table).first->second;
    const std::string address = AssetUtility::GetDateTablePath(name);
    // Holds copies of the name and parser, since it may run after this function has returned.
    const auto fallBack = [name, parse] { LoadBuiltIn("Json/" + name + ".json", parse); };
    const auto use = [&slot, address, parse, fallBack](const std::optional<std::string>& text) {
        slot.Release();
        try {
            parse(*text);
        } catch (const JsonError& error) {
            Log::Error("{} is not valid, so the built-in copy is used: {}", address, error.what());
            fallBack();
        }
    };
    slot.holdsUpStart = true;
    slot.Load(address, use, fallBack);
}

void LoadBuiltIn(const std::string& address, const Parser& parse) {
    const auto text = Content::Read(address);
    if (!text) return Engine::Fail(fmt::format("The game's file {} is missing.", address));
    try {
        // The parser may already have run on the rejected text, so it must cope with a second
        // call.
        parse(*text);
    } catch (const JsonError& error) {
        Engine::Fail(fmt::format("The game's file {} is damaged: {}", address, error.what()));
    }
}

}  // namespace qv::ConfigLoader
