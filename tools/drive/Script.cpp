/*
 * Reads commands line by line, runs each on the game driver and writes one JSON answer for each.
 * RunScript strips comments and hands the line to Run, which looks up the first word in Commands,
 * checks that the command suits the present state of the game, and calls its function with a Call.
 * That function takes its arguments off the front of the Call's rest, so they must be read in the
 * order of the line. A Refusal thrown on the way becomes an answer with "ok" false, and the script
 * goes on.
 */
#include "Script.h"

#include "Beachcomber.h"
#include "Demo/Display/CornellBox.h"
#include "Demo/Display/DemoShelf.h"
#include "Engine/Core/Utf8.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Sound/AudioClip.h"
#include "Engine/Sound/Synthesizer.h"
#include "Fetch.h"
#include "Meet.h"
#include "State.h"

#include <charconv>
#include <iostream>

namespace Quillmarsh::Drive {
namespace {

/// Ends a command, with the answer's "error".
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Turns a failed result into a Refusal, so that its reason reaches the answer.
void Require(const Result<>& result)
{
    if (!result) throw Refusal(result.Reason());
}

/// A command being run: the rest of its line, which it reads from left to right, and its answer.
struct Call {
    GameDriver& game;
    std::string_view rest;
    Json answer{{"ok", true}};

    std::string Word()
    {
        const std::string word(rest.substr(0, rest.find_first_of(" \t")));
        if (word.empty()) throw Refusal("an argument is missing");
        // After the line's last word find_first_not_of gives npos, which is cut to the size, since
        // remove_prefix may not go past the end. Reading "tap" from "tap 10 20" leaves "10 20".
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t", word.size()), rest.size()));
        return word;
    }

    /// The rest of the line, spaces and all.
    std::string Text()
    {
        if (rest.empty()) throw Refusal("an argument is missing");
        return std::string(std::exchange(rest, {}));
    }

    template <class T = float>
    T Number(T least = std::numeric_limits<T>::lowest(), T most = std::numeric_limits<T>::max())
    {
        const std::string word = Word();
        T number{};
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The whole word must be used up, so "12x" is refused. The negated test refuses NaN too,
        // for which both comparisons are false.
        if (error != std::errc() || *end != '\0' || !(number >= least && number <= most))
            throw Refusal("'" + word + "' is not a number in range");
        return number;
    }

