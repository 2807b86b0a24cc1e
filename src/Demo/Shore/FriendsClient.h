#pragma once

#include "Demo/Shore/ShoreClient.h"

namespace Quillmarsh::Demo {

/// This player's friend code and friends, which the server owns, and the names given to them, which never leave the
/// device. Requests made while not `Online` do nothing.
class FriendsClient : public Component {
public:
    static constexpr std::string_view NamesKey = "qm.friendNames";
    static constexpr std::size_t MaxNameLength = 24;  ///< Characters.

    struct NameRow {
        std::string code;
        std::string name;
        QUILLMARSH_FIELDS(code, name)
    };

    struct NameStore {
        std::vector<NameRow> rows;
        QUILLMARSH_FIELDS(rows)
    };

    Ref<ShoreClient> shore;  ///< The scene's first when unset.

    /// The code or the list has arrived.
    Signal<> OnChanged;
    /// With the new friend's code.
    Signal<const std::string&> OnAdded;
    /// With the server's reason: "unknown", "self", "limit" or another word.
    Signal<const std::string&> OnRefused;

    bool Online() const { return shore && shore->Ready(); }
    const std::string& MyCode() const { return _myCode; }
    const std::vector<std::string>& Codes() const { return _codes; }

    void Refresh();
    void Add(std::string_view code);
    void Remove(std::string_view code);

    /// Empty when the friend has none.
    std::string NameOf(std::string_view code) const;
    /// An empty name takes the name away.
    void SetName(std::string_view code, std::string_view name);
    /// The name, or else the code.
    std::string Label(std::string_view code) const;

protected:
    void OnCreate() override;
    void Update() override;

private:
    void Hear(const ShoreClient::Msg& message);

    std::string _myCode;
    std::vector<std::string> _codes;
    NameStore _names;
    bool _hooked = false;
};

}  // namespace Quillmarsh::Demo
