#include "Demo/Shore/ShoreMessages.h"

#include "Engine/Core/Json.h"

namespace Quillmarsh::Demo {
namespace {

// The most of each list that is read. Every find or note costs a model or a texture, and every code a row on screen.
constexpr std::size_t MostFinds = 256;
constexpr std::size_t MostNotes = 256;
constexpr std::size_t MostCodes = 1000;
constexpr std::size_t MostPrintValues = 5 * 10'000;
/// Array elements and object members in one message, counted before it is read: several times what the cut lists
/// above hold. A text of 16 MiB could hold millions of tiny values, each some hundred bytes once read.
constexpr std::size_t MostValues = 250'000;

/// Null is how many servers write a key that is unset.
void DropNulls(Json& object)
{
    if (!object.is_object()) return;
    for (auto member = object.begin(); member != object.end();)
        member = member->is_null() ? object.erase(member) : std::next(member);
}

/// Whether every value fitted its field.
template <Record T>
bool ReadInFull(Json& json, T& record)
{
    DropNulls(json);
    JsonOddities oddities;
    return FromJson(json, record, oddities) && oddities.mistyped.empty();
}

/// The list under `key`, cut to length; null when there is none.
Json::array_t* CutList(Json& message, const char* key, std::size_t most)
{
    const auto found = message.find(key);
    Json::array_t* list = found == message.end() ? nullptr : found->get_ptr<Json::array_t*>();
    if (list && list->size() > most) list->resize(most);
    return list;
}

template <Record T>
bool IsUnsound(Json& json)
{
    T record;
    return !ReadInFull(json, record);
}

/// One bad find or note is no reason to lose the others.
template <Record T>
void DropUnsound(Json::array_t* list)
{
    if (list) std::erase_if(*list, IsUnsound<T>);
}

}  // namespace

std::optional<IncomingMessage> ReadMessage(std::string_view text)
{
    Result<Json> json = ParseJson(text, MostValues);
    if (!json || !json->is_object()) return std::nullopt;

    CutList(*json, "codes", MostCodes);
    CutList(*json, "prints", MostPrintValues);
    DropUnsound<ShoreFind>(CutList(*json, "finds", MostFinds));
    DropUnsound<ShoreNote>(CutList(*json, "notes", MostNotes));
    if (const auto find = json->find("find"); find != json->end() && IsUnsound<ShoreFind>(*find)) json->erase(find);

    IncomingMessage message;
    // A field that did not read would pass for 0 or empty. Only the greeting does no harm that way.
    if (!ReadInFull(*json, message) && message.type != "beach") return std::nullopt;
    if (message.type == OpenedType || message.type == ClosedType) return std::nullopt;
    return message;
}

std::string WriteMessage(const OutgoingMessage& message)
{
    return WriteRecord(message);
}

}  // namespace Quillmarsh::Demo
