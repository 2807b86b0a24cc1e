#include "Engine/Platform/Preferences.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/TaskPool.h"
#include "Engine/Platform/Folders.h"
#include "Engine/Platform/PreferenceFile.h"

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

    const Value* Find(std::string_view key) const
    {
        const auto found = _values.find(key);
        return found == _values.end() ? nullptr : &found->second;
    }

    void Set(std::string_view key, Value value)
    {
        if (const Value* old = Find(key); old && *old == value) return;
        _values[std::string(key)] = std::move(value);
        _changed.emplace(key);
    }

    void Delete(std::string_view key)
    {
        if (_values.erase(std::string(key)) > 0) _changed.emplace(key);
    }

    bool Flush()
    {
        AwaitBackground();
        if (_changed.empty()) return true;
        std::optional<Fault> fault = _unread ? _unread : PreferenceFile::Write(_file, _values, _changed);
        if (fault && SetAsideIfDamaged(*fault)) {
            _unread.reset();
            fault = PreferenceFile::Write(_file, _values, _changed);
        }

        _flushFailed = fault.has_value();
        if (fault)
            Log::Error("[Preferences] could not save to {}: {}", _file.string(), fault->reason);
        else
            _changed.clear();
        return !fault;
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
    bool _flushFailed = false;
};

PerRun<Store> s_store;

}  // namespace

bool Has(std::string_view key)
{
    return s_store->Find(key) != nullptr;
}

std::string GetText(std::string_view key, std::string_view fallback)
{
    const auto* text = std::get_if<std::string>(s_store->Find(key));
    return text ? *text : std::string(fallback);
}

int GetInt(std::string_view key, int fallback)
{
    const auto* number = std::get_if<std::int64_t>(s_store->Find(key));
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