    double Seconds() { return Number<double>(0); }
    // Braces evaluate from left to right, so x is read before y.
    Vec2 Point() { return {Number(), Number()}; }
};

enum class When { BeforeStart, AnyTime, AfterStart };

struct Command {
    std::string_view name;
    When when;
    void (*run)(Call&);
};

void Screen(Call& call)
{
    constexpr int MaxSide = 8192;
    // T is deduced as int here, so "1600.5" is refused at its dot.
    call.game.screen = {call.Number(1, MaxSide), call.Number(1, MaxSide)};
    if (!call.rest.empty()) call.game.dpi = call.Number<float>(0);
}

void Hold(Call& call)
{
    // Read in a statement of its own, since a call's arguments may be evaluated in any order.
    const Vec2 point = call.Point();
    call.game.Hold(point, call.Seconds());
}

void Drag(Call& call)
{
    const Vec2 from = call.Point();
    const Vec2 to = call.Point();
    call.game.Drag(from, to, call.Seconds());
}

void Stand(Call& call)
{
    const auto [s, up, yaw, pitch] = std::array{call.Number(), call.Number(), call.Number(), call.Number()};
    Require(call.game.Stand(s, up, yaw, pitch));
}

void MeetAnimal(Call& call)
{
    const std::string kind = call.Word();
    const auto metres = call.Number<float>(0.05f, 100);
    const std::optional<float> eye = call.rest.empty() ? std::nullopt : std::optional(call.Number<float>(0.02f, 3));
    Require(Meet(call.game, kind, metres, eye));
}

void Weather(Call& call)
{
    const std::string name = call.Word();
    std::optional<LookDev::WeatherKind> kind;
    JsonOddities ignored;
    // "auto" leaves the kind empty, which gives each day its own weather again.
    if (name != "auto" && !FromJson(Json(name), kind, ignored)) throw Refusal("there is no weather '" + name + "'");
    call.game.SetWeather(kind);
}

/// Taps the middle of one of the open box's compartments, wherever the screen's shape has put it.
void Compartment(Call& call)
{
    const int i = call.Number<int>(0);
    const auto* shelf = Scene::First<Demo::DemoShelf>();
    if (!shelf || !shelf->box || !shelf->box->IsOpen()) throw Refusal("the box is not open");
    // Number has already refused an index below 0, so only the upper end is left to check.
    if (i >= std::ssize(shelf->box->Layout().compartments)) throw Refusal("the box has no such compartment");
    call.game.Tap((shelf->box->ScreenEdgeOf(i, false) + shelf->box->ScreenEdgeOf(i, true)) / 2.0f);
}

/// Sends a key that moves a field's caret or erases, by its name; with `shift+` the caret's move selects.
void Key(Call& call)
{
    struct Name {
        std::string_view name;
        InputEvents::Key key;
    };
    constexpr Name Names[] = {
        {"Left", {EditKey::Left}},
        {"Right", {EditKey::Right}},
        {"Home", {EditKey::Home}},
        {"End", {EditKey::End}},
        {"Backspace", {EditKey::Backspace}},
        {"Delete", {EditKey::Delete}},
        {"shift+Left", {EditKey::Left, true}},
        {"shift+Right", {EditKey::Right, true}},
    };
    const std::string name = call.Word();
    const auto* key = std::ranges::find(Names, name, &Name::name);
    if (key == std::end(Names)) throw Refusal("there is no key '" + name + "'");
    call.game.Key(key->key);
}

void Listen(Call& call)
{
    constexpr double Longest = 3600;
    // The path is a single word because a time follows it, so it cannot hold a blank, unlike the
    // path of `shot`.
    const Path file = call.Word();
    const std::vector<float> heard = call.game.Listen(call.Number<double>(0, Longest));
    Require(Files::WriteBytes(file, AudioClip::FromFloats(heard, OutputSampleRate, 2).EncodeWav()));
}

// Each row says when its command may run. The settings that Start reads must come before it, while
// the commands that play need a running application. After `quit` the first kind may be used
// again.
constexpr Command Commands[] = {
    {"scene", When::BeforeStart, [](Call& c) { c.game.scene = c.Word(); }},
    {"screen", When::BeforeStart, Screen},
    {"data", When::BeforeStart, [](Call& c) { c.game.data = c.Text(); }},
    {"server", When::BeforeStart, [](Call& c) { c.game.server = c.Word(); }},
    {"seed", When::BeforeStart, [](Call& c) { c.game.seed = c.Number<std::int64_t>(); }},
    {"start", When::BeforeStart, [](Call& c) { Require(c.game.Start()); }},

    {"clock", When::AnyTime, [](Call& c) { c.game.SetClock(c.Number<double>()); }},
    {"weather", When::AnyTime, Weather},
    {"link", When::AnyTime, [](Call& c) { c.game.Link(c.Text()); }},

    {"wait", When::AfterStart, [](Call& c) { c.game.Wait(c.Seconds()); }},
    {"live", When::AfterStart, [](Call& c) { c.game.Live(c.Seconds()); }},
    {"tap", When::AfterStart, [](Call& c) { c.game.Tap(c.Point()); }},
    {"hold", When::AfterStart, Hold},
    {"drag", When::AfterStart, Drag},
    {"wheel", When::AfterStart, [](Call& c) { c.game.Wheel(c.Number()); }},
    {"pinch", When::AfterStart, [](Call& c) { c.game.Pinch(c.Number<float>(0)); }},
    {"type", When::AfterStart, [](Call& c) { c.game.Type(c.Text()); }},
    {"key", When::AfterStart, Key},
    {"press", When::AfterStart, [](Call& c) { Require(c.game.Press(c.Text())); }},
    {"compartment", When::AfterStart, Compartment},
    {"stand", When::AfterStart, Stand},
    {"meet", When::AfterStart, MeetAnimal},
    {"fetch", When::AfterStart, [](Call& c) { Require(Fetch(c.game, c.Word())); }},
    {"keep", When::AfterStart, [](Call& c) { Require(Beachcomber(c.game).KeepNext()); }},
    {"shot", When::AfterStart, [](Call& c) { Require(c.game.Shot(c.Text())); }},
    {"listen", When::AfterStart, Listen},
    {"pause", When::AfterStart, [](Call& c) { c.game.App().Pause(); }},
    {"quit", When::AfterStart, [](Call& c) { c.game.Quit(); }},
    {"state", When::AfterStart, [](Call& c) { c.answer.update(GameState()); }},
};

// Only a Refusal is answered here; another exception goes on to RunScript's caller.
Json Run(GameDriver& game, std::string_view line)
{
    try {
        Call call{game, line};
        const std::string name = call.Word();
        const auto* command = std::ranges::find(Commands, name, &Command::name);
        if (command == std::end(Commands)) throw Refusal("there is no command '" + name + "'");
        if (command->when == When::BeforeStart && game.Running()) throw Refusal(name + " comes before start");
        if (command->when == When::AfterStart && !game.Running()) throw Refusal(name + " comes after start");
        command->run(call);
        // Checked after the run, so the command has had its effect although the answer is an
        // error: "tap 1 2 3" taps at 1, 2 and then refuses "3".
        if (!call.rest.empty()) throw Refusal(name + " ran, but has no use for '" + call.Text() + "'");
        return call.answer;
    } catch (const Refusal& refusal) {
        return {{"ok", false}, {"error", refusal.what()}};
    }
}

/// A '#' begins a comment where it begins a word, so that an address may hold one.
std::string WithoutComment(const std::string& line)
{
    // The added space lets a '#' that opens the line count, and shifts each match by one, onto the
    // '#' itself. "link a#b # note" is cut at 9 and trimmed to "link a#b". With neither mark
    // found, npos keeps the whole line.
    return Utf8::Trim(line.substr(0, std::min((" " + line).find(" #"), line.find("\t#"))));
}

}  // namespace

bool RunScript(GameDriver& game, std::istream& script, std::ostream& answers)
{
    bool allWell = true;
    for (std::string line; std::getline(script, line);) {
        const std::string command = WithoutComment(line);
        if (command.empty()) continue;
        const Json answer = Run(game, command);
        // One failure keeps the result false, though later commands still run.
        allWell &= answer["ok"].get<bool>();
        // Flushed line by line, so a program that drives this through a pipe can wait for an
        // answer before it sends more.
        answers << JsonText(answer) << '\n' << std::flush;
    }
    return allWell;
}

}  // namespace Quillmarsh::Drive
