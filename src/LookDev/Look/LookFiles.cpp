/*
 * Reads looks and day cycles from packaged JSON into shared objects. A look may name another as
 * its base, so ReadFields follows the chain down and lays each file's fields over those of its
 * base, and ReadLook then fills a default profile from the result. ReadCycle calls ReadLook for
 * each key, so one bad look fails the whole cycle. The Read functions pass the reason upwards; the
 * Load functions log it and return null.
 */
#include "LookDev/Look/LookFiles.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/Folders.h"

namespace Quillmarsh::LookDev::LookFiles {
namespace {

constexpr std::string_view BaseKey = "basedOn";
constexpr int MostBases = 8;

struct KeyRecord {
    float hour = 0;
    std::string profile;
    bool overrideSun = false;
    float sunElevation = 0;
    float sunAzimuth = 0;
    QUILLMARSH_FIELDS(hour, profile, overrideSun, sunElevation, sunAzimuth)
};

struct CycleRecord {
    std::vector<KeyRecord> keys;
    QUILLMARSH_FIELDS(keys)
};

Failure In(std::string_view file, std::string_view reason)
{
    return {fmt::format("{}: {}", file, reason)};
}

/// A look's fields laid over those of the looks that it is based on.
Result<Json> ReadFields(std::string_view name, int basesLeft)
{
    const std::string file = fmt::format("looks/{}.json", name);
    const Result<std::string> text = Folders::ReadPackagedText(file);
    if (!text) return In(file, text.Reason());
    Result<Json> own = ParseJson(*text);
    if (!own) return In(file, own.Reason());

    Result<Json> fields = Json::object();
    if (own->contains(BaseKey) && own->at(BaseKey).is_string()) {
        // The count is what ends a loop: a file that names itself is read nine times, with
        // basesLeft going from 8 to 0, and then fails. Eight bases beneath a look are therefore
        // the most that can be read.
        if (basesLeft == 0) return In(file, "is based on itself");
        fields = ReadFields(own->at(BaseKey).get<std::string>(), basesLeft - 1);
        if (!fields) return fields;
        // The key is no field of a profile, so it has to go before the strict read. One whose
        // value is not a string stays in and is left to that read.
        own->erase(BaseKey);
    }
    // Checked before the merge, while it is still known which file the fields came from, so that
    // the failure names that one.
    if (const auto sound = ReadRecordStrictly<LookDevProfile>(JsonText(*own)); !sound) return In(file, sound.Reason());
    fields->update(*own);
    return fields;
}

template <class T>
std::shared_ptr<T> OrLogged(const Result<std::shared_ptr<T>>& read)
{
    if (!read) Log::Error("[Look] {}", read.Reason());
    return read ? *read : nullptr;
}

}  // namespace

Result<LookDevProfilePtr> ReadLook(std::string_view name)
{
    const Result<Json> fields = ReadFields(name, MostBases);
    if (!fields) return Failure{fields.Reason()};
    auto look = std::make_shared<LookDevProfile>();
    // Goes unread, since each file behind these fields has already passed the strict read.
    JsonOddities none;
    FromJson(*fields, *look, none);
    return look;
}

Result<LookDevDayCyclePtr> ReadCycle(std::string_view name)
{
    const std::string file = fmt::format("looks/cycles/{}.json", name);
    const Result<std::string> text = Folders::ReadPackagedText(file);
    if (!text) return In(file, text.Reason());
    const Result<CycleRecord> record = ReadRecordStrictly<CycleRecord>(*text);
    if (!record) return In(file, record.Reason());

    auto cycle = std::make_shared<LookDevDayCycle>();
    for (const KeyRecord& key : record->keys) {
        const Result<LookDevProfilePtr> look = ReadLook(key.profile);
        if (!look) return In(file, look.Reason());
        // Two keys that name the same look each get a profile of their own, and the keys keep the
        // file's order.
        cycle->keys.push_back({key.hour, *look, key.overrideSun, key.sunElevation, key.sunAzimuth});
    }
    return cycle;
}

LookDevProfilePtr LoadLook(std::string_view name)
{
    return OrLogged(ReadLook(name));
}

LookDevDayCyclePtr LoadCycle(std::string_view name)
{
    return OrLogged(ReadCycle(name));
}

}  // namespace Quillmarsh::LookDev::LookFiles
