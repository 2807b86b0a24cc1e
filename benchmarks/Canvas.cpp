// What the screens cost on the main thread.

#include "Engine/Canvas/Canvas.h"
#include "Allocations.h"
#include "Engine/Canvas/LineEditor.h"
#include "Engine/Canvas/Painter.h"
#include "Engine/Canvas/TextLayout.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/TextBreaks.h"
#include "Engine/Core/Utf8.h"
#include "GameDriver.h"

#include <benchmark/benchmark.h>

namespace Quillmarsh {
namespace {

/// Finds what a screen shows and turns it into quads, as every drawn frame does.
void PaintScreen(benchmark::State& state, const std::vector<std::string_view>& presses)
{
    Drive::GameDriver game;
    if (const Result<> started = game.Start(); !started) return state.SkipWithError(started.Reason().c_str());
    for (const std::string_view name : presses) {
        if (const Result<> pressed = game.Press(name); !pressed) return state.SkipWithError(pressed.Reason().c_str());
        game.Wait(2);
    }

    Painter painter("Engine/CanvasOver");
    painter.Paint(Canvas::ShownOnScreen(), 1, true);
    const std::int64_t before = s_allocations;
    for ([[maybe_unused]] auto _ : state)
        painter.Paint(Canvas::ShownOnScreen(), 1, true);
    const auto allocations = static_cast<double>(s_allocations - before);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}

BENCHMARK_CAPTURE(PaintScreen, StartCard, {})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintScreen, Walking, {"Begin"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PaintScreen, StylePanel, {"Begin", "Collection", "Box", "Edit"})->Unit(benchmark::kMicrosecond);

/// The worst that a note from the server can ask for: every size is tried, and none fits.
void FitAnEndlessNote(benchmark::State& state)
{
    const std::string note(1 << 20, 'w');
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(TextLayout::Of(note, {.wrap = true, .bestFit = BestFit{50, 150}}, {964, 224}));
}

BENCHMARK(FitAnEndlessNote)->Unit(benchmark::kMicrosecond);

/// A note that a peer may send of letters that no installed font has, each of them new to the run: the fonts are
/// asked about every one, and every size is tried.
void FitANoteThatNoFontHas(benchmark::State& state)
{
    std::u32string letters;
    for (char32_t letter = 0x40000; letters.size() < TextLayout::MaxCharacters; ++letter)  // unassigned
        letters += letter;
    const std::string note = Utf8::Encode(letters);
    TextLayout::Of("Γ", {}, {964, 224});  // fontconfig is set up as the first other script is shown
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        ForgetRunState();
        TextLayout::Of("Γ", {}, {964, 224});
        state.ResumeTiming();
        benchmark::DoNotOptimize(TextLayout::Of(note, {.wrap = true, .bestFit = BestFit{50, 150}}, {964, 224}));
    }
}

BENCHMARK(FitANoteThatNoFontHas)->Unit(benchmark::kMicrosecond);

/// What the first frame that shows a script which the game's fonts lack pays on the main thread: setting fontconfig up,
/// unless another script has already done so, asking it for the face, loading that and setting the text.
void SetANewScript(benchmark::State& state, std::string_view text, bool fontconfigUp)
{
    const TextStyle style{.font = Font::BuiltIn(), .size = 30};
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        ForgetRunState();
        if (fontconfigUp) TextLayout::Of("שלום", style, {1000, 100});
        state.ResumeTiming();
        benchmark::DoNotOptimize(TextLayout::Of(text, style, {1000, 100}));
    }
}

BENCHMARK_CAPTURE(SetANewScript, GreekFirst, "Γιάννης", false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SetANewScript, JapaneseAfterHebrew, "岩のそばで会おう", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SetANewScript, ArabicAfterHebrew, "نلتقي عند الصخور", true)->Unit(benchmark::kMillisecond);

/// An arrow key pressed across a line of Arabic with its vowel marks, emoji sequences and flags, and back: what the
/// editor pays to find the place beside the caret on screen, and the field to place the caret and the selection.
void PressAcrossAMixedLine(benchmark::State& state)
{
    constexpr std::size_t Length = 256;
    const std::u32string words = U"مَرْحَبًا بِكُم \U0001f468\u200d\U0001f469\u200d\U0001f467 \U0001f1ec\U0001f1f7 ";
    std::u32string line;
    while (line.size() + words.size() <= Length)
        line += words;
    line += words.substr(0, WholeCharactersWithin(words, Length - line.size()));
    LineEditor editor;
    editor.SetValue(Utf8::Encode(line));
    const TextLayout layout = TextLayout::Of(editor.Value(), {.size = 26}, {1000, 60});

    InputEvents::Key key{EditKey::Right};
    std::int64_t turns = 0;
    for ([[maybe_unused]] auto _ : state) {
        const int caret = editor.Caret();
        editor.Press(key, layout);
        if (editor.Caret() == caret) {
            key.key = key.key == EditKey::Right ? EditKey::Left : EditKey::Right;
            ++turns;
        }
        benchmark::DoNotOptimize(layout.CaretAt(editor.Caret()));
        benchmark::DoNotOptimize(layout.Covering(editor.SelectionBegin(), editor.SelectionEnd()));
    }
    state.counters["places"] = static_cast<double>(editor.Places().size());
    state.counters["turns"] = static_cast<double>(turns);
}

BENCHMARK(PressAcrossAMixedLine)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quillmarsh
