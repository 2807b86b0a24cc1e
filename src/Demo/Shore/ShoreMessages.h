#pragma once

// What the game and the shared-beach server say to each other: one JSON object per WebSocket text message, whose
// keys are the fields below. A stretch `k` is floor(metres along the shore / 50).

#include "Engine/Core/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quillmarsh::Demo {

/// A find made by the server.
struct ShoreFind {
    std::string id;
    int k = 0;
    float s = 0;       ///< Metres along the shore.
    std::string zone;  ///< "wrack", "dry" or "wet"; anything else is the shallows.
    float across = 0;  ///< 0 to 1 across the zone.
    float yaw = 0;     ///< Degrees.
    std::string asset;
    std::string kind;
    std::string tier;
    std::int64_t arrived = 0;
    std::string beach_url;
    std::string examine_url;
    QUILLMARSH_FIELDS(id, k, s, zone, across, yaw, asset, kind, tier, arrived, beach_url, examine_url)
};

/// Words in the sand.
struct ShoreNote {
    std::string id;
    int k = 0;
    float x = 0;
    float z = 0;
    float yaw = 0;  ///< Radians.
    float age = 0;  ///< Seconds.
    std::string text;
    std::string from;
    QUILLMARSH_FIELDS(id, k, x, z, yaw, age, text, from)
};

/// Any message from the server; its type says which other fields count.
struct IncomingMessage {
    std::string type;
    int k = 0;
    std::string id;
    std::vector<ShoreFind> finds;
    std::optional<ShoreFind> find;
    std::string beach_id;
    int seed = 0;
    std::vector<float> prints;  ///< Five to a print: x, z, yaw in radians, side, age.
    double server_time = 0;     ///< Unix seconds.
    std::string code;
    std::vector<std::string> codes;
    std::string reason;
    std::vector<ShoreNote> notes;
    QUILLMARSH_FIELDS(type, k, id, finds, find, beach_id, seed, prints, server_time, code, codes, reason, notes)
};

/// Any message to the server. Every key is always sent.
struct OutgoingMessage {
    std::string type;
    std::string player;  ///< Only in "hello".
    int version = 1;
    int k = 0;
    std::string id;
    float yaw = 0;
    std::vector<int> stretches;
    std::vector<float> prints;  ///< Four to a print: x, z, yaw in radians, side.
    std::string code;
    float x = 0;
    float z = 0;
    float s = 0;
    std::string to;
    std::string text;
    QUILLMARSH_FIELDS(type, player, version, k, id, yaw, stretches, prints, code, x, z, s, to, text)
};

// The connection's news of itself, which travels in line with the server's messages.
inline constexpr std::string_view OpenedType = "_open";
inline constexpr std::string_view ClosedType = "_closed";

/// None for text that is no message, and for the types that only the connection may use.
///
/// Every number in the result is finite: a find or a note with a value that does not fit its field is left out.
/// Lists are cut at a length far beyond what a beach holds.
std::optional<IncomingMessage> ReadMessage(std::string_view text);
std::string WriteMessage(const OutgoingMessage& message);

}  // namespace Quillmarsh::Demo
