#pragma once

#include "GameDriver.h"

namespace Quillmarsh::Drive {

/// Plays as someone with a whole day to spend, for the long walk and for killing the game at its work. The walk
/// must have begun.
class Beachcomber {
public:
    explicit Beachcomber(GameDriver& game) : _game(game) {}

    /// Walks on along the water, step by step, for so many metres of shore.
    Result<> Stroll(float metres);
    /// Steps up to the next find along the shore, picks it up, turns it and keeps it.
    Result<> KeepNext();
    /// Opens the shelf and the box, draws each, and goes back to the beach.
    Result<> Browse();
    /// Strolls, keeps a find, browses and looks about, under the weather whose turn it is.
    Result<> Outing(float metres);

private:
    GameDriver& _game;
    int _outings = 0;
};

}  // namespace Quillmarsh::Drive
