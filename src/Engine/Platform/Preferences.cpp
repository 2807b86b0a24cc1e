#include "Engine/Platform/Preferences.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/TaskPool.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/PreferenceFile.h"

#include <fmt/ranges.h>

#include <future>
#include <utility>

namespace Quillmarsh::inline Engine::Preferences {
namespace {

using PreferenceFile::Fault;
using PreferenceFile::Keys;
using PreferenceFile::Value;

/// All the values, read once, and which of them the file has yet to learn.
class Store {
public:
    Store()
    {
        const std::optional<Fault> fault = PreferenceFile::Read(_file, _values);
        if (!fault) return;
        _unread = fault;
        if (!fault->damage) Log::Error("[Preferences] could not read {}: {}", _file.string(), fault->reason);
        if (SetAsideIfDamaged(*fault)) _unread.reset();
    }

    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    ~Store()
    {
        AwaitBackground();
        if (_flushFailed) Flush();
    }

    /// For the game, which acts on what it finds.
    const Value* Look(std::string_view key)
    {
        if (_unread) _takenForMissing.emplace(key);
        return Find(key);
    }

    void Set(std::string_view key, Value value)
    {
        if (const Value* old = Find(key); (old && *old == value) || _fileKeeps.contains(key)) return;
        _values[std::string(key)] = std::move(value);
        _changed.emplace(key);
    }

    void Delete(std::string_view key)
    {
        if (!_fileKeeps.contains(key) && _values.erase(std::string(key)) > 0) _changed.emplace(key);
    }

    bool Flush()
    {
        AwaitBackground();
        if (_changed.empty()) return true;
        const std::size_t changes = _changed.size();
        std::optional<Fault> fault = _unread ? ReadAgain() : std::nullopt;
        const bool withheld = _changed.size() < changes;
        if (!fault && !_changed.empty()) fault = PreferenceFile::Write(_file, _values, _changed);
        if (fault && SetAsideIfDamaged(*fault)) {
            _unread.reset();
            fault = PreferenceFile::Write(_file, _values, _changed);
        }

        _flushFailed = fault.has_value();
        if (fault)
            Log::Error("[Preferences] could not save to {}: {}", _file.string(), fault->reason);
        else
            _changed.clear();
        return !fault && !withheld;
    }

    void FlushInBackground()
    {
        AwaitBackground();
        if (_changed.empty() || _unread || _flushFailed) {
            Flush();
            return;
        }
        const auto write = std::make_shared<std::packaged_task<Keys()>>(
            [file = _file, values = _values, changed = std::exchange(_changed, {})] {
                const std::optional<Fault> fault = PreferenceFile::Write(file, values, changed);
                if (!fault) return Keys();
                Log::Error("[Preferences] could not save to {}: {}", file.string(), fault->reason);
                return changed;
            });
        _leftUnwritten = write->get_future();
        TaskPool::Post([write] { (*write)(); });
    }

private:
    const Value* Find(std::string_view key) const
    {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : &found->second;
    }

    /// Reads the file that could not be read before, and lays the changes made since over its values. Where the
    /// game took a key for missing that the file holds, the file's value stands for the rest of the run: what the
    /// game makes of that key may be built on nothing, such as a collection of one shell in place of a hundred.
    std::optional<Fault> ReadAgain()
    {
        if (_unread->damage) return _unread;
        PreferenceFile::Values stored;
        if (std::optional<Fault> fault = PreferenceFile::Read(_file, stored)) {
            _unread = fault;
            return fault;
        }

        for (const std::string& key : _takenForMissing)
            if (stored.contains(key)) _fileKeeps.insert(key);
        for (const std::string& key : _changed) {
            if (_fileKeeps.contains(key)) continue;
            if (const Value* value = Find(key))
                stored.insert_or_assign(key, *value);
            else
                stored.erase(key);
        }
        std::erase_if(_changed, [&](const std::string& key) { return _fileKeeps.contains(key); });
        _values = std::move(stored);
        _unread.reset();
        _takenForMissing.clear();
        if (!_fileKeeps.empty())
            Log::Error("[Preferences] {} can be read at last; it keeps its own {} for this run", _file.string(),
                       fmt::join(_fileKeeps, ", "));
        return std::nullopt;
    }

    void AwaitBackground()
    {
        if (!_leftUnwritten.valid()) return;
        Keys unwritten = _leftUnwritten.get();
        _flushFailed = !unwritten.empty();
        _changed.merge(unwritten);
    }

    /// True when the way is now clear for a fresh file.
    bool SetAsideIfDamaged(const Fault& fault) const
    {
        if (!fault.damage) return false;
        const Result<Path> aside = PreferenceFile::SetAside(_file);
        Log::Error("[Preferences] {} is damaged ({}); {}", _file.string(), fault.reason,
                   aside ? "it is kept as " + aside->string() : "it cannot be set aside: " + aside.Reason());
        return bool(aside);
    }

    Path _file = Folders::Persistent() / "preferences.sqlite";
    PreferenceFile::Values _values;
    Keys _changed;
    std::future<Keys> _leftUnwritten;  ///< By the flush in the background, if there is one.
    /// Why the file could not be read. Such a file is never written: the game took its values for missing, and
    /// would put a new, empty collection in the place of the old.
    std::optional<Fault> _unread;
    Keys _takenForMissing;  ///< Looked for while the file could not be read.
    Keys _fileKeeps;        ///< Which the game took for missing, but the file holds; they are never written.
    bool _flushFailed = false;
};

PerRun<Store> s_store;

}  // namespace

bool Has(std::string_view key)
{
    return s_store->Look(key) != nullptr;
}

std::string GetText(std::string_view key, std::string_view fallback)
{
    const auto* text = std::get_if<std::string>(s_store->Look(key));
    return text ? *text : std::string(fallback);
}

int GetInt(std::string_view key, int fallback)
{
    const auto* number = std::get_if<std::int64_t>(s_store->Look(key));
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

void SetText(std::string_view key, std::string_view value)
{
    s_store->Set(key, std::string(value));
}

void SetInt(std::string_view key, int value)
{
    s_store->Set(key, value);
}

void Delete(std::string_view key)
{
    s_store->Delete(key);
}

bool Flush()
{
    return s_store->Flush();
}

void FlushInBackground()
{
    s_store->FlushInBackground();
}

}  // namespace Quillmarsh::inline Engine::Preferences
