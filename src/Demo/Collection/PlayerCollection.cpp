/*
 * Holds the kept finds in memory as one JSON record in the preferences. `Read` fills `s_loaded`,
 * and `Add` and `Clear` change that copy and then write the whole record back through `Save`.
 * Anything in the stored text that the record can't carry has to be copied aside during `Read`,
 * because the next `Save` replaces the text.
 */
#include "Demo/Collection/PlayerCollection.h"

#include "Demo/Collection/Subtypes.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Platform/Preferences.h"

namespace Quillmarsh::Demo::PlayerCollection {
namespace {

// A day inside the ends of the calendar, so that no time zone leads out of it.
constexpr std::int64_t EarliestDate = -62'135'510'400;  ///< 0001-01-02
constexpr std::int64_t LatestDate = 253'402'128'000;    ///< 9999-12-30

/// Keeps the text under a key of its own, beside whatever was copied aside before.
void CopyAside(const std::string& text)
{
    std::string key(DamagedKey);
    // Stops at the first key that is free or already holds this very text, so reading the same
    // damaged record at every start makes one copy, not a new one each time.
    for (int number = 2; Preferences::Has(key) && Preferences::GetText(key) != text; ++number)
        key = std::string(DamagedKey) + "." + std::to_string(number);
    Preferences::SetText(key, text);
    Preferences::Flush();
}

Store Read()
{
    const std::string text = Preferences::GetText(Key);
    if (text.empty()) return {};

    JsonOddities oddities;
    Result<Store> read = ReadRecord<Store>(text, &oddities);
    Store store = read ? std::move(*read) : Store();
    // An entry without an asset has no name or kind to show, so it is dropped here. The copy made
    // below is of the raw text and still contains it.
    const std::size_t nameless = std::erase_if(store.items, [](const Entry& entry) { return entry.asset.empty(); });
    // A record can parse and still lose data: mistyped and unknown fields would vanish at the next
    // save, so they count as damage too.
    if (!read || nameless > 0 || !oddities.mistyped.empty() || !oddities.unknown.empty()) CopyAside(text);
    return store;
}

struct Loaded {
    Store store = Read();
};

PerRun<Loaded> s_loaded;

void Save()
{
    Preferences::SetText(Key, WriteRecord(s_loaded->store));
    Preferences::Flush();
}

}  // namespace

std::string Entry::Name() const
{
    return DisplayName(asset);
}

std::tm Entry::KeptAt() const
{
    const std::time_t moment = std::clamp(kept, EarliestDate, LatestDate);
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

const std::vector<Entry>& Entries()
{
    return s_loaded->store.items;
}

int Count()
{
    return static_cast<int>(Entries().size());
}

void Add(std::string asset, std::string type, std::string beachUrl, std::string examineUrl, std::string tier)
{
    s_loaded->store.items.push_back({std::move(asset), std::move(type), FloorToInt<std::int64_t>(Time::Utc()),
                                     std::move(beachUrl), std::move(examineUrl), std::move(tier)});
    Save();
}

void Clear()
{
    s_loaded->store.items.clear();
    Save();
}

std::string DisplayName(std::string_view asset)
{
    const std::string_view id = WithoutCopyNumber(asset);
    if (const Subtype* subtype = FindSubtype(id)) return std::string(subtype->name);

    // Works on code points, not bytes, so that a first letter outside ASCII is raised whole.
    std::u32string words = Utf8::Decode(id);
    std::ranges::replace(words, U'_', U' ');
    if (!words.empty()) words.front() = Utf8::Upper(words.front());
    return Utf8::Encode(words);
}

}  // namespace Quillmarsh::Demo::PlayerCollection
