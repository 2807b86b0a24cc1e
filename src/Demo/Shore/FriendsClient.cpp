/*
 * Mirrors the server's friend list and keeps a local table of names beside it. Requests go out
 * through the shore client, and the code and list change when its answers reach Hear, not when a
 * request is made. Names are looked up by code and saved at each change.
 */
#include "Demo/Shore/FriendsClient.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Scene/Scene.h"

namespace Quillmarsh::Demo {

void FriendsClient::OnCreate()
{
    // A record that cannot be read leaves the table empty.
    if (Result<NameStore> names = ReadRecord<NameStore>(Preferences::GetText(NamesKey))) _names = std::move(*names);
}

void FriendsClient::Update()
{
    if (_hooked) return;
    if (!shore) shore = Scene::First<ShoreClient>();
    if (!shore) return;

    shore->OnReady.Listen(*this, [this] { Refresh(); });
    shore->OnMessage.Listen(*this, [this](const ShoreClient::Msg& message) { Hear(message); });
    _hooked = true;
    // The greeting may have come before this began to listen, so it asks at once; if not, Refresh
    // does nothing and OnReady asks later.
    Refresh();
}

void FriendsClient::Hear(const ShoreClient::Msg& message)
{
    if (message.type == "friend_code") {
        _myCode = message.code;
        OnChanged();
    } else if (message.type == "friends") {
        _codes = message.codes;
        OnChanged();
    } else if (message.type == "friend_added") {
        // The list itself is untouched here: it changes when a "friends" message brings a new one.
        OnAdded(message.code);
    } else if (message.type == "friend_refused") {
        OnRefused(message.reason);
    }
}

void FriendsClient::Refresh()
{
    if (Online()) shore->AskFriends();
}

void FriendsClient::Add(std::string_view code)
{
    std::string trimmed = Utf8::Trim(code);
    if (Online() && !trimmed.empty()) shore->AddFriend(std::move(trimmed));
}

void FriendsClient::Remove(std::string_view code)
{
    if (Online()) shore->RemoveFriend(std::string(code));
}

std::string FriendsClient::NameOf(std::string_view code) const
{
    const auto row = std::ranges::find(_names.rows, code, &NameRow::code);
    return row == _names.rows.end() ? "" : row->name;
}

void FriendsClient::SetName(std::string_view code, std::string_view name)
{
    // Copied before the erase, since the caller's views may point into the rows about to go.
    // Trimming comes before the cut, so leading spaces do not use up the 24 characters.
    NameRow named{std::string(code), Utf8::Prefix(Utf8::Trim(name), MaxNameLength)};
    std::erase_if(_names.rows, [&](const NameRow& row) { return row.code == named.code; });
    // A name of spaces alone has been trimmed to nothing, so it clears the name too. A renamed
    // friend moves to the end of the rows.
    if (!named.name.empty()) _names.rows.push_back(std::move(named));
    Preferences::SetText(NamesKey, WriteRecord(_names));
    Preferences::Flush();
}

std::string FriendsClient::Label(std::string_view code) const
{
    const std::string name = NameOf(code);
    return name.empty() ? std::string(code) : name;
}

}  // namespace Quillmarsh::Demo
