// Renders models to a contact sheet, in the game's own shader, row by row in the order given. With --clip, each row is
// instead one animal's clip as a strip of moments, the last of which is just before the loop comes round to the first.

#include "Engine/Core/Log.h"
#include "Studio.h"
#include <algorithm>
#include <charconv>

namespace Quillmarsh::Sheet {
namespace {

constexpr std::string_view Usage =
    "usage: quillmarsh-sheet [--cell PIXELS] [--columns N] [--sides N] [--weather KIND] [--wet 0..1] SHEET.png "
    "MODEL.glb...\n"
    "       quillmarsh-sheet [--cell PIXELS] --clip NAME [--under NAME] [--frames N] STRIP.png ANIMAL.glb...";
// Pictures are taken this many times larger each way than their cell, and `Paste` averages them
// down, which smooths the edges. A cell of 300 is drawn at 600.
constexpr int Oversampling = 2;

struct Order {
    int cell = 300;
    int columns = 6;
    int sides = 2;
    int frames = 8;
    std::string clip;   ///< None for the sheet.
    std::string under;  ///< A clip whose start is beneath `clip`.
    LookDev::WeatherKind weather = LookDev::WeatherKind::Clear;
    float wet = 0;            ///< How wet the finds are brought into the hand.
    std::vector<Path> files;  ///< The sheet, then the models.
};

/// The value of `--wet` or `--weather`; false when it is none that they take.
bool ReadSetting(std::string_view word, std::string_view value, Order& order)
{
    // The whole word has to be a number, so "0.5x" is refused as well as 1.5. A refused value may
    // already be in `order.wet`, which does no harm as the caller then drops the order.
    if (word == "--wet") {
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), order.wet);
        return error == std::errc() && end == value.data() + value.size() && order.wet >= 0 && order.wet <= 1;
    }
    const auto names = EnumNames(LookDev::WeatherKind{});
    const auto found = std::ranges::find(names, value);
    if (found == names.end()) return false;
    // The place in the list becomes the enum's value, which holds only while the kinds count up
    // from 0 in the order of their names.
    order.weather = static_cast<LookDev::WeatherKind>(found - names.begin());
    return true;
}

Result<Order> ReadOrder(std::span<char*> arguments)
{
    Order order;
    // An option steps `argument` on to its value, and the loop then steps past that. Each such
    // step is checked against the end before the value is read.
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string_view word = *argument;
        if (word == "--clip" || word == "--under") {
            if (++argument == arguments.end()) return Failure{std::string(Usage)};
            (word == "--clip" ? order.clip : order.under) = *argument;
            continue;
        }
        if (word == "--weather" || word == "--wet") {
            if (++argument == arguments.end()) return Failure{std::string(Usage)};
            if (!ReadSetting(word, *argument, order)) return Failure{std::string(Usage)};
            continue;
        }
        int* number = word == "--cell"      ? &order.cell
                      : word == "--columns" ? &order.columns
                      : word == "--sides"   ? &order.sides
                      : word == "--frames"  ? &order.frames
                                            : nullptr;
        // A word that is no option is a path. The order of paths matters, since the first is the
        // file to write.
        if (!number) {
            order.files.emplace_back(word);
            continue;
        }
        // A missing value counts as 0, and `atoi` gives 0 for a word with no leading number, so
        // one test refuses both along with zero and negative numbers. It also returns before the
        // loop could step beyond the end.
        ++argument;
        *number = argument == arguments.end() ? 0 : std::atoi(*argument);
        if (*number <= 0) return Failure{std::string(Usage)};
    }
    if (order.files.size() < 2) return Failure{std::string(Usage)};
    return order;
}

/// Shrinks the picture by `Oversampling` as it goes.
void Paste(const Image& picture, Image& sheet, Int2 corner)
{
    constexpr int Samples = Oversampling * Oversampling;
    for (int y = 0; y < picture.height / Oversampling; ++y)
        for (int x = 0; x < picture.width / Oversampling; ++x)
            for (int channel = 0; channel < 3; ++channel) {
                // Four bytes can add up to 1020, so the sum needs more than a byte. `i` walks the
                // block of two by two: 0 and 1 are its first row, 2 and 3 its second.
                int sum = 0;
                for (int i = 0; i < Samples; ++i)
                    sum +=
                        picture.At(x * Oversampling + i % Oversampling, y * Oversampling + i / Oversampling)[channel];
                sheet.At(corner.x + x, corner.y + y)[channel] = static_cast<std::uint8_t>(sum / Samples);
            }
}

Result<> MakeStrips(Studio& studio, const Order& order, std::span<const Path> animals)
{
    // One column more than `frames`, for the moment before the seam that `Film` adds. Eight frames
    // in cells of 300 make a strip 2700 wide.
    const int columns = order.frames + 1, rows = static_cast<int>(animals.size());
    Image sheet(columns * order.cell, rows * order.cell);
    for (int row = 0; row < rows; ++row) {
        const auto pictures = studio.Film(animals[row], order.clip, order.under, order.frames);
        // One bad model ends the run with its name in the reason, and nothing is written, as the
        // sheet is saved only after the last row.
        if (!pictures) return Failure{animals[row].string() + ": " + pictures.Reason()};
        for (int column = 0; const Image& picture : *pictures)
            Paste(picture, sheet, Int2(column++, rows - 1 - row) * order.cell);
    }
    return SavePng(order.files[0], sheet);
}

Result<> MakeSheet(const Order& order)
{
    // Declared before the studio, which keeps a reference to it, so that it is destroyed after the
    // studio.
    auto application = Application::Open({.size = Int2(order.cell * Oversampling), .offscreen = true});
    if (!application) return Failure{application.Reason()};
    Studio studio(**application, order.weather, order.wet);

    const auto models = std::span(order.files).subspan(1);
    if (!order.clip.empty()) return MakeStrips(studio, order, models);
    // Few pictures narrow the sheet rather than leave empty columns, and the rows are rounded up:
    // 5 models from 2 sides fill 10 cells, so 6 columns need (10 + 5) / 6 = 2 rows.
    const int cells = static_cast<int>(models.size()) * order.sides, columns = std::min(order.columns, cells);
    const int rows = (cells + columns - 1) / columns;
    Image sheet(columns * order.cell, rows * order.cell);
    int next = 0;
    for (const Path& model : models) {
        const auto pictures = studio.Photograph(model, order.sides);
        if (!pictures) return Failure{model.string() + ": " + pictures.Reason()};
        for (const Image& picture : *pictures) {
            // Rows are counted from the far end of y, so the first cells get the highest y. With 6
            // columns and 2 rows, cell 7 goes to column 1 at row 0. A model's pictures may run on
            // into the next row.
            Paste(picture, sheet, Int2(next % columns, rows - 1 - next / columns) * order.cell);
            ++next;
        }
    }
    return SavePng(order.files[0], sheet);
}

}  // namespace
}  // namespace Quillmarsh::Sheet

int main(int argc, char** argv)
{
    using namespace Quillmarsh;
    const Result<Sheet::Order> order = Sheet::ReadOrder({argv + 1, argv + argc});
    // A failed reading passes its reason on, so bad arguments and failed rendering share one log
    // line and the exit code 1.
    const Result<> made = order ? Sheet::MakeSheet(*order) : Failure{order.Reason()};
    if (!made) Log::Error("[Sheet] {}", made.Reason());
    return made ? 0 : 1;
}
