/*
 * Preferences are kept as rows of keys and values in a SQLite table. Read and Write each open a
 * Database of their own and issue statements in a row; after a first fault the later ones do
 * nothing, so one look at FirstFault covers them. A fault's damage flag separates bad content from
 * a passing obstacle, and SetAside moves a file away so that a new one can take its name.
 */
#include "Engine/Platform/PreferenceFile.h"

#include <sqlite3.h>

#include <memory>

namespace Quillmarsh::inline Engine::PreferenceFile {
namespace {

/// How long to wait for another reader of the file, such as a backup.
constexpr int BusyMilliseconds = 200;

/// An open database that remembers its first fault and does nothing after it. Closing rolls back what was not
/// committed.
class Database {
public:
    Database(const Path& file, int flags)
    {
        // SQLite usually hands back a handle even when opening fails, so Check can ask it for the
        // message, and the destructor closes it in either case.
        if (Check(sqlite3_open_v2(file.c_str(), &_handle, flags, nullptr)))
            sqlite3_busy_timeout(_handle, BusyMilliseconds);
    }

    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { sqlite3_close(_handle); }

    const std::optional<Fault>& FirstFault() const { return _fault; }

    /// Runs one statement and returns its rows.
    std::vector<std::vector<Value>> Run(const char* sql, std::initializer_list<Value> parameters = {})
    {
        sqlite3_stmt* statement = nullptr;
        if (_fault || !Check(sqlite3_prepare_v2(_handle, sql, -1, &statement, nullptr))) return {};
        // Finalizes on every way out, since sqlite3_close refuses a connection that still has
        // statements.
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

        for (int index = 1; const Value& parameter : parameters)
            if (!Check(Bind(statement, index++, parameter))) return {};

        std::vector<std::vector<Value>> rows;
        int status = SQLITE_OK;
        // If a step fails part way, the rows read so far are still returned, so callers must ask
        // FirstFault before using them.
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            std::vector<Value>& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                row.push_back(Column(statement, column));
        }
        Check(status);
        return rows;
    }

private:
    static int Bind(sqlite3_stmt* statement, int index, const Value& value)
    {
        if (const auto* text = std::get_if<std::string>(&value))
            return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
        return sqlite3_bind_int64(statement, index, std::get<std::int64_t>(value));
    }

    static Value Column(sqlite3_stmt* statement, int column)
    {
        if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) return sqlite3_column_int64(statement, column);
        // The text is fetched before its length, because fetching may convert the value and so
        // change its byte count.
        const unsigned char* text = sqlite3_column_text(statement, column);
        return std::string(text, text + sqlite3_column_bytes(statement, column));
    }

    bool Check(int status)
    {
        if (status == SQLITE_OK || status == SQLITE_DONE) return true;
        // Our statements are sound, so a plain error means that the file's tables are not ours.
        const bool damage = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
        _fault = Fault{sqlite3_errmsg(_handle), damage};
        return false;
    }

    sqlite3* _handle = nullptr;
    std::optional<Fault> _fault;
};

/// A file whose first writing was cut short has none.
bool HasTables(Database& database)
{
    return !database.Run("SELECT 1 FROM sqlite_schema").empty();
}

}  // namespace

std::optional<Fault> Read(const Path& file, Values& values)
{
    std::error_code error;
    if (!std::filesystem::exists(file, error) && !error) return std::nullopt;

    Database database(file, SQLITE_OPEN_READWRITE);  // Undoing an interrupted transaction is a write.
    // HasTables is also false after a fault. FirstFault tells the two apart: it is empty for a
    // file without tables, which then counts as holding nothing.
    if (!HasTables(database)) return database.FirstFault();
    const auto verdict = database.Run("PRAGMA integrity_check(1)");
    // The cast keeps an integer from coming back as a key, on which std::get below would throw.
    const auto rows = database.Run("SELECT CAST(key AS TEXT), value FROM preferences");
    if (database.FirstFault()) return database.FirstFault();
    if (verdict.at(0).at(0) != Value("ok")) return Fault{"it fails its integrity check", true};

    for (const std::vector<Value>& row : rows)
        values[std::get<std::string>(row[0])] = row[1];
    return std::nullopt;
}

std::optional<Fault> Write(const Path& file, const Values& values, const Keys& changed)
{
    std::error_code reportedByOpening;
    std::filesystem::create_directories(file.parent_path(), reportedByOpening);

    Database database(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Takes the write lock at once, so no other writer can come between the look for tables and
    // the changes. After a fault COMMIT is skipped too, and closing rolls back.
    database.Run("BEGIN IMMEDIATE");
    const bool isNew = !HasTables(database);
    if (isNew) database.Run("CREATE TABLE preferences (key TEXT PRIMARY KEY, value)");
    // Deleting first lets the INSERT below succeed for a key that already has a row. A key absent
    // from `values` just stays deleted.
    for (const std::string& key : changed)
        database.Run("DELETE FROM preferences WHERE key = ?", {key});
    for (const auto& [key, value] : values)
        if (isNew || changed.contains(key)) database.Run("INSERT INTO preferences VALUES (?, ?)", {key, value});
    database.Run("COMMIT");
    return database.FirstFault();
}

Result<Path> SetAside(const Path& file)
{
    std::error_code error;
    std::string aside = file.string() + ".damaged";
    // Tries ".damaged", then ".damaged-2", ".damaged-3" and so on.
    for (int number = 2; std::filesystem::exists(aside, error); ++number)
        aside = file.string() + ".damaged-" + std::to_string(number);

    std::filesystem::rename(file, aside, error);
    if (error) return Failure{error.message()};
    std::error_code seldomThere;
    // SQLite finds a journal by its database's name, so one left behind would be taken for the
    // next file's.
    std::filesystem::rename(file.string() + "-journal", aside + "-journal", seldomThere);
    return Path(aside);
}

}  // namespace Quillmarsh::inline Engine::PreferenceFile
